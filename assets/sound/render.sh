#!/usr/bin/env bash
# Renders the music (from scores/) and every effect (described below) into Musics/ and Sounds/.
# The results are committed, so this runs only when a sound changes.
# Needs Debian's abcmidi, fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
set -euo pipefail
cd "$(dirname "$0")"

readonly RATE=44100
readonly INSTRUMENTS=/usr/share/sounds/sf2/FluidR3_GM.sf2
readonly MUSIC_LOUDNESS=-23 # Mean level in dB; effects stand above it.
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# perform SCORE WAV
perform() {
    abc2midi "$1" -o "$work/score.mid" -silent
    fluidsynth -q -ni -r $RATE -g 0.4 -O float -C 0 -F "$2" "$INSTRUMENTS" "$work/score.mid"
}

# encode WAV OGG
encode() {
    oggenc -Q -q 3 --serial 1 -o "$2" "$1"
}

# music NAME SECONDS: whatever rings on past the last bar is laid over the first, which makes the loop seamless.
music() {
    local samples level
    samples=$(awk "BEGIN { printf \"%d\", ($2) * $RATE }")
    perform "scores/$1.abc" "$work/whole.wav"
    sox -V1 "$work/whole.wav" "$work/body.wav" trim 0 "${samples}s"
    sox -V1 "$work/whole.wav" "$work/tail.wav" trim "${samples}s"
    sox -m "$work/body.wav" "$work/tail.wav" "$work/loop.wav"
    level=$(sox "$work/loop.wav" -n stats 2>&1 | awk '/^RMS lev/ { print $4 }')
    sox -R "$work/loop.wav" -b 16 "$work/out.wav" gain "$(awk "BEGIN { print $MUSIC_LOUDNESS - ($level) }")"
    encode "$work/out.wav" "Musics/$1.ogg"
}

# The layers of the next effect.
layers=()
new_layer() {
    layers+=("$work/layer${#layers[@]}.wav")
}

# synth SOX_ARGUMENTS...: a layer made by sox.
synth() {
    new_layer
    sox -R -V1 -n -r $RATE -c 1 -e float "${layers[-1]}" synth "$@"
}

# notes PROGRAM TEMPO ABC [VOLUME]: a layer played on a General MIDI instrument; the unit is a sixteenth note.
notes() {
    new_layer
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=%s\nK:C\n%%%%MIDI program %s\n%s z16|\n' "$2" "$1" "$3" >"$work/notes.abc"
    perform "$work/notes.abc" "$work/notes.wav"
    sox -V1 "$work/notes.wav" -c 1 "${layers[-1]}" remix - norm -1 vol "${4:-1}"
}

