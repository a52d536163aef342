#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing LinGls
# need, and the German locale that the tests use.  Installs only what is
# missing, so a second run changes nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libgtest-dev libbenchmark-dev libboost-dev
  clang-14 libclang-rt-14-dev
  libwxgtk3.2-dev libcanberra-gtk3-dev sound-theme-freedesktop
  fonts-urw-base35 fonts-liberation
  xvfb xauth xdotool imagemagick librsvg2-bin
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi

# The web page: Debian's emscripten (its optimiser needs node-acorn) and
# Chromium for the page's tests; without recommends, which would bring
# desktop services that nothing here uses.
web_packages=(emscripten node-acorn chromium)
missing=()
for p in "${web_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# puppeteer-core for the page's tests, exactly as package-lock.json pins it.
# It drives the Chromium installed above and downloads no browser.
web_tests="$(cd "$(dirname "$0")/.." && pwd)/web/test"
if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.lingls-package-lock.json"; then
  echo "Installing the npm packages of web/test"
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.lingls-package-lock.json"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
