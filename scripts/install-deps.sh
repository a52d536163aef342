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

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
