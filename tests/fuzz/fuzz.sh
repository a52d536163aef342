#!/bin/sh
# Fuzzes one target for a fixed time from its seed corpus, with a fixed seed.
# Usage: fuzz.sh FUZZER NAME SECONDS WORK-FOLDER
# NAME picks tests/fuzz/corpus/NAME and tests/fuzz/NAME.dict (if there is one).  The inputs
# found are kept in WORK-FOLDER/corpus only for this run; a crash or a
# broken invariant leaves its input in WORK-FOLDER and fails.
set -eu
fuzzer=$1 name=$2 seconds=$3 work=$4
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work/corpus"
# the positional parameters hold the dictionary option, if there is one
if [ -f "$here/$name.dict" ]; then set -- -dict="$here/$name.dict"; else set --; fi
exec "$fuzzer" -seed=20261230 -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" -artifact_prefix="$work/" \
  "$work/corpus" "$here/corpus/$name"
