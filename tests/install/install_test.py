#!/usr/bin/env python3
"""Tests of an installed LinGls: what `cmake --install` puts into a DESTDIR,
the desktop entry and the AppStream metainfo against their validators, the
manual pages against groff's warnings (and the JSON shape they describe
against the program), and the Debian package's fields and files.

Usage: install_test.py GROUP...   GROUP: install_tree, desktop_files,
man_pages, deb_package, source_tarball.  The build is named by the
environment: LINGLS_BUILD_DIR, LINGLS_SOURCE_DIR, LINGLS_VERSION,
LINGLS_APP_ID, LINGLS_METAINFO, LINGLS_DESKTOP (1 or 0), LINGLS_CONTACT,
LINGLS_HOMEPAGE (empty when the build names no web address), LINGLS_MAN_DIR
(the made manual pages) and LOCPATH (where the German locale is).
Ends with "N passed, M failed"; exits 1 when anything failed.
"""

import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, check_equal, summary  # noqa: E402

BUILD = os.environ["LINGLS_BUILD_DIR"]
SOURCE = os.environ["LINGLS_SOURCE_DIR"]
VERSION = os.environ["LINGLS_VERSION"]
APP_ID = os.environ["LINGLS_APP_ID"]
METAINFO = os.environ["LINGLS_METAINFO"]
DESKTOP = os.environ.get("LINGLS_DESKTOP", "1") == "1"
CONTACT = os.environ["LINGLS_CONTACT"]
HOMEPAGE = os.environ.get("LINGLS_HOMEPAGE", "")
MAN_DIR = os.environ["LINGLS_MAN_DIR"]
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def expected_files():
    """Every file under /usr that an installation holds."""
    files = {"bin/lingls-cli", "share/man/man1/lingls-cli.1.gz", "share/man/de/man1/lingls-cli.1.gz",
             "share/doc/lingls/copyright", "share/doc/lingls/changelog.gz"}
    if DESKTOP:
        files |= {"bin/lingls", "share/man/man1/lingls.1.gz", "share/man/de/man1/lingls.1.gz",
                  f"share/applications/{APP_ID}.desktop",
                  f"share/metainfo/{APP_ID}.metainfo.xml",
                  f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"}
        files |= {f"share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES}
    return {"usr/" + f for f in files}


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


# ---------------------------------------------------------------- install tree

def test_install_tree():
    with tempfile.TemporaryDirectory() as destdir:
        env = dict(os.environ, DESTDIR=destdir)
        result = run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=env)
        check_equal("cmake --install: exit code", result.returncode, 0)
        got = files_under(destdir)
        check_equal("installed files", sorted(got), sorted(expected_files()))

        for program in ("lingls", "lingls-cli") if DESKTOP else ("lingls-cli",):
            path = os.path.join(destdir, "usr/bin", program)
            check(f"{program} is executable", os.access(path, os.X_OK))
            # The pictures are compiled in: nothing in the program points
            # back at the source tree or the build tree.
            with open(path, "rb") as f:
                data = f.read()
            for tree in (SOURCE, BUILD):
                check(f"{program} names no file of {tree}", (tree + "/res").encode() not in data)

        # The installed command works from any folder.
        cli = os.path.join(destdir, "usr/bin/lingls-cli")
        solved = run([cli, "--example=1"], cwd="/")
        check_equal("installed lingls-cli solves from /", solved.returncode, 0)
        check("installed lingls-cli: solutions", solved.stdout.endswith("x = 10\n\ny = 11\n"), solved.stdout[-40:])

        if DESKTOP:
            for size in ICON_SIZES:
                path = os.path.join(destdir, f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
                check_equal(f"icon {size}x{size}: size", png_size(path), (size, size))
            svg = os.path.join(destdir, f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg")
            root = ET.parse(svg).getroot()
            check_equal("scalable icon is SVG", root.tag, "{http://www.w3.org/2000/svg}svg")

        for page in glob.glob(os.path.join(destdir, "usr/share/man/*/*.gz")):
            check(f"{os.path.basename(page)} is gzip", open(page, "rb").read(2) == b"\x1f\x8b")

        if DESKTOP:
            # Without a display: one German line and the documented status.
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
            result = run([os.path.join(destdir, "usr/bin/lingls")], env=env, timeout=60)
            check_equal("lingls without a display", (result.returncode, result.stderr),
                        (1, "lingls: keine grafische Anzeige erreichbar (ist DISPLAY oder WAYLAND_DISPLAY gesetzt?)\n"))


# ---------------------------------------------------------------- desktop files

def test_desktop_files():
    desktop = os.path.join(SOURCE, "data", f"{APP_ID}.desktop")
    result = run(["desktop-file-validate", desktop])
    check_equal("desktop-file-validate: exit code", result.returncode, 0)
    check_equal("desktop-file-validate: no error, warning or hint", result.stdout.splitlines(), [])

    entry = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    for key, value in [("Type", "Application"), ("Exec", "lingls"), ("Icon", APP_ID),
                       ("Terminal", "false"), ("StartupNotify", "true"), ("StartupWMClass", APP_ID),
                       ("Categories", "Education;Math;")]:
        check_equal(f"desktop entry {key}", entry.get(key), value)
    for key in ("Name[de]", "Comment[de]", "Keywords", "Keywords[de]"):
        check(f"desktop entry has {key}", bool(entry.get(key)))
    for word in ("Gleichungssystem", "Gauß", "Matrix"):
        check(f"German keyword {word}", word in entry.get("Keywords[de]", "").split(";"))
    check("English keyword linear equations", "linear equations" in entry.get("Keywords", "").split(";"))

    result = run(["appstreamcli", "validate", "--pedantic", "--no-net", "--format=yaml", METAINFO])
    issues = re.findall(r"tag: ([\w-]+)", result.stdout)
    # The one pedantic hint left: reverse-DNS IDs of desktop programs
    # customarily keep the program's capitals (org.lingls.LinGls).
    check_equal("appstreamcli validate --pedantic: issues",
                [tag for tag in issues if tag != "cid-contains-uppercase-letter"], [])
    check_equal("appstreamcli validate: exit code", result.returncode, 0)

    root = ET.parse(METAINFO).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    check_equal("metainfo id", root.findtext("id"), APP_ID)
    check_equal("metainfo licence", root.findtext("project_license"), "GPL-3.0-or-later")
    check_equal("metainfo launchable", root.findtext("launchable"), f"{APP_ID}.desktop")
    check_equal("metainfo provides", sorted(b.text for b in root.iter("binary")), ["lingls", "lingls-cli"])
    check_equal("metainfo release", [r.get("version") for r in root.iter("release")], [VERSION])
    check("metainfo release date", re.fullmatch(r"\d{4}-\d\d-\d\d", root.find("releases/release").get("date") or ""))
    check("metainfo German summary", any(s.get(lang) == "de" for s in root.iter("summary")))
    check("metainfo German description", any(p.get(lang) == "de" for p in root.iter("p")))
    check("metainfo content rating", root.find("content_rating") is not None)
    check_equal("metainfo categories", [c.text for c in root.iter("category")], ["Education", "Math"])
    # Menu and software centre show the same name, in each language.
    names = {n.get(lang, ""): n.text for n in root.iter("name")}
    check_equal("metainfo name = desktop entry Name", names.get(""), entry.get("Name"))
    check_equal("metainfo German name = desktop entry Name[de]", names.get("de"), entry.get("Name[de]"))
    check_metainfo_addresses(root)


def check_metainfo_addresses(root):
    """The project's address, and its web addresses only when it has one."""
    check_equal("metainfo update_contact", root.findtext("update_contact"), CONTACT)
    urls = {u.get("type"): u.text for u in root.iter("url")}
    images = [i.text for i in root.iter("image")]
    if HOMEPAGE:
        check_equal("metainfo urls", urls, {"homepage": HOMEPAGE, "bugtracker": HOMEPAGE + "/issues"})
        check_equal("metainfo screenshot", images, [HOMEPAGE + "/docs/screenshot.png"])
    else:
        check_equal("metainfo urls without a web address", urls, {})
        check_equal("metainfo screenshots without a web address", images, [])


# ---------------------------------------------------------------- manual pages

SECTIONS = {
    "de": ["NAME", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "EXIT-STATUS", "BEISPIELE", "FEHLER MELDEN",
           "SIEHE AUCH"],
    "en": ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES", "REPORTING BUGS", "SEE ALSO"],
}


def man_keys(page_text):
    """The keys listed under .SH JSON, in order."""
    part = page_text.split(".SH JSON", 1)[1].split("\n.SH ", 1)[0]
    return re.findall(r"^\.TP\n\.B (\w+)$", part, re.M)


def man_options(page_text):
    """The options that the OPTIONS section lists, in order."""
    return re.findall(r'^\.BR (\\-\w) ", " (\\-\\-[\w\\-]+)', page_text, re.M)


def readme_keys():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        text = f.read()
    part = text.split("### JSON", 1)[1].split("\n#", 1)[0]
    return re.findall(r"^- `(\w+)`", part, re.M)


def man_page_text(language, name):
    with open(os.path.join(MAN_DIR, language, name), encoding="utf-8") as f:
        return f.read()


def test_man_pages():
    pages = ("lingls.1", "lingls-cli.1") if DESKTOP else ("lingls-cli.1",)
    for language in ("de", "en"):
        for name in pages:
            path = os.path.join(MAN_DIR, language, name)
            env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
            result = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path], env=env)
            check_equal(f"{language}/{name}: man exit code", result.returncode, 0)
            check_equal(f"{language}/{name}: no warnings", result.stderr, "")
            text = man_page_text(language, name)
            sections = re.findall(r"^\.SH (.+)$", text, re.M)
            check_equal(f"{language}/{name}: sections", [s for s in sections if s != "JSON"], SECTIONS[language])
            check(f"{language}/{name}: names version {VERSION}", f'"LinGls {VERSION}"' in text.split("\n.SH", 1)[0])
            check(f"{language}/{name}: names the contact", f".MT {CONTACT}\n" in text)
            check_equal(f"{language}/{name}: names the web address", f".UR {HOMEPAGE}\n" in text, bool(HOMEPAGE))

    # The JSON shape is described three times, in both lingls-cli(1) and in
    # the README: the same keys as the program writes, in its order; and both
    # pages list the same options.
    cli = os.path.join(BUILD, "src/cli/lingls-cli")
    written = list(json.loads(run([cli, "--json", "--example=1"]).stdout).keys())
    for language in ("de", "en"):
        check_equal(f"JSON keys in {language}/lingls-cli(1)", man_keys(man_page_text(language, "lingls-cli.1")),
                    written)
    check_equal("JSON keys in the README", readme_keys(), written)
    check_equal("the same options in both lingls-cli(1)", man_options(man_page_text("en", "lingls-cli.1")),
                man_options(man_page_text("de", "lingls-cli.1")))
    check("lingls-cli(1) lists options", len(man_options(man_page_text("de", "lingls-cli.1"))) >= 5)
    test_installed_man_pages(pages)


def test_installed_man_pages(pages):
    """man finds the German pages for a German user and the English ones
    otherwise, and reads both without a warning."""
    with tempfile.TemporaryDirectory() as destdir:
        run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=destdir))
        manpath = os.path.join(destdir, "usr/share/man")
        for locale, folder in (("de_DE.UTF-8", "de/man1"), ("C.UTF-8", "man1")):
            env = dict(os.environ, LC_ALL=locale, MANPATH=manpath, MANWIDTH="80")
            for name in pages:
                page = name[:-2]
                found = run(["man", "-w", page], env=env).stdout.strip()
                check_equal(f"man {page} under {locale}", found, os.path.join(manpath, folder, name + ".gz"))
                result = run(["man", "--warnings", page], env=env)
                check_equal(f"man {page} under {locale}: no warnings", (result.returncode, result.stderr), (0, ""))


