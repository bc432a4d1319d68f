#!/bin/sh
# An update tried end to end with the real programs: the content tool builds the shipped tables
# with level 1's start gold changed as version 1001 into a folder, the content server serves it
# (and takes the analytics records) on a free loopback port, and a script on a fresh data folder
# boots, accepts the privacy panel and checks the gold of level 1. With "stall" the server sends
# its headers and then nothing: the script must still reach the main window, on the built-in
# tables, once the download's no-progress limit has passed.
#   update.sh GAME CONTENT_TOOL CONTENT_SERVER SOURCE_DIR WORK_DIR update|stall
set -eu
game=$1 tool=$2 server=$3 src=$4 work=$5 mode=$6
rm -rf "$work"
mkdir -p "$work/tables"
cp "$src"/content/tables/*.tsv "$work/tables/"
# Level 1 starts with 450 gold in every A/B variant of the level table.
for t in LevelConfig LevelConfig_B LevelConfig_C; do
  awk -F '\t' -v OFS='\t' '$1 == "1" { sub(/^[0-9]+,/, "450,", $14) } { print }' \
    "$src/content/tables/$t.tsv" > "$work/tables/$t.tsv"
done
"$tool" build --tables "$work/tables" --maps "$src/content/maps" --server-out "$work/server" \
  --version 1001 > "$work/tool.log"

fault=""
[ "$mode" = stall ] && fault="--fault stall"
mkfifo "$work/server.out"
# shellcheck disable=SC2086
"$server" --root "$work/server" --port 0 --settings "$src/content/build_settings.json" \
  --log-host http://127.0.0.1:0 --records "$work/records.jsonl" $fault > "$work/server.out" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
exec 3< "$work/server.out"
read -r line1 <&3
read -r line2 <&3
url=$(echo "$line1" | sed -n 's|.* at \(http://[^ ]*\) .*|\1|p')
logs=$(echo "$line2" | sed -n 's|.* at \(http://[^,]*\),.*|\1|p')
[ -n "$url" ] && [ -n "$logs" ] || { echo "the content server did not start: $line1 $line2"; exit 1; }

status=0
"$game" --data "$work/data" --server "$url" --log-host "$logs" --seed 7 --clock "03/02/2026 09:30:00" \
  --script "$src/app/smoke/$mode.txt" > "$work/game.out" || status=$?
cat "$work/game.out"
if grep -q '^error' "$work/game.out"; then exit 1; fi
if [ "$mode" = update ]; then
  # The game reported its start and the download to the local endpoint.
  grep -q '"assets_id":1001' "$work/records.jsonl" || { echo "no record carries the new version"; exit 1; }
fi
exit $status
