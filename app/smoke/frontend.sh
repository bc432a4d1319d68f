#!/bin/sh
# How the game picks its front end, run on the real executable without a display: it plays in
# the terminal (the end of input ends it); --window fails with the reason and exit code 2;
# wrong pairs of options are refused; a script with --shots saves a PNG picture after every
# screen command, numbered in order, and `shot` saves one at the size asked (the README's
# battle picture script included).
#   frontend.sh GAME SOURCE_DIR WORK_DIR
set -eu
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") src=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
unset DISPLAY WAYLAND_DISPLAY || true
fail() { echo "frontend: $*" >&2; exit 1; }

"$game" --data "$work/text" < /dev/null > "$work/text.out" 2> "$work/text.err" || fail "the terminal game failed"
grep -q '^== screen 1080x1920 ==' "$work/text.out" || fail "the terminal game printed no screen"
if grep -qi 'window' "$work/text.err"; then fail "no display, yet the game spoke of a window"; fi

code=0
"$game" --window --data "$work/window" < /dev/null > /dev/null 2> "$work/window.err" || code=$?
[ "$code" -eq 2 ] || fail "--window without a display ended with $code, not 2"
grep -q "can't open a window: no display" "$work/window.err" || fail "--window gave no reason"

for pair in "--window --text" "--window --frames 1"; do
  code=0
  # shellcheck disable=SC2086
  "$game" $pair --data "$work/pair" > /dev/null 2>&1 || code=$?
  [ "$code" -eq 2 ] || fail "'$pair' was not refused"
done

cat > "$work/shots.txt" <<'SCRIPT'
screen
wait 1
shot shots-extra/small.png 540 960
screen
SCRIPT
(cd "$work" && "$game" --data "$work/shotdata" --shots "$work/book" --script "$work/shots.txt" > "$work/shots.out") ||
  fail "the script with --shots failed"
for f in book/shot0001.png book/shot0002.png shots-extra/small.png; do
  [ "$(head -c 4 "$work/$f" | tail -c 3)" = "PNG" ] || fail "$f is not a PNG picture"
done
[ ! -e "$work/book/shot0003.png" ] || fail "more pictures than screen commands"

(cd "$work" && "$game" --data "$work/picdata" --seed 5 --script "$src/app/battle_picture.txt" > "$work/pic.out") ||
  fail "the battle picture script failed"
[ "$(head -c 4 "$work/docs/battle.png" | tail -c 3)" = "PNG" ] || fail "the battle picture is not a PNG picture"
