"""For the tests under Wine: a Wine prefix of a test's own with its one
persistent wineserver and the running of Windows programs in it.  The
counting of the checks (check, summary) is the tests' shared one."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, summary  # noqa: E402,F401  (the Wine tests take them from here)


class Wine:
    def __init__(self, prefix, display=None, virtual_desktop=None, dpi=96):
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d")
        if display:
            self.env["DISPLAY"] = display
        else:
            self.env.pop("DISPLAY", None)
        self.virtual_desktop = virtual_desktop
        self.dpi = dpi  # 96 is 100 %, 144 is 150 %

    def run(self, *args, timeout=60):
        """Runs a program and returns its exit status, output and errors.
        Its output goes through files, not pipes: a session program of
        Wine's that it starts (the desktop) would hold a pipe open."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                  stderr=err, timeout=timeout).returncode
            out.seek(0)
            err.seek(0)
            return code, out.read(), err.read()

    def start(self, *args):
        return subprocess.Popen(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def quietly(self, *command):
        """Runs a command whose output nobody reads: Wine's session
        programs that it starts inherit its streams and live on."""
        subprocess.run(list(command), env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)

    def prepare(self):
        # The persistent server first: a second one is refused, and making
        # the prefix would start one that ends when idle.
        os.makedirs(self.env["WINEPREFIX"], exist_ok=True)
        self.quietly("wineserver", "-k")
        self.quietly("wineserver", "-p")
        if not os.path.exists(os.path.join(self.env["WINEPREFIX"], "system.reg")):
            self.quietly("wineboot", "--init")
        if self.virtual_desktop:
            # One virtual desktop for every program of the prefix: Wine
            # draws the title bars and frames.
            for key, name, value in [(r"HKCU\Software\Wine\Explorer", "Desktop", "Default"),
                                     (r"HKCU\Software\Wine\Explorer\Desktops", "Default", self.virtual_desktop)]:
                self.quietly("wine", "reg", "add", key, "/v", name, "/d", value, "/f")
            self.quietly("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                         "/t", "REG_DWORD", "/d", str(self.dpi), "/f")
            # The session reads the scaling when it starts.
            self.quietly("wineserver", "-k")
            self.quietly("wineserver", "-p")        # The session and its desktop, before any program whose output is read.
        self.quietly("wineboot")
        self.quietly("wine", "cmd", "/c", "exit")

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
