#!/usr/bin/env python3
"""lingls-cli --latex: the documents compile with pdflatex and show the solutions.

Usage: latex_test.py LINGLS_CLI small
       latex_test.py LINGLS_CLI large EQUATIONS_FILE

"small" compiles the documents of the four built-in examples, of a system
with infinitely many solutions and of a contradictory one; "large" compiles
the document of the given file (26 equations) and prints how long pdflatex
took and how many pages it made.  Without pdflatex the test is skipped
(exit status 77), except on CI.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def compile_document(cli, arguments, stdin, folder, name):
    run = subprocess.run([cli, "--latex", "--probe", *arguments], input=stdin, capture_output=True, check=False)
    assert run.returncode in (0, 1), run.stderr.decode()
    document = run.stdout.decode("utf-8")
    assert document.startswith("\\documentclass") and document.endswith("\\end{document}\n"), name
    for package in ("\\usepackage[ngerman]{babel}", "\\usepackage{amsmath}", "\\usepackage[utf8]{inputenc}"):
        assert package in document, f"{name}: {package} missing"
    with open(os.path.join(folder, name + ".tex"), "w", encoding="utf-8") as tex:
        tex.write(document)
    started = time.monotonic()
    latex = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"],
                           cwd=folder, capture_output=True, check=False)
    seconds = time.monotonic() - started
    assert latex.returncode == 0, f"{name}: pdflatex failed:\n{latex.stdout.decode(errors='replace')[-3000:]}"
    pdf = os.path.join(folder, name + ".pdf")
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, check=True).stdout.decode()
    pages = text.count("\f")
    # the page numbers stand on the last line of each page
    text = re.sub(r"\n\d+\n\f", "\n", text)
    return document, text, seconds, pages


def squeezed(text):
    return re.sub(r"\s+", "", text)


def section(text, heading, next_heading=None):
    start = text.index("\n" + heading + "\n")
    end = text.index("\n" + next_heading + "\n", start) if next_heading else len(text)
    return squeezed(text[start:end])


def solution_tokens(line):
    """«x = -94/5» as pdftotext shows the formula: x=−945."""
    letter, value = line.split(" = ")
    return letter + "=" + value.replace("-", "−").replace("/", "")


def expect_solutions(cli, arguments, stdin, text, name):
    run = subprocess.run([cli, "--json", *arguments], input=stdin, capture_output=True, check=False)
    result = json.loads(run.stdout.decode())
    shown = section(text, "Lösungen", "Probe")
    for line in result["solutions"].split("\n\n"):
        assert solution_tokens(line) in shown, f"{name}: {line} not in {shown[:400]}"
    return result


EXAMPLE1_FIRST_MATRIX = ("\\[\\left(\\begin{array}{cc|c}\n-\\frac{1}{2} & 1 & 6 \\\\\n"
                         "-\\frac{3}{2} & 1 & -4\n\\end{array}\\right)\\]")


def expect_source(document, result, name):
    """Every sentence of the protocol, a matrix after each step that prints
    one, and the solutions as fractions."""
    lines = [line for line in result["protocol"].splitlines() if re.search(r"[A-Za-zäöüß]{3}", line)]
    for sentence in lines[1:]:  # the first is the heading
        assert re.sub(r"-(?=[0-9])", "$-$", sentence) in document, f"{name}: {sentence}"
    # the first printout, and one after every step sentence but «Mit der k. Zeile …»
    steps = [line for line in lines if re.match(r"(Durch|Das Diagonalelement|Da das|Zur) ", line)]
    assert document.count("\\begin{array}") == 1 + len(steps), name
    if "/" in result["solutions"]:
        for value in result["values"]:
            if value["denominator"] != 1:
                sign = "-" if value["numerator"] < 0 else ""
                fraction = f"\\frac{{{abs(value['numerator'])}}}{{{value['denominator']}}}"
                assert f"{value['variable']} &= {sign}{fraction}" in document, f"{name}: {value}"


def small(cli):
    with tempfile.TemporaryDirectory() as folder:
        for example in range(1, 5):
            name = f"example{example}"
            arguments = [f"--example={example}"]
            document, text, _, _ = compile_document(cli, arguments, b"", folder, name)
            result = expect_solutions(cli, arguments, b"", text, name)
            expect_source(document, result, name)
            if example == 1:
                assert EXAMPLE1_FIRST_MATRIX in document, document
            checks = section(text, "Probe")
            assert checks.count("✓") == len(result["values"]), f"{name}: {checks}"
        _, text, _, _ = compile_document(cli, [], b"x + y = 2\n2x + 2y = 4\n", folder, "infinite")
        shown = section(text, "Lösungsmenge")
        assert "unendlichvieleLösungen" in shown and "x=2−t" in shown and "y=t" in shown, shown
        assert "Dasist" not in shown
        _, text, _, _ = compile_document(cli, [], b"x + y = 2\n2x + 2y = 5\n", folder, "none")
        assert "keineLösung" in section(text, "Lösungsmenge"), text
    print("the documents of the four examples and of both kinds of singular systems compile")


def large(cli, path):
    with tempfile.TemporaryDirectory() as folder:
        document, text, seconds, pages = compile_document(cli, [path], b"", folder, "large")
        expect_solutions(cli, [path], b"", text, "large")
    print(f"26 equations: {len(document) / 2**20:.1f} MiB of LaTeX, pdflatex {seconds:.1f} s, {pages} pages")


def main():
    if shutil.which("pdflatex") is None or shutil.which("pdftotext") is None:
        if os.environ.get("LINGLS_NO_SKIP"):
            print("pdflatex or pdftotext is missing (texlive-latex-base, texlive-lang-german, poppler-utils)")
            return 1
        print("skipped: pdflatex or pdftotext is missing")
        return SKIP
    cli = sys.argv[1]
    if sys.argv[2] == "small":
        small(cli)
    else:
        large(cli, sys.argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
