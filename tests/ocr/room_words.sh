#!/usr/bin/env bash
# Reads the writing on rooms' pictures (views, close-ups, items) at @2x with OCR and fails on
# any word a player must never read there: an action word, an item's identifier, a picture's
# file name, unless the room declares it as writing of its world (a note, a sign, a ticket).
#
#   room_words.sh ASSETGEN BUILD_DIR FIRST_ROOM LAST_ROOM
set -euo pipefail
assetgen=$1 build=$2 first=$3 last=$4
actions="take use drop left right door panel code look"
status=0
lower() { tr '[:upper:]' '[:lower:]'; }
for ((room = first; room <= last; room++)); do
  described=$("$assetgen" --describe --only "rooms/room$room/")
  # Identifiers of the room's items and the stems of its picture files.
  ids=$(grep -o 'label=[^ ]*' <<<"$described" | grep -v '^label=[a-z][0-9]*$' | cut -d= -f2 | lower || true)
  # Every picture: "W H path" (paths may hold blanks).
  pictures=$(sed -n 's#^\(assets/rooms/.*\.\(jpg\|png\)\)  \([0-9.]*\)x\([0-9.]*\).*#\3 \4 \1#p' <<<"$described")
  stems=$(cut -d' ' -f3- <<<"$pictures" |
    sed 's|.*/||; s|\.[a-z]*$||' | lower | sed 's/_\?[0-9]*$//' | grep -E '.{4,}' || true)
  # The world's writing, as the clue lines quote it.
  declared=" $({ grep '^    clue' <<<"$described" || true; } | { grep -o '"[^"]*"' || true; } | tr -d '"' | lower |
    tr -c 'a-z0-9\n' ' ' | tr '\n' ' ') "
  declaredFlat=$(tr -d ' ' <<<"$declared")
  words=$(printf '%s\n' $actions $ids | sort -u)
  # File names and long identifiers may be read with or without their separators.
  names=$(printf '%s\n' $ids $stems | tr -d '_+ -' | grep -E '.{5,}' | sort -u || true)
  read=0
  while read -r w h path; do
    # Views and close-ups: what is large enough to carry writing.
    if (($(printf '%.0f' "$w") < 100 && $(printf '%.0f' "$h") < 100)) || [[ $path == */backdrop.* ]]; then
      continue
    fi
    file="$build/${path%.*}@2x.${path##*.}"
    [[ -f $file ]] || { echo "missing $file"; status=1; continue; }
    read=$((read + 1))
    text=" $(tesseract "$file" - 2>/dev/null | lower | tr -c 'a-z0-9' ' ') "
    flat=$(tr -d ' ' <<<"$text")
    # The world's own writing may hold such a word or name.
    for word in $words; do
      if [[ $text == *" $word "* && $declared != *" $word "* ]]; then
        echo "room $room: ${path##*/} shows \"$word\""
        status=1
      fi
    done
    for name in $names; do
      if [[ $flat == *"$name"* && $declaredFlat != *"$name"* ]]; then
        echo "room $room: ${path##*/} shows \"$name\""
        status=1
      fi
    done
  done <<<"$(sort -u -k3 <<<"$pictures")"
  if ((read == 0)); then
    echo "room $room: no pictures to read"
    status=1
  fi
done
exit $status
