#!/usr/bin/env bash
# Makes every sound of the game with sox: short effects in assets/audio/sfx and the two
# music loops in assets/audio/bgm (OGG Vorbis, mono, 22050 Hz). Soft, warm and never clipping:
# every clip is levelled to a common loudness with its peak kept well under full scale, and
# the loops are cut to an exact number of samples with every note ending inside the loop, so
# they join without a click.
#
# usage: scripts/sound/make_sounds.sh          (needs sox and libsox-fmt-all:
#                                               PIZZA_ASSET_TOOLS=1 scripts/setup.sh)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
SFX="$ROOT/assets/audio/sfx"
BGM="$ROOT/assets/audio/bgm"
RATE=44100      # made at this rate (sox's pluck needs it) ...
OUT_RATE=22050  # ... and stored at this one
command -v sox >/dev/null || { echo "make_sounds: sox is missing (PIZZA_ASSET_TOOLS=1 scripts/setup.sh)" >&2; exit 1; }

# repeatable: noise and dither are seeded the same way on every run
sox() { command sox -R "$@"; }

W="$(mktemp -d)"
trap 'rm -rf "$W"' EXIT
mkdir -p "$SFX" "$BGM"

# ------------------------------------------------------------------ helpers

# nothing at our rate, so that lengths in samples ("NNNs") count output samples
NUL=(-r "$RATE" -c 1 -n -r "$RATE" -c 1 -b 16)

# gen OUT synth LEN TYPE [FREQ] EFFECTS...   one mono clip made from nothing; the synthesised wave is
# turned down first so that filters and fades never clip
gen() {
    local out="$1"; shift
    local head=("$1" "$2" "$3"); shift 3
    case "${head[2]}" in
        whitenoise|pinknoise|brownnoise) ;;
        *) head+=("$1"); shift ;;
    esac
    sox -q "${NUL[@]}" "$W/$out.wav" "${head[@]}" gain -8 "$@"
}

# later OUT IN SECONDS   the clip IN, starting SECONDS later
later() { sox -q "$W/$2.wav" "$W/$1.wav" pad "$3"; }

# mixdown OUT IN...      sums clips (each IN may be "name" or "name:volume")
mixdown() {
    local out="$1"; shift
    local args=() count=$#
    for a in "$@"; do
        local n="${a%%:*}" v="1"
        [[ "$a" == *:* ]] && v="${a#*:}"
        # each input scaled by 1/count: a sum never clips; the level is set at the end anyway
        args+=(-v "$(awk -v v="$v" -v c="$count" 'BEGIN{printf "%.4f", v/c}')" "$W/$n.wav")
    done
    if [ $# -eq 1 ]; then sox -q "${args[@]}" "$W/$out.wav"; else sox -q -m "${args[@]}" "$W/$out.wav"; fi
}

# semis NOTE   semitones from A4 (sox's %n pitch), e.g. C5 -> 3, F#4 -> -3
semis() {
    local n="$1" name oct
    name="${n%[0-9]}"; oct="${n: -1}"
    local idx
    case "$name" in
        C) idx=0 ;; C#) idx=1 ;; D) idx=2 ;; D#) idx=3 ;; E) idx=4 ;; F) idx=5 ;;
        F#) idx=6 ;; G) idx=7 ;; G#) idx=8 ;; A) idx=9 ;; A#) idx=10 ;; B) idx=11 ;;
        *) echo "make_sounds: bad note $n" >&2; exit 1 ;;
    esac
    echo $(( 12 * (oct - 4) + idx - 9 ))
}

# chime OUT NOTE SECONDS [VOICE]   one soft note: a plucked tone over a quiet sine
chime() {
    local out="$1" p; p="%$(semis "$2")"
    gen "${out}_a" synth "$3" pluck "$p" fade q 0.003 "$3" "$(awk "BEGIN{print $3*0.8}")"
    gen "${out}_b" synth "$3" sine "$p" fade l 0.005 "$3" "$(awk "BEGIN{print $3*0.9}")" gain -9
    mixdown "$out" "${out}_a" "${out}_b"
}

