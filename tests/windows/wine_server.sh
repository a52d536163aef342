#!/usr/bin/env bash
# The Wine prefix of the tests, and the one wineserver that all of them use:
# without it every process start under Wine costs most of a second.
#
#   wine_server.sh start   (makes the prefix in $WINEPREFIX once, starts the server)
#   wine_server.sh stop
set -euo pipefail
case "$1" in
  start)
    mkdir -p "$WINEPREFIX"
    # The server first, so that making the prefix already uses it (a second
    # server is refused; one that an interrupted run left is ended).  Its own
    # output goes nowhere: ctest would wait for the server to end.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
      # Neither Mono nor Gecko: nothing here needs them, and their installers
      # would ask.  winemenubuilder is off (WINEDLLOVERRIDES), so nothing is
      # written into the user's desktop.
      wineboot --init </dev/null >/dev/null 2>&1
    fi
    # The session's services start with the first program; several first
    # programs at once can wait for each other for ever.
    wineboot </dev/null >/dev/null 2>&1
    ;;
  stop) wineserver -k || true ;;
  *) echo "wine_server.sh: start or stop" >&2; exit 2 ;;
esac
