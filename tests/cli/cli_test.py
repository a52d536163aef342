#!/usr/bin/env python3
"""Tests of lingls-cli as a command: output shapes, messages on standard
error, exit codes, options, the large-coefficient question, standard input
against a file, UTF-8 in and out, independence of the locale, and zeros that
never print as "-0".

Usage: cli_test.py PATH-TO-lingls-cli [GROUP...]
GROUP: shapes, large_coefficients, help_and_version, options, exit_codes,
stdin_and_file, utf8, locale, zeros (all when none is named).
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import json
import os
import re
import subprocess
import sys
import shutil
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, check_equal, summary  # noqa: E402

CLI = None

NOT_SOLVABLE = "Das Gleichungssystem ist nicht lösbar."
FAILURE_TEXT = "\n" * 15 + "   Das Gleichungssystem kann nicht gelöst werden !"
HEADING = "Lösung mit dem Gauß-Algorithmus:\n"
LARGE_QUESTION = ("Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\n"
                  "Soll eine Berechnung erfolgen ?")

SOLVED_KEYS = {"format", "solved", "input", "solutions", "protocol", "messages", "sounds", "variables", "values",
               "check"}
FAILED_KEYS = SOLVED_KEYS - {"variables", "values", "check"}

# A system whose numbers grow past 25 digits in the first printout.
LARGE = "12345678901234567890123456a + b = 1\na - b = 0"
DECIMAL_RESULT = "3x + 3y = 1001\n3x - 3y = 999"
# Systems that doubles get wrong: singular, regular, and beyond their range.
SINGULAR_LARGE = "6x + 10000000000000000000000041y = 6\n2x + 3333333333333333333333347y = 2"
REGULAR_LARGE = "2x + 10000000000000000000000047y = 3\nx + 5000000000000000000000024y = 4"
OVERFLOWING = f"{'9' * 300}a + {'9' * 300}b = 1\n{'9' * 300}a - b = {'9' * 300}"
TOO_LARGE_FOR_DOUBLES = "Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen."


# ---------------------------------------------------------------- harness

class Result:
    def __init__(self, code, out, err):
        self.code, self.out, self.err = code, out, err

    def json(self):
        return json.loads(self.out.decode("utf-8"))


def environment(locale="C"):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env["LC_ALL"] = locale
    return env


def run(args, stdin=b"", locale="C", stdout=subprocess.PIPE, cwd=None):
    if isinstance(stdin, str):
        stdin = stdin.encode("utf-8")
    result = subprocess.run([CLI, *args], input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                            env=environment(locale), timeout=60, cwd=cwd)
    return Result(result.returncode, result.stdout or b"", result.stderr)


def stderr_of(messages):
    """The messages as the default output writes them on standard error."""
    text = ""
    for m in messages:
        if m["kind"] == "error":
            text += f"Fehler: {m['text']}\nAntwort: Ok\n"
        else:
            text += f"Frage: {m['text']}\nAntwort: {m['answer'].capitalize()}\n"
    return text.encode("utf-8")


# ---------------------------------------------------------------- output shapes

# name, arguments, standard input, expected: solved, messages (kind, text,
# answer), sounds, exact values (letters, fractions) when solved.
SHAPE_CASES = [
    ("example 1", ["--example=1"], "", True, [], ["information"],
     ("xy", [10, 11])),
    ("example 2", ["--example=2"], "", True, [], ["information"],
     ("ayz", [Fraction(1, 2), Fraction(1, 4), Fraction(3, 4)])),
    ("example 3", ["--example=3"], "", True, [], ["information"],
     ("uwxyz", [Fraction(-94, 5), -5, Fraction(7, 2), Fraction(19, 6), Fraction(41, 3)])),
    ("example 4", ["--example=4"], "", True, [], ["information"],
     ("abcdef", [1, 2, 3, 4, 5, 6])),
    ("two equations", [], "x + y = 3\nx - y = 1\n", True, [], ["information"],
     ("xy", [2, 1])),
    ("decimal result", [], DECIMAL_RESULT, True, [], ["information"],
     ("xy", [Fraction(1000, 3), Fraction(1, 3)])),
    ("singular", [], "a + b = 1\n2a + 2b = 2\n", False,
     [("error", NOT_SOLVABLE, "ok")], ["error", "error"], None),
    ("doubled signs", [], "a ++ b = 1\na -- b = 2\n", False,
     [("error", "Doppelte Vorzeichen ++ sind unzulässig.", "ok"),
      ("error", "Doppelte Vorzeichen -- sind unzulässig.", "ok")], ["error", "error", "error"], None),
    ("name of two letters", [], "ab + c = 1\na - c = 2\n", False,
     [("error", "Variablennamen aus mehreren Buchstaben sind unzulässig:\nab", "ok")],
     ["error", "error"], None),
    ("one equation", [], "a = 1\n", False,
     [("error", "Bitte vollständige Gleichungen eingeben !", "ok")], ["error", "error"], None),
    ("more equations than variables", [], "a + b = 1\na - b = 2\n2a + b = 3\n", False,
     [("error", "Mehr Gleichungen als Variablen.", "ok")], ["error", "error"], None),
    ("character outside the input language", [], "a + b = 1 ✓\na - b = 0\n", False,
     [("error", "Unzulässiges Zeichen.", "ok")], ["error", "error"], None),
    ("large coefficients, answer nein", ["--answer=nein"], LARGE, False,
     [("question", LARGE_QUESTION, "nein")], ["information", "error"], None),
    ("large coefficients, answer ja", ["--answer=ja"], LARGE, True,
     [("question", LARGE_QUESTION, "ja")], ["information", "information"], None),
    ("large coefficients, no answer given", [], LARGE, True,
     [("question", LARGE_QUESTION, "ja")], ["information", "information"], None),
    # After "Ja" the doubles are inexact, but the verdict is exact.
    ("large coefficients, ja, singular", [], SINGULAR_LARGE, False,
     [("question", LARGE_QUESTION, "ja"), ("error", NOT_SOLVABLE, "ok")], ["information", "error", "error"], None),
    ("large coefficients, ja, regular but the doubles lose the pivot", [], REGULAR_LARGE, False,
     [("question", LARGE_QUESTION, "ja"), ("error", TOO_LARGE_FOR_DOUBLES, "ok")], ["information", "error", "error"],
     None),
    ("large coefficients, ja, the doubles overflow", [], OVERFLOWING, False,
     [("question", LARGE_QUESTION, "ja"), ("error", TOO_LARGE_FOR_DOUBLES, "ok")], ["information", "error", "error"],
     None),
]


def test_shapes():
    """The default output is the JSON's protocol, an empty line and its
    solutions; its standard error holds the JSON's messages."""
    for name, args, stdin, solved, messages, sounds, values in SHAPE_CASES:
        plain = run(args, stdin)
        as_json = run(["--json", *args], stdin)
        try:
            data = as_json.json()
        except (json.JSONDecodeError, UnicodeDecodeError) as error:
            check(f"{name}: JSON", False, f"not readable: {error}")
            continue
        # a system that is not solvable has its solution set (tests/classroom)
        check_equal(f"{name}: keys", set(data) - {"solution_set"}, SOLVED_KEYS if solved else FAILED_KEYS)
        check_equal(f"{name}: solved", data.get("solved"), solved)
        check_equal(f"{name}: messages",
                    [(m["kind"], m["text"], m["answer"]) for m in data.get("messages", [])], messages)
        check_equal(f"{name}: sounds", data.get("sounds"), sounds)
        want_code = 0 if solved else 1
        check_equal(f"{name}: exit code", plain.code, want_code)
        check_equal(f"{name}: exit code with --json", as_json.code, want_code)
        check_equal(f"{name}: standard error with --json", as_json.err, b"")
        protocol, solutions = data.get("protocol", ""), data.get("solutions", "")
        check_equal(f"{name}: standard output", plain.out,
                    (protocol + "\n\n" + solutions + "\n").encode("utf-8"))
        check_equal(f"{name}: standard error", plain.err, stderr_of(data.get("messages", [])))
        if solved:
            check(f"{name}: protocol heading", protocol.startswith(HEADING), repr(protocol[:60]))
            check(f"{name}: protocol ending", protocol.endswith("\nIn der letzten Spalte stehen die Lösungen."),
                  repr(protocol[-60:]))
        else:
            check_equal(f"{name}: failure text", protocol, FAILURE_TEXT)
            check_equal(f"{name}: no solutions", solutions, "")
        if values is not None:
            letters, fractions = values
            check_equal(f"{name}: variables", data.get("variables"), letters)
            got = [(v["variable"], Fraction(v["numerator"], v["denominator"])) for v in data.get("values", [])]
            check_equal(f"{name}: values", got, [(l, Fraction(x)) for l, x in zip(letters, fractions)])