# finish ID DIR TARGET_RMS_DB   levels a clip and writes DIR/ID.ogg
finish() {
    local id="$1" dir="$2" target="$3" src="$W/$1.wav"
    local rms pk g
    rms=$(sox "$src" -n stats 2>&1 | awk '/RMS lev dB/{print $4}')
    pk=$(sox "$src" -n stats 2>&1 | awk '/Pk lev dB/{print $4}')
    # as loud as the others, but the peak stays at -3 dBFS at most (the encoder may add a little)
    g=$(awk -v t="$target" -v r="$rms" -v p="$pk" 'BEGIN{g=t-r; if (p+g>-3) g=-3-p; printf "%.2f", g}')
    sox -q "$src" -r "$OUT_RATE" -C 3 "$dir/$id.ogg" gain "$g" rate -v "$OUT_RATE"
}

# ------------------------------------------------------------------ effects (each under 1.5 s)

# tap: a soft wooden "tock"
gen tap_a synth 0.12 pluck %15 fade q 0.001 0.12 0.1
gen tap_b synth 0.06 sine 1500-700 fade q 0.001 0.06 0.055 gain -6
mixdown tap tap_a tap_b
finish tap "$SFX" -20

# pop: a little bubble popping upwards
gen pop_a synth 0.1 sine 350-1150 fade q 0.002 0.1 0.07
gen pop_b synth 0.05 sine 1800-2400 fade q 0.001 0.05 0.045 gain -12
mixdown pop pop_a pop_b
finish pop "$SFX" -17

# land: a soft thump with a bright plink on top
gen land_a synth 0.25 sine 170-70 fade q 0.002 0.25 0.22
chime land_b G6 0.35
mixdown land land_a land_b:0.5
finish land "$SFX" -18

# whoosh: air moving past
gen whoosh synth 0.55 pinknoise highpass 350 lowpass 2600 fade h 0.25 0.55 0.28 tremolo 1.8 30
finish whoosh "$SFX" -22

# stir: a swishing loop (exactly two swishes; starts and ends silent, so it repeats cleanly)
gen stir_a synth 1.2 brownnoise lowpass 1100 highpass 120 tremolo 1.666667 85
gen stir_b synth 1.2 pinknoise bandpass 1800 1.2q tremolo 1.666667 90 gain -8
mixdown stir stir_a stir_b
sox -q "$W/stir.wav" "$W/stir_f.wav" fade q 0.04 1.2 0.04
mv "$W/stir_f.wav" "$W/stir.wav"
finish stir "$SFX" -24

# splash: water and a few bubbles
gen splash_a synth 0.6 pinknoise lowpass 2800 highpass 200 fade q 0.004 0.6 0.52
gen splash_b0 synth 0.09 sine 500-1400 fade q 0.002 0.09 0.06
later splash_b splash_b0 0.12
gen splash_c0 synth 0.08 sine 700-1700 fade q 0.002 0.08 0.05
later splash_c splash_c0 0.26
mixdown splash splash_a splash_b:0.5 splash_c:0.4
finish splash "$SFX" -21

# sizzle: a gentle frying crackle
gen sizzle_a synth 1.4 whitenoise highpass 3000 lowpass 9000 tremolo 29 70 fade h 0.15 1.4 0.35
gen sizzle_b synth 1.4 pinknoise highpass 1500 tremolo 7.3 95 fade h 0.15 1.4 0.35 gain -6
mixdown sizzle sizzle_a sizzle_b
finish sizzle "$SFX" -26

# grate: cheese rubbing on the grater, a few strokes
gen grate synth 0.9 whitenoise bandpass 2800 1.4q tremolo 8.9 95 fade q 0.02 0.9 0.2
finish grate "$SFX" -24

# brush: a soft painting swish
gen brush synth 0.8 pinknoise lowpass 1900 highpass 280 tremolo 2.5 45 fade h 0.3 0.8 0.35
finish brush "$SFX" -24

# done: a happy rising arpeggio
chime done_1 C6 0.7
chime done_2 E6 0.7
chime done_3 G6 0.7
chime done_4 C7 0.8
later done_2l done_2 0.09
later done_3l done_3 0.18
later done_4l done_4 0.27
mixdown done done_1 done_2l done_3l done_4l
finish done "$SFX" -19

# ovenstart: a warm "whoomp" of the fire catching
gen ovenstart_a synth 1.3 brownnoise lowpass 380 fade h 0.35 1.3 0.7
gen ovenstart_b synth 1.3 sine 55-105 fade h 0.3 1.3 0.8 gain -4
gen ovenstart_c synth 1.3 pinknoise highpass 2500 tremolo 17 80 fade h 0.5 1.3 0.6 gain -16
mixdown ovenstart ovenstart_a ovenstart_b ovenstart_c
finish ovenstart "$SFX" -20

