#!/usr/bin/env bash
# Installs the Debian packages Cantorelle needs, when they are missing.
# Usage: scripts/deps.sh [run|package|test|dev]
#   run      build and start the program (or the batch tool on a machine with no display)
#   package  build the Debian package (scripts/package.sh)
#   test     build and run every test
#   dev      also benchmarks and libFuzzer builds
set -euo pipefail
kind="${1:-test}"
# Build and run: compiler, CMake, Qt (with its SVG plugins for the icons), cairo
# (the book PDF; with fontconfig and FreeType), the fonts that stand in metric for
# metric for the song sheets' fonts, and rsvg-convert, which renders the desktop icon
# in the hicolor sizes. Translations: qt6-tools-dev (CMake's LinguistTools),
# qt6-l10n-tools (lupdate, lrelease) and qt6-translations-l10n (Qt's own texts in the
# user's language).
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6svg6 libgl1-mesa-dev libcairo2-dev
      fonts-liberation librsvg2-bin qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
case "$kind" in
    run)
        # A Wayland session without X needs Qt's Wayland platform plugin.
        if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; then
            pkgs+=(qt6-wayland)
        fi ;;
    package)
        # dpkg-shlibdeps finds the packages of the libraries the programs link.
        pkgs+=(dpkg-dev) ;;
    test)
        # chordii checks that exported ChordPro files are read without complaint.
        # cups, cups-bsd and printer-driver-cups-pdf: the printing test runs a
        # private CUPS server with a PDF printer (scripts/cups-sandbox.sh).
        # desktop-file-utils and appstream validate the desktop entry and metainfo;
        # shared-mime-info and libglib2.0-bin (gio) check the MIME type; dpkg-dev
        # (dpkg-shlibdeps) and man-db build and check the Debian package. qpdf reads
        # back the book PDF's outline and links.
        pkgs+=(googletest libgtest-dev libgmock-dev poppler-utils xvfb xauth xdotool clang-format chordii
               cups cups-bsd printer-driver-cups-pdf qpdf
               desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev man-db)
        # The accessibility check (scripts/accessibility-xvfb.sh) reads the program
        # over the AT-SPI bus in a private D-Bus session, under a window manager.
        pkgs+=(dbus at-spi2-core python3-pyatspi openbox) ;;
    dev)
        pkgs+=(googletest libgtest-dev libgmock-dev poppler-utils xvfb xauth chordii
               cups cups-bsd printer-driver-cups-pdf qpdf
               desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev man-db
               libbenchmark-dev clang libclang-rt-14-dev imagemagick xdotool clang-format openbox
               dbus at-spi2-core python3-pyatspi)
        # unrtf: the peer the RTF reading benchmark is timed beside (bench/run_rtf_bench.sh).
        pkgs+=(unrtf) ;;
    *)
        echo "usage: $0 [run|package|test|dev]" >&2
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
