#!/usr/bin/env bash
# Lets a troop of monkeys loose: monkeys.sh PLAYTEST [FIRST_SEED LAST_SEED ACTIONS]. A seed's three lowest bits choose
# between a new player and a veteran, online and offline, and the product and the test build.
#   JOBS=N      seeds played at once (default: one for each core)
#   SHOTS=DIR   keeps the screen where a seed failed, as DIR/seed-N.png and its dump as DIR/seed-N.txt
#   TRACE=1     writes each action of a failed seed into its report
# The status is non-zero when any seed failed.
set -uo pipefail
playtest=$1
veteran=$(dirname "$0")/../../Tests/Fixtures/Scripts/veteran.txt
actions=${4:-2000}
shots=${SHOTS:-}
trace=${TRACE:+ trace}
[[ -n $shots ]] && mkdir -p "$shots"

run_seed() {
    local seed=$1 switches=() report
    ((seed & 2)) && switches+=(--offline)
    ((seed & 4)) && switches+=(--test-build)
    [[ -n $shots ]] && switches+=(--failure-shot "$shots/seed-$seed.png")
    if report=$({
        ((seed & 1)) && cat "$veteran"
        printf 'start\nmonkey %d %d%s\n' "$seed" "$actions" "$trace"
    } | "$playtest" "${switches[@]}" - 2>&1); then
        echo "seed $seed: ok"
    else
        printf 'seed %d: FAILED\n%s\n' "$seed" "$report"
        return 1
    fi
}

export -f run_seed
export playtest veteran actions shots trace
seq "${2:-1}" "${3:-100}" | xargs -P "${JOBS:-$(nproc)}" -I {} bash -c 'run_seed {}'
