#!/usr/bin/env python3
"""lingls-cli as a whole process, each pair of commands run in turns and the
ratio of their processor times (user and system, as the kernel accounts the
finished process, so that the starting of it from Python does not count)
taken round by round (median and worst):

  26 equations      lingls-cli on the 26-equation system to /dev/null, against
                    a process that writes the same bytes from fresh memory
                    (target at most 1.5)
  26 equations JSON --json against the plain output (target at most 1.15)
  school systems    the examples 1 to 4, against /bin/true (target at most 2)
  C++ floor         lingls_write_fresh without arguments (it only prints its
                    usage), against /bin/true: what loading the C++ library
                    alone costs, below which no C++ program of the system's
                    dynamically linked libstdc++ gets

Usage: bench/cli_compare.py [BUILD-FOLDER] [--rounds N]"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path


def cpu(command):
    """The processor seconds of one run of command, output to /dev/null."""
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        pid = os.posix_spawn(command[0], command, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
    finally:
        os.close(null)
    _, _, usage = os.wait4(pid, 0)
    return usage.ru_utime + usage.ru_stime


def ratio(a, b, rounds):
    cpu(a), cpu(b)  # warm-up
    times_a, times_b, ratios = [], [], []
    for _ in range(rounds):
        times_a.append(cpu(a))
        times_b.append(cpu(b))
        ratios.append(times_a[-1] / times_b[-1])
    return statistics.median(times_a), statistics.median(times_b), statistics.median(ratios), max(ratios)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=30)
    args = parser.parse_args()
    build = Path(args.build)
    cli = str(build / "src" / "cli" / "lingls-cli")
    for program in (cli, build / "bench" / "lingls_bench_input", build / "bench" / "lingls_write_fresh"):
        if not Path(program).exists():
            sys.exit(f"cli_compare.py: {program} is missing; build with the benchmarks first")
    with tempfile.TemporaryDirectory() as folder:
        system = Path(folder) / "system26.txt"
        output = Path(folder) / "system26.out"
        system.write_bytes(subprocess.run([str(build / "bench" / "lingls_bench_input"), "system", "26"],
                                          check=True, capture_output=True).stdout)
        output.write_bytes(subprocess.run([cli, str(system)], capture_output=True).stdout)
        rows = [
            ("26 equations", [cli, str(system)], [str(build / "bench" / "lingls_write_fresh"), str(output)], 1.5),
            ("26 equations JSON", [cli, "--json", str(system)], [cli, str(system)], 1.15),
        ]
        rows += [(f"example {n}", [cli, f"--example={n}"], ["/bin/true"], 2.0) for n in range(1, 5)]
        rows.append(("C++ floor", [str(build / "bench" / "lingls_write_fresh")], ["/bin/true"], None))
        print(f"{args.rounds} rounds in turns, ratio of processor times")
        print(f"{'what':<18} {'A ms':>8} {'B ms':>8} {'ratio':>8} {'worst':>8} {'target':>8}")
        for name, a, b, target in rows:
            time_a, time_b, median, worst = ratio(a, b, args.rounds)
            verdict = "" if target is None else f"{target:8.2f} {'met' if median <= target else 'NOT met'}"
            print(f"{name:<18} {time_a * 1e3:8.3f} {time_b * 1e3:8.3f} {median:8.3f} {worst:8.3f} {verdict}",
                  flush=True)


if __name__ == "__main__":
    main()
