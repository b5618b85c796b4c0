#!/usr/bin/env bash
# Installs those packages of packages.txt (or of the list named first) that are missing. Anywhere but on Debian it
# only names them.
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

if ! grep -qx 'ID=debian' /etc/os-release; then
    echo "This is not Debian, so nothing is installed. These packages seem to be missing: ${missing[*]}"
    exit 0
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
