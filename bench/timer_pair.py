#!/usr/bin/env python3
"""Two builds of lingls against each other inside their processes: each round
times one whole "Lösen" run (protocol included) with bench/solve_timer.cpp of
build A and one of build B, in turns, and prints per system the medians and
the median of the per-round ratios B / A, so that a change can be told from
the drift of a shared machine.

Usage: bench/timer_pair.py BUILD-A BUILD-B [--rounds N] [--systems A,B,...]
Systems: example1..example4 and systemN, the benchmarks' random systems."""
import argparse
import statistics
import subprocess
import sys
from pathlib import Path


def start_timer(build, system):
    program = Path(build) / "bench" / "lingls_solve_timer"
    timer = subprocess.Popen([str(program), system], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    for line in timer.stdout:
        if line.strip() == "end":
            return timer
    sys.exit(f"{program} {system}: no matrix")


def time_run(timer):
    timer.stdin.write("run\n")
    timer.stdin.flush()
    return float(timer.stdout.readline())


def compare(builds, system, rounds):
    timers = [start_timer(build, system) for build in builds]
    times = ([], [])
    try:
        for timer in timers:
            time_run(timer)  # warm-up
        for i in range(rounds):
            # who goes first alternates, so that neither always runs after the other
            order = (0, 1) if i % 2 == 0 else (1, 0)
            for k in order:
                times[k].append(time_run(timers[k]))
    finally:
        for timer in timers:
            timer.stdin.close()
            timer.wait()
    ratios = [b / a for a, b in zip(*times)]
    return statistics.median(times[0]), statistics.median(times[1]), statistics.median(ratios)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("a")
    parser.add_argument("b")
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--systems", default="system12,system26")
    args = parser.parse_args()
    print(f"{args.rounds} rounds in turns; A = {args.a}, B = {args.b}")
    print(f"{'system':10} {'A ms':>9} {'B ms':>9} {'B/A':>7}")
    for system in args.systems.split(","):
        a, b, ratio = compare((args.a, args.b), system, args.rounds)
        print(f"{system:10} {a * 1e3:9.3f} {b * 1e3:9.3f} {ratio:7.3f}")


if __name__ == "__main__":
    main()
