#!/usr/bin/env bash
# Builds the fuzzers and runs one: Tools/fuzz/run.sh READER [SECONDS] [JOBS]
#   READER   LevelFile, SavedBoard, SaveFile, EventPack, ServerReply, PushMessage or AdMessage
#   SECONDS  how long to run (180)
#   JOBS     fuzzing processes (1)
# It starts from the seeds and findings in Tests/Fixtures/Fuzz and keeps what it learns in build/fuzz/corpus. An input
# that breaks the reader lands in build/fuzz/findings/READER; fix the fault, then copy the input to
# Tests/Fixtures/Fuzz/Findings/READER so that FuzzFindingsTest keeps it.
set -euo pipefail
cd "$(dirname "$0")/../.."

readers="LevelFile SavedBoard SaveFile EventPack ServerReply PushMessage AdMessage"
reader=${1:?"which reader? $readers"}
# Refused before anything is installed, built or made, as test.sh refuses a preset, so that a wrong name leaves nothing.
[[ $reader =~ ^[A-Za-z]+$ && " $readers " == *" $reader "* ]] ||
    { echo "run.sh: there is no reader \"$reader\", only $readers" >&2 && exit 2; }
seconds=${2:-180}
jobs=${3:-1}

cmake/install-packages.sh
cmake/install-packages.sh Tools/fuzz/packages.txt

# Two fuzzers may start at once, and must not build in the same folder together.
mkdir -p build/fuzz
(
    flock 9
    cmake --preset fuzz --log-level=WARNING >/dev/null
    cmake --build --preset fuzz -j 4 --target Fuzzers
) 9>build/fuzz/.build-lock
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)}

corpus=build/fuzz/corpus/$reader
findings=build/fuzz/findings/$reader
mkdir -p "$corpus" "$findings" "Tests/Fixtures/Fuzz/Findings/$reader"
parallel=()
[ "$jobs" -le 1 ] || parallel=(-fork="$jobs" -ignore_crashes=1)
exec "build/fuzz/bin/fuzz-$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${parallel[@]}" \
    "$corpus" "Tests/Fixtures/Fuzz/Seeds/$reader" "Tests/Fixtures/Fuzz/Findings/$reader"
