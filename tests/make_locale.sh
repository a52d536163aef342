#!/bin/sh
# Makes the locale $2 (e.g. de_DE.UTF-8) in the folder $1, for tests that
# run with LOCPATH=$1.  Needs no root: localedef writes into the build tree.
set -e
folder=$1
name=$2
[ -f "$folder/$name/LC_CTYPE" ] && exit 0
mkdir -p "$folder"
# localedef ends with status 1 on mere warnings; what counts is the result.
localedef -i "${name%%.*}" -f "${name#*.}" "$folder/$name" || [ -f "$folder/$name/LC_CTYPE" ]
