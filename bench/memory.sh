#!/usr/bin/env bash
# Peak memory of lingls-cli on the 26-equation system of lingls_bench, next
# to the size of the protocol it writes (target: peak at most 2 times the
# protocol), and on large inputs (target: peak at most 8 times the input).
# Usage: bench/memory.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/src/cli/lingls-cli
input=$build/bench/lingls_bench_input
for program in "$cli" "$input"; do
  if [[ ! -x $program ]]; then
    echo "memory.sh: $program is missing; build first" >&2
    exit 2
  fi
done

if [[ ! -x /usr/bin/time ]]; then
  echo "memory.sh: /usr/bin/time is missing (bash scripts/install-deps.sh --bench)" >&2
  exit 2
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$input" system 26 >"$folder/system26.txt"

/usr/bin/time -v "$cli" "$folder/system26.txt" >/dev/null 2>"$folder/time.txt"
peak_kib=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$folder/time.txt")
seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$folder/time.txt")

# The protocol as lingls-cli prints it (UTF-8), without the solutions.
protocol_bytes=$("$cli" --json "$folder/system26.txt" |
  python3 -c 'import json, sys; print(len(json.load(sys.stdin)["protocol"].encode("utf-8")))')
peak_bytes=$((peak_kib * 1024))

python3 - "$peak_bytes" "$protocol_bytes" "$seconds" <<'EOF'
import sys
peak, protocol, seconds = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
ratio = peak / protocol
print(f"26 equations: protocol {protocol} bytes ({protocol / 2**20:.1f} MiB), "
      f"peak RSS {peak} bytes ({peak / 2**20:.1f} MiB), {ratio:.2f} times the protocol, "
      f"wall clock {seconds}")
print("target (peak at most 2 times the protocol): " + ("met" if ratio <= 2 else "NOT met"))
EOF

# Large inputs: the text itself is what grows.  "number N": 25 good lines and
# one line with an N MB number; "signs N": a line of N MB of «+=», which the
# normal form makes 2.5 times as long; "lines N": N MB of «a=b» lines, and
# "equals N": one line of N MB of «a=», which it makes 3.25 and 3.5 times as
# long (each fails in the analysis, before anything is shown).
for input in "number 10" "number 100" "signs 10" "lines 100" "equals 100"; do
  read -r kind megabytes <<<"$input"
  python3 - "$folder/large.txt" "$kind" "$megabytes" <<'EOF'
import sys
path, kind, megabytes = sys.argv[1], sys.argv[2], int(sys.argv[3])
size = megabytes * 1000 * 1000
letters = "abcdefghijklmnopqrstuvwxyz"
with open(path, "w") as f:
    if kind == "number":
        for i, letter in enumerate(letters[:-1]):
            f.write(f"{letter} + z = {i + 1}\n")
        f.write("z = " + "7" * size + "\n")
    elif kind == "signs":
        f.write("a" + "+=" * (size // 2) + "1\nb = 2\n")
    elif kind == "lines":
        f.write("a=b\n" * (size // 4))
    else:
        f.write("a=" * (size // 2))
EOF
  status=0
  /usr/bin/time -v "$cli" "$folder/large.txt" >/dev/null 2>"$folder/time.txt" || status=$?
  peak_kib=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$folder/time.txt")
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$folder/time.txt")
  python3 - "$((peak_kib * 1024))" "$(stat -c %s "$folder/large.txt")" "$seconds" "$kind" "$megabytes" "$status" <<'EOF'
import sys
peak, size, seconds, kind, megabytes, status = int(sys.argv[1]), int(sys.argv[2]), *sys.argv[3:]
ratio = peak / size
what = {"number": f"25 lines and a {megabytes} MB number", "signs": f"a {megabytes} MB line of +=",
        "lines": f"{megabytes} MB of a=b lines", "equals": f"a {megabytes} MB line of a="}[kind]
print(f"{what}: input {size} bytes, peak RSS {peak} bytes ({peak / 2**20:.1f} MiB), "
      f"{ratio:.2f} times the input, wall clock {seconds}, exit status {status}")
print("target (peak at most 8 times the input): " + ("met" if ratio <= 8 else "NOT met"))
EOF
  rm -f "$folder/large.txt"
done