def test_large_coefficients():
    """The question comes once however many printouts hold large numbers."""
    nein = run(["--answer=nein"], LARGE)
    check_equal("large, nein: standard error", nein.err,
                f"Frage: {LARGE_QUESTION}\nAntwort: Nein\n".encode("utf-8"))
    check_equal("large, nein: standard output", nein.out, (FAILURE_TEXT + "\n\n\n").encode("utf-8"))
    ja = run(["--answer=ja"], LARGE)
    check_equal("large, ja: standard error", ja.err, f"Frage: {LARGE_QUESTION}\nAntwort: Ja\n".encode("utf-8"))
    protocol = run(["--json", "--answer=ja"], LARGE).json()["protocol"]
    check("large, ja: several numbers of 26 digits in the protocol",
          len(re.findall(r"[0-9]{26}", protocol)) > 3, "")
    # Four equations, each printout with large numbers: still one question.
    four = "12345678901234567890123456a + b + c + d = 1\na - b = 0\nb - c = 0\nc - d = 5"
    data = run(["--json"], four).json()
    check_equal("large, four equations: one question",
                [(m["kind"], m["answer"]) for m in data["messages"]], [("question", "ja")])


# ---------------------------------------------------------------- options, exit codes

def test_help_and_version():
    # The GNU form: name and version, copyright, licence.  The version comes
    # from the build (LINGLS_VERSION, set by CTest).
    want_version = os.environ.get("LINGLS_VERSION", "6.4")
    for args in (["--version"], ["-V"], ["--vers"], ["--version", "--bogus"]):
        version = run(args)
        lines = version.out.decode("utf-8").splitlines()
        check_equal(f"{' '.join(args)}: first line", lines[:1], [f"lingls-cli (LinGls) {want_version}"])
        check(f"{' '.join(args)}: copyright line", len(lines) > 1 and re.fullmatch(r"Copyright \(C\) \d{4} .+", lines[1]),
              repr(lines[1:2]))
        check(f"{' '.join(args)}: licence line", len(lines) > 2 and lines[2].startswith("Lizenz GPLv3+"), repr(lines[2:3]))
        check_equal(f"{' '.join(args)}: exit code", version.code, 0)
        check_equal(f"{' '.join(args)}: standard error", version.err, b"")
    check_equal("-h is --help", run(["-h"]).out, run(["--help"]).out)
    usage = run(["--help"])
    text = usage.out.decode("utf-8")
    check_equal("--help: exit code", usage.code, 0)
    check_equal("--help: standard error", usage.err, b"")
    check("--help: first line", text.startswith("Aufruf: lingls-cli "), repr(text[:60]))
    for option in ["-j, --json", "-a, --answer=ja|nein", "-e, --example=N", "-h, --help", "-V, --version"]:
        check(f"--help: names {option}", option in text, "")
    check("--help: names the exit codes", "0 gelöst, 1 nicht gelöst, 2 Aufruf- oder Lesefehler" in text, "")
    check_equal("--help before other arguments wins", run(["--help", "--bogus", "a", "b"]).out, usage.out)


