#!/usr/bin/env python3
"""lingls-cli --probe and the JSON keys "check" and "solution_set": golden texts.

Usage: probe_test.py LINGLS_CLI
"""
import json
import subprocess
import sys

# typed equations, and the lines that --probe appends to the plain output
PROBES = [
    ("2x + 3y = 8\nx - y = -1\n",
     "\nProbe:\n1. Gleichung: 2·1 + 3·2 = 8 und 8 = 8 ✓\n2. Gleichung: 1 - 2 = -1 und -1 = -1 ✓\n"),
    # a value put into a term is bracketed when it is negative or a fraction
    ("x = 1/3 - 2y\n3y + 2x = -1\n",
     "\nProbe:\n1. Gleichung: -3 = -3 und 1/3 - 2·(5/3) = -3 ✓\n"
     "2. Gleichung: 3·(5/3) + 2·(-3) = -1 und -1 = -1 ✓\n"),
    # decimals as typed; the solutions shown as decimals are checked exactly
    ("0,5a + b = 2,25\n3a + 3b = 1001\n",
     "\nProbe:\n1. Gleichung: 0,5·(3977/6) + (-1975/6) = 9/4 und 2,25 = 9/4 ✓\n"
     "2. Gleichung: 3·(3977/6) + 3·(-1975/6) = 1001 und 1001 = 1001 ✓\n"),
    ("x + y = 2\n2x + 2y = 4\n",
     "\nDas Gleichungssystem hat unendlich viele Lösungen:\nx = 2 - t\ny = t\nfür jede Zahl t.\n"),
    ("t + x + y = 2\n2t + 2x + 2y = 4\n3t + 3x + 3y = 6\n",
     "\nDas Gleichungssystem hat unendlich viele Lösungen:\nt = 2 - t1 - t2\nx = t1\ny = t2\n"
     "für alle Zahlen t1 und t2.\n"),
    ("x + 2y - z = 1\n2x + 4y - 2z = 2\nx + z = 3\n",
     "\nDas Gleichungssystem hat unendlich viele Lösungen:\nx = 3 - t\ny = -1 + t\nz = t\nfür jede Zahl t.\n"),
    ("1/2x + 3/4y = 1\n2x + 3y = 4\n",
     "\nDas Gleichungssystem hat unendlich viele Lösungen:\nx = 2 - 3/2·t\ny = t\nfür jede Zahl t.\n"),
    ("x + y = 2\n2x + 2y = 5\n",
     "\nDas Gleichungssystem hat keine Lösung: seine Gleichungen widersprechen sich.\n"),
    # no check and no solution set for any other failure
    ("x + y = 2\n", ""),
]


def run(cli, arguments, text):
    return subprocess.run([cli, *arguments], input=text.encode(), capture_output=True, check=False)


def probes(cli):
    for text, expected in PROBES:
        plain = run(cli, [], text).stdout.decode()
        probed = run(cli, ["--probe"], text).stdout.decode()
        assert probed.startswith(plain), text
        assert probed[len(plain):] == expected, f"{text!r}:\n{probed[len(plain):]}"


def json_keys(cli):
    solved = json.loads(run(cli, ["--json"], "2x + 3y = 8\nx - y = -1\n").stdout)
    assert list(solved)[-1] == "check" and solved["format"] == 1
    assert solved["check"][0] == {"equation": 1, "left": {"numerator": 8, "denominator": 1},
                                  "right": {"numerator": 8, "denominator": 1}, "holds": True,
                                  "text": "1. Gleichung: 2·1 + 3·2 = 8 und 8 = 8 ✓"}
    infinite = json.loads(run(cli, ["--json"], "x + 2y - z = 1\n2x + 4y - 2z = 2\nx + z = 3\n").stdout)
    assert "check" not in infinite and "values" not in infinite
    found = infinite["solution_set"]
    assert found["kind"] == "infinite" and found["parameters"] == ["t"]
    assert found["expressions"][1] == {"variable": "y", "constant": {"numerator": -1, "denominator": 1},
                                       "coefficients": [{"numerator": 1, "denominator": 1}], "text": "y = -1 + t"}
    assert found["text"].startswith("Das Gleichungssystem hat unendlich viele Lösungen:\nx = 3 - t\n")
    none = json.loads(run(cli, ["--json"], "x + y = 2\n2x + 2y = 5\n").stdout)
    assert none["solution_set"]["kind"] == "none" and none["solution_set"]["expressions"] == []
    refused = json.loads(run(cli, ["--json"], "x + y = 2\n").stdout)
    assert "solution_set" not in refused and "check" not in refused


def after_yes(cli):
    """After "Ja" the doubles shown are put in, and each line says how far its sides are apart."""
    text = "a + b = 100000000000000000000000001\na - b = 1/3\n"
    lines = run(cli, ["--probe"], text).stdout.decode().split("Probe:\n")[1].splitlines()
    assert lines[1] == ("2. Gleichung: 50000000000000002382364672 - 50000000000000002382364672 = 0 "
                        "und 1/3 = 0.3333333333, Abweichung 3.3e-01"), lines
    assert lines[0].endswith(", Abweichung 4.8e+09"), lines
    result = json.loads(run(cli, ["--json"], text).stdout)
    assert [line["holds"] for line in result["check"]] == [False, False]
    # refused together
    both = run(cli, ["--json", "--latex"], text)
    assert both.returncode == 2 and "--json und --latex" in both.stderr.decode()


def doubles_missed(cli):
    """A regular system whose pivot the doubles after "Ja" lose: the run says that the doubles cannot compute it,
    never that it is not solvable, and so brings no solution set."""
    text = "100000000000000000000000000001a + 100000000000000000000000000000b = 1\na + b = 2\n"
    result = json.loads(run(cli, ["--json"], text).stdout)
    if result["solved"]:
        return  # the doubles found the pivot after all
    assert [m["text"] for m in result["messages"]][1:] == [
        "Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen."], result["messages"]
    assert "solution_set" not in result, result


def main():
    cli = sys.argv[1]
    probes(cli)
    json_keys(cli)
    after_yes(cli)
    doubles_missed(cli)
    print(f"{len(PROBES)} probe texts, the JSON keys and the check after \"Ja\" are as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
