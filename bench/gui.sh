#!/usr/bin/env bash
# The desktop window's figures ("Lösen" on 26 equations, a click right after
# it, peak memory, start-up; then, in a process of its own, "Lösen" and
# "Löschen" on 10 MB of pasted lines) on a virtual X server of their own.
# Usage: bench/gui.sh [BUILD-FOLDER] [lingls_gui_bench options]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [[ $# -gt 0 && $1 != --* ]]; then build=$1; shift; fi
bench=$build/bench/lingls_gui_bench
if [[ ! -x $bench ]]; then
  echo "gui.sh: $bench is missing; build first" >&2
  exit 2
fi
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
"${xvfb[@]}" "$bench" "$@"
exec "${xvfb[@]}" "$bench" --large-input
