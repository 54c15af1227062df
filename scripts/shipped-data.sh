#!/usr/bin/env bash
# Writes the data folder every installation receives: the item lists and settings files kept in
# data/data, and everything drawn from them and from the program's tables — the button and screen
# pictures, the record sheet's style set, the record-book, periodic-sheet and parts-slip layouts and
# their pictures. The folder is written beside the final one and moved into place whole, so an
# interrupted run never leaves a half-written set behind.
#   shipped-data.sh <KirokuPicture> <LayoutLint> <source data folder> <screen table folder> <out folder>
set -euo pipefail
picture="$1"
lint="$2"
src="$3"
screens="$4"
out="$5"
work="$out.new"
export QT_QPA_PLATFORM=offscreen
rm -rf "$work" "$out.run"
mkdir -p "$work"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$out.run"
    export XDG_RUNTIME_DIR="$out.run"
fi
cp -p "$src"/* "$work/"
"$picture" --buttons "$work"
"$picture" --screens "$work" "$screens"
"$picture" --styles "$work"
"$lint" --derive "$work"
# The record-book pictures are the bulk of the work: drawn by several processes, each its share.
n="$(nproc 2>/dev/null || echo 2)"
[ "$n" -gt 8 ] && n=8
pids=()
for ((k = 0; k < n; k++)); do
    "$picture" --records "$work" "$work" "$k/$n" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
rm -rf "$out" "$out.run"
mv "$work" "$out"
