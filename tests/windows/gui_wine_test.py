#!/usr/bin/env python3
"""lingls.exe under Wine on a virtual X server, as a Windows user sees it.

The startup picture (About box), then the main window with every control
visible, inside the client area and with room for its text, an error dialog
and the question, each with its picture, and the window closing; the same
once more at 150 % and at 200 % scaling; window_probe.exe reads the windows
through Win32, and a screenshot of each step goes to the folder given.  The
resources of both programs (icon group, manifest, version) are checked too.

Wine draws the windows' frames in a virtual desktop of its own prefix (made
once in the folder given), so that the screenshots show what Windows shows.

Usage: gui_wine_test.py lingls.exe lingls-cli.exe window_probe.exe PREFIX SCREENSHOTS VERSION
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import os
import subprocess
import sys
import time

from wine_session import Wine, check, summary

MAIN_TITLE = " Gleichungssystem lösen"
DIALOG_TITLE = "Gleichungssystem lösen"
ABOUT_TITLE = " Info"
EQUATIONS_ID = "8"
SOLUTIONS_ID = "9"
MAIN_LABELS = ["Gleichungen eingeben", "Lösungen", "Rechnung", "Lösen", "Löschen",
               "Beispiel 1", "Beispiel 2", "Beispiel 3", "Beispiel 4", "Info"]
INCOMPLETE = "Bitte vollständige Gleichungen eingeben !"
LARGE = "12345678901234567890123456a + b = 1\r\na - b = 0"
QUESTION_START = "Die Koeffizienten sind sehr groß."

class Probe:
    def __init__(self, wine, exe):
        self.wine, self.exe = wine, exe

    def __call__(self, *args):
        code, out, err = self.wine.run(self.exe, *args)
        return code, out.decode("utf-8", "replace"), err.decode("utf-8", "replace")

    def controls(self, title):
        code, out, err = self("controls", title)
        rows = [line.split("\t") for line in out.splitlines()]
        return [dict(cls=r[1], text=r[2], visible=r[3] == "1", inside=r[4] == "1", rect=r[5], fits=r[6] == "1")
                for r in rows if r[0] == "control" and len(r) == 7]


def screenshot(wine, folder, name):
    """The virtual desktop, which lies in the top left corner of the screen."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    subprocess.run(["import", "-display", wine.env["DISPLAY"], "-window", "root", "-crop",
                    wine.virtual_desktop + "+0+0", path], capture_output=True, timeout=60)
    check(f"screenshot {name}", os.path.getsize(path) > 1000 if os.path.exists(path) else False, path)


def check_all_shown(window, controls, labels):
    """Every control visible and inside the client area; the labels there."""
    check(f"{window}: has controls", len(controls) > 0, "none found")
    for c in controls:
        check(f"{window}: {c['cls']} «{c['text']}» visible", c["visible"], c["rect"])
        check(f"{window}: {c['cls']} «{c['text']}» inside the client area", c["inside"], c["rect"])
        check(f"{window}: {c['cls']} «{c['text']}» has room for its text", c["fits"], c["rect"])
    texts = [c["text"] for c in controls]
    for label in labels:
        check(f"{window}: «{label}» is there", label in texts, texts)


def check_resources(probe, exe, version, manifest_parts):
    code, out, err = probe("resources", exe)
    rows = [line.split("\t") for line in out.splitlines()]
    icons = [tuple(int(x) for x in r[1:]) for r in rows if r[0] == "icon"]
    name = os.path.basename(exe)
    check(f"{name}: icon group «icon» of four 32-bit images", icons ==
          [(57, 57, 32), (48, 48, 32), (32, 32, 32), (16, 16, 32)], icons)
    manifest = next((r[1] for r in rows if r[0] == "manifest"), "")
    for part in manifest_parts:
        check(f"{name}: manifest has {part}", part in manifest, manifest[:200])
    fields = {r[1]: r[2] for r in rows if r[0] == "version"}
    check(f"{name}: version resource", fields.get("ProductName") == "LinGls" and
          fields.get("ProductVersion") == version and "LinGls-Projekt" in fields.get("LegalCopyright", ""),
          fields)


