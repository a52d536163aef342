#!/usr/bin/env bash
# Installs the Debian 12 packages that LinGls needs, as root.  Installs only
# what is missing, so a second run changes nothing.
#
#   bash scripts/install-deps.sh [--screenshots] [--pictures] [--packaging] [--benchmarks] [--all]
#
# Without options: what building, running and every test need.  The groups
# after it are tools for single scripts, not for the build or the tests:
#   --screenshots  scripts/screenshot.sh (xdotool, ImageMagick's import)
#   --pictures     res/make-icons.sh (rsvg-convert, ImageMagick)
#   --packaging    scripts/make-deb.sh (lintian; dpkg-dev is in the tests)
#   --benchmarks   bench/memory.sh (GNU time for the peak memory)
set -euo pipefail

# Building and running.  libgtk-3-dev is named although wxWidgets brings it:
# the program calls GTK and GDK directly.
build=(
  build-essential cmake pkg-config gzip libboost-dev
  libwxgtk3.2-dev libgtk-3-dev libcanberra-gtk3-dev
  sound-theme-freedesktop fonts-urw-base35 fonts-liberation
)
# The tests: GoogleTest, the benchmarks' library, clang with its fuzzer and
# sanitizer runtimes (the fuzz tests, and CI's sanitizer build), the virtual
# X server, the German locale's sources (the tests make the locale
# themselves), the font that the window is tested with at several desktop
# font sizes, the validators and package tools that the installation
# tests run, pdflatex, pdftotext and SymPy for the LaTeX document and
# the solution sets, and the accessibility bus with its Python
# bindings, through which a test reads the window as a screen reader
# does.
tests=(
  python3 libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  xvfb xauth locales fonts-dejavu-core
  desktop-file-utils appstream man-db groff-base dpkg-dev file binutils
  texlive-latex-base texlive-lang-german poppler-utils python3-sympy
  at-spi2-core dbus-daemon python3-pyatspi
)
screenshots=(xvfb xdotool imagemagick)
pictures=(librsvg2-bin imagemagick)
packaging=(lintian dpkg-dev file fakeroot)
benchmarks=(time)

packages=("${build[@]}" "${tests[@]}")
for option in "$@"; do
  case "$option" in
    --screenshots) packages+=("${screenshots[@]}") ;;
    --pictures) packages+=("${pictures[@]}") ;;
    --packaging) packages+=("${packaging[@]}") ;;
    --benchmarks) packages+=("${benchmarks[@]}") ;;
    --all) packages+=("${screenshots[@]}" "${pictures[@]}" "${packaging[@]}" "${benchmarks[@]}") ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

# Installs those of the named packages that are missing; options before
# "--" go to apt-get.
install_missing() {
  local options=()
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
  local missing=() p
  declare -A seen=()
  for p in "$@"; do
    [[ -n "${seen[$p]:-}" ]] && continue
    seen[$p]=1
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${options[@]}" "${missing[@]}"
  fi
}

install_missing -- "${packages[@]}"

# The web page and its tests: Debian's emscripten (its optimiser needs node-acorn),
# Chromium for the page's tests and poppler-utils' pdftotext for reading back
# the page's printout; without recommends, which would bring desktop
# services that nothing here uses.
install_missing --no-install-recommends -- emscripten node-acorn chromium poppler-utils

# puppeteer-core for the page's tests, exactly as package-lock.json pins it.
# It drives the Chromium installed above and downloads no browser.
web_tests="$(cd "$(dirname "$0")/.." && pwd)/web/test"
if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.lingls-package-lock.json"; then
  echo "Installing the npm packages of web/test"
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.lingls-package-lock.json"
fi