def test_options():
    # getopt_long: short forms, "--answer nein" as two words, unique
    # prefixes of the long names, options after the file, "--" before a file
    # whose name starts with "-".
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "gleichungen.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(LARGE)
        dashed = os.path.join(folder, "-gleichungen.txt")
        shutil.copy(path, dashed)
        reference_no = run(["--json", "--answer=nein", path])
        reference_yes = run(["--json", "--answer=ja", path])
        check("reference: nein stops the run", reference_no.code == 1 and reference_yes.code == 0,
              (reference_no.code, reference_yes.code))
        spellings = [
            ("-j -a nein", ["-j", "-a", "nein", path], reference_no),
            ("-ja nein (grouped)", ["-ja", "nein", path], reference_no),
            ("-janein", ["-janein", path], reference_no),
            ("--answer nein", ["--json", "--answer", "nein", path], reference_no),
            ("--ans=nein --js", ["--js", "--ans=nein", path], reference_no),
            ("options after the file", [path, "--json", "--answer", "nein"], reference_no),
            ("-- before the file", ["--json", "--answer=nein", "--", path], reference_no),
            ("-- before a file named -…", ["--json", "-a", "nein", "--", "-gleichungen.txt"], reference_no),
            ("--a ja", ["--j", "--a", "ja", path], reference_yes),
        ]
        for name, args, want in spellings:
            got = run(args, cwd=folder)
            check_equal(f"options {name}", (got.code, got.out, got.err), (want.code, want.out, want.err))
        example = run(["--json", "--example=3"])
        for args in (["-je3"], ["-j", "-e", "3"], ["--json", "--ex", "3"], ["--ex=3", "--j"]):
            got = run(args)
            check_equal(f"options {' '.join(args)}", (got.code, got.out), (example.code, example.out))
        # Without "--" a name starting with "-" is an option.
        check_equal("a file named -… without --", run(["-gleichungen.txt"], cwd=folder).code, 2)
        from_dash = run(["--json", "--", "-"], "x + y = 3\nx - y = 1\n")
        check_equal("-- - reads standard input", from_dash.code, 0)