# ovending: the oven's bell
gen ding_a synth 1.45 sine 1568 fade l 0.002 1.45 1.43
gen ding_b synth 1.45 sine 3920 fade l 0.002 1.45 1.3 gain -12
gen ding_c synth 1.45 sine 2350 fade l 0.002 1.45 1.0 gain -16
mixdown ovending ding_a ding_b ding_c
finish ovending "$SFX" -20

# crunch: crisp crust between little teeth
gen crunch_a0 synth 0.06 whitenoise bandpass 1900 0.8q fade q 0.002 0.06 0.05
gen crunch_b0 synth 0.05 whitenoise bandpass 2600 0.9q fade q 0.002 0.05 0.04
gen crunch_c0 synth 0.07 whitenoise bandpass 1500 0.7q fade q 0.002 0.07 0.06
gen crunch_d synth 0.09 brownnoise lowpass 500 fade q 0.002 0.09 0.08
later crunch_b crunch_b0 0.06
later crunch_c crunch_c0 0.14
mixdown crunch crunch_a0 crunch_b:0.8 crunch_c:0.7 crunch_d:0.6
finish crunch "$SFX" -19

# cheer: a "ta-da!" with sparkles for the finished pizza
chime cheer_1 G5 0.25
chime cheer_2 C6 0.25
chime cheer_3 E6 1.1
chime cheer_4 G6 1.1
chime cheer_5 C7 1.1
later cheer_2l cheer_2 0.12
later cheer_3l cheer_3 0.24
later cheer_4l cheer_4 0.26
later cheer_5l cheer_5 0.28
gen cheer_t1 synth 0.9 triangle %3 lowpass 1800 tremolo 6 20 fade h 0.05 0.9 0.6 gain -10
gen cheer_t2 synth 0.9 triangle %7 lowpass 1800 tremolo 6 20 fade h 0.05 0.9 0.6 gain -10
mixdown cheer_t cheer_t1 cheer_t2
later cheer_tl cheer_t 0.26
gen cheer_s0 synth 0.5 pinknoise highpass 5000 tremolo 23 90 fade h 0.02 0.5 0.4 gain -10
later cheer_s cheer_s0 0.3
mixdown cheer cheer_1 cheer_2l cheer_3l cheer_4l cheer_5l cheer_tl cheer_s
finish cheer "$SFX" -19

# page1..3: a soft swoosh and two bright notes, a different pair each
page() {
    local id="$1"
    gen "${id}_w" synth 0.4 pinknoise highpass 600 lowpass 3000 fade h 0.15 0.4 0.22 gain -6
    chime "${id}_1" "$2" 0.35
    chime "${id}_2" "$3" 0.45
    later "${id}_2l" "${id}_2" 0.1
    mixdown "$id" "${id}_w" "${id}_1" "${id}_2l"
    finish "$id" "$SFX" -21
}
page page1 C6 G6
page page2 E6 A6
page page3 G6 C7

