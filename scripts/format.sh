#!/usr/bin/env bash
# Keeps the C++ sources formatted with the repository's .clang-format.
#   scripts/format.sh          reformat every source in place
#   scripts/format.sh --check  list the files that differ and fail if any does
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        if ! clang-format --style=file "$f" | cmp -s - "$f"; then bad+=("$f"); fi
    done
    if [ ${#bad[@]} -gt 0 ]; then
        printf 'not formatted (run scripts/format.sh):\n'; printf '  %s\n' "${bad[@]}"
        exit 1
    fi
    exit 0
fi
clang-format --style=file -i "${files[@]}"
