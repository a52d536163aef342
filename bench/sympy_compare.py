#!/usr/bin/env python3
"""lingls against SymPy inside their processes: each round times one whole
"Lösen" run of lingls (protocol included) and one Matrix.rref() of SymPy on
the same coefficient matrix, in turns, and prints per system the medians and
the median of the per-round ratios lingls / SymPy (target: below 1).

Usage: bench/sympy_compare.py [BUILD-FOLDER] [--rounds N] [--systems A,B,...]
Systems: example1..example4 and systemN, the benchmarks' random systems.
SymPy: Debian's python3-sympy (bash scripts/install-deps.sh --bench)."""
import argparse
import statistics
import subprocess
import sys
import time
from fractions import Fraction
from pathlib import Path

SYSTEMS = "example1,example2,example3,example4,system3,system6,system12,system26"


def start_timer(program, system):
    """The timer process and the matrix it read, as SymPy's Matrix."""
    from sympy import Matrix, Rational
    timer = subprocess.Popen([program, system], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    rows = []
    for line in timer.stdout:
        if line.strip() == "end":
            break
        rows.append([Rational(Fraction(entry)) for entry in line.split()])
    return timer, Matrix(rows)


def time_lingls(timer):
    timer.stdin.write("run\n")
    timer.stdin.flush()
    return float(timer.stdout.readline())


def time_sympy(matrix):
    start = time.perf_counter()
    matrix.rref()
    return time.perf_counter() - start


def compare(program, system, rounds):
    timer, matrix = start_timer(program, system)
    lingls, sympy, ratios = [], [], []
    try:
        time_lingls(timer)  # warm-up of both
        time_sympy(matrix)
        for _ in range(rounds):
            a = time_lingls(timer)
            b = time_sympy(matrix)
            lingls.append(a)
            sympy.append(b)
            ratios.append(a / b)
    finally:
        timer.stdin.close()
        timer.wait()
    return statistics.median(lingls), statistics.median(sympy), statistics.median(ratios), max(ratios)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--systems", default=SYSTEMS)
    args = parser.parse_args()
    program = Path(args.build) / "bench" / "lingls_solve_timer"
    if not program.exists():
        sys.exit(f"sympy_compare.py: {program} is missing; build with the benchmarks first")
    try:
        import sympy
    except ImportError:
        sys.exit("sympy_compare.py: SymPy is missing (bash scripts/install-deps.sh --bench)")
    systems = args.systems.split(",")
    version = tuple(int(part) for part in sympy.__version__.split(".")[:2] if part.isdigit())
    if version < (1, 12) and args.systems == SYSTEMS:
        # Matrix.rref() of these versions takes minutes for 26 equations
        systems.remove("system26")
        print(f"SymPy {sympy.__version__} is slow on system26, which is left out (--systems names it)")
    print(f"SymPy {sympy.__version__}, Python {sys.version.split()[0]}, {args.rounds} rounds in turns")
    print(f"{'system':<10} {'lingls ms':>10} {'SymPy ms':>10} {'ratio':>8} {'worst':>8}")
    slower = []
    for system in systems:
        a, b, ratio, worst = compare(str(program), system, args.rounds)
        print(f"{system:<10} {a * 1e3:10.3f} {b * 1e3:10.3f} {ratio:8.3f} {worst:8.3f}", flush=True)
        if ratio >= 1:
            slower.append(system)
    print("target (every ratio below 1): " + ("met" if not slower else "NOT met: " + ", ".join(slower)))


if __name__ == "__main__":
    main()