# jingle: the studio's little tune for the intro
jn=(C5:0 E5:0.11 G5:0.22 A5:0.33 G5:0.5 C6:0.66)
parts=()
for i in "${!jn[@]}"; do
    n="${jn[$i]%%:*}"; t="${jn[$i]#*:}"
    len=0.4; [ "$i" -eq $(( ${#jn[@]} - 1 )) ] && len=0.78
    chime "jingle_$i" "$n" "$len"
    later "jingle_${i}l" "jingle_$i" "$t"
    parts+=("jingle_${i}l")
done
gen jingle_b0 synth 0.78 sine %-21 fade q 0.01 0.78 0.6 gain -6
later jingle_b jingle_b0 0.66
mixdown jingle "${parts[@]}" jingle_b
finish jingle "$SFX" -19

# extra ids the pages may use: the stove knob, a dough press and a plop into the pan
gen switch_a synth 0.035 square 1700 lowpass 2800 fade q 0.001 0.035 0.03
gen switch_b synth 0.07 sine 650-380 fade q 0.001 0.07 0.06 gain -4
mixdown switch switch_a:0.6 switch_b
finish switch "$SFX" -19
gen squish_a synth 0.28 brownnoise lowpass 650 fade h 0.05 0.28 0.2
gen squish_b synth 0.28 sine 230-120 fade h 0.03 0.28 0.22 gain -3
mixdown squish squish_a squish_b
finish squish "$SFX" -21
gen plop synth 0.16 sine 260-900 fade q 0.002 0.16 0.12
finish plop "$SFX" -17

# pour: milk glugging out of a jug, a soft rushing stream with three glugs
gen pour_a synth 1.2 pinknoise lowpass 1600 highpass 250 fade q 0.08 1.2 0.4
gen pour_g0 synth 0.09 sine 320-620 fade q 0.004 0.09 0.06
later pour_g1 pour_g0 0.18
later pour_g2 pour_g0 0.48
later pour_g3 pour_g0 0.8
mixdown pour pour_a pour_g1:0.6 pour_g2:0.5 pour_g3:0.4
finish pour "$SFX" -22

# crack: an egg's shell giving way, a sharp click and a short crunchy rattle
gen crack_a synth 0.02 square 2400 lowpass 4000 fade q 0.001 0.02 0.015
gen crack_b0 synth 0.16 whitenoise bandpass 2600 1200 fade q 0.002 0.16 0.12
later crack_b crack_b0 0.015
gen crack_c0 synth 0.05 sine 900-300 fade q 0.001 0.05 0.04
later crack_c crack_c0 0.02
mixdown crack crack_a:0.8 crack_b crack_c:0.5
finish crack "$SFX" -19

# rolling and chopping: a soft wooden rumble of the pin and the knife's thud on the board
gen roll_a synth 0.7 brownnoise lowpass 420 tremolo 6 60 fade h 0.08 0.7 0.2
gen roll_b synth 0.7 sine 95 tremolo 6 80 fade h 0.08 0.7 0.2 gain -6
mixdown roll roll_a roll_b:0.7
finish roll "$SFX" -23
gen chop_a synth 0.09 sine 210-90 fade q 0.001 0.09 0.07
gen chop_b synth 0.05 whitenoise bandpass 3200 2q fade q 0.001 0.05 0.04 gain -6
mixdown chop chop_a chop_b:0.5
finish chop "$SFX" -18

# ladling and freezing: soup's soft gloop into the ladle, the ice machine's whirring hum (one second,
# replayed while it freezes) and an icy three-note sparkle when the cream is frozen
gen scoop_a synth 0.3 sine 170-420 fade q 0.005 0.3 0.22
gen scoop_b synth 0.3 brownnoise lowpass 900 fade q 0.01 0.3 0.25 gain -6
mixdown scoop scoop_a scoop_b:0.6
finish scoop "$SFX" -21
gen freeze_a synth 1.0 sawtooth 110 lowpass 600 tremolo 12 30 fade h 0.08 1.0 0.15 gain -6
gen freeze_b synth 1.0 pinknoise highpass 3000 lowpass 8000 tremolo 5 60 fade h 0.08 1.0 0.15 gain -10
mixdown freeze freeze_a freeze_b:0.6
finish freeze "$SFX" -27
chime chill_a B5 0.6
chime chill_b0 E6 0.6
later chill_b chill_b0 0.09
chime chill_c0 G#6 0.7
later chill_c chill_c0 0.18
mixdown chill chill_a chill_b chill_c
finish chill "$SFX" -22

# ------------------------------------------------------------------ music loops

# voice OUT EIGHTH_SAMPLES KIND TOKENS...   a line of notes "NOTE:eighths" ("-" rests); every note
# fades out inside its own slot, so nothing rings past the loop's end
voice() {
    local out="$1" e="$2" kind="$3"; shift 3
    local files=() k=0
    for tok in "$@"; do
        local n="${tok%%:*}" len="${tok#*:}"
        local samples=$(( len * e ))
        local secs; secs=$(awk -v s="$samples" -v r="$RATE" 'BEGIN{printf "%.6f", s/r}')
        local rel; rel=$(awk -v s="$secs" 'BEGIN{printf "%.6f", s*0.35}')
        local f="$W/${out}_$k.wav"
        if [ "$n" = "-" ]; then
            sox -q "${NUL[@]}" "$f" trim 0 "${samples}s"
        else
            case "$kind" in
                lead)  sox -q "${NUL[@]}" "$f" synth "${samples}s" pluck "%$(semis "$n")" gain -8 \
                           fade q 0.004 "${samples}s" "$(awk -v s="$secs" 'BEGIN{printf "%.6f", s*0.6}')" ;;
                bell)  sox -q "${NUL[@]}" "$f" synth "${samples}s" sine "%$(semis "$n")" gain -8 \
                           fade l 0.004 "${samples}s" "$(awk -v s="$secs" 'BEGIN{printf "%.6f", s*0.9}')" ;;
                bass)  sox -q "${NUL[@]}" "$f" synth "${samples}s" triangle "%$(semis "$n")" gain -8 \
                           lowpass 700 fade q 0.01 "${samples}s" "$rel" ;;
                kick)  sox -q "${NUL[@]}" "$f" synth "${samples}s" sine 130-55 gain -8 \
                           fade q 0.002 "${samples}s" "$(awk -v s="$secs" 'BEGIN{printf "%.6f", s*0.8}')" ;;
                hat)   sox -q "${NUL[@]}" "$f" synth "${samples}s" whitenoise gain -8 highpass 6500 \
                           fade q 0.001 "${samples}s" "$(awk -v s="$secs" 'BEGIN{printf "%.6f", s*0.85}')" gain -6 ;;
            esac
        fi
        files+=("$f"); k=$((k + 1))
    done
    sox -q "${files[@]}" "$W/$out.wav"
}

