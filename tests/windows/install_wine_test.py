#!/usr/bin/env python3
"""The installer under Wine, silently (/S): for all users and for the user
alone it installs both programs, the start-menu entry and the entry in
"Apps & Features" (version, silent uninstaller); the installed lingls-cli.exe
runs; the uninstaller removes all of it, so that the prefix's files (its
temporary folders aside) and its uninstall keys are what they were before.

Usage: install_wine_test.py lingls-VERSION-setup.exe PREFIX VERSION
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import os
import shutil
import sys
import time

from wine_session import Wine, check, summary

KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\LinGls"
def files(drive):
    """Every file and folder below drive_c, temporary folders left out."""
    found = set()
    for folder, subfolders, names in os.walk(drive):
        relative = os.path.relpath(folder, drive)
        parts = relative.lower().split(os.sep)
        if "temp" in parts:
            continue
        found.add(relative)
        found.update(os.path.join(relative, n) for n in names)
    return found


def registry_value(wine, root, name):
    code, out, _ = wine.run("reg", "query", rf"{root}\{KEY}", "/v", name)
    if code != 0:
        return None
    for line in out.decode("utf-8", "replace").splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == name:
            return fields[2].strip()
    return ""


def windows_to_unix(wine, path):
    code, out, _ = wine.run("winepath", "-u", path)
    return out.decode("utf-8").strip()


def install_and_remove(wine, setup, mode, root, version):
    drive = os.path.join(wine.env["WINEPREFIX"], "drive_c")
    before = files(drive)
    code, _, err = wine.run(setup, "/S", mode, timeout=120)
    check(f"{mode}: the installer ends with 0", code == 0, err[-300:])
    check(f"{mode}: Apps & Features names the version", registry_value(wine, root, "DisplayVersion") == version,
          registry_value(wine, root, "DisplayVersion"))
    location = registry_value(wine, root, "InstallLocation") or ""
    folder = windows_to_unix(wine, location) if location else ""
    for name in ("lingls.exe", "lingls-cli.exe", "LICENSE.txt", "uninstall.exe"):
        check(f"{mode}: {name} installed", folder and os.path.isfile(os.path.join(folder, name)), location)
    added = files(drive) - before
    check(f"{mode}: a start-menu entry", any(p.endswith(os.path.join("Programs", "LinGls.lnk")) for p in added),
          sorted(added))
    code, out, _ = wine.run(os.path.join(location, "lingls-cli.exe"), "--version")
    check(f"{mode}: the installed lingls-cli.exe runs", code == 0 and
          out.startswith(f"lingls-cli (LinGls) {version}\n".encode()), out[:80])

    uninstall = registry_value(wine, root, "QuietUninstallString") or ""
    check(f"{mode}: a silent uninstaller", uninstall.endswith("/S"), uninstall)
    program, _, arguments = uninstall.partition('" ')
    wine.run(program.strip('"'), *arguments.split())
    # The uninstaller runs on as a copy of itself in the temporary folder.
    for _ in range(200):
        if not folder or not os.path.exists(folder):
            break
        time.sleep(0.1)
    left = files(drive) - before
    check(f"{mode}: nothing left behind", not left, sorted(left))
    check(f"{mode}: the uninstall key is gone", registry_value(wine, root, "DisplayName") is None, "still there")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    setup, prefix, version = sys.argv[1:]
    # A new prefix each time: what an earlier run left must not hide
    # what this one leaves.
    shutil.rmtree(prefix, ignore_errors=True)
    wine = Wine(prefix)
    try:
        wine.prepare()
        install_and_remove(wine, setup, "/AllUsers", "HKLM", version)
        install_and_remove(wine, setup, "/CurrentUser", "HKCU", version)
    finally:
        wine.stop()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
