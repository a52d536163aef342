#!/usr/bin/env python3
"""lingls-cli.exe under Wine against the native lingls-cli: identical bytes
on standard output and standard error, identical exit statuses.

The cases: the four examples, the edge table of tests/cli/cli_test.py (its
output shapes, option spellings, exit statuses and input forms: byte order
mark, CR LF, non-ASCII file names, a folder, a missing file), and seeded
random systems of tests/cli/differential_test.py; each plainly and with
--json, the examples and output shapes also with --latex and --probe.  Wine starts each process slowly unless one wineserver stays up
(ctest's wine_prefix fixture starts it), so the cases run a few at a time.

Usage: cli_wine_test.py NATIVE-lingls-cli lingls-cli.exe [--random N] [--seed S]
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import cli_test  # noqa: E402  (the edge table)
import differential_test  # noqa: E402  (the random systems)

FILES = {
    "eins.txt": b"x + y = 3\nx - y = 1\n",
    "zwei.txt": b"a + b = 1\n2a + 2b = 2\n",
    "crlf.txt": b"x + y = 3\r\nx - y = 1\r\n",
    "bom.txt": b"\xef\xbb\xbfx + y = 3\nx - y = 1\n",
    "bom-crlf.txt": b"\xef\xbb\xbf 3a + 2z = 4,25 - 5y\r\n\r\n - a - 6z = -3 -8y\r\n 2a + 3z = 7y + 3/2\r\n",
    "Gleichungen für Übung 3 – Größe €.txt": b"x + y = 3\nx - y = 1\n",
    "-gleichungen.txt": cli_test.LARGE.encode("utf-8"),
    "gross.txt": cli_test.LARGE.encode("utf-8"),
    "ctrl-z.txt": b"x + y = 3\n\x1a\nx - y = 1\n",
}


def edge_cases():
    """(name, arguments, standard input) of the edge table."""
    cases = [(name, args, stdin) for name, args, stdin, *_ in cli_test.SHAPE_CASES]
    cases += [(f"standard input {i}", [], text) for i, text in enumerate(cli_test.STDIN_CASES)]
    cases += [(f"file {name}", [name], "") for name in FILES if not name.startswith("-")]
    cases += [
        ("help", ["--help"], ""), ("version", ["--version"], ""), ("-V", ["-V"], ""),
        ("-j -a nein", ["-j", "-a", "nein", "gross.txt"], ""), ("-janein", ["-janein", "gross.txt"], ""),
        ("--ans=nein --js", ["--js", "--ans=nein", "gross.txt"], ""),
        ("options after the file", ["gross.txt", "--json", "--answer", "nein"], ""),
        ("-- before a file named -…", ["-a", "nein", "--", "-gleichungen.txt"], ""),
        ("a file named -… without --", ["-gleichungen.txt"], ""),
        ("-je3", ["-je3"], ""), ("--ex=3 --j", ["--ex=3", "--j"], ""),
        ("-- - reads standard input", ["--", "-"], "x + y = 3\nx - y = 1\n"),
        ("unknown option", ["--bogus"], ""), ("unknown option after a file", ["eins.txt", "-x"], ""),
        ("answer vielleicht", ["--answer=vielleicht", "eins.txt"], ""),
        ("example 0", ["--example=0"], ""), ("example 5", ["-e", "5"], ""), ("example 12", ["--example=12"], ""),
        ("answer without its argument", ["eins.txt", "--answer"], ""),
        ("an argument for --json", ["--json=1", "eins.txt"], ""),
        ("an abbreviated --json with an argument", ["--js=1"], ""),
        ("unknown long option with an argument", ["--bogus=1"], ""),
        ("unknown short option in a group", ["-jq", "eins.txt"], ""),
        ("ambiguous or unknown prefix", ["--e"], ""), ("example and file", ["--example=1", "eins.txt"], ""),
        ("two files", ["eins.txt", "zwei.txt"], ""), ("a file and standard input", ["eins.txt", "-"], ""),
        ("missing file", ["fehlt.txt"], ""), ("missing file with umlauts", ["fehlt-äöü.txt"], ""),
        ("a folder as the file", ["ordner"], ""), ("a star is no pattern", ["*.txt"], ""),
    ]
    return cases


def all_cases(random_count, seed):
    cases = [(f"example {n}", [f"--example={n}"], "") for n in range(1, 5)]
    cases += edge_cases()
    # The other output forms on the examples and the output shapes.
    for name, args, stdin in list(cases[:4 + len(cli_test.SHAPE_CASES)]):
        cases += [(f"{name} {form}", [form, *args], stdin) for form in ("--latex", "--probe")]
    cases += [("an argument for --latex", ["--latex=1"], ""), ("-lp", ["-lp", "eins.txt"], "")]
    rng = random.Random(seed)
    kinds = ["whole", "fractions", "decimals"]
    for i in range(random_count):
        case = differential_test.make_case(rng, i, kinds[i % len(kinds)])
        cases.append((case["name"], [], case["text"]))
    # Each plainly and with --json, unless it chose --json itself.
    doubled = []
    for name, args, stdin in cases:
        doubled.append((name, args, stdin))
        if not any(a.startswith(("--j", "-j")) for a in args):
            doubled.append((name + " --json", ["--json", *args], stdin))
    return doubled


def run(command, stdin, folder):
    result = subprocess.run(command, input=stdin.encode("utf-8"), capture_output=True,
                            cwd=folder, timeout=120)
    return result.returncode, result.stdout, result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("exe")
    parser.add_argument("--random", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261230)
    args = parser.parse_args()
    wine = os.environ.get("LINGLS_WINE", "wine")
    cases = all_cases(args.random, args.seed)
    passed = failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, content in FILES.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        os.mkdir(os.path.join(folder, "ordner"))

        def compare(case):
            name, arguments, stdin = case
            want = run([args.native, *arguments], stdin, folder)
            got = run([wine, args.exe, *arguments], stdin, folder)
            return name, want, got

        with ThreadPoolExecutor(max_workers=4) as pool:
            for name, want, got in pool.map(compare, cases):
                if want == got:
                    passed += 1
                    continue
                failed += 1
                print(f"FAIL {name}")
                for label, w, g in zip(("exit status", "standard output", "standard error"), want, got):
                    if w != g:
                        print(f"  {label}: native {w[:300]!r}\n  {' ' * len(label)}  Wine   {g[:300]!r}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
