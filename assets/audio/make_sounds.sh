#!/bin/sh
# Regenerates the game's sounds from nothing but Debian's sox and ffmpeg:
#   music.ogg / music.aac  a four-second loop: plucked arpeggios over a soft chord pad
#   touch.ogg / touch.aac  a short wooden click
# Ogg Vorbis (libvorbis) and AAC-LC in raw ADTS (ffmpeg's own encoder), 44.1 kHz mono.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100

# Melody: sixteen plucked notes of a quarter second, one bar each of C, Am, F and G.
i=10
for note in C5 E5 G5 E5 A4 C5 E5 C5 F4 A4 C5 A4 G4 B4 D5 B4; do
    sox -n -r $rate -c 1 "$tmp/note$i.wav" synth 0.25 pluck $note fade q 0.004 0.25 0.15
    i=$((i + 1))
done
sox "$tmp"/note*.wav "$tmp/melody.wav"

# Pad: the same four chords as quiet sines, one second each, faded in and out so that the
# loop joins without a click.
i=10
for chord in "C3 E3 G3" "A2 C3 E3" "F2 A2 C3" "G2 B2 D3"; do
    set -- $chord
    sox -n -r $rate "$tmp/chord$i.wav" synth 1 sine $1 sine $2 sine $3 remix 1-3 \
        fade h 0.05 1 0.05
    i=$((i + 1))
done
sox "$tmp"/chord*.wav "$tmp/pad.wav"

sox -m -v 0.6 "$tmp/melody.wav" -v 0.25 "$tmp/pad.wav" "$tmp/music.wav" gain -n -3

# Click: a very short burst of filtered noise with a fast decay, over a high blip.
sox -n -r $rate -c 1 "$tmp/noise.wav" synth 0.06 pinknoise band 2500 1500 fade q 0.001 0.06 0.055
sox -n -r $rate -c 1 "$tmp/blip.wav" synth 0.06 sine 1800 fade q 0.001 0.06 0.058
sox -m "$tmp/noise.wav" "$tmp/blip.wav" "$tmp/touch.wav" gain -n -3

for name in music touch; do
    ffmpeg -loglevel error -y -i "$tmp/$name.wav" -c:a libvorbis -q:a 2 "$here/$name.ogg"
    ffmpeg -loglevel error -y -i "$tmp/$name.wav" -c:a aac -b:a 64k -f adts "$here/$name.aac"
done
ls -l "$here"/*.ogg "$here"/*.aac
