#!/usr/bin/env python3
"""Differential test of lingls-cli against exact rational arithmetic.

Seeded random systems of 2 to 5 equations are written the way a user types
them (random variable letters in random order, terms on both sides, implicit
coefficients 1, varying blanks and empty lines) and solved twice: by
lingls-cli --json and here by Gauss-Jordan elimination on fractions.Fraction.
About a quarter of the systems are made singular on purpose (a row that is a
combination of others, or a column that is a multiple of another).

A singular system must bring exactly the error "Das Gleichungssystem ist nicht
lösbar." and "solved": false; every other one must be solved with exactly the
values computed here, the variables in alphabetical order.

Usage: differential_test.py PATH-TO-lingls-cli [--cases N] [--seed S]
Ends with the line "N passed, M failed"; exits 1 when anything failed.
"""

import argparse
import json
import random
import string
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

NOT_SOLVABLE = "Das Gleichungssystem ist nicht lösbar."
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

def random_number(rng, fractional, low, high):
    if not fractional:
        return Fraction(rng.randint(low, high))
    return Fraction(rng.randint(low, high), rng.choice([1, 1, 2, 3, 4, 5, 10]))


def random_row(rng, n, fractional):
    while True:
        row = [random_number(rng, fractional, -9, 9) for _ in range(n)]
        if any(row):
            return row


def make_matrix(rng, n, singular, fractional):
    """n rows of coefficients in which every column has a non-zero entry (a
    letter that never occurs would change the number of variables), and a
    constant column.  singular: made rank-deficient on purpose."""
    while True:
        matrix = [random_row(rng, n, fractional) for _ in range(n)]
        constants = [random_number(rng, fractional, -20, 20) for _ in range(n)]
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
        if all(any(row) for row in matrix) and all(any(row[c] for row in matrix) for c in range(n)):
            return matrix, constants, how


def number_text(rng, magnitude):
    """A positive Fraction as typed: whole («12»), as a fraction («3/2»,
    sometimes unreduced: «6/4») or, where it ends, as a decimal with a comma
    or a point («4,25», «0.5», «2,0»)."""
    p, q = magnitude.numerator, magnitude.denominator
    choice = rng.random()
    if q == 1:
        if choice < 0.05:
            return f"{p}{rng.choice([',', '.'])}0"
        if choice < 0.1:
            return f"{2 * p}/2"
        return str(p)
    if 100 % q == 0 and choice < 0.5:
        whole, rest = divmod(p * (100 // q), 100)
        decimals = f"{rest:02d}".rstrip("0")
        return f"{whole}{rng.choice([',', '.'])}{decimals}"
    if choice < 0.6:
        factor = rng.choice([2, 3])
        return f"{p * factor}/{q * factor}"
    return f"{p}/{q}"


def coefficient_text(rng, magnitude):
    if magnitude == 1:
        return rng.choice(["", "", "1"])
    return number_text(rng, magnitude)


def side_text(rng, terms):
    """terms: list of (coefficient, letter or None for the constant)."""
    parts = []
    for index, (coefficient, letter) in enumerate(terms):
        negative = coefficient < 0
        magnitude = abs(coefficient)
        body = number_text(rng, magnitude) if letter is None else coefficient_text(rng, magnitude) + letter
        if index == 0:
            sign = rng.choice(["-", "- "]) if negative else rng.choice(["", "", "+ ", "+"])
        else:
            sign = rng.choice([" - ", "-", " -", " - "]) if negative else rng.choice([" + ", "+", " +", " + "])
        parts.append(sign + body)
    return "".join(parts)


def equation_text(rng, row, constant, letters):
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
    return side_text(rng, left) + equals + side_text(rng, right)


def make_case(rng, index, fractional):
    # Fractional coefficients stay with 2 and 3 equations: with more, the
    # numerators and denominators outgrow the 53 bits of a double.
    n = rng.randint(2, 3) if fractional else rng.randint(2, 5)
    singular = rng.random() < 0.25
    matrix, constants, how = make_matrix(rng, n, singular, fractional)
    # Column j of the matrix belongs to the j-th letter in alphabetical
    # order, as in the program; equation_text writes the terms in random order.
    letters = sorted(rng.sample(string.ascii_lowercase, n))
    lines = [equation_text(rng, row, c, letters) for row, c in zip(matrix, constants)]
    separator = rng.choice(["\n", "\n", "\n\n", "\n \n"])
    text = separator.join(lines)
    if rng.random() < 0.3:
        text = "\n" + text
    if rng.random() < 0.5:
        text += "\n"
    return {
        "name": f"case {index} ({n} equations{', fractional' if fractional else ''}{', ' + how if how else ''})",
        "text": text,
        "letters": "".join(letters),
        "expected": exact_solution(matrix, constants),
        "planned_singular": singular,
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
    if code != 0:
        problems.append(f"exit code {code}, expected 0")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--cases", type=int, default=400, help="systems with whole coefficients")
    parser.add_argument("--fractional-cases", type=int, default=100,
                        help="systems with fractional and decimal coefficients")
    parser.add_argument("--seed", type=int, default=640)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    cases = [make_case(rng, i, False) for i in range(args.cases)]
    cases += [make_case(rng, args.cases + i, True) for i in range(args.fractional_cases)]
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
    print(f"{len(cases)} systems, {singular} of them singular")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
