#!/usr/bin/env python3
"""Times "Lösen" in lingls.exe under Wine on a system of N equations (the
benchmarks' random system, lingls_bench_input): from the press of "Ja" on
the large-coefficient question, or of "Lösen" where none comes, until the
solutions field shows the result and the window answers again.

Usage: windows_solve.py lingls.exe window_probe.exe INPUT-FILE PREFIX [RUNS]
Needs Xvfb; prints one line per run and the median.
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "windows"))
from wine_session import Wine  # noqa: E402

MAIN_TITLE = " Gleichungssystem lösen"
DIALOG_TITLE = "Gleichungssystem lösen"


def probe(wine, exe, *args, timeout=600):
    code, out, _ = wine.run(exe, *args, timeout=timeout)
    return code, out.decode("utf-8", "replace")


def one_run(wine, gui, probe_exe, typed):
    program = wine.start(gui)
    probe(wine, probe_exe, "wait", MAIN_TITLE)
    time.sleep(4)  # the startup picture has gone, example 4 is solved
    probe(wine, probe_exe, "settext", MAIN_TITLE, "8", typed)
    probe(wine, probe_exe, "settext", MAIN_TITLE, "9", "")
    start = time.monotonic()
    probe(wine, probe_exe, "click", MAIN_TITLE, "Lösen")
    # The window answers once the run has ended, or shows the question.
    while not probe(wine, probe_exe, "gettext", MAIN_TITLE, "9")[1].strip():
        if probe(wine, probe_exe, "click", DIALOG_TITLE, "Ja")[0] == 0:
            start = time.monotonic()
        time.sleep(0.05)
    seconds = time.monotonic() - start
    probe(wine, probe_exe, "close", MAIN_TITLE)
    program.wait(timeout=60)
    return seconds


def main():
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    gui, probe_exe, input_file, prefix = sys.argv[1:5]
    runs = int(sys.argv[5]) if len(sys.argv) == 6 else 3
    with open(input_file, encoding="utf-8") as f:
        typed = f.read().replace("\n", "\r\n")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    wine = Wine(prefix, ":" + xvfb.stdout.readline().decode().strip())
    try:
        wine.prepare()
        times = []
        for i in range(runs):
            times.append(one_run(wine, gui, probe_exe, typed))
            print(f"run {i + 1}: {times[-1]:.2f} s", flush=True)
        print(f"median: {statistics.median(times):.2f} s")
    finally:
        wine.stop()
        xvfb.terminate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
