#!/usr/bin/env bash
# Peak memory of lingls-cli on the 26-equation system of lingls_bench, next
# to the size of the protocol it writes (target: peak at most 2 times the
# protocol), and on large inputs: 25 good lines and one line with a number of
# 10 MB and of 100 MB (target: peak at most 8 times the input).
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
  if [[ $(id -u) -eq 0 ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q time >/dev/null
  else
    echo "memory.sh: /usr/bin/time is missing (Debian package time)" >&2
    exit 2
  fi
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

# Large inputs: the text itself is what grows.
for megabytes in 10 100; do
  python3 - "$folder/large.txt" "$megabytes" <<'EOF'
import sys
path, megabytes = sys.argv[1], int(sys.argv[2])
letters = "abcdefghijklmnopqrstuvwxyz"
with open(path, "w") as f:
    for i, letter in enumerate(letters[:-1]):
        f.write(f"{letter} + z = {i + 1}\n")
    f.write("z = " + "7" * (megabytes * 1000 * 1000) + "\n")
EOF
  status=0
  /usr/bin/time -v "$cli" "$folder/large.txt" >/dev/null 2>"$folder/time.txt" || status=$?
  peak_kib=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$folder/time.txt")
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$folder/time.txt")
  python3 - "$((peak_kib * 1024))" "$(stat -c %s "$folder/large.txt")" "$seconds" "$megabytes" "$status" <<'EOF'
import sys
peak, size, seconds, megabytes, status = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
ratio = peak / size
print(f"25 lines and a {megabytes} MB number: input {size} bytes, peak RSS {peak} bytes "
      f"({peak / 2**20:.1f} MiB), {ratio:.2f} times the input, wall clock {seconds}, exit status {status}")
print("target (peak at most 8 times the input): " + ("met" if ratio <= 8 else "NOT met"))
EOF
  rm -f "$folder/large.txt"
done
