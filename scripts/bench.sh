#!/usr/bin/env bash
# Builds and runs every benchmark program of bench/ (pass --quick for a short run).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build build -j4 --target lm_store_bench lm_board_bench lm_line_bench lm_recordbook_bench
build/bench/lm_store_bench "$@"
build/bench/lm_board_bench "$@"
build/bench/lm_line_bench
build/bench/lm_recordbook_bench
