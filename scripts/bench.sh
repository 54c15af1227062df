#!/usr/bin/env bash
# Builds and runs every benchmark program of bench/. Each prints the median of its paired ratios (ours /
# raw reference) with the spread min | q1-q3 | max. Pass "--rounds N" for more rounds than the default.
# The start benchmark runs on a fresh demo installation of its own under build/bench-install, with a
# settings folder of its own, so no user's settings are touched.
set -uo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
benches=(lm_mail_bench lm_store_bench lm_board_bench lm_line_bench lm_links_bench lm_print_bench lm_recordbook_bench lm_register_bench lm_service_bench lm_reservations_bench lm_ocr_bench lm_masters_bench lm_estimates_bench lm_reports_bench lm_tally_bench lm_start_bench lm_reopen_bench)
cmake --build build -j4 --target "${benches[@]}" lumesta DbMend DbTidy MediaEject MasterSample || exit 1
install="$PWD/build/bench-install"
# A fresh installation every run: settings a test or an earlier run left behind must not stop the start.
rm -rf "$install"
export XDG_CONFIG_HOME="$install/config"
mkdir -p "$XDG_CONFIG_HOME"
bash scripts/demo-install.sh "$install" "$PWD/build" >/dev/null || exit 1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
failed=0
for b in lm_mail_bench lm_store_bench lm_board_bench lm_line_bench lm_links_bench lm_print_bench lm_recordbook_bench lm_register_bench lm_service_bench lm_reservations_bench lm_ocr_bench lm_masters_bench lm_estimates_bench lm_reports_bench lm_tally_bench; do
    echo "== $b"
    "build/bench/$b" "$@" || failed=1
done
echo "== lm_start_bench"
build/bench/lm_start_bench "$install" "$@" || failed=1
echo "== lm_reopen_bench"
build/bench/lm_reopen_bench "$install" "$@" || failed=1
exit $failed