# effect NAME SECONDS PEAK_DB: mixes the layers, and fades out over the last third.
effect() {
    local mix=()
    ((${#layers[@]} == 1)) || mix=(-m)
    sox -R -V1 "${mix[@]}" "${layers[@]}" -b 16 "$work/out.wav" \
        highpass 40 pad 0 "$2" fade h 0.002 "$2" "$(awk "BEGIN { print $2 / 3 }")" norm "$3"
    encode "$work/out.wav" "Sounds/$1.ogg"
    layers=()
}

# drop SECONDS FROM_HZ TO_HZ [SOX_EFFECTS...]: a sliding tone that dies away, the stuff of every pop and thud.
drop() {
    synth "$1" sine "$2/$3" fade q 0.003 fade t 0 "$1" "$(awk "BEGIN { print $1 * 0.9 }")" "${@:4}"
}

# hiss SECONDS ATTACK CENTRE_HZ [SOX_EFFECTS...]: a breath of noise.
hiss() {
    synth "$1" pinknoise bandpass "$3" 1.5o norm -3 fade q "$2" fade t 0 "$1" "$(awk "BEGIN { print ($1 - $2) * 0.95 }")" "${@:4}"
}

readonly CELESTA=8 GLOCKENSPIEL=9 VIBRAPHONE=11 MARIMBA=12 XYLOPHONE=13 PIZZICATO=45 HARP=46 TIMPANI=47
readonly TRUMPET=56 TUBA=58 MUTED_TRUMPET=59 HORN=60 CLARINET=71 BASSOON=70 PICCOLO=72 OCARINA=79 KALIMBA=108

music bg_maintheme '24 * 4 * 60 / 112'
music bg_beachtheme '24 * 4 * 60 / 105'
music bg_bunnytheme '32 * 2 * 60 / 80'

# The interface
drop 0.07 520 880; notes $MARIMBA 120 "c'" 0.5; effect button_pressed 0.16 -11
hiss 0.3 0.16 1500 vol 0.35; notes $KALIMBA 200 "zGcg"; effect popup_in 0.6 -12
hiss 0.2 0.05 1100 vol 0.35; notes $KALIMBA 240 "eG"; effect popup_out 0.35 -14

# Balls. A big match plays dozens of pops at once, so they are quiet and short.
drop 0.16 240 760; hiss 0.2 0.04 2200 vol 0.4; effect ball_shoot 0.22 -9
drop 0.08 420 640; drop 0.08 640 960 pad 0.08; effect ball_switch 0.18 -12
drop 0.09 380 190; hiss 0.03 0.002 1800 vol 0.3; effect ball_join 0.11 -9
drop 0.12 260 120; notes $MARIMBA 120 "G" 0.4; effect ball_fall 0.18 -15
pitches=(520 620 780)
chimes=("e'" "g'" "c''")
for i in 0 1 2; do
    drop 0.07 "${pitches[i]}" $((pitches[i] * 5 / 2)); hiss 0.02 0.001 3200 vol 0.35; effect "ball_popping_$((i + 1))" 0.09 -13
    drop 0.06 "${pitches[i]}" $((pitches[i] * 3)); notes $GLOCKENSPIEL 120 "${chimes[i]}" 0.6; effect "ball_clear_popping_$((i + 1))" 0.4 -13
done
hiss 0.14 0.002 5200 tremolo 55 80; notes $CELESTA 420 "b'f'a'^d'" 0.7; effect ice_break 0.45 -11

# Boosters and combos
drop 0.5 150 42; hiss 0.8 0.01 420 vol 0.9; hiss 0.6 0.01 2400 tremolo 31 90 vol 0.2; effect booster_fire 0.85 -5
synth 0.5 sawtooth 1400/160 lowpass 3000 tremolo 43 90 fade t 0.005 0.5 0.4 vol 0.5; hiss 0.7 0.005 3400 tremolo 27 90 vol 0.5
effect booster_lighting 0.7 -9
for delay in 0 0.07 0.17 0.22 0.34; do hiss 0.07 0.001 1900 pad $delay; drop 0.06 300 90 pad $delay; done
effect booster_firecracker 0.5 -8
notes $VIBRAPHONE 200 "ceg2"; effect got_combo_up 0.7 -11
notes $HARP 300 "CEGcegc'4"; notes $GLOCKENSPIEL 300 "z6[c'e']4" 0.7; effect got_combo_reward 1.1 -9
notes $CLARINET 170 "G_GF3"; effect lost_combo 0.7 -13

# The start of a level: a call to arms, and a little tune for each kind of mission.
notes $XYLOPHONE 150 "G2z2G2z2[ec']4"; notes $PIZZICATO 150 "G,2z2G,2z2[CG]4" 0.7; effect ready_go 1.3 -9
notes $MARIMBA 170 "cege g2c'3"; effect mission_chestnut 1.1 -11
notes $BASSOON 150 "C,2_E,G,_A,2G,3"; effect mission_boss 1.1 -11
notes $OCARINA 160 "GAcd e2g3"; effect mission_panda 1.1 -13
notes $PICCOLO 210 "gagaec'2g3"; effect mission_squirrel 0.9 -15
notes $CLARINET 160 "E^FG^G A2c3"; effect mission_worm 1.1 -13

# Stars climb the chord one by one.
runs=("Gc" "ce" "egc'")
chords=("[ce]" "[eg]" "[gc'e']")
for i in 0 1 2; do
    notes $CELESTA 220 "${runs[i]}4"; hiss 0.4 0.05 7000 vol 0.1; effect "in_game_star_$((i + 1))" 0.8 -10
    notes $GLOCKENSPIEL 120 "${chords[i]}8"; notes $HARP 120 "${chords[i]}8" 0.8; drop 0.14 220 90 vol 0.7; effect "win_star_$((i + 1))" 1.1 -8
done

# The end of a level
notes $TRUMPET 140 "Gce g2eg c'8"; notes $HORN 140 "EGc e2ce [Ge]8" 0.7; notes $TUBA 140 "z3 C,2G,,2 C,8" 0.7
notes $GLOCKENSPIEL 140 "z7 c'e'g'c''6" 0.5; notes $TIMPANI 140 "z3 C,2G,,2 C,8" 0.6; effect win 2.6 -6
notes $GLOCKENSPIEL 190 "gac'd'e'g'c''6"; notes $HARP 190 "GAcdeg[c'e']6" 0.8; effect win_high_score 1.5 -8
notes $MUTED_TRUMPET 110 "G3_G3=F3E8"; notes $BASSOON 110 "C3B,3_B,3A,8" 0.7; effect failed 2.6 -9
notes $VIBRAPHONE 130 "[eg]2[c_e]6"; effect out_of_move 1.2 -10
for i in 0 1 2; do
    drop 0.3 $((pitches[i] * 2)) $((pitches[i] * 4)) vol 0.12; drop 0.3 $((130 + i * 25)) 50 pad 0.28
    hiss 0.35 0.003 $((600 + i * 250)) pad 0.28; hiss 0.7 0.1 5000 tremolo $((17 + i * 4)) 100 vol 0.25 pad 0.4
    effect "fireworks_$((i + 1))" 1.15 -9
done
