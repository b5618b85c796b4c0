#!/usr/bin/env bash
# What the scripts and tools refuse before they start their real work: refusals.sh SOURCE_ROOT BENCH. Each script
# runs on copies, with what it would go on to do (apt-get, sudo, the build) replaced by stand-ins that only note that
# they were reached, so that no case installs or builds anything, even when a refusal is broken.
set -uo pipefail
root=$1
bench=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect NAME STATUS STATUS_WANTED [TEXT_WANTED_IN_OUTPUT]
expect() {
    local output
    output=$(cat "$scratch/out")
    if [[ $2 != "$3" || (-n ${4:-} && $output != *"$4"*) ]]; then
        printf '%s: status %s, wanted %s%s\n%s\n' "$1" "$2" "$3" "${4:+ and \"$4\"}" "$output"
        failures=$((failures + 1))
    fi
}

# A stand-in that notes its name and arguments in $scratch/reached.
stand_in() {
    printf '#!/bin/bash\necho "%s $*" >>"%s/reached"\n' "$(basename "$1")" "$scratch" >"$1"
    chmod +x "$1"
}

## Tools/fuzz/run.sh: a reader that no fuzzer reads is refused before anything is installed or a folder is made.
fuzz=$scratch/fuzz
mkdir -p "$fuzz/Tools/fuzz" "$fuzz/cmake"
cp "$root/Tools/fuzz/run.sh" "$fuzz/Tools/fuzz/"
stand_in "$fuzz/cmake/install-packages.sh"
mkdir -p "$fuzz/bin"
stand_in "$fuzz/bin/cmake"
read -ra readers < <(sed -n 's/^set(SUMLACE_FUZZ_READERS \(.*\))$/\1/p' "$root/cmake/Fuzz.cmake")
[ ${#readers[@]} -gt 0 ] || { echo "no readers found in cmake/Fuzz.cmake" && failures=$((failures + 1)); }
for reader in NoSuchReader "LevelFile SaveFile" ../LevelFile; do
    rm -f "$scratch/reached"
    PATH=$fuzz/bin:$PATH bash "$fuzz/Tools/fuzz/run.sh" "$reader" >"$scratch/out" 2>&1
    expect "run.sh \"$reader\"" $? 2 "there is no reader"
    [[ ! -e $scratch/reached && ! -e $fuzz/build && ! -e $fuzz/Tests ]] ||
        { echo "run.sh \"$reader\" went on before refusing" && failures=$((failures + 1)); }
done
for reader in "${readers[@]}"; do
    rm -f "$scratch/reached"
    PATH=$fuzz/bin:$PATH bash "$fuzz/Tools/fuzz/run.sh" "$reader" >"$scratch/out" 2>&1
    [ -e "$scratch/reached" ] || { echo "run.sh refused the reader $reader" && failures=$((failures + 1)); }
done

## cmake/install-packages.sh: what it does on Debian, elsewhere, and where it has no dpkg to ask.
bin=$scratch/bin
mkdir -p "$bin"
for tool in grep dirname id env dpkg-query; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
stand_in "$bin/apt-get"
nodpkg=$scratch/nodpkg
mkdir -p "$nodpkg"
cp -P "$bin/grep" "$bin/dirname" "$bin/id" "$bin/env" "$bin/apt-get" "$nodpkg/"
user=$scratch/user
mkdir -p "$user"
printf '#!/bin/bash\necho 1000\n' >"$user/id" && chmod +x "$user/id"
printf 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nID=debian\n' >"$scratch/debian"
printf 'NAME="Ubuntu"\nID=ubuntu\nID_LIKE=debian\n' >"$scratch/ubuntu"
printf '# the list\nbash\n\n' >"$scratch/present"
printf 'bash\nsumlace-no-such-package\n' >"$scratch/missing"
# name | os-release | list | PATH | status | what the output or the stand-ins must show
cases=(
    "on Debian, as root, it installs what is missing|debian|missing|$bin|0|apt-get install --yes --no-install-recommends sumlace-no-such-package"
    "on Debian, without sudo, it names the missing and stops|debian|missing|$user:$bin|1|apt-get install --no-install-recommends sumlace-no-such-package"
    "on Debian with nothing missing it does nothing|debian|present|$bin|0|"
    "where dpkg shows some missing it names them and stops|ubuntu|missing|$bin|1|  sumlace-no-such-package"
    "where dpkg shows nothing missing it goes on|ubuntu|present|$bin|0|"
    "without dpkg it names the list and goes on|ubuntu|missing|$nodpkg|0|  bash sumlace-no-such-package"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name release list path status wanted <<<"$row"
    rm -f "$scratch/reached"
    PATH=$path SUMLACE_OS_RELEASE=$scratch/$release "$BASH" "$root/cmake/install-packages.sh" "$scratch/$list" \
        >"$scratch/out" 2>&1
    actual=$?
    [ ! -e "$scratch/reached" ] || cat "$scratch/reached" >>"$scratch/out"
    expect "install-packages.sh $name" $actual "$status" "$wanted"
    # apt-get is reached only where it should install.
    if [[ -e $scratch/reached && $wanted != "apt-get install --yes"* ]]; then
        echo "install-packages.sh $name: reached apt-get" && failures=$((failures + 1))
    fi
done

## bench: a filter that matches no row has measured nothing, and says so in its status.
"$bench" --benchmark_filter=NoSuchRow >"$scratch/out" 2>&1
[ $? -ne 0 ] || { echo "bench --benchmark_filter=NoSuchRow ran no row and exited 0" && failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all refusals hold"
[ "$failures" -eq 0 ]