def test_exit_codes():
    with tempfile.TemporaryDirectory() as folder:
        first = os.path.join(folder, "eins.txt")
        second = os.path.join(folder, "zwei.txt")
        for path in (first, second):
            with open(path, "w", encoding="utf-8") as f:
                f.write("x + y = 3\nx - y = 1\n")
        missing = os.path.join(folder, "fehlt.txt")
        # name, arguments, expected exit code, None or the start of the one
        # line on standard error
        cases = [
            ("solved", [first], 0, None),
            ("nein with no question asked", ["--example=4", "--answer=nein"], 0, None),
            ("unknown option", ["--bogus"], 2, "lingls-cli: unbekannte Option --bogus"),
            ("unknown option after a file", [first, "-x"], 2, "lingls-cli: unbekannte Option -x"),
            ("answer neither ja nor nein", ["--answer=vielleicht", first], 2,
             "lingls-cli: ungültige Antwort »vielleicht« für --answer, erlaubt sind ja und nein"),
            ("example 0", ["--example=0"], 2,
             "lingls-cli: ungültiges Beispiel »0« für --example, erlaubt sind 1 bis 4"),
            ("example 5", ["-e", "5"], 2, "lingls-cli: ungültiges Beispiel »5« für --example"),
            ("example 12", ["--example=12"], 2, "lingls-cli: ungültiges Beispiel »12« für --example"),
            ("answer without its argument", [first, "--answer"], 2, "lingls-cli: --answer braucht ein Argument"),
            ("an argument for --json", ["--json=1", first], 2, "lingls-cli: --json erwartet kein Argument"),
            ("unknown long option with an argument", ["--bogus=1"], 2, "lingls-cli: unbekannte Option --bogus ("),
            ("unknown short option in a group", ["-jq", first], 2, "lingls-cli: unbekannte Option -q ("),
            ("example and file", ["--example=1", first], 2, "lingls-cli: nur eine Eingabe kann gelesen werden"),
            ("two files", [first, second], 2, "lingls-cli: nur eine Eingabe kann gelesen werden"),
            ("a file and standard input", [first, "-"], 2, "lingls-cli: nur eine Eingabe kann gelesen werden"),
            ("missing file", [missing], 2, f"lingls-cli: '{missing}' kann nicht gelesen werden: die Datei gibt es nicht"),
            ("a folder as the file", [folder], 2,
             f"lingls-cli: '{folder}' kann nicht gelesen werden: das ist ein Ordner, keine Datei"),
            # names are quoted as GNU tools quote them: one line of UTF-8 that
            # a shell reads back as the name
            ("a name with a line feed", ["a\nb"], 2, "lingls-cli: 'a'$'\\n''b' kann nicht gelesen werden"),
            ("a name with a byte that is no UTF-8", [b"x\xffy"], 2,
             "lingls-cli: 'x'$'\\377''y' kann nicht gelesen werden"),
            ("a name with a quote and an umlaut", ["it's ö"], 2, "lingls-cli: 'it'\\''s ö' kann nicht gelesen werden"),
            ("an empty name", [""], 2, "lingls-cli: '' kann nicht gelesen werden: die Datei gibt es nicht"),
        ]
        for name, args, code, message in cases:
            for mode in ([], ["--json"]):
                label = f"exit code, {name}{' --json' if mode else ''}"
                result = run(mode + args)
                check_equal(label, result.code, code)
                if message is not None:
                    err = result.err.decode("utf-8", "backslashreplace")
                    check(f"{label}: one line on standard error",
                          err.startswith(message) and err.endswith("\n") and err.count("\n") == 1, repr(err))
                    check_equal(f"{label}: nothing on standard output", result.out, b"")
        check_equal("exit code, not solved", run(["--answer=nein"], LARGE).code, 1)
        # the reason is German whatever the locale says
        for locale in ("C.UTF-8", "en_US.UTF-8"):
            check_equal(f"a folder as the file under {locale}", run([folder], locale=locale).err.decode("utf-8"),
                        f"lingls-cli: '{folder}' kann nicht gelesen werden: das ist ein Ordner, keine Datei\n")
        if os.geteuid() != 0:  # root may read anything
            locked = os.path.join(folder, "gesperrt.txt")
            with open(locked, "w") as f:
                f.write("x = 1\n")
            os.chmod(locked, 0)
            check_equal("a file without permission", run([locked]).err.decode("utf-8"),
                        f"lingls-cli: '{locked}' kann nicht gelesen werden: keine Berechtigung\n")

    # More than 128 MiB of input is refused without reading the rest: an
    # endless stream ends at once, a file one byte too large is not solved.
    limit = 128 << 20
    with tempfile.TemporaryDirectory() as folder:
        large = os.path.join(folder, "gross.txt")
        with open(large, "wb") as f:
            f.truncate(limit + 1)
        streams = [("/dev/zero on standard input", [], "/dev/zero", "die Standardeingabe"),
                   ("a file of 128 MiB and one byte", [large], None, f"'{large}'")]
        for name, args, stdin_path, shown in streams:
            for mode in ([], ["--json"]):
                label = f"input too large, {name}{' --json' if mode else ''}"
                with open(stdin_path or os.devnull, "rb") as stdin:
                    result = subprocess.run([CLI, *mode, *args], stdin=stdin, capture_output=True,
                                            env=environment(), timeout=60)
                check_equal(f"{label}: exit code", result.returncode, 2)
                check_equal(f"{label}: standard error", result.stderr.decode("utf-8", "replace"),
                            f"lingls-cli: {shown} ist zu groß: mehr als 128 MiB werden nicht gelesen\n")
                check_equal(f"{label}: nothing on standard output", result.stdout, b"")

    # Output that cannot be written is no success.
    if os.path.exists("/dev/full"):
        for args in (["--example=4"], ["--json", "--example=4"], ["--json", "--example=1"]):
            with open("/dev/full", "wb") as full:
                result = run(args, stdout=full)
            check_equal(f"exit code, {' '.join(args)} onto a full device", result.code, 2)


