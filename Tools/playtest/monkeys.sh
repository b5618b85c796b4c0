#!/usr/bin/env bash
# Lets a troop of monkeys loose: monkeys.sh PLAYTEST [FIRST_SEED LAST_SEED ACTIONS]. A seed's three lowest bits choose
# between a new player and a veteran, online and offline, and the product and the test build.
set -uo pipefail
playtest=$1
veteran=$(dirname "$0")/../../Tests/Fixtures/Scripts/veteran.txt
actions=${4:-2000}

run_seed() {
    local seed=$1 switches=() report
    ((seed & 2)) && switches+=(--offline)
    ((seed & 4)) && switches+=(--test-build)
    if report=$({
        ((seed & 1)) && cat "$veteran"
        printf 'start\nmonkey %d %d\n' "$seed" "$actions"
    } | "$playtest" "${switches[@]}" - 2>&1); then
        echo "seed $seed: ok"
    else
        printf 'seed %d: FAILED\n%s\n' "$seed" "$report"
        return 1
    fi
}

export -f run_seed
export playtest veteran actions
seq "${2:-1}" "${3:-100}" | xargs -P "${JOBS:-$(nproc)}" -I {} bash -c 'run_seed {}'