# ---------------------------------------------------------------- Debian package

def control_fields(info):
    fields, key = {}, None
    for line in info.splitlines():
        if line.startswith("  ") and key is not None:
            fields[key] += "\n" + line.strip()
        elif re.match(r"^ [A-Za-z-]+:", line):
            key, value = line.strip().split(":", 1)
            fields[key] = value.strip()
    return fields


def make_packages(config, out):
    """The packages that cpack makes from CONFIG into OUT."""
    result = run(["cpack", "--config", os.path.join(BUILD, config), "-B", out],
                 env={k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"})
    check_equal(f"cpack {config}: exit code", result.returncode, 0)
    if result.returncode != 0:
        print(result.stdout[-2000:], result.stderr[-2000:])
    return sorted(glob.glob(os.path.join(out, "*.deb" if config == "CPackConfig.cmake" else "*.tar.*")))


def test_deb_package():
    if shutil.which("dpkg-deb") is None:
        check("dpkg-deb is installed (scripts/install-deps.sh)", False)
        return
    with tempfile.TemporaryDirectory() as out:
        debs = make_packages("CPackConfig.cmake", out)
        check_equal("one package", len(debs), 1)
        if not debs:
            return
        deb = debs[0]
        # The same build packed again, a moment later, gives the same bytes.
        again = make_packages("CPackConfig.cmake", os.path.join(out, "again"))
        with open(deb, "rb") as first, open(again[0], "rb") as second:
            check("two packages of one build are identical", first.read() == second.read())
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        check_equal("package file name", os.path.basename(deb), f"lingls_{VERSION}-1_{arch}.deb")

        fields = control_fields(run(["dpkg-deb", "--info", deb]).stdout)
        check_equal("Package", fields.get("Package"), "lingls")
        check_equal("Version", fields.get("Version"), f"{VERSION}-1")
        check_equal("Section", fields.get("Section"), "math")
        check_equal("Priority", fields.get("Priority"), "optional")
        check_equal("Recommends", fields.get("Recommends"), "sound-theme-freedesktop, fonts-urw-base35")
        depends = fields.get("Depends", "")
        libraries = ["libc6", "libstdc++6"] + (["libwxgtk3.2-1", "libcanberra-gtk3-0"] if DESKTOP else [])
        for library in libraries:
            check(f"Depends names {library} (shlibdeps)", re.search(rf"\b{re.escape(library)}\b", depends),
                  depends)
        check_equal("Maintainer", fields.get("Maintainer"), f"LinGls-Projekt <{CONTACT}>")
        check_equal("Homepage", fields.get("Homepage"), HOMEPAGE or None)
        description = fields.get("Description", "")
        check("Description: English", "systems of linear equations" in description, description)
        check("Description: German", "Gleichungssysteme" in description, description)

        listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
        files = {line.split()[-1].lstrip("./") for line in listing if line.startswith("-")}
        check_equal("package files", sorted(files),
                    sorted(expected_files() | {"usr/share/doc/lingls/changelog.Debian.gz",
                                               "usr/share/lintian/overrides/lingls"}))
        modes = {line.split()[-1].lstrip("./"): line.split()[0] for line in listing}
        for path, mode in sorted(modes.items()):
            want = "drwxr-xr-x" if mode.startswith("d") else "-rwxr-xr-x" if path.startswith("usr/bin/") \
                else "-rw-r--r--"
            check_equal(f"mode of {path}", mode, want)

        unpacked = os.path.join(out, "unpacked")
        run(["dpkg-deb", "-x", deb, unpacked])
        for program in ("lingls", "lingls-cli") if DESKTOP else ("lingls-cli",):
            sections = run(["readelf", "-S", "-W", os.path.join(unpacked, "usr/bin", program)]).stdout
            check(f"{program} is stripped", ".symtab" not in sections and ".debug_info" not in sections)
            check(f"{program} has no .comment", " .comment " not in sections)
        with open(os.path.join(unpacked, "usr/share/doc/lingls/copyright"), encoding="utf-8") as f:
            copyright_text = f.read()
        check("copyright names the contact", f"\nUpstream-Contact: LinGls-Projekt <{CONTACT}>\n" in copyright_text)
        for name in ("changelog.gz", "changelog.Debian.gz"):
            path = os.path.join(unpacked, "usr/share/doc/lingls", name)
            with open(path, "rb") as f:
                head = f.read(10)
            check(f"{name}: gzip without name or time", head[:2] == b"\x1f\x8b" and head[3] & 0x08 == 0
                  and head[4:8] == b"\0\0\0\0", head.hex())
        debian_changelog = run(["sh", "-c", f"gzip -dc '{unpacked}/usr/share/doc/lingls/changelog.Debian.gz'"])
        check("changelog.Debian names the version",
              debian_changelog.stdout.startswith(f"lingls ({VERSION}-1) "), debian_changelog.stdout[:60])


# ---------------------------------------------------------------- source tarball

def test_source_tarball():
    """The source tarball, as a distribution takes it: one folder with
    CMakeLists.txt at its top, no build folder, and it configures and builds
    as it is.  The build names a web address and a relative DOCDIR, which
    must stay relative to the prefix."""
    with tempfile.TemporaryDirectory() as out:
        tarballs = make_packages("CPackSourceConfig.cmake", out)
        check_equal("source tarball", [os.path.basename(t) for t in tarballs], [f"lingls-{VERSION}.tar.xz"])
        if not tarballs:
            return
        top = f"lingls-{VERSION}"
        members = run(["tar", "-tJf", tarballs[0]]).stdout.splitlines()
        check_equal("tarball: one top folder", sorted({m.split("/", 1)[0] for m in members}), [top])
        check(f"tarball: {top}/CMakeLists.txt", f"{top}/CMakeLists.txt" in members)
        strays = [m for m in members if re.search(r"/(\.git|build[^/]*|node_modules)/", m) or m.endswith("/.git")]
        check_equal("tarball: no build folders, no git", strays, [])
        run(["tar", "-xJf", tarballs[0], "-C", out])
        build_tarball(os.path.join(out, top), os.path.join(out, "build"), os.path.join(out, "destdir"))


def build_tarball(source, build, destdir):
    web = "https://example.org/lingls"
    configure = run(["cmake", "-S", source, "-B", build, "-DLINGLS_DESKTOP=OFF", "-DBUILD_TESTING=OFF",
                     "-DLINGLS_WEB=OFF", "-DLINGLS_BENCHMARKS=OFF", f"-DLINGLS_WEB_ADDRESS={web}/",
                     "-DLINGLS_CONTACT=bugs@example.net", "-DCMAKE_INSTALL_DOCDIR=share/doc/lingls-test"])
    check_equal("tarball: configure", configure.returncode, 0)
    built = run(["cmake", "--build", build, "-j2"])
    check_equal("tarball: build", built.returncode, 0)
    if configure.returncode or built.returncode:
        print(configure.stderr[-2000:], built.stdout[-2000:], built.stderr[-2000:])
        return
    installed = run(["cmake", "--install", build, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=destdir))
    check_equal("tarball: install", installed.returncode, 0)
    docs = sorted(os.path.relpath(os.path.join(folder, name), destdir)
                  for folder, _, names in os.walk(destdir) for name in names if "/doc/" in folder + "/")
    check_equal("relative DOCDIR stays below the prefix", docs,
                ["usr/share/doc/lingls-test/changelog.gz", "usr/share/doc/lingls-test/copyright"])
    solved = run([os.path.join(destdir, "usr/bin/lingls-cli"), "--example=1"])
    check_equal("tarball: lingls-cli solves", (solved.returncode, solved.stdout.endswith("y = 11\n")), (0, True))

    # The address given reaches the metainfo, the copyright file and the
    # manual pages.
    global CONTACT, HOMEPAGE
    CONTACT, HOMEPAGE = "bugs@example.net", web
    metainfo = os.path.join(build, "data", f"{APP_ID}.metainfo.xml")
    check_metainfo_addresses(ET.parse(metainfo).getroot())
    result = run(["appstreamcli", "validate", "--pedantic", "--no-net", "--format=yaml", metainfo])
    check_equal("tarball: metainfo with addresses validates",
                [t for t in re.findall(r"tag: ([\w-]+)", result.stdout) if t != "cid-contains-uppercase-letter"], [])
    with open(os.path.join(destdir, "usr/share/doc/lingls-test/copyright"), encoding="utf-8") as f:
        copyright_text = f.read()
    check("tarball: copyright names contact and source",
          f"Upstream-Contact: LinGls-Projekt <{CONTACT}>\nSource: {web}\n\n" in copyright_text, copyright_text[:300])
    page = run(["sh", "-c", f"gzip -dc '{destdir}/usr/share/man/man1/lingls-cli.1.gz'"]).stdout
    check("tarball: lingls-cli(1) names the web address", f".UR {web}\n.UE\n" in page)


GROUPS = {
    "install_tree": test_install_tree,
    "desktop_files": test_desktop_files,
    "man_pages": test_man_pages,
    "deb_package": test_deb_package,
    "source_tarball": test_source_tarball,
}


def main():
    for group in sys.argv[1:] or GROUPS:
        GROUPS[group]()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
