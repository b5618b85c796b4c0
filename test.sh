#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset (or only those named).
set -euo pipefail
cd "$(dirname "$0")"

# Refused before anything is installed or configured, so that a wrong name leaves nothing half done.
[ $# -gt 0 ] || set -- release asan
for preset in "$@"; do
    case $preset in
    release | asan) ;;
    fuzz) echo "test.sh: the fuzz preset has no tests: Tools/fuzz/run.sh builds and runs the fuzzers" >&2 && exit 2 ;;
    *) echo "test.sh: there is no preset \"$preset\" to test, only release and asan" >&2 && exit 2 ;;
    esac
done

cmake/install-packages.sh

echo "Checking the formatting"
find App Host MainGame Platform Tests Tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

for preset in "$@"; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
done
