#!/bin/sh
# Makes the locale $1 (e.g. de_DE.UTF-8) available, generating it if needed.
set -e
name=$1
want=$(echo "$name" | sed 's/UTF-8/utf8/')
if locale -a | grep -qx "$want"; then exit 0; fi
lang=${name%%.*}
localedef -i "$lang" -f UTF-8 "$name"
locale -a | grep -qx "$want"
