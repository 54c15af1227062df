#!/usr/bin/env bash
# Installs what is missing, builds, creates a demo installation under var/ on first use, and starts
# the program on it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -- -j"$(nproc)" >/dev/null
root="$PWD/var"
bash scripts/demo-install.sh "$root" "$PWD/build"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display. Run it as:  xvfb-run -a ./run.sh   or   QT_QPA_PLATFORM=offscreen ./run.sh"
    exit 1
fi
exec "$root/program/lumesta" "/r[$root/db]" "/i[$root/data]" "$@"
