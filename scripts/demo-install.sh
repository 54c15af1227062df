#!/usr/bin/env bash
# Lays out a demo installation: program folder (program, tools, default data files), data folder and
# database folder. Existing data is kept; the program and its shipped files are refreshed.
set -euo pipefail
root="$1"
build="$2"
src="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$root/program" "$root/data" "$root/db"
cp -f "$build/lumesta" "$root/program/"
# Companion programs that the system starts live beside it (the sample filler is for demos only).
for tool in DbMend DbTidy MediaEject StampTally; do
    [ -x "$build/tools/$tool/$tool" ] && cp -f "$build/tools/$tool/$tool" "$root/program/"
done
if [ -d "$src/data/program" ]; then cp -rn "$src/data/program/." "$root/program/"; fi
# The shipped data folder as the build wrote it (item lists, settings files, pictures and layouts).
cp -rn "$build/data/." "$root/data/"
# Every job and master database the program needs, checked as at a first start (the check records
# its version and result, so the first start asks nothing); existing data is left as it is.
"$root/program/DbMend" "/r[$root/db]" "/K=1" >/dev/null
# SAMPLE masters (addresses, conversions, the shop's own lists, car models, work and parts tables),
# demo installations only.
# The sample approvers of the electronic certificate are kept in the keychain, whose first use may make the
# desktop ask for a keyring password: the layout never waits on that question; it says how to register
# them (LM_DEMO_APPROVERS=1 registers them here).
if [ -x "$build/tools/MasterSample/MasterSample" ]; then
    if [ "${LM_DEMO_APPROVERS:-0}" = 1 ]; then
        echo "    registering the sample approvers in the keychain (the desktop may ask for a keyring password)"
        "$build/tools/MasterSample/MasterSample" "/r[$root/db]"
    else
        "$build/tools/MasterSample/MasterSample" "/r[$root/db]" /noapprovers
        echo "    The sample approvers of the electronic certificate are not registered (they are kept in the"
        echo "    keychain, which may ask for a keyring password). To register them:"
        echo "      \"$build/tools/MasterSample/MasterSample\" \"/r[$root/db]\" /approvers"
    fi
fi
# SAMPLE part links to record-book items, matching the sample parts tables; a shop's own file stays.
cp -n "$src/data/samples/BUHIN.ini" "$root/data/"
# SAMPLE print settings: the 2021 record books (edition 4, with the OBD item); a shop's own file stays.
cp -n "$src/data/samples/PRTINIT.ini" "$root/data/"
# SAMPLE postal table of the postal-code lookup, matching the sample addresses; a shop's own table stays.
cp -n "$src/data/samples/郵便番号.tsv" "$root/data/"
# SAMPLE business calendar and reservation window (Sundays, 2nd and 4th Saturdays, national and company
# holidays, fiscal year from April); a shop's own file stays.
cp -n "$src/data/samples/HOLIDAY.ini" "$root/data/"
# SAMPLE settings of the inspection line; a shop's own file stays.
cp -n "$src/data/samples/MESINIT.ini" "$root/data/"
# SAMPLE settings of the stamp tally (its branch, so the board does not ask for the tally's set-up) and the
# e-JIBAI car names of the sample makers; a shop's own files stay.
cp -n "$src/data/samples/TaxInit.ini" "$root/data/"
cp -n "$src/data/samples/車名(eJIBAI).ini" "$root/data/"
# SAMPLE mail settings: direct mail and reservations by mail through tools/MailSim (started by hand) on
# 127.0.0.1; a shop's own file stays. The web reservation form page goes into the data folder's Form.
cp -n "$src/data/samples/MAILINIT.ini" "$root/data/"
mkdir -p "$root/data/Form"
cp -n "$src/data/Form/"* "$root/data/Form/"
# The demo's line is reached through its shared folder under var/ (answered by tools/LineSim, started by
# hand): a new SYSINIT.ini links the line through folders, and the program's settings name the folder.
# It also names a handheld kind that keeps every board step (目視入力, 整備結果 ...) in the menus, and
# gives the board's third button to the reservations (予約) rather than to ending the program.
mkdir -p "$root/Line1/OA2FA" "$root/Line1/FA2OA"
# The demo's handheld is a PDA (HHC種別 3): it exchanges files in the handheld folder data/HhcTemp, where
# tools/HhcSim, started by hand, answers each vehicle sent from 装備入力 with its entry visual check.
mkdir -p "$root/data/HhcTemp"
# The SAMPLE labour rate of the service screens and estimates ([ｻｸﾚﾑ] 工賃単価, yen per hour), and of a new
# file the estimates' tax rate and the two company lines they print ([概算見積]).
if [ ! -e "$root/data/SYSINIT.ini" ]; then
    printf '[動作条件]\r\n検査ライン接続方式=1\r\nHHC種別=3\r\n進捗の終了ﾎﾞﾀﾝ機能=0\r\n[ｻｸﾚﾑ]\r\n工賃単価=8000\r\n[概算見積]\r\n消費税率=10\r\n0印字会社名=ルメスタ自動車 見本工場\r\n1印字会社名=品川区見本町1-2-3 TEL 03-0000-0000\r\n' | iconv -f UTF-8 -t CP932 > "$root/data/SYSINIT.ini"
elif ! iconv -f CP932 -t UTF-8 "$root/data/SYSINIT.ini" | grep -q '^\[ｻｸﾚﾑ\]'; then
    printf '[ｻｸﾚﾑ]\r\n工賃単価=8000\r\n' | iconv -f UTF-8 -t CP932 >> "$root/data/SYSINIT.ini"
fi
# The SAMPLE base locations of the compulsory-insurance application ([自賠責関係] 本拠地).
if ! iconv -f CP932 -t UTF-8 "$root/data/SYSINIT.ini" | grep -q '^\[自賠責関係\]'; then
    printf '[自賠責関係]\r\n本拠地=東京都:千葉県:埼玉県:\r\n' | iconv -f UTF-8 -t CP932 >> "$root/data/SYSINIT.ini"
fi
# The program's settings (one file for every installation of this account) name this installation's own
# folders: its line's shared folder and its handheld folder. Left naming another installation's folders,
# the handheld file of a vehicle sent here went to that installation's handheld.
reg="${XDG_CONFIG_HOME:-$HOME/.config}/Lumesta/LMWIN.ini"
mkdir -p "$(dirname "$reg")"
touch "$reg"
awk -v line="$root/Line1/" -v hhc="$root/data" '
    function put() { if (!done) { print "Line1_SharedDir=" line; print "HhcDataDir=" hhc; done = 1 } }
    /^\[/ { if (inPath) put(); inPath = ($0 == "[Path]") }
    inPath && /^(Line1_SharedDir|HhcDataDir)=/ { put(); next }
    { print }
    END { if (!done) { if (!inPath) print "[Path]"; put() } }
' "$reg" > "$reg.tmp" && mv "$reg.tmp" "$reg"
exit 0
