#!/usr/bin/env bash
# Writes a deb-src entry for every Debian archive that apt already takes
# binary packages from, into a sources file of LinGls' own, so that
# `apt-get source` finds the sources of exactly the installed versions.
# The machine's own sources files stay as they are.
#
#   bash windows/write-deb-src.sh   (as root; prints whether it changed the file)
set -euo pipefail

target=/etc/apt/sources.list.d/lingls-deb-src.list

# One-line entries: "deb [options] URI suite components" becomes "deb-src ...".
one_line_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f && $f != "$target" ]] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f"
  done
}

# deb822 stanzas whose Types name "deb": one line per URI and suite.
deb822_entries() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (u = 1; u <= nuris; u++)
            for (s = 1; s <= nsuites; s++)
              printf "deb-src %s%s %s %s\n", (signed != "" ? "[signed-by=" signed "] " : ""), uris[u], suites[s], components
        types = ""; enabled = ""; signed = ""; components = ""; nuris = 0; nsuites = 0
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") nuris = split($0, uris, " ")
        else if (key == "suites") nsuites = split($0, suites, " ")
        else if (key == "components") components = $0
        else if (key == "enabled") enabled = tolower($0)
        else if (key == "signed-by") signed = $0
      }
      END { flush() }' "$f"
  done
}

entries=$( { one_line_entries; deb822_entries; } | sort -u)
if [[ -z $entries ]]; then
  echo "write-deb-src.sh: apt has no binary archive to take sources from" >&2
  exit 1
fi
content="# Written by LinGls' scripts/install-deps.sh --windows: the sources of the
# machine's binary archives, for apt-get source.
$entries"
if [[ -f $target ]] && [[ "$(cat "$target")" == "$content" ]]; then
  echo "unchanged"
else
  printf '%s\n' "$content" >"$target"
  echo "written"
fi
