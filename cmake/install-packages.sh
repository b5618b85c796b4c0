#!/usr/bin/env bash
# Installs those packages of packages.txt (or of the list named first) that are missing. Anywhere but on Debian it
# only names them: it stops where dpkg shows some missing, and goes on to the build where it has no dpkg to ask.
# SUMLACE_OS_RELEASE names another os-release file, so that the tests can play another system.
set -euo pipefail
mapfile -t packages < <(grep -vE '^(#|$)' "${1:-$(dirname "$0")/../packages.txt}")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs your system's equivalents of:"
    echo "  ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! grep -qx 'ID=debian' "${SUMLACE_OS_RELEASE:-/etc/os-release}"; then
    echo "This is not Debian, so nothing is installed, and the build would fail without these packages:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing, and installing them needs root, but sudo is not installed. As root, run:" >&2
        echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
