#!/bin/sh
# wine-server.sh start|stop WINE WINESERVER, with WINEPREFIX set: the Wine server the tests of the Windows programs run
# against, one for the whole test run.
#
# Left to itself, a Wine server ends as soon as its last program has ended (Debian starts it with -p0), taking the
# prefix's system processes (services, explorer, rpcss, ...) with it, and the next program boots them all again. A
# program started while a server is going away in this manner can end with exit status 1 before it runs, without a
# word. A server started here stays until "stop": it boots the prefix once, and no test ever starts a program against a
# server that is ending.
set -eu
action=$1
wine=$2
wineserver=$3

# What stays running must not hold the test's output open: the test would not end before it.
case $action in
start)
    # A server of an earlier run that was cut short goes first.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    # Makes the prefix on first use, and waits for the server that took that to end.
    "$wine" cmd /c exit </dev/null >/dev/null
    "$wineserver" -w
    # Returns once the server is listening; it stays until it is killed. The next program boots the system processes.
    "$wineserver" -p </dev/null >/dev/null 2>&1
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop)
    # Asked twice (ctest --repeat), the second finds no server.
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    ;;
*)
    echo "usage: wine-server.sh start|stop WINE WINESERVER" >&2
    exit 2
    ;;
esac
