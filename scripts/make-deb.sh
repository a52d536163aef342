#!/usr/bin/env bash
# Builds the Debian package of LinGls and checks it with lintian:
#
#   bash scripts/make-deb.sh [BUILD-DIR]      (default: build-deb)
#
# The build uses the distribution's compiler and linker flags
# (dpkg-buildflags: hardening, optimisation), leaves out tests and
# benchmarks and the web page, and puts lingls_VERSION-RELEASE_ARCH.deb into BUILD-DIR.
# It builds on as many processors as DEB_BUILD_OPTIONS=parallel=N names
# (default: all), and the package's times are those of the release day
# (cpack sets SOURCE_DATE_EPOCH from it unless it is set already, see
# packaging/cpack-options.cmake), so that two builds give the same bytes.  Ends with status 1 if lintian reports an error or a warning.
# Needs: bash scripts/install-deps.sh --packaging
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
for tool in dpkg-buildflags dpkg-shlibdeps lintian cpack; do
  command -v "$tool" >/dev/null || { echo "make-deb.sh: $tool is missing (bash scripts/install-deps.sh --packaging)" >&2; exit 1; }
done

# All of the distribution's hardening, bind-now included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DLINGLS_BENCHMARKS=OFF -DLINGLS_WEB=OFF
jobs=$(nproc)
if [[ " ${DEB_BUILD_OPTIONS:-} " =~ [[:space:],]parallel=([0-9]+)[[:space:],] ]]; then
  jobs=${BASH_REMATCH[1]}
fi
cmake --build "$build" -j"$jobs"
rm -f "$build"/lingls_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/lingls_*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb"

# lintian prints one line per finding: E: errors, W: warnings, I: and P:
# notes.  Errors and warnings fail the script.
report=$(lintian --info --display-info --pedantic "$deb" 2>&1 || true)
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "make-deb.sh: lintian found errors or warnings" >&2
  exit 1
fi
echo "make-deb.sh: lintian found no error and no warning"
