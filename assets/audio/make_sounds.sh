#!/bin/sh
# Regenerates the game's sounds from nothing but Debian's sox and ffmpeg, identically on every
# run (sox seeded and undithered, float intermediates, bit-exact encoders without metadata):
#   music.ogg / music.aac  a calm piece in F major, 32 bars at about 72 beats a minute (107 s):
#                          a theme, its variation, a bridge in D minor and the theme's return,
#                          on electric-piano bells, a soft pad, bass and a quiet arpeggio. It
#                          loops seamlessly: whatever rings past the last bar is folded back
#                          onto the first.
#   touch.ogg / touch.aac  a short, soft mallet note.
# Ogg Vorbis (libvorbis) and AAC-LC in raw ADTS (ffmpeg's own encoder), 44.1 kHz mono. Both
# sounds last a whole number of AAC frames (1024 samples), so the AAC files decode to exactly
# their length and the music's loop point stays seamless there too.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=44100
beat=36864 # samples: 71.8 beats a minute; 36 AAC frames
eighth=$((beat / 2))
bar=$((4 * beat))
bars=32
length=$((bars * bar))
segment=$((3 * bar)) # a bar's notes and what rings on after them
music_lufs=-20
vorbis_quality=6

float="-e floating-point -b 32"
# The null input takes the sample rate from the options before it.
synth() { # OUT OFFSET_SAMPLES SYNTH_AND_EFFECTS...
    out=$1 offset=$2
    shift 2
    # shellcheck disable=SC2086
    sox -R -r $rate -n $float -c 1 "$out" synth "$@" pad "${offset}s"
}
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
hz() { # scientific pitch name (C4, F#3, Bb2) -> Hz
    awk -v n="$1" 'BEGIN {
        s = index("C D EF G A B", substr(n, 1, 1)) - 1; i = 2; a = substr(n, 2, 1)
        if (a == "#") { s++; i = 3 } else if (a == "b") { s--; i = 3 }
        printf "%.4f", 440 * 2 ^ ((s + 12 * (substr(n, i) + 1) - 69) / 12) }'
}
# Three linear fades to nothing over the whole note: a (1 - t)^3 decay, as a struck note dies.
decay() { echo "fade t 0 0 $1 fade t 0 0 $1 fade t 0 0 $1"; }

count=0
next_note() { count=$((count + 1)); note_file=$(printf '%s/bar/%04d.wav' "$tmp" $count); }

# Voices: NOTE POSITION_IN_EIGHTHS LENGTH_IN_EIGHTHS. Every partial is a sine, at most the
# third harmonic, with soft attacks: nothing above about 3 kHz, nothing harsh.
bell() { # electric-piano bell, left to ring
    next_note
    f=$(hz "$1")
    # shellcheck disable=SC2086
    synth "$note_file" $(($2 * eighth)) 3.2 sine "$f" sine "$(calc "$f * 2")" \
        sine "$(calc "$f * 3")" remix 1v0.20,2v0.045,3v0.012 fade q 0.02 $(decay 3.2)
}
flute() { # breathy sustained sine with a gentle tremolo, for the bridge
    next_note
    f=$(hz "$1")
    held=$(calc "$3 * $eighth / $rate + 0.5")
    synth "$note_file" $(($2 * eighth)) "$held" sine "$f" sine "$(calc "$f * 2")" \
        remix 1v0.16,2v0.018 tremolo 4.5 10 fade h 0.18 "$held" 0.6
}
arp() { # soft, short plucked tone under the melody
    next_note
    f=$(hz "$1")
    # shellcheck disable=SC2086
    synth "$note_file" $(($2 * eighth)) 1.3 sine "$f" sine "$(calc "$f * 2")" \
        remix 1v0.05,2v0.01 fade q 0.012 $(decay 1.3)
}
bass() {
    next_note
    f=$(hz "$1")
    held=$(calc "$3 * $eighth / $rate + 0.6")
    synth "$note_file" $(($2 * eighth)) "$held" sine "$f" sine "$(calc "$f * 2")" \
        sine "$(calc "$f * 3")" remix 1v0.12,2v0.035,3v0.01 fade h 0.06 "$held" 0.8
}
pad() { # three notes, each a pair of sines a few cents apart that beat slowly; the bar long
    next_note
    held=$(calc "$bar / $rate + 1.2")
    set -- "$(hz "$1")" "$(hz "$2")" "$(hz "$3")"
    synth "$note_file" 0 "$held" sine "$1" sine "$(calc "$1 * 1.0025")" sine "$2" \
        sine "$(calc "$2 * 0.9975")" sine "$3" sine "$(calc "$3 * 1.0025")" \
        remix 1v0.03,2v0.03,3v0.03,4v0.03,5v0.03,6v0.03 fade h 0.9 "$held" 1.6
}

