#!/usr/bin/env bash
# Builds the Debian package of a build tree with cpack into a temporary folder and
# checks what it holds (dpkg-deb -c) and declares (dpkg-deb -I): the programs, their
# data, the desktop entry, the MIME type, the icons, the metainfo and the manual
# pages; Depends filled in from the linked libraries (dpkg-shlibdeps) and the run-time
# packages. Then scripts/deb-install-check.sh uses the unpacked package.
# Usage: scripts/deb-check.sh BUILD_DIR VERSION
set -euo pipefail
build="$(realpath "$1")"
version="$2"
here="$(dirname "$(realpath "$0")")"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/deps.sh test installs it)"
        exit 1
    }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb="$tmp/cantorelle_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack made no $(basename "$deb")"
    exit 1
fi

# Contents: paths as dpkg-deb lists them (./usr/...).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/contents"
expected=(
    /usr/bin/cantorelle
    /usr/bin/cantorelle-cli
    /usr/share/cantorelle/layout.tpl
    /usr/share/cantorelle/help/1000.html
    /usr/share/cantorelle/icons/cantorelle.svg
    /usr/share/cantorelle/samples/sample.sgb
    /usr/share/applications/cantorelle.desktop
    /usr/share/mime/packages/cantorelle.xml
    /usr/share/metainfo/example.zelvo_software.Cantorelle.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/cantorelle.svg
    /usr/share/man/man1/cantorelle-cli.1.gz
    /usr/share/man/man1/cantorelle.1.gz
    /usr/share/doc/cantorelle/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/cantorelle.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$tmp/contents" || fail "the package lacks $path"
done
# Files for building the data, not for using it, stay out.
for path in /usr/share/cantorelle/layout-template.txt /usr/share/cantorelle/samples/src/ \
    /usr/share/cantorelle/cantorelle.desktop /usr/share/cantorelle/mime/ /usr/share/cantorelle/doc/; do
    if grep -qxF "$path" "$tmp/contents"; then fail "the package holds $path"; fi
done

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = cantorelle ] || fail "Package is not cantorelle"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for pkg in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    qt6-qpa-plugins libqt6svg6 fonts-liberation; do
    [[ ", $depends," =~ [\ ,]"$pkg"[\ ,] ]] || fail "Depends lacks $pkg"
done
# The packages named in Depends exist here (no typo nor a name from another release).
IFS=',' read -ra parts <<<"$depends"
for part in "${parts[@]}"; do
    name="$(echo "$part" | sed 's/^ *//; s/[ (].*//')"
    [ -n "$(apt-cache policy "$name" 2>/dev/null)" ] || fail "Depends names '$name', which apt does not know"
done

# The metainfo names this version among its releases.
grep -q "<release version=\"$version\"" \
    "$(dirname "$here")/data/example.zelvo_software.Cantorelle.metainfo.xml" ||
    fail "the metainfo has no release $version"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the package failed"
    exit 1
fi
echo "ok: $(basename "$deb") holds $(wc -l <"$tmp/contents") entries"
bash "$here/deb-install-check.sh" "$deb"
