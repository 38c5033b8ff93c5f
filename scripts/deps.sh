#!/usr/bin/env bash
# Installs the Debian packages Cantorelle needs to build, test and run, when missing.
# Usage: scripts/deps.sh [run|test]
set -euo pipefail
kind="${1:-test}"
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl1-mesa-dev
      fonts-liberation libgtest-dev libgmock-dev googletest)
if [ "$kind" = test ]; then
    pkgs+=(poppler-utils xvfb xauth)
else
    pkgs+=(xvfb xauth)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Run as root (or install these packages yourself): ${missing[*]}" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