# Each chord: bass root and fifth, the pad's three notes, the arpeggio's eight eighths.
chord() {
    case $1 in
    F) echo "F2 C3 | A3 C4 F4 | F3 C4 F4 A4 C5 A4 F4 C4" ;;
    Dm) echo "D2 A2 | A3 D4 F4 | D3 A3 D4 F4 A4 F4 D4 A3" ;;
    Bb) echo "Bb2 F2 | Bb3 D4 F4 | Bb2 F3 Bb3 D4 F4 D4 Bb3 F3" ;;
    C) echo "C3 G2 | G3 C4 E4 | C3 G3 C4 E4 G4 E4 C4 G3" ;;
    Am) echo "A2 E2 | A3 C4 E4 | A2 E3 A3 C4 E4 C4 A3 E3" ;;
    Gm) echo "G2 D3 | G3 Bb3 D4 | G2 D3 G3 Bb3 D4 Bb3 G3 D3" ;;
    A) echo "A2 E2 | A3 C#4 E4 | A2 E3 A3 C#4 E4 C#4 A3 E3" ;;
    *) echo "make_sounds.sh: unknown chord $1" >&2 && exit 1 ;;
    esac
}

# The accompaniment: plain (pad, bass on beats 1 and 3), arp (and the arpeggio in eighths),
# slow (pad, one long bass note, the arpeggio in quarters).
accompany() { # CHORD STYLE
    # shellcheck disable=SC2046
    set -- $(chord "$1") "$2"
    root=$1 fifth=$2
    pad "$4" "$5" "$6"
    style=${16}
    shift 7
    case $style in
    slow)
        bass "$root" 0 8
        arp "$1" 0 2 && arp "$3" 2 2 && arp "$5" 4 2 && arp "$3" 6 2
        ;;
    *)
        bass "$root" 0 4 && bass "$fifth" 4 4
        if [ "$style" = arp ]; then
            pos=0
            for n in "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8"; do
                arp "$n" $pos 1
                pos=$((pos + 1))
            done
        fi
        ;;
    esac
}

