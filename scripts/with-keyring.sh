#!/usr/bin/env bash
# Runs a command inside a private session bus with an unlocked keyring, in a temporary home folder, so
# the tests use a real system keychain without touching the user's own.
#   scripts/with-keyring.sh ctest --preset default ...
set -euo pipefail
if [ -z "${LM_KEYRING_SESSION:-}" ]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/.local/share" "$home/runtime"
    chmod 700 "$home/runtime"
    status=0
    LM_KEYRING_SESSION=1 HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/runtime" \
        dbus-run-session -- "$0" "$@" || status=$?
    exit $status
fi
# The daemon lives as long as the session bus; its output (environment lines) is not needed here.
printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
exec "$@"