# ---------------------------------------------------------------- input

STDIN_CASES = [
    "x + y = 3\nx - y = 1\n",
    DECIMAL_RESULT,
    "\n 3a + 2z = 4,25 - 5y\n\n - a - 6z = -3 -8y\n\n 2a + 3z = 7y + 3/2\n",
    "a + b = 1 ✓\na - b = 0\n",
    "a + b = 1\n2a + 2b = 2",
]


def test_stdin_and_file():
    with tempfile.TemporaryDirectory() as folder:
        for index, text in enumerate(STDIN_CASES):
            path = os.path.join(folder, f"gleichungen{index}.txt")
            with open(path, "wb") as f:
                f.write(text.encode("utf-8"))
            for mode in ([], ["--json"]):
                label = f"input {index}{' --json' if mode else ''}"
                from_stdin = run(mode, text)
                from_dash = run(mode + ["-"], text)
                from_file = run(mode + [path], b"ignored = 1\n")
                got = [(r.code, r.out, r.err) for r in (from_dash, from_file)]
                check_equal(f"{label}: '-' and the file read like standard input", got,
                            [(from_stdin.code, from_stdin.out, from_stdin.err)] * 2)

    # A file saved on Windows reads like the same file with line feeds; a lone
    # carriage return is still no character of the input language.
    lf = run(["--json"], b"x + y = 3\nx - y = 1\n").json()
    crlf = run(["--json"], b"x + y = 3\r\nx - y = 1\r\n").json()
    check_equal("CR LF lines read like LF lines", crlf, lf)
    lone = run(["--json"], b"x + y = 3\rx - y = 1\n").json()
    check_equal("a lone CR is refused", [m["text"] for m in lone["messages"]], ["Unzulässiges Zeichen."])

    # Windows editors start a UTF-8 file with a byte order mark; one is
    # skipped, a second one is a character outside the input language.
    bom = b"\xef\xbb\xbf"
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "windows.txt")
        with open(path, "wb") as f:
            f.write(bom + b"x + y = 3\r\nx - y = 1\r\n")
        check_equal("a file with BOM and CR LF reads like plain lines", run(["--json", path]).json(), lf)
    check_equal("BOM on standard input", run(["--json"], bom + b"x + y = 3\nx - y = 1\n").json(), lf)
    two = run(["--json"], bom + bom + b"x + y = 3\nx - y = 1\n").json()
    check_equal("a second BOM is refused", [m["text"] for m in two["messages"]], ["Unzulässiges Zeichen."])
    inside = run(["--json"], b"x + y = 3\n" + bom + b"x - y = 1\n").json()
    check_equal("a BOM inside the text is refused", [m["text"] for m in inside["messages"]], ["Unzulässiges Zeichen."])


