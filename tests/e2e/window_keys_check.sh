#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's own keys under Xvfb, with xclip as the other program on the clipboard:
# Ctrl+Shift+C puts the screen's text there; Ctrl+Shift+V and Shift+Insert type the clipboard's
# text into the program (the window then shows the headless frame of the same text typed by
# hand); F12 writes a PNG of the frame at 4:3 into the home folder, or says in the title why it
# cannot.
# None of them changes the screen otherwise.
# Usage: window_keys_check.sh VELDRAN VELDRAN_HEADLESS RUN_DIR   (KEEP_WORK=DIR keeps the files)
set -euo pipefail
veldran=$1 headless=$2 run_dir=$3
. "$(dirname "$0")/window_helpers.sh"
start_display

fail() { echo "$*"; exit 1; }

# Puts $1 on the clipboard: xclip serves it until another program takes the clipboard.
clipboard_holds() {
  printf '%s' "$1" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ] && return
    sleep 0.1
  done
  fail "xclip did not take the clipboard"
}

# Waits until the window's title holds $1; sets title.
title_holds() {
  for _ in $(seq 300); do
    title=$(xdotool getwindowname "$window")
    [[ $title == *"$1"* ]] && return
    sleep 0.1
  done
  fail "the title is \"$title\", not one holding \"$1\""
}

# The clipboard holds $2 (a file) after a copy: the copy may take a moment to reach xclip.
copy_gives() {
  xdotool key --window "$window" ctrl+shift+c
  for _ in $(seq 300); do
    sleep 0.1
    xclip -selection clipboard -o >"$work/clipboard" 2>/dev/null || continue
    echo >>"$work/clipboard"  # the copy has no line feed after its last row
    cmp -s "$work/clipboard" "$2" && return
  done
  diff "$2" "$work/clipboard" | head; fail "$1: the clipboard does not hold the screen's text"
}

home=$work/home
mkdir "$home"
start_window -u XDG_PICTURES_DIR HOME="$home"
# The splash is a picture with no text the program wrote: nothing but empty lines is copied.
headless_frame 'shot splash'
park_pointer
compare_window splash
printf '\n%.0s' $(seq 25) >"$work/splash-text"
copy_gives splash "$work/splash-text"
xdotool key --window "$window" Return
park_pointer
headless_frame 'key Enter' 'shot main' 'screen main'
compare_window main

# Copy: the screen file's 25 rows, picture cells as blanks and trailing blanks removed.
xdotool key --window "$window" ctrl+shift+c
title_holds "copied"
sed -n '1,25p' "$work/main.txt" | sed 's/╳/ /g; s/ *$//' >"$work/main-text"
xclip -selection clipboard -o >"$work/clipboard"
echo >>"$work/clipboard"  # the copy has no line feed after its last row
cmp -s "$work/clipboard" "$work/main-text" || {
  diff "$work/main-text" "$work/clipboard" | head; fail "the clipboard does not hold the screen's text"; }
first=$(head -1 "$work/clipboard")
[[ $first == *Enochian* && $first == *QUORVALIS* ]] || fail "the first line copied is \"$first\""

# Screenshot: no Pictures folder in the home folder, so it goes to the home folder itself.
xdotool key --window "$window" F12
title_holds "saved as $home/veldran-"
shots=("$home"/veldran-*.png)
[ ${#shots[@]} -eq 1 ] && [ -f "${shots[0]}" ] || fail "not one screenshot in the home folder: ${shots[*]}"
[[ $(basename "${shots[0]}") =~ ^veldran-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "named ${shots[0]}"
# It is the frame in the window's 4:3 shape, stretched as the guide's pictures are.
[ "$(/usr/bin/identify -format '%wx%h' "${shots[0]}")" = 640x480 ] || fail "the screenshot is not 640x480"
/usr/bin/convert "$work/main.png" -filter point -resize '640x480!' "$work/main-4x3.png"
differing=$(/usr/bin/compare -metric AE "${shots[0]}" "$work/main-4x3.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the screenshot differs from the headless frame stretched in $differing pixels"
[[ $title == *"${shots[0]}"* ]] || fail "the title \"$title\" does not say where the screenshot went"
compare_window main

# Paste: the word analysed is typed from the clipboard.
clipboard_holds bitom
xdotool key --window "$window" alt+e a
sleep 0.3
xdotool key --window "$window" ctrl+shift+v
sleep 0.3
xdotool key --window "$window" Return
headless_frame 'key Enter' 'key alt+e' 'key a' 'type bitom' 'key Enter' 'shot bitom'
compare_window bitom
xdotool key --window "$window" x
sleep 0.3

# A paste longer than the keyboard buffer and than the dictionary's field (29 characters) fills
# the field as typing it does.
long='Zacar od Zamran, 1659: ol sonf vorsg! ab'
[ ${#long} -eq 40 ]
clipboard_holds "$long"
xdotool key --window "$window" alt+e d
sleep 0.3
xdotool key --window "$window" w
sleep 0.3
xdotool key --window "$window" shift+Insert
headless_frame 'key Enter' 'key alt+e' 'key a' 'type bitom' 'key Enter' 'key x' \
  'key alt+e' 'key d' 'key w' "type $long" 'shot long'
compare_window long
[ "$(ls "$home")" = "$(basename "${shots[0]}")" ] || fail "the home folder holds more: $(ls "$home")"

# A screenshot folder that cannot be written: the title says so and nothing else changes.
kill -TERM "$app"
wait "$app" || true
start_window HOME="$home" XDG_PICTURES_DIR="$work/missing"
xdotool key --window "$window" Return
park_pointer
xdotool key --window "$window" F12
title_holds "cannot save a screenshot in $work/missing"
compare_window main
[ ! -e "$work/missing" ] || fail "the missing folder was made"

# The tablets: the copy holds what the program wrote (the menu bar, the panel from column 39, the
# message lines) and nothing of the picture, though pieces of the headings look like glyphs.
headless_frame 'key Enter' 'key alt+e' 'key s' 'key Enter' 'screen air' \
  'key alt+e' 'key s' 'key Right' 'key Enter' 'screen water' \
  'key alt+e' 'key s' 'key Right' 'key Right' 'key Enter' 'screen fire' \
  'key alt+e' 'key s' 'key Right' 'key Right' 'key Right' 'key Enter' 'screen earth'
for name in air fire; do
  sed -n 3p "$work/$name.txt" | grep -q '▌' || fail "$name: row 3 no longer holds a piece like a glyph"
done
rights=0
for name in air water fire earth; do
  xdotool key --window "$window" alt+e s
  sleep 0.3
  for _ in $(seq $rights); do xdotool key --window "$window" Right; done
  xdotool key --window "$window" Return
  sleep 0.5
  sed -n '1,25p' "$work/$name.txt" |
    LC_ALL=C.UTF-8 sed -E 's/╳/ /g; 2,23s/^.{38}/                                      /; s/ *$//' \
    >"$work/$name-text"
  copy_gives "$name" "$work/$name-text"
  rights=$((rights + 1))
done
echo "window keys check passed"
