#!/usr/bin/env bash
# The save property run, long: several workstations (processes of their own, default 4) on one database
# folder make random screen-like edits through the real saves of the worker's paths (the intake's 登録 and
# the record book's print among them) and another screen's own job columns for a while (default 600
# seconds), then the checker proves that every acknowledged change of a unit is stored unless a later
# acknowledged change of the same unit replaced it, that every sheet's save wrote each unit it did not
# change as the unit stood during that save (the rows as it read them again, logged), and that every
# refusal was told. The short run of the same worker is the test SaveProperty.*.
#
#   bash scripts/save_property.sh [seconds] [workstations] [seed]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
stations="${2:-4}"
seed="${3:-1}"
# LM_SAVE_WORKER names a worker built elsewhere (a copy that a rebuild meanwhile does not touch).
if [ -z "${LM_SAVE_WORKER:-}" ]; then
    cmake --build build -j4 --target lm_save_worker >/dev/null || exit 1
fi
worker="${LM_SAVE_WORKER:-$PWD/build/tests/helpers/lm_save_worker}"
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/db" "$run/data" "$run/barrier"
"$worker" setup "$run/db" "$run/data" || { echo "setup failed"; exit 1; }
pids=()
for i in $(seq 1 "$stations"); do
    "$worker" run "$run/db" "$run/data" "PC-$i" "$((seed * 100 + i))" "$((seconds * 1000))" "$run/barrier" \
        >"$run/PC-$i.log" 2>"$run/PC-$i.err" &
    pids+=($!)
done
for i in $(seq 1 "$stations"); do
    for _ in $(seq 1 600); do [ -f "$run/barrier/PC-$i.ready" ] && break; sleep 0.1; done
done
touch "$run/barrier/go"
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" = 0 ] || { echo "a workstation failed:"; cat "$run"/*.err; }
logs=()
for i in $(seq 1 "$stations"); do logs+=("$run/PC-$i.log"); done
"$worker" check "$run/db" "$run/data" "${logs[@]}" || failed=1
exit $failed
