#!/usr/bin/env bash
# Cross-builds LinGls for 64-bit Windows: lingls.exe and lingls-cli.exe,
# statically linked (no DLL beside them), and the installer
# lingls-VERSION-setup.exe, into build-windows/ (or the folder given).
#
#   bash scripts/install-deps.sh --windows   (once: MinGW-w64, Wine, NSIS, wxMSW)
#   bash scripts/make-windows.sh [BUILD-FOLDER]
#
# LINGLS_JOBS limits the parallel compile jobs (default: the cores, at most 8).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/windows/paths.sh"
build=${1:-$root/build-windows}

for tool in "$mingw_host-g++-posix" makensis; do
  command -v "$tool" >/dev/null ||
    { echo "make-windows.sh: $tool is missing (bash scripts/install-deps.sh --windows)" >&2; exit 1; }
done
# Builds nothing when the cache has it already.
bash "$root/windows/build-wxmsw.sh"

jobs=${LINGLS_JOBS:-$(nproc)}
((jobs > 8)) && jobs=8
cmake -S "$root" -B "$build" --toolchain "$root/windows/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DwxWidgets_CONFIG_EXECUTABLE="$wx_config" ${LINGLS_CMAKE_OPTIONS:-}
cmake --build "$build" -j"$jobs"
