#!/usr/bin/env python3
"""Differential test of lingls-cli against exact rational arithmetic.

Seeded random systems of 2 to 8 equations, the sizes of school and
university exercises, are written the way a user types
them (random variable letters in random order, terms on both sides, implicit
coefficients 1, varying blanks and empty lines) and solved twice: by
lingls-cli --json and here by Gauss-Jordan elimination on fractions.Fraction.
About a quarter of the systems are made singular on purpose (a row that is a
combination of others, or a column that is a multiple of another).

A singular system must bring exactly the error "Das Gleichungssystem ist nicht
lösbar." and "solved": false; every other one must be solved with exactly the
values computed here, the variables in alphabetical order, and its
solutions field must print the same values.

Some systems of eight equations with two-place decimals have numbers of 26
digits and more on the way: those bring the large-coefficient question, which
lingls-cli answers "Ja", and from there the run computes in doubles, as the
question announces.  Such a run is checked for the question and its verdict
only: the not-solvable error exactly when the system is singular, else the
solutions (no "nan" or "inf" in them) or the error that the doubles could not
compute it; they must stay a small share, except in the fourth kind, "large",
whose coefficients have 26 to 40 digits, so that every run goes on in
doubles.  Its regular systems are often nearly singular (a row that is a
multiple of another but for one entry), where rounding loses the pivot.

Usage: differential_test.py PATH-TO-lingls-cli [--kind whole|fractions|decimals|large]
                            [--cases N] [--seed S]
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import argparse
import json
import random
import re
import string
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

NOT_SOLVABLE = "Das Gleichungssystem ist nicht lösbar."
TOO_LARGE_FOR_DOUBLES = "Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen."
QUESTION = ("question", "Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\n"
            "Soll eine Berechnung erfolgen ?")
MOST_ASKED = 0.25  # the largest share of runs that may bring the question
FAILURE_TEXT = "\n" * 15 + "   Das Gleichungssystem kann nicht gelöst werden !"


# ---------------------------------------------------------------- exact side

def exact_solution(matrix, constants):
    """Gauss-Jordan on fractions; None when the matrix is singular."""
    n = len(matrix)
    rows = [[Fraction(x) for x in row] + [Fraction(c)] for row, c in zip(matrix, constants)]
    for k in range(n):
        pivot = next((r for r in range(k, n) if rows[r][k] != 0), None)
        if pivot is None:
            return None
        rows[k], rows[pivot] = rows[pivot], rows[k]
        p = rows[k][k]
        rows[k] = [x / p for x in rows[k]]
        for i in range(n):
            if i != k and rows[i][k] != 0:
                f = rows[i][k]
                rows[i] = [a - f * b for a, b in zip(rows[i], rows[k])]
    return [row[n] for row in rows]


# ---------------------------------------------------------------- generator
#
# Three kinds of coefficients, each in systems of 2 to 8 equations:
#   whole      whole numbers -12..12;
#   fractions  p/q with q up to 9, often unreduced («6/4»);
#   decimals   up to two places with "," or "." («7,43», «0.5», «2,0»,
#              «0,50»).
# The exact numerators and denominators of such systems outgrow the 53 bits
# of a double long before they reach the 26 digits of the large-coefficient
# question.

KINDS = ("whole", "fractions", "decimals", "large")


def random_number(rng, kind, bound, n):
    """A number up to about bound in magnitude, for a system of n equations."""
    if kind == "large":
        if rng.random() < 0.3:
            return Fraction(rng.randint(-bound, bound))
        return Fraction(rng.choice([-1, 1]) * rng.randint(10 ** 25, 10 ** rng.randint(26, 40)))
    if kind == "whole":
        return Fraction(rng.randint(-bound, bound))
    if kind == "fractions":
        return Fraction(rng.randint(-bound, bound), rng.choice([1, 1, 2, 3, 4, 5, 6, 7, 8, 9]))
    scale = rng.choice([1, 10, 100, 100])
    if scale == 1:
        return Fraction(rng.randint(-bound, bound))
    return Fraction(rng.randint(-999, 999), scale)  # «9,9», «7,43», «0.07»


def random_row(rng, n, kind):
    while True:
        row = [random_number(rng, kind, 12, n) for _ in range(n)]
        if any(row):
            return row


def make_matrix(rng, n, singular, kind):
    """n rows of coefficients in which every column has a non-zero entry (a
    letter that never occurs would change the number of variables), and a
    constant column.  singular: made rank-deficient on purpose."""
    while True:
        matrix = [random_row(rng, n, kind) for _ in range(n)]
        constants = [random_number(rng, kind, 20, n) for _ in range(n)]
        how = None
        if singular:
            how = rng.choice(["row-combination", "row-multiple", "column-multiple"])
            if how == "row-combination" and n >= 3:
                i, j, target = rng.sample(range(n), 3)
                a, b = rng.choice([-2, -1, 1, 2]), rng.choice([-2, -1, 1, 2])
                matrix[target] = [a * x + b * y for x, y in zip(matrix[i], matrix[j])]
                consistent = a * constants[i] + b * constants[j]
                constants[target] = consistent if rng.random() < 0.5 else consistent + rng.choice([-3, 1, 5])
            elif how in ("row-combination", "row-multiple"):
                how = "row-multiple"
                i, target = rng.sample(range(n), 2)
                a = rng.choice([-3, -2, -1, 1, 2, 3])
                matrix[target] = [a * x for x in matrix[i]]
                constants[target] = a * constants[i] if rng.random() < 0.5 else Fraction(rng.randint(-20, 20))
            else:
                src, target = rng.sample(range(n), 2)
                a = rng.choice([-3, -2, -1, 1, 2, 3])
                for row in matrix:
                    row[target] = a * row[src]
        elif kind == "large" and rng.random() < 0.5:
            how = "nearly a row multiple"
            i, target = rng.sample(range(n), 2)
            a = rng.choice([-3, -2, 2, 3])
            matrix[target] = [a * x for x in matrix[i]]
            matrix[target][rng.randrange(n)] += rng.choice([-1, 1])
        if kind == "decimals" and any(100 % x.denominator for row in matrix for x in row + constants):
            continue  # a combination left the hundredths: not writable as a decimal
        if all(any(row) for row in matrix) and all(any(row[c] for row in matrix) for c in range(n)):
            return matrix, constants, how


def number_text(rng, kind, magnitude):
    """A positive Fraction as typed: «12»; «3/2», «6/4», «4/2»; «4,25»,
    «0.5», «2,0», «0,50»."""
    p, q = magnitude.numerator, magnitude.denominator
    if kind in ("whole", "large"):
        return str(p)
    if kind == "fractions":
        if q == 1 and rng.random() < 0.8:
            return str(p)
        factor = rng.choice([1, 1, 2, 3])
        return f"{p * factor}/{q * factor}"
    places = 0 if q == 1 else 1 if 10 % q == 0 else 2
    if rng.random() < 0.3:
        places += 1  # a trailing zero: «2,0», «0,50»
    text = f"{p * 10 ** places // q:0{places + 1}d}"
    if places == 0:
        return text
    return text[:-places] + rng.choice([",", "."]) + text[-places:]


def coefficient_text(rng, kind, magnitude):
    if magnitude == 1:
        return rng.choice(["", "", "1"])
    return number_text(rng, kind, magnitude)


def side_text(rng, kind, terms):
    """terms: list of (coefficient, letter or None for the constant)."""
    parts = []
    for index, (coefficient, letter) in enumerate(terms):
        negative = coefficient < 0
        magnitude = abs(coefficient)
        body = number_text(rng, kind, magnitude) if letter is None else coefficient_text(rng, kind, magnitude) + letter
        if index == 0:
            sign = rng.choice(["-", "- "]) if negative else rng.choice(["", "", "+ ", "+"])
        else:
            sign = rng.choice([" - ", "-", " -", " - "]) if negative else rng.choice([" + ", "+", " +", " + "])
        parts.append(sign + body)
    return "".join(parts)


def equation_text(rng, kind, row, constant, letters):
    """One equation line: row · letters = constant, with the terms spread over
    both sides (a term moved to the other side changes its sign)."""
    left, right = [], []
    for coefficient, letter in zip(row, letters):
        if coefficient == 0:
            continue  # "0a" would be refused as «Koeffizient 0»
        if rng.random() < 0.75:
            left.append((coefficient, letter))
        else:
            right.append((-coefficient, letter))
    constant_term = None
    if constant != 0 or rng.random() < 0.7:
        constant_term = True
        if rng.random() < 0.75:
            right.append((constant, None))
        else:
            left.append((-constant, None))
    if not left:
        coefficient, letter = right.pop(rng.randrange(len(right)))
        left.append((-coefficient, letter))
    if not right:
        if constant_term is None:
            right.append((0, None))  # «3a - b = 0»
        else:  # the constant stands on the left beside at least one variable
            coefficient, letter = left.pop(rng.randrange(len(left)))
            right.append((-coefficient, letter))
    rng.shuffle(left)
    rng.shuffle(right)
    equals = rng.choice([" = ", "=", " =", "= "])
    return side_text(rng, kind, left) + equals + side_text(rng, kind, right)


def make_case(rng, index, kind):
    n = rng.randint(2, 8)
    singular = rng.random() < 0.25
    matrix, constants, how = make_matrix(rng, n, singular, kind)
    # Column j of the matrix belongs to the j-th letter in alphabetical
    # order, as in the program; equation_text writes the terms in random order.
    letters = sorted(rng.sample(string.ascii_lowercase, n))
    lines = [equation_text(rng, kind, row, c, letters) for row, c in zip(matrix, constants)]
    separator = rng.choice(["\n", "\n", "\n\n", "\n \n"])
    text = separator.join(lines)
    if rng.random() < 0.3:
        text = "\n" + text
    if rng.random() < 0.5:
        text += "\n"
    expected = exact_solution(matrix, constants)
    assert expected is None or not singular, "a system made singular has a solution"
    if expected is None and how == "nearly a row multiple":
        how = "singular after all"
    return {
        "name": f"{kind} case {index} ({n} equations{', ' + how if how else ''})",
        "text": text,
        "letters": "".join(letters),
        "expected": expected,
    }


# ---------------------------------------------------------------- checking

def run_cli(cli, text):
    result = subprocess.run([cli, "--json"], input=text.encode("utf-8"), capture_output=True, timeout=30)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def check(cli, case):
    """The list of differences between lingls-cli and the exact solution."""
    code, out, err = run_cli(cli, case["text"])
    try:
        data = json.loads(out)
    except json.JSONDecodeError as error:
        return [f"no JSON ({error}); exit {code}; stderr {err!r}"]
    problems = []
    expected = case["expected"]
    messages = [(m["kind"], m["text"]) for m in data["messages"]]
    if QUESTION in messages:
        case["asked"] = True
        rest = [m for m in messages if m != QUESTION]
        if messages[0] != QUESTION or len(rest) + 1 != len(messages):
            problems.append(f"messages {messages}: the question must come first and once")
        case["outcome"] = "solved" if data["solved"] else rest[-1][1] if rest else "?"
        # the doubles may be inexact, the verdict may not
        allowed = [[("error", NOT_SOLVABLE)]] if expected is None else [[], [("error", TOO_LARGE_FOR_DOUBLES)]]
        if rest not in allowed or data["solved"] != (rest == []):
            verdict = "singular" if expected is None else "regular"
            problems.append(f"after the question, a {verdict} system: solved {data['solved']}, messages {rest}")
        if data["solved"]:
            if re.search("nan|inf", data["solutions"]):
                problems.append(f"solutions {data['solutions']!r}")
            if not all(isinstance(v[key], int) for v in data["values"] for key in ("numerator", "denominator")):
                problems.append(f"values {data['values']}")
        return problems
    if expected is None:
        if data["solved"] is not False:
            problems.append("singular system reported as solved")
        if messages != [("error", NOT_SOLVABLE)]:
            problems.append(f"messages {messages}, expected only the error {NOT_SOLVABLE!r}")
        if data["protocol"] != FAILURE_TEXT:
            problems.append("protocol is not the failure text")
        if data["solutions"] != "":
            problems.append(f"solutions {data['solutions']!r}, expected empty")
        if code != 1:
            problems.append(f"exit code {code}, expected 1")
        return problems
    if data["solved"] is not True:
        return [f"not solved: messages {messages}"]
    if messages:
        problems.append(f"unexpected messages {messages}")
    if data["variables"] != case["letters"]:
        problems.append(f"variables {data['variables']!r}, expected {case['letters']!r}")
    got = []
    for value in data["values"]:
        numerator, denominator = value["numerator"], value["denominator"]
        if not isinstance(numerator, int) or not isinstance(denominator, int) or denominator == 0:
            got.append((value["variable"], f"{numerator}/{denominator}"))
        else:
            got.append((value["variable"], Fraction(numerator, denominator)))
    want = list(zip(case["letters"], expected))
    if got != want:
        problems.append("values " + ", ".join(f"{v}={x}" for v, x in got) +
                        "; exact " + ", ".join(f"{v}={x}" for v, x in want))
    problems += solution_text_problems(data["solutions"], want)
    if code != 0:
        problems.append(f"exit code {code}, expected 0")
    return problems


SOLUTION_LINE = re.compile(r"([a-z]) = (-?[0-9]+)(?:/([0-9]+)|\.([0-9]{10}))?")


def ten_places(exact):
    """The exact value rounded to ten places, ties to even, never «-0.…»."""
    scaled = round(exact * 10 ** 10)  # round() of a Fraction rounds half to even
    sign = "-" if scaled < 0 else ""
    return f"{sign}{abs(scaled) // 10 ** 10}.{abs(scaled) % 10 ** 10:010d}"


def solution_text_problems(text, want):
    """The solutions field: «a = 4/9», «b = -2» or «c = 333.3333333333»,
    separated by empty lines, each equal to the exact value (a decimal is the
    exact value rounded to ten places, ties to even)."""
    lines = text.split("\n\n")
    if len(lines) != len(want):
        return [f"solutions {text!r} do not have {len(want)} lines"]
    problems = []
    for line, (letter, exact) in zip(lines, want):
        match = SOLUTION_LINE.fullmatch(line)
        if not match or match.group(1) != letter:
            problems.append(f"solution line {line!r} is not «{letter} = NUMBER»")
            continue
        whole, denominator, decimals = match.group(2), match.group(3), match.group(4)
        if denominator is not None:
            printed, tolerance = Fraction(int(whole), int(denominator)), 0
        elif decimals is not None:
            if line != f"{letter} = {ten_places(exact)}":
                problems.append(f"solution line {line!r}, exact {letter} = {exact} is {ten_places(exact)}")
            continue
        else:
            printed, tolerance = Fraction(int(whole)), 0
        if abs(printed - exact) > tolerance:
            problems.append(f"solution line {line!r}, exact {letter} = {exact}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--kind", choices=KINDS, default="whole")
    parser.add_argument("--cases", type=int, default=400)
    parser.add_argument("--seed", type=int, default=640)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    cases = [make_case(rng, i, args.kind) for i in range(args.cases)]
    singular = sum(case["expected"] is None for case in cases)

    with ThreadPoolExecutor(max_workers=8) as pool:
        results = list(pool.map(lambda case: check(args.cli, case), cases))

    passed = failed = 0
    for case, problems in zip(cases, results):
        if problems:
            failed += 1
            print(f"FAIL {case['name']}:")
            print("  input: " + repr(case["text"]))
            for problem in problems:
                print("  " + problem)
        else:
            passed += 1
    asked = sum(case.get("asked", False) for case in cases)
    print(f"{len(cases)} systems with {args.kind} coefficients (seed {args.seed}), {singular} of them singular, "
          f"{asked} with the large-coefficient question")
    if args.kind == "large":
        outcomes = {}
        for case, problems in zip(cases, results):
            key = ("singular" if case["expected"] is None else "regular", case.get("outcome"))
            outcomes[key] = outcomes.get(key, 0) + 1
        print("outcomes: " + ", ".join(f"{verdict} {outcome}: {count}" for (verdict, outcome), count in sorted(outcomes.items())))
        if asked != len(cases):
            print(f"FAIL: the question came in only {asked} runs")
            failed += 1
    if args.kind != "large" and asked > MOST_ASKED * len(cases):
        print(f"FAIL: the question came in {asked} runs, more than {MOST_ASKED:.0%}")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
