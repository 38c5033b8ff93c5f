#!/usr/bin/env bash
# Installs the Debian packages Cantorelle needs, when they are missing.
# Usage: scripts/deps.sh [run|test|dev]
#   run   build and start the program (or the batch tool on a machine with no display)
#   test  build and run every test
#   dev   also benchmarks and libFuzzer builds
set -euo pipefail
kind="${1:-test}"
# Build and run: compiler, CMake, Qt (with its SVG plugins for the icons), cairo
# (the book PDF; with fontconfig and FreeType) and the fonts that stand in metric
# for metric for the song sheets' fonts.
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6svg6 libgl1-mesa-dev libcairo2-dev
      fonts-liberation)
case "$kind" in
    run)
        # A Wayland session without X needs Qt's Wayland platform plugin.
        if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
            pkgs+=(qt6-wayland)
        fi ;;
    test)
        # chordii checks that exported ChordPro files are read without complaint.
        # cups, cups-bsd and printer-driver-cups-pdf: the printing test runs a
        # private CUPS server with a PDF printer (scripts/cups-sandbox.sh).
        pkgs+=(googletest libgtest-dev libgmock-dev poppler-utils xvfb xauth xdotool clang-format chordii
               cups cups-bsd printer-driver-cups-pdf qpdf) ;;
    dev)
        pkgs+=(googletest libgtest-dev libgmock-dev poppler-utils xvfb xauth chordii
               cups cups-bsd printer-driver-cups-pdf qpdf
               libbenchmark-dev clang libclang-rt-14-dev imagemagick xdotool clang-format openbox) ;;
    *)
        echo "usage: $0 [run|test|dev]" >&2
        exit 2 ;;
esac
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