def run_dialog(wine, probe, folder, typed, picture, labels, text_start, answer):
    probe("settext", MAIN_TITLE, EQUATIONS_ID, typed)
    probe("click", MAIN_TITLE, "Lösen")
    code, _, err = probe("wait", DIALOG_TITLE)
    check(f"{picture}: the dialog opens", code == 0, err)
    if code != 0:
        return
    time.sleep(0.5)
    screenshot(wine, folder, picture)
    controls = probe.controls(DIALOG_TITLE)
    check_all_shown(picture, controls, labels)
    check(f"{picture}: its message", any(c["text"].startswith(text_start) for c in controls),
          [c["text"] for c in controls])
    check(f"{picture}: its picture", any(c["cls"] == "Static" and c["text"] == "" for c in controls),
          [c["cls"] for c in controls])
    probe("click", DIALOG_TITLE, answer)
    check(f"{picture}: closes on «{answer}»", probe("gone", DIALOG_TITLE)[0] == 0, "still open")


def startup_and_main_window(wine, probe, folder, gui, suffix):
    """Starts the program; its startup picture and main window, every
    control shown.  Returns the running program."""
    program = wine.start(gui)
    check(f"the startup picture opens{suffix}", probe("wait", ABOUT_TITLE)[0] == 0, "no About box")
    time.sleep(0.5)
    screenshot(wine, folder, f"about{suffix}.png")
    check_all_shown(f"About box{suffix}", probe.controls(ABOUT_TITLE), ["OK"])
    check(f"the main window opens{suffix}", probe("wait", MAIN_TITLE)[0] == 0, "no main window")
    time.sleep(1)
    screenshot(wine, folder, f"main{suffix}.png")
    controls = probe.controls(MAIN_TITLE)
    check_all_shown(f"main window{suffix}", controls, MAIN_LABELS)
    check(f"main window{suffix}: the spin control", any(c["cls"] == "msctls_updown32" for c in controls),
          [c["cls"] for c in controls])
    check(f"main window{suffix}: example 4 solved", "f = 6" in probe("gettext", MAIN_TITLE, SOLUTIONS_ID)[1], "")
    return program


def close(probe, program, suffix):
    probe("close", MAIN_TITLE)
    try:
        check(f"the program ends when its window closes{suffix}", program.wait(timeout=20) == 0,
              program.returncode)
    except subprocess.TimeoutExpired:
        check(f"the program ends when its window closes{suffix}", False, "still running")
        program.kill()


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    gui, cli, probe_exe, prefix, folder, version = sys.argv[1:]
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1600x1100x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    display = ":" + xvfb.stdout.readline().decode().strip()
    wine = Wine(prefix, display, virtual_desktop="1000x620")
    try:
        wine.prepare()
        probe = Probe(wine, probe_exe)
        check_resources(probe, gui, version, ["Microsoft.Windows.Common-Controls", 'version="6.0.0.0"',
                                              "PerMonitorV2", "asInvoker"])
        check_resources(probe, cli, version, ["<activeCodePage", ">UTF-8</activeCodePage>"])
        program = startup_and_main_window(wine, probe, folder, gui, "")
        run_dialog(wine, probe, folder, "a = 1", "error.png", ["Ok"], INCOMPLETE, "Ok")
        run_dialog(wine, probe, folder, LARGE, "question.png", ["Ja", "Nein"], QUESTION_START, "Ja")
        check("the question answered Ja solves", "b = " in probe("gettext", MAIN_TITLE, SOLUTIONS_ID)[1], "")
        close(probe, program, "")
        # At 150 % and 200 %: the same controls, each with room for its text.
        for dpi, percent in ((144, "150"), (192, "200")):
            wine.dpi = dpi
            wine.virtual_desktop = "1600x1100"
            wine.prepare()
            program = startup_and_main_window(wine, probe, folder, gui, f"-{percent}")
            run_dialog(wine, probe, folder, "a = 1", f"error-{percent}.png", ["Ok"], INCOMPLETE, "Ok")
            close(probe, program, f"-{percent}")
    finally:
        wine.stop()
        xvfb.terminate()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