def test_utf8():
    # Each character outside the input language gives the same one message,
    # however many bytes it has in UTF-8 and even when the bytes are no UTF-8.
    # The JSON's input keeps each character as typed, as the window's field
    # does; only a byte that is no UTF-8 becomes U+FFFD.
    for name, text in [("✓", "a + b = 1 ✓\na - b = 0".encode("utf-8")),
                       ("ö", "a + b = 1 ö\na - b = 0".encode("utf-8")),
                       ("€", "a + b = €1\na - b = 0".encode("utf-8")),
                       ("😀", "a + b = 1\na - b = 0 😀".encode("utf-8")),
                       ("invalid byte", b"a + b = 1 \xff\na - b = 0"),
                       ("two strange characters", "✓a + b = 1\na - b = 0 ✓".encode("utf-8")),
                       ("strange characters and an invalid byte", "✓a + b = 1\xff\r\na - b = 0 😀".encode("utf-8")
                        .replace(b"\xc3\xbf", b"\xff"))]:
        data = run(["--json"], text).json()
        check_equal(f"UTF-8 {name}: messages", [(m["kind"], m["text"]) for m in data["messages"]],
                    [("error", "Unzulässiges Zeichen.")])
        check_equal(f"UTF-8 {name}: input as typed", data["input"],
                    text.replace(b"\r\n", b"\n").decode("utf-8", errors="replace"))
        check_equal(f"UTF-8 {name}: standard error", run([], text).err,
                    "Fehler: Unzulässiges Zeichen.\nAntwort: Ok\n".encode("utf-8"))

    plain = run(["--example=1"])
    check("UTF-8 heading bytes", plain.out.startswith(b"L\xc3\xb6sung mit dem Gau\xc3\x9f-Algorithmus:\n"),
          repr(plain.out[:40]))
    check("UTF-8 closing line bytes", b"\nIn der letzten Spalte stehen die L\xc3\xb6sungen.\n\n" in plain.out, "")
    raw = run(["--json", "--example=1"]).out
    check("UTF-8 in JSON, not escaped", b'"protocol": "L\xc3\xb6sung mit dem Gau\xc3\x9f-Algorithmus:\\n' in raw,
          repr(raw[:200]))
    failure = run([], "a + b = 1\n2a + 2b = 2")
    check_equal("UTF-8 failure text", failure.out, (FAILURE_TEXT + "\n\n\n").encode("utf-8"))
    check_equal("UTF-8 message", failure.err,
                b"Fehler: Das Gleichungssystem ist nicht l\xc3\xb6sbar.\nAntwort: Ok\n")


# ---------------------------------------------------------------- locale

