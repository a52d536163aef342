#!/usr/bin/env python3
"""lingls-cli --json against SymPy's linsolve on seeded random systems.

A third of the systems are singular, half of those contradictory and half with
infinitely many solutions.  For each system both must agree on the kind of
solution set; a unique solution must be the same fraction, and its "check"
must hold for every equation; an infinite set must have as many parameters as
SymPy's has free variables, each free variable must be its own parameter, and
the parametric solution put back into the equations must satisfy each of them
identically.

Usage: sympy_test.py LINGLS_CLI [--cases N] [--seed S]
"""
import argparse
import json
import os
import random
import string
import subprocess
import sys
from fractions import Fraction

try:
    import sympy
except ImportError:
    if os.environ.get("LINGLS_NO_SKIP"):
        raise
    print("skipped: SymPy is missing (python3-sympy)")
    sys.exit(77)


def coefficient(rng):
    if rng.random() < 0.25:
        return Fraction(rng.choice([-1, 1]) * rng.randint(1, 9), rng.randint(2, 5))
    return Fraction(rng.choice([-1, 1]) * rng.randint(1, 9))


def number_text(value):
    return str(abs(value.numerator)) if value.denominator == 1 else f"{abs(value.numerator)}/{value.denominator}"


def random_matrix(rng, n, rank):
    """n rows of n coefficients; rows beyond the rank are combinations of the others."""
    while True:
        rows = [[coefficient(rng) if rng.random() < 0.8 else Fraction(0) for _ in range(n)] for _ in range(rank)]
        for _ in range(n - rank):
            weights = [Fraction(rng.randint(-2, 2)) for _ in range(rank)]
            rows.append([sum(w * row[j] for w, row in zip(weights, rows)) for j in range(n)])
        if sympy.Matrix(rows).rank() != rank:
            continue
        # every row and every column must have a term
        if all(any(row) for row in rows) and all(any(row[j] for row in rows) for j in range(n)):
            return rows


def make_system(rng, kind):
    n = rng.randint(2, 6)
    if kind == "unique":
        rank = n
    else:
        rank = rng.randint(1, n - 1)
    rows = random_matrix(rng, n, rank)
    x = [Fraction(rng.randint(-9, 9), rng.choice([1, 1, 2, 3])) for _ in range(n)]
    constants = [sum(a * v for a, v in zip(row, x)) for row in rows]
    if kind == "none":
        # one dependent row gets a different constant
        constants[-1] += rng.choice([-3, -1, 1, 2])
    return n, rows, constants


def equation_text(rng, letters, row, constant):
    """The row as typed: the terms left, some of them moved right."""
    left, right = [], []
    for letter, a in zip(letters, row):
        if a == 0:
            continue
        if rng.random() < 0.2:
            right.append((-a, letter))
        else:
            left.append((a, letter))
    if not left:
        left, right = right, left
        left = [(-a, l) for a, l in left]
    terms = lambda side: " ".join(("-" if a < 0 else "+") + " " + number_text(a) + l for a, l in side)
    return f"{terms(left)} = {terms(right + [(constant, '')])}"


def run_cli(cli, text):
    out = subprocess.run([cli, "--json"], input=text.encode(), capture_output=True, check=False)
    return json.loads(out.stdout.decode())


def fraction_of(value):
    return sympy.Rational(value["numerator"], value["denominator"])


def check_case(cli, rng, kind, case):
    n, rows, constants = make_system(rng, kind)
    letters = sorted(rng.sample(string.ascii_lowercase, n))
    text = "\n".join(equation_text(rng, letters, row, c) for row, c in zip(rows, constants)) + "\n"
    symbols = sympy.symbols(" ".join(letters))
    symbols = symbols if isinstance(symbols, tuple) else (symbols,)
    equations = [sum(sympy.Rational(a.numerator, a.denominator) * s for a, s in zip(row, symbols))
                 - sympy.Rational(c.numerator, c.denominator) for row, c in zip(rows, constants)]
    expected = sympy.linsolve(equations, *symbols)
    result = run_cli(cli, text)
    where = f"case {case} ({kind}):\n{text}"

    if expected == sympy.EmptySet:
        assert not result["solved"], where
        assert result["solution_set"]["kind"] == "none", where
        return
    (solution,) = expected
    free = set().union(*(sympy.sympify(v).free_symbols for v in solution))
    if not free:
        assert result["solved"], where
        values = [fraction_of(v) for v in result["values"]]
        assert values == list(solution), f"{where}{values} != {solution}"
        assert all(line["holds"] and line["text"].endswith(" ✓") for line in result["check"]), where
        assert len(result["check"]) == n, where
        return
    assert not result["solved"], where
    found = result["solution_set"]
    assert found["kind"] == "infinite", where
    assert len(found["parameters"]) == len(free), f"{where}{found['parameters']} vs {free}"
    parameters = sympy.symbols(" ".join(f"p_{i}" for i in range(len(found["parameters"]))))
    parameters = parameters if isinstance(parameters, tuple) else (parameters,)
    values = {}
    for symbol, expression in zip(symbols, found["expressions"]):
        assert expression["variable"] == str(symbol), where
        values[symbol] = fraction_of(expression["constant"]) + sum(
            fraction_of(c) * p for c, p in zip(expression["coefficients"], parameters))
    # each parameter is one variable itself, so no two parameter values give the same point
    assert all(any(values[s] == p for s in symbols) for p in parameters), where
    for equation in equations:
        assert sympy.expand(equation.subs(values, simultaneous=True)) == 0, f"{where}{found}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--cases", type=int, default=500)
    parser.add_argument("--seed", type=int, default=20)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    kinds = {"unique": 0, "none": 0, "infinite": 0}
    for case in range(args.cases):
        kind = ["unique", "unique", "none", "unique", "unique", "infinite"][case % 6]
        check_case(args.cli, rng, kind, case)
        kinds[kind] += 1
    print(f"{args.cases} systems agree with SymPy's linsolve: {kinds}")


if __name__ == "__main__":
    sys.exit(main())
