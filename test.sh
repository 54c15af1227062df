#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (offscreen).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/format.sh --check
# A warning fails the build here (see LM_WERROR).
cmake --preset default -DLM_WERROR=ON >/dev/null
if ! cmake --build --preset default -- -j"$(nproc)" >build/build.log 2>&1; then
    grep -E 'error|Error|FAILED' build/build.log | head -60
    echo "build failed (full log: build/build.log)"
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
# Every test runs once; the keychain tests need the session keyring of the wrapper.
bash scripts/with-keyring.sh ctest --preset default -j"$(nproc)" --timeout 300 "$@"
