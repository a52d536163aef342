#!/usr/bin/env bash
# Installs the Debian 12 packages that LinGls needs, as root.  Installs only
# what is missing, so a second run changes nothing.
#
#   bash scripts/install-deps.sh [--screenshots] [--pictures] [--packaging] [--bench] [--windows] [--all]
#
# Without options: what building, running and every test need.  The groups
# after it are tools for single scripts, not for the build or the tests:
#   --screenshots  scripts/screenshot.sh (xdotool, ImageMagick's import)
#   --pictures     res/make-icons.sh (rsvg-convert, ImageMagick)
#   --packaging    scripts/make-deb.sh (lintian; dpkg-dev is in the tests)
#   --bench        bench/sympy_compare.py (SymPy) and bench/memory.sh (time)
#   --windows      scripts/make-windows.sh and its tests under Wine; also
#                  builds the static wxMSW once (windows/build-wxmsw.sh)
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
bench=(python3-sympy time)
# The cross compiler, Wine to run what it makes, NSIS for the installer,
# GoogleTest's sources (built for Windows by the tests), apt-get source's
# unpacker, and the X server and ImageMagick for the window's test.
windows=(g++-mingw-w64-x86-64-posix wine wine64 nsis googletest dpkg-dev xvfb xauth imagemagick)

packages=("${build[@]}" "${tests[@]}")
with_windows=false
for option in "$@"; do
  case "$option" in
    --screenshots) packages+=("${screenshots[@]}") ;;
    --pictures) packages+=("${pictures[@]}") ;;
    --packaging) packages+=("${packaging[@]}") ;;
    --bench) packages+=("${bench[@]}") ;;
    --windows) packages+=("${windows[@]}"); with_windows=true ;;
    --all) packages+=("${screenshots[@]}" "${pictures[@]}" "${packaging[@]}" "${bench[@]}") ;;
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

# wxWidgets for Windows, from Debian's source package of the version that the
# Linux build uses: apt-get source needs a deb-src entry, in a file of its own.
if $with_windows; then
  windows_dir="$(cd "$(dirname "$0")/.." && pwd)/windows"
  if [[ $(bash "$windows_dir/write-deb-src.sh") == written ]]; then
    apt-get update -q
  fi
  bash "$windows_dir/build-wxmsw.sh"
fi
