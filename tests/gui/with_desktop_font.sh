#!/bin/sh
# Runs a command with the desktop font of GTK programs set to DejaVu Sans at
# the given size, through a settings file in a configuration folder of its
# own (the user's settings stay untouched):
#   with_desktop_font.sh SIZE COMMAND [ARGUMENT...]
# The command finds the font it should see in LINGLS_DESKTOP_FONT.
set -eu
size=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/gtk-3.0"
printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$size" >"$folder/gtk-3.0/settings.ini"
export XDG_CONFIG_HOME="$folder"
export LINGLS_DESKTOP_FONT="DejaVu Sans $size"
"$@"
