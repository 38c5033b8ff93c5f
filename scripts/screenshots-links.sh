#!/usr/bin/env bash
# Takes the screenshots of the Load from file selection dialog, the link
# information dialog and the import dialog with a pasted chord sheet, by using the
# program under a virtual X display as a person would: load three songs of
# "Worship team.sgb" into "Sunday.sgb" as linked files, save, move the source away,
# open "Sunday.sgb" again and point the first link at the moved file, then import a
# chord sheet. Needs: bash scripts/deps.sh dev (Xvfb, ImageMagick, xdotool).
#   scripts/screenshots-links.sh [OUT_DIR]   (default docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs}"
cmake --build build --target cantorelle cantorelle-cli >/dev/null
source scripts/lib-xvfb.sh
work="$(mktemp -d /tmp/cantorelle-shots.XXXXXX)"
app=""
trap xvfb_cleanup EXIT
mkdir -p "$work/Songbooks" "$work/Moved"
cli=build/bin/cantorelle-cli
lead="$work/Songbooks/Worship team.sgb"
sunday="$work/Songbooks/Sunday.sgb"
printf 'C       G        Am\nAmazing grace how sweet the sound\n' > "$work/a.txt"
printf 'D          A\nBe thou my vision\n' > "$work/b.txt"
printf 'G        C\nHow great thou art\n' > "$work/c.txt"
"$cli" import "$work/a.txt" "$lead" --title "Amazing grace" >/dev/null
"$cli" import "$work/b.txt" "$lead" --title "Be thou my vision" >/dev/null
"$cli" import "$work/c.txt" "$lead" --title "How great thou art" >/dev/null
"$cli" import "$work/c.txt" "$sunday" --title "Opening hymn" >/dev/null

# Only now the display and the settings: under X, Qt would take the batch tool's
# --title for its own window-title option.
xvfb_start 1024x700x24 80
xvfb_private_settings "$work"

build/bin/cantorelle "$sunday" &
app=$!
sleep 3
key() { xdotool key "$@"; sleep 0.8; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.8; }
typeText() { xdotool type --delay 5 "$1"; sleep 0.3; }

key Return                                  # the start-up dialog opens Sunday.sgb
key alt+s; key f                            # Songs > Load from file
typeText "$lead"; key Return
key ctrl+a                                  # every song of the list
click 320 468                               # Load as linked files
xdotool mousemove 900 650
import -window root "$out/screenshot-load-from-file.png"
click 650 171                               # Ok
key ctrl+s                                  # File > Save
mv "$lead" "$work/Moved/"
key ctrl+o                                  # File > Open Sunday.sgb again
typeText "$sunday"; key Return
sleep 1
click 710 186                               # "..." in the link dialog
typeText "$work/Moved/Worship team.sgb"; key Return
xdotool mousemove 900 650
import -window root "$out/screenshot-link.png"
click 710 219                               # Link
click 710 289                               # Cancel for the next song

key alt+t; key i                            # Tools > Import song
click 500 360                               # the source box
while IFS= read -r line; do
    [ -n "$line" ] && typeText "$line"
    key Return
done <<'SHEET'
Verse 1:

G            C        G
Amazing grace how sweet the sound
  G                  D
That saved a wretch like me
   G          G7      C       G
I once was lost but now am found
      Em       D      G
Was blind but now I see
SHEET
key ctrl+a; key ctrl+x                      # onto the clipboard...
click 850 56                                # ...and back with "Paste plain text"
click 795 677                               # Update colors
xdotool mousemove 1000 300
import -window root "$out/screenshot-import.png"
click 175 24                                # the "Converted text" tab
xdotool mousemove 1000 300
import -window root "$out/screenshot-import-converted.png"
echo "Wrote the screenshots of the load, link and import dialogs to $out"
