"""What a screen reader learns from the window, read through AT-SPI.

Runs the real program on a virtual X server with an accessibility bus of its
own (a private D-Bus session and a private AT-SPI bus, so it needs no
desktop session) and checks:

- the message dialog, as an error and as a question, has the role alert, and
  its message is a text of its own that no button takes as its label;
- the About box is a dialog whose lines label no control;
- the font-size control has its name and its tooltip.

Usage: accessibility_test.py XVFB-RUN PROGRAM LINGLS-CLI
Exit status 77 (skipped) when python3-pyatspi, dbus-run-session or the
AT-SPI bus is missing, except with LINGLS_NO_SKIP set (.ci/run), where
that fails.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIPPED = 77
ACCESSIBILITY_BUS_CONFIG = "/usr/share/defaults/at-spi2/accessibility.conf"
INNER = "LINGLS_ACCESSIBILITY_INNER"

FONT_SIZE_NAME = "Schriftgröße"
FONT_SIZE_TOOLTIP = "Schriftgröße (12 bis 36), gilt ab dem nächsten Befehl"
ERROR_INPUT = "3A + b = 1"
QUESTION_INPUT = "12345678901234567890123456a + b = 1\na - b = 0\n"


def missing_tools():
    missing = []
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if shutil.which("dbus-run-session") is None or shutil.which("dbus-daemon") is None:
        missing.append("dbus-daemon")
    if not os.path.exists(ACCESSIBILITY_BUS_CONFIG):
        missing.append("at-spi2-core")
    return missing


def run_inside_private_session(xvfb_run):
    """Runs this script again in a D-Bus session of its own on its own X server."""
    os.environ[INNER] = "1"
    command = ["dbus-run-session", "--", xvfb_run, "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp",
               sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
    sys.exit(subprocess.call(command))


class AccessibilityBus:
    """A private AT-SPI bus; the registry daemon starts on it on demand and
    finds it, as the program does, through AT_SPI_BUS_ADDRESS."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="lingls-a11y-")
        address = "unix:path=" + os.path.join(self.folder, "bus")
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        os.environ.pop("NO_AT_BRIDGE", None)
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--config-file=" + ACCESSIBILITY_BUS_CONFIG, "--nofork",
             "--print-address=1", "--address=" + address],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.daemon.stdout.readline()  # the bus is listening
        return self

    def __exit__(self, *exc):
        self.daemon.terminate()
        self.daemon.wait()
        self.daemon.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.05)
    raise AssertionError("not found within %d s: %s" % (seconds, what))


def descendants(node):
    for i in range(max(node.childCount, 0)):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def relation_targets(node, relation_type):
    targets = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


class Window(unittest.TestCase):
    program = cli = None

    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.atspi = pyatspi
        cls.bus = AccessibilityBus().__enter__()
        cls.process = subprocess.Popen([cls.program], stderr=subprocess.DEVNULL)
        cls.application = wait_for("the program on the accessibility bus", cls.find_application)

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait()
        cls.bus.__exit__()

    @classmethod
    def find_application(cls):
        desktop = cls.atspi.Registry.getDesktop(0)
        for i in range(max(desktop.childCount, 0)):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.get_process_id() == cls.process.pid:
                return application
        return None

    def window(self, role, name_start):
        def find():
            for i in range(max(self.application.childCount, 0)):
                window = self.application.getChildAtIndex(i)
                if (window is not None and window.getRoleName() == role
                        and window.name.startswith(name_start)):
                    return window
            return None
        return wait_for("a window %r with the role %s" % (name_start, role), find)

    def first(self, window, role, name=None):
        for node in descendants(window):
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
        raise AssertionError("no %s %r in %r" % (role, name, window.name))

    def click(self, node):
        # A real click: a button's own "click" action would run the run, and
        # its modal dialog, inside the accessibility call.
        extents = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        self.atspi.Registry.generateMouseEvent(extents.x + extents.width // 2,
                                               extents.y + extents.height // 2, "b1c")

    def press(self, button):
        button.queryAction().doAction(0)

    def message_of(self, text):
        run = subprocess.run([self.cli, "--json", "--answer", "ja"], input=text.encode(),
                             stdout=subprocess.PIPE, check=False)
        return json.loads(run.stdout)["messages"][0]["text"]

    def assert_text_of_its_own(self, dialog, text):
        """The text is a label of the dialog that labels no control, and
        no control is named or labelled by it."""
        labels = [n for n in descendants(dialog) if n.getRoleName() == "label" and n.name == text]
        self.assertEqual(len(labels), 1, "the text %r as a label of %r" % (text, dialog.name))
        self.assertEqual(relation_targets(labels[0], self.atspi.RELATION_LABEL_FOR), [])
        for node in descendants(dialog):
            if node.getRoleName() in ("push button", "link"):
                self.assertNotEqual(node.name, text)
                self.assertEqual(relation_targets(node, self.atspi.RELATION_LABELLED_BY), [],
                                 "%s %r is labelled by %r" % (node.getRoleName(), node.name, [t.name for t in relation_targets(node, self.atspi.RELATION_LABELLED_BY)]))

    def solve(self, text):
        main = self.window("frame", " Gleichungssystem")
        self.first(main, "text").queryEditableText().setTextContents(text)
        self.click(self.first(main, "push button", "Lösen"))

    def test_1_start_up_picture_is_a_dialog_with_its_lines(self):
        about = self.window("dialog", " Info")
        for line in ("Lineare Gleichungssysteme", "exakt lösen", "Version", "LinGls-Projekt"):
            label = next((n for n in descendants(about)
                          if n.getRoleName() == "label" and n.name.startswith(line)), None)
            self.assertIsNotNone(label, line)
            self.assert_text_of_its_own(about, label.name)
        self.press(self.first(about, "push button", "OK"))

    def test_2_font_size_control_is_named(self):
        main = self.window("frame", " Gleichungssystem")
        spin = self.first(main, "spin button")
        self.assertEqual(spin.name, FONT_SIZE_NAME)
        self.assertEqual(spin.description, FONT_SIZE_TOOLTIP)

    def test_3_error_is_an_alert_with_its_text(self):
        self.solve(ERROR_INPUT)
        alert = self.window("alert", "Gleichungssystem lösen")
        self.assertEqual(alert.name, "Gleichungssystem lösen")
        self.assert_text_of_its_own(alert, self.message_of(ERROR_INPUT))
        self.press(self.first(alert, "push button", "Ok"))

    def test_4_question_is_an_alert_with_its_text(self):
        self.solve(QUESTION_INPUT)
        alert = self.window("alert", "Gleichungssystem lösen")
        self.assert_text_of_its_own(alert, self.message_of(QUESTION_INPUT))
        self.first(alert, "push button", "Nein")
        self.press(self.first(alert, "push button", "Ja"))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    missing = missing_tools()
    if missing:
        print("accessibility_test: missing %s" % ", ".join(missing), file=sys.stderr)
        sys.exit(1 if os.environ.get("LINGLS_NO_SKIP") else SKIPPED)
    if os.environ.get(INNER) != "1":
        run_inside_private_session(sys.argv[1])
    Window.program, Window.cli = sys.argv[2], sys.argv[3]
    unittest.main(argv=[sys.argv[0], "-v"], warnings="ignore")


if __name__ == "__main__":
    main()
