#!/usr/bin/env bash
# Takes a screenshot of every panel, light and dark, on a tall and a taller phone, of the panels full of text in five
# languages of long words or tall scripts, and of the flows that a sample can't show: screens.sh PLAYTEST OUT_DIR.
# Each shot is a run of its own on a new data folder, so that one panel can't change the next one's state.
set -euo pipefail
playtest=$1
out=$2
sources=$(dirname "$0")/../../MainGame

sizes=(1080x1920 1080x2400)
themes=(light dark)  # the values of ThemeSelect, in order
cultures=(de-DE ru-RU th-TH hi-IN ja-JP)
mapfile -t panels < <(grep -rhoE --include='*.cpp' 'SUMLACE_PANEL\(\w+' "$sources" | cut -d'(' -f2 | sort)
wordy=(PanelHome PanelDailyLevel PanelPopAbout PanelPopDailyRestart PanelPopEventComplete PanelPopEventEntrance
    PanelPopFeedback PanelPopGameComplete PanelPopGDPR PanelPopLevelChoose PanelPopLevelChooseGuide
    PanelPopNotification PanelPopPersonalize PanelPopPushReward PanelPopRate PanelPopRestartConfirm
    PanelPopSetting PanelPopSettingNew PanelPopSpecialModeGuide PanelPopDailyModeGuide PanelPopStatistics
    PanelPopThanks PanelPopUpdate)

# shoot FILE SIZE CULTURE THEME_INDEX SETUP STEPS: a player past the tutorial who has seen the privacy notice, with the
# saved values of SETUP, starts the game, takes the STEPS and is shot. Commands in SETUP and STEPS are split by "|".
shoot() {
    local file=$1 size=$2 culture=$3 theme=$4 setup=$5 steps=$6
    mkdir -p "$(dirname "$file")"
    if ! {
        printf 'set ShowPersonalize true\nset ClassicGameIndex 2\nset ThemeSelect %d\n' "$theme"
        tr '|' '\n' <<<"$setup"
        printf 'start\n'
        tr '|' '\n' <<<"$steps"
        # The guides show their button only after a few seconds of reading.
        printf 'wait 4\nshot %s\n' "$file"
    } | "$playtest" --size "$size" --culture "$culture" - >/dev/null 2>"$file.log"; then
        echo "FAILED $file: $(tail -1 "$file.log")" >&2
        return 1
    fi
    rm -f "$file.log"
}

home='until PanelHome|wait 2'
# Far enough up the ladder for the month's event, whose invitation opens at the start.
event='set RelaxGameCount 10'
complete="$home|tap BtnRelax|wait 3|solve|until PanelPopGameComplete"
# The privacy notice of the very first start, before any banner is shown.
first='set ShowPersonalize false|set ClassicGameIndex 0'

# One line a shot: FILE SIZE CULTURE THEME SETUP STEPS, split by semicolons.
jobs_list() {
    local size theme panel culture dir
    for size in "${sizes[@]}"; do
        for theme in 0 1; do
            dir=$out/$size/${themes[theme]}
            for panel in "${panels[@]}"; do printf '%s;' "$dir/$panel.png" "$size" en-US "$theme" "" "$home|open $panel"; echo; done
            printf '%s;' "$dir/flow-board.png" "$size" en-US "$theme" "" "$home|tap BtnRelax|wait 3|tap tile:0"; echo
            printf '%s;' "$dir/flow-complete.png" "$size" en-US "$theme" "" "$complete"; echo
            printf '%s;' "$dir/flow-invitation.png" "$size" en-US "$theme" "$event" "until PanelPopEventEntrance"; echo
            printf '%s;' "$dir/flow-first-start.png" "$size" en-US "$theme" "$first" "until PanelPopPersonalize"; echo
            printf '%s;' "$dir/flow-home-event.png" "$size" en-US "$theme" "$event" \
                "until PanelPopEventEntrance|tap PanelPopEventEntrance/BtnClose|$home"; echo
            printf '%s;' "$dir/flow-event-path.png" "$size" en-US "$theme" "$event" \
                "until PanelPopEventEntrance|tap PanelPopEventEntrance/BtnStart"; echo
        done
    done
    for culture in "${cultures[@]}"; do
        for panel in "${wordy[@]}"; do printf '%s;' "$out/$culture/$panel.png" 1080x1920 "$culture" 0 "" "$home|open $panel"; echo; done
        printf '%s;' "$out/$culture/flow-complete.png" 1080x1920 "$culture" 0 "" "$complete"; echo
        printf '%s;' "$out/$culture/flow-first-start.png" 1080x1920 "$culture" 0 "$first" "until PanelPopPersonalize"; echo
    done
}

run_job() {
    local fields
    IFS=';' read -r -a fields <<<"$1"
    shoot "${fields[@]:0:4}" "${fields[4]:-}" "${fields[5]:-}"
}

export -f shoot run_job
export playtest
# shellcheck disable=SC2016 # run_job expands its argument itself
jobs_list | xargs -P "${JOBS:-4}" -d '\n' -I {} bash -c 'run_job "$1"' _ {}

# Contact sheets, to look at many shots at once: the four looks of each shot side by side, and the five languages.
if command -v montage >/dev/null; then
    mkdir -p "$out/sheets"
    for shot in "$out/1080x1920/light/"*.png; do
        name=$(basename "$shot")
        montage "$out"/1080x{1920,2400}/{light,dark}/"$name" -resize x800 -tile 4x1 -geometry +6+0 -background gray \
            "$out/sheets/$name"
    done
    for shot in "$out/${cultures[0]}/"*.png; do
        name=$(basename "$shot")
        shots=()
        for culture in "${cultures[@]}"; do shots+=("$out/$culture/$name"); done
        montage "${shots[@]}" -resize x760 -tile 5x1 -geometry +4+0 -background gray \
            "$out/sheets/languages-$name"
    done
fi
echo "screenshots in $out"