# The score, one bar a line: bar, chord, accompaniment, melody voice, then the melody's notes
# as position:note:length in eighths of the bar, or =N for the notes of bar N.
mkdir "$tmp/segments"
# shellcheck disable=SC2086
sox -R -r $rate -n $float -c 1 "$tmp/silence.wav" trim 0 ${segment}s
while read -r number name style voice notes; do
    case $number in "#"* | "") continue ;; esac
    rm -rf "$tmp/bar" && mkdir "$tmp/bar"
    accompany "$name" "$style"
    case $notes in "="*) eval "notes=\$melody_${notes#=}" ;; esac
    eval "melody_$number=\$notes"
    for n in $notes; do
        pos=${n%%:*} rest=${n#*:}
        "$voice" "${rest%%:*}" "$pos" "${rest#*:}"
    done
    set -- -v 1 "$tmp/silence.wav" # sets the segment's length
    for f in "$tmp"/bar/*.wav; do set -- "$@" -v 1 "$f"; done
    # shellcheck disable=SC2086
    sox -R -m "$@" $float "$(printf '%s/segments/%02d.wav' "$tmp" "$number")" trim 0 ${segment}s
done <<'SCORE'
# A: the theme
1  F  plain bell 0:A4:2 2:C5:2 4:F5:4
2  Dm plain bell 0:E5:3 3:D5:1 4:A4:4
3  Bb plain bell 0:D5:2 2:C5:2 4:Bb4:2 6:D5:2
4  C  plain bell 0:C5:6 6:G4:2
5  F  plain bell 0:A4:2 2:C5:2 4:F5:2 6:G5:2
6  Am plain bell 0:A5:4 4:G5:2 6:E5:2
7  Bb plain bell 0:F5:3 3:D5:1 4:C5:2 6:Bb4:2
8  C  plain bell 0:C5:2 2:D5:2 4:E5:4
# A': the theme varied, over the arpeggio
9  F  arp bell 0:F5:3 3:E5:1 4:F5:1 5:A5:1 6:C6:2
10 Dm arp bell 0:A5:3 3:G5:1 4:F5:2 6:E5:1 7:D5:1
11 Bb arp bell 0:D5:2 2:F5:2 4:Bb5:3 7:A5:1
12 C  arp bell 0:G5:4 4:E5:2 6:C5:2
13 F  arp bell 0:A4:1 1:C5:1 2:F5:2 4:A5:2 6:G5:1 7:F5:1
14 Am arp bell 0:E5:4 4:C5:2 6:E5:2
15 Bb arp bell 0:D5:2 2:F5:2 4:A5:2 6:G5:2
16 C  arp bell 0:G5:2 2:F5:2 4:E5:4
# B: the bridge, in D minor, slower and sustained
17 Dm slow flute 0:D5:4 4:F5:2 6:E5:2
18 Bb slow flute 0:D5:6 6:C5:2
19 Gm slow flute 0:Bb4:4 4:D5:4
20 A  slow flute 0:C#5:6 6:E5:2
21 Dm slow flute 0:F5:4 4:E5:2 6:D5:2
22 Bb slow flute 0:F5:4 4:G5:2 6:F5:2
23 Gm slow flute 0:D5:4 4:Bb4:4
24 C  slow flute 0:C5:4 4:Bb4:2 6:G4:2
# A: the return, ending on the dominant that leads back to the start
25 F  arp bell =1
26 Dm arp bell =2
27 Bb arp bell =3
28 C  arp bell =4
29 F  arp bell =5
30 Am arp bell =6
31 Bb arp bell =7
32 C  plain bell 0:E5:2 2:D5:2 4:C5:2 6:G4:2
SCORE

# Overlap-add of the bars: three tracks, each every third bar's segment end to end, one bar
# apart; then a small room, and the piece's ringing past its end folded onto its start.
set --
for track in 0 1 2; do
    segments=$(ls "$tmp"/segments/*.wav | awk -v t=$track '(NR - 1) % 3 == t')
    # shellcheck disable=SC2086
    sox $segments $float "$tmp/track$track.wav" pad $((track * bar))s
    set -- "$@" -v 1 "$tmp/track$track.wav"
done
# shellcheck disable=SC2086
sox -R -m "$@" $float "$tmp/dry.wav" pad 0 6 highpass 40 reverb 45 60 70 100 15 lowpass 6000
sox -R "$tmp/dry.wav" $float "$tmp/body.wav" trim 0 ${length}s
sox -R "$tmp/dry.wav" $float "$tmp/tail.wav" trim ${length}s
sox -R -m -v 1 "$tmp/body.wav" -v 1 "$tmp/tail.wav" $float "$tmp/loop.wav"

ebur128() { # FILE -> "integrated-LUFS true-peak-dBFS"
    ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=peak=true -f null - 2>&1 |
        awk '$1 == "I:" { i = $2 } $1 == "Peak:" { p = $2 } END { print i, p }'
}
set -- $(ebur128 "$tmp/loop.wav")
sox -R "$tmp/loop.wav" $float "$tmp/music.wav" vol "$(calc "$music_lufs - ($1)")dB"

# Touch: a mallet on a soft bar, C6 with its octave and a shorter body a fifth below, 0.22 s
# of sound in 10240 samples.
touch=10240
f=$(hz C6)
synth "$tmp/touch_tone.wav" 0 0.22 sine "$f" sine "$(calc "$f * 2")" remix 1v0.5,2v0.08 \
    fade q 0.004 fade t 0 0 0.22 fade t 0 0 0.22
synth "$tmp/touch_body.wav" 0 0.09 sine "$(hz F5)" fade q 0.004 $(decay 0.09)
sox -R -r $rate -n $float -c 1 "$tmp/touch_silence.wav" trim 0 ${touch}s
sox -R -m -v 1 "$tmp/touch_silence.wav" -v 1 "$tmp/touch_tone.wav" -v 0.3 "$tmp/touch_body.wav" \
    $float "$tmp/touch.wav" gain -n -4

encode() { # IN OUT CODEC_OPTIONS...
    in=$1 out=$2
    shift 2
    ffmpeg -nostdin -loglevel error -y -i "$in" -map_metadata -1 -fflags +bitexact \
        -flags:a +bitexact -ac 1 "$@" "$out"
}
vorbis="-c:a libvorbis -q:a $vorbis_quality"
aac="-c:a aac -b:a 64k -f adts"
# shellcheck disable=SC2086
encode "$tmp/music.wav" "$here/music.ogg" $vorbis
# shellcheck disable=SC2086
encode "$tmp/touch.wav" "$here/touch.ogg" $vorbis
# shellcheck disable=SC2086
encode "$tmp/touch.wav" "$here/touch.aac" $aac

# AAC's encoder starts from silence and ends into it, which would leave a burst of codec noise
# at the loop point. So the music is encoded three times over, end to end, and the middle pass
# kept: its ADTS frames from the one before it (which the decoder spends on priming, as it
# does the first frame of any file) to its last, each encoded with the loop's own sound on
# both sides.
sox "$tmp/music.wav" "$tmp/music.wav" "$tmp/music.wav" "$tmp/thrice.wav"
# shellcheck disable=SC2086
encode "$tmp/thrice.wav" "$tmp/thrice.aac" $aac
ffprobe -v error -select_streams a -show_entries packet=pos -of csv=p=0 "$tmp/thrice.aac" \
    >"$tmp/frames.txt"
frames=$((length / 1024))
from=$(sed -n "$((frames + 1))p" "$tmp/frames.txt")
to=$(sed -n "$((2 * frames + 2))p" "$tmp/frames.txt")
tail -c +$((from + 1)) "$tmp/thrice.aac" | head -c $((to - from)) >"$here/music.aac"

for f in "$here"/*.ogg "$here"/*.aac; do
    echo "$(basename "$f"): $(wc -c <"$f") bytes, $(ebur128 "$f" | awk '{ print $1 " LUFS, true peak " $2 " dBFS" }')"
done
