#!/usr/bin/env bash
# Installs what is missing, builds the program and the tools its demo uses (not the test suite, which
# ./test.sh builds), lays out a demo installation under var/ on first use, and starts the program on it.
# Each step says what it does; the build shows its progress.
set -euo pipefail
cd "$(dirname "$0")"
step() { printf '\n==> %s\n' "$*"; }

# Said before the long first build rather than after it.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display. Run it as:  xvfb-run -a ./run.sh   or   QT_QPA_PLATFORM=offscreen ./run.sh"
    exit 1
fi

step "Checking the Debian packages the build needs (scripts/deps.sh installs the missing ones)"
bash scripts/deps.sh

step "Configuring the build in build/"
mkdir -p build
if ! cmake --preset default >build/configure.log 2>&1; then
    tail -40 build/configure.log
    echo "The configuration failed (full log: build/configure.log)."
    exit 1
fi

step "Building the program and the tools of its demo (a first build takes a while; ./test.sh builds the tests)"
cmake --build --preset default --target lm_demo -- -j"$(nproc)"

root="$PWD/var"
if [ -e "$root/db" ]; then
    step "Refreshing the program in the demo installation var/ (its data is kept)"
else
    step "Laying out the demo installation under var/ (program, data and database folders, sample data)"
fi
bash scripts/demo-install.sh "$root" "$PWD/build"
step "Starting the program on the demo installation"
exec "$root/program/lumesta" "/r[$root/db]" "/i[$root/data]" "$@"