def decimal_point_under(name):
    """The decimal point of C's printf under the locale, as the program gets it:
    in a child process with this test's environment (LOCPATH included, where
    ctest makes the locale), or None when the locale cannot be set."""
    probe = ("import locale\n"
             "try:\n    locale.setlocale(locale.LC_ALL, '')\n"
             "except locale.Error:\n    raise SystemExit(1)\n"
             "print(locale.localeconv()['decimal_point'], end='')\n")
    result = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True,
                            env=environment(name))
    return result.stdout if result.returncode == 0 else None


def test_locale():
    german = "de_DE.UTF-8"
    check_equal(f"locale {german}: decimal comma (ctest makes it into LOCPATH)", decimal_point_under(german), ",")
    decimal = run([], DECIMAL_RESULT, locale=german)
    check("decimal result under de_DE", decimal.out.endswith(b"x = 333.3333333333\n\ny = 0.3333333333\n"),
          repr(decimal.out[-50:]))
    runs = [(f"example {n}", [f"--example={n}"], "") for n in range(1, 5)]
    runs += [("decimal result", [], DECIMAL_RESULT), ("large coefficients", [], LARGE),
             ("doubled signs", [], "a ++ b = 1\na -- b = 2\n"), ("help", ["--help"], "")]
    for name, args, stdin in runs:
        for mode in ([], ["--json"]):
            under_c = run(mode + args, stdin, locale="C")
            under_de = run(mode + args, stdin, locale=german)
            check_equal(f"locale, {name}{' --json' if mode else ''}: identical bytes",
                        (under_de.code, under_de.out, under_de.err), (under_c.code, under_c.out, under_c.err))


# ---------------------------------------------------------------- zeros

NEGATIVE_ZERO_IN_JSON = re.compile(r'"(numerator|denominator)": -0(?![0-9.])')
NEGATIVE_ZERO_IN_TEXT = re.compile(r"-\s*0(?![0-9./,])")


def test_zeros():
    for name, text in [("-0", "a + b = -0\na - b = 0"),
                       ("0/5", "a + b = 0/5\na - b = 0/5"),
                       ("-0/5", "a + b = -0/5\na - b = 0"),
                       ("-0,0", "a + b = -0,0\na - b = 0"),
                       ("-0 on the left", "-0 = a + b\na - b = 0")]:
        plain = run([], text)
        check(f"zero {name}: default output ends with the solutions", plain.out.endswith(b".\n\na = 0\n\nb = 0\n"),
              repr(plain.out[-40:]))
        raw = run(["--json"], text).out.decode("utf-8")
        data = json.loads(raw)
        check_equal(f"zero {name}: JSON solutions", data["solutions"], "a = 0\n\nb = 0")
        check(f"zero {name}: no -0 in the JSON numbers", not NEGATIVE_ZERO_IN_JSON.search(raw),
              NEGATIVE_ZERO_IN_JSON.search(raw) and NEGATIVE_ZERO_IN_JSON.search(raw).group(0))
        values = raw.split('"check"')[0]  # the check's sides are fractions too
        numbers = re.findall(r'"numerator": (-?[0-9.]+), "denominator": (-?[0-9.]+)', values)
        check_equal(f"zero {name}: numerators 0 and denominators 1", numbers, [("0", "1"), ("0", "1")])
        check(f"zero {name}: no -0 in the protocol", not NEGATIVE_ZERO_IN_TEXT.search(data["protocol"]),
              repr(NEGATIVE_ZERO_IN_TEXT.search(data["protocol"])))


GROUPS = {
    "shapes": test_shapes,
    "large_coefficients": test_large_coefficients,
    "help_and_version": test_help_and_version,
    "options": test_options,
    "exit_codes": test_exit_codes,
    "stdin_and_file": test_stdin_and_file,
    "utf8": test_utf8,
    "locale": test_locale,
    "zeros": test_zeros,
}


def main():
    global CLI
    if len(sys.argv) < 2 or any(name not in GROUPS for name in sys.argv[2:]):
        print(__doc__)
        return 2
    CLI = sys.argv[1]
    for name in sys.argv[2:] or GROUPS:
        try:
            GROUPS[name]()
        except Exception as error:  # a crash in one group must not hide the others
            check(f"{name} ran to the end", False, f"{type(error).__name__}: {error}")
    return summary()


if __name__ == "__main__":
    sys.exit(main())
