#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset (or only those named).
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh

echo "Checking the formatting"
find App Host MainGame Platform Tests Tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

[ $# -gt 0 ] || set -- release asan
for preset in "$@"; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error
done