# loop ID EIGHTH_SAMPLES TOTAL_EIGHTHS VOICE:VOLUME...   mixes the voices, cut to the exact length
loop() {
    local id="$1" e="$2" total="$3"; shift 3
    local n=$(( e * total ))
    mixdown "${id}_mix" "$@"
    sox -q "$W/${id}_mix.wav" "$W/$id.wav" trim 0 "${n}s"
    local got; got=$(soxi -s "$W/$id.wav")
    [ "$got" -eq "$n" ] || { echo "make_sounds: $id is $got samples, not $n: a voice is too short" >&2; exit 1; }
    finish "$id" "$BGM" -24
}

# eighths are whole numbers of samples at both rates, so each loop is sample-exact
# menu: a bouncy tune in C, 6 bars of 8 eighths at 0.28 s (107 bpm), 13.44 s
E=12348
voice menu_lead $E lead C5:2 E5:2 G5:2 E5:2  F5:2 A5:2 G5:4  E5:2 G5:2 C6:2 G5:2  A5:2 G5:2 E5:4 \
                        F5:2 E5:2 D5:2 G5:2  E5:2 D5:2 C5:4
voice menu_bell $E bell -:4 G6:2 -:2  -:4 C7:2 -:2  -:4 E6:2 -:2  -:4 C7:2 -:2  -:4 B6:2 -:2  -:4 G6:4
voice menu_bass $E bass C3:4 G3:4  F3:4 C3:4  C3:4 E3:4  F3:4 C3:4  D3:4 G3:4  C3:4 G2:4
loop menu $E 48 menu_lead menu_bell:0.25 menu_bass:0.8

# game: a lively tune in G, 8 bars of 8 eighths at 0.22 s (136 bpm), 14.08 s
E=9702
voice game_lead $E lead G4:1 B4:1 D5:2 B4:1 D5:1 G5:2  E5:2 D5:2 B4:2 D5:2  C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 \
                        B5:2 A5:2 G5:4  A5:1 G5:1 F#5:2 E5:2 D5:2  G5:2 F#5:1 E5:1 D5:4 \
                        E5:1 F#5:1 G5:2 A5:2 B5:2  A5:2 F#5:2 G5:4
voice game_bass $E bass G2:2 D3:2 G2:2 D3:2  C3:2 G3:2 G2:2 D3:2  C3:2 G3:2 C3:2 G3:2  G2:2 D3:2 G2:4 \
                        D3:2 A3:2 D3:2 A3:2  G2:2 D3:2 B2:2 D3:2  C3:2 G3:2 D3:2 A3:2  D3:4 G2:4
kicks=(); hats=()
for _ in 1 2 3 4 5 6 7 8; do
    kicks+=(C2:1 -:3 C2:1 -:3)
    hats+=(-:1 C8:1 -:1 C8:1 -:1 C8:1 -:1 C8:1)
done
voice game_kick $E kick "${kicks[@]}"
voice game_hat $E hat "${hats[@]}"
loop game $E 64 game_lead game_bass:0.8 game_kick:0.35 game_hat:0.12

# ------------------------------------------------------------------ report
printf "%-12s %8s %9s\n" clip seconds "peak dB"
for f in "$SFX"/*.ogg "$BGM"/*.ogg; do
    len=$(sox "$f" -n stat 2>&1 | awk '/Length \(seconds\)/{print $3}')
    pk=$(sox "$f" -n stats 2>&1 | awk '/Pk lev dB/{print $4}')
    printf "%-12s %8.3f %9s\n" "$(basename "$(dirname "$f")")/$(basename "$f" .ogg)" "$len" "$pk"
done
du -ch "$SFX"/*.ogg "$BGM"/*.ogg | tail -1
