#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build, checks it with lintian, unpacks it into a
# scratch root, validates its desktop entry and AppStream metainfo, and starts the unpacked
# program: --version without a display, then offscreen, where it must find its tables and uso.txt
# in the installed layout.
#   package_test.sh <build folder> <scratch folder> [cpack]
set -euo pipefail
build=$1
scratch=$2
cpack=${3:-cpack}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (./run test installs it)"
done

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/home/runtime"
chmod 700 "$scratch/home/runtime"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" \
    || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/out/sorvelia_*.deb)
[ -f "${debs[0]}" ] || fail "no sorvelia_*.deb in $scratch/out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = sorvelia ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6svgwidgets6 fonts-liberation2 \
         qt6-translations-l10n; do
    grep -qw -- "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

version=$(dpkg-deb -f "$deb" Version)

# No error and no warning; the informational tags are let be.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 \
    || { cat "$scratch/lintian.log" >&2; fail "lintian"; }
if grep -E '^[EW]: ' "$scratch/lintian.log" >&2; then
    fail "lintian"
fi

id=org.sorvelia.Sorvelia
root=$scratch/root
dpkg -x "$deb" "$root"
for f in bin/sorvelia share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man1/sorvelia.1.gz \
         share/doc/sorvelia/copyright share/doc/sorvelia/changelog.gz \
         share/sorvelia/uso.txt share/sorvelia/tablapni.txt share/sorvelia/tablau.txt \
         share/sorvelia/alaancha.txt share/sorvelia/tablaigu.txt share/sorvelia/tablades.txt \
         share/sorvelia/tablate.txt share/sorvelia/tablaz.txt share/mime/packages/$id.xml; do
    [ -e "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    [ -e "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] \
        || fail "the package lacks the ${size} px icon"
done
# The section files' type reads as the desktop's MIME database reads it.
if command -v update-mime-database >/dev/null; then
    update-mime-database "$root/usr/share/mime" >"$scratch/mime.log" 2>&1 \
        || { cat "$scratch/mime.log" >&2; fail "update-mime-database"; }
    grep -q 'application/x-sorvelia:\*\.sorvelia' "$root/usr/share/mime/globs" \
        || fail "the MIME database does not know *.sorvelia"
fi
grep -q '^MimeType=application/x-sorvelia;$' "$root/usr/share/applications/$id.desktop" \
    || fail "the desktop entry does not name the section files' type"
desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
[ -z "$(desktop-file-validate "$desktop")" ] || fail "desktop-file-validate has remarks"
grep -qx 'Exec=sorvelia %f' "$desktop" || fail "Exec line"
grep -qx "Icon=$id" "$desktop" || fail "Icon line"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 \
    || { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }
# And the metainfo with the desktop entry it launches, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 \
    || { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate-tree"; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo has no release $version"
changelog=$(zcat "$root/usr/share/doc/sorvelia/changelog.gz")
[[ "$changelog" == "sorvelia ($version) "* ]] || fail "the changelog does not start with $version"
manual=$(zcat "$root/usr/share/man/man1/sorvelia.1.gz")
grep -q '^\.TH SORVELIA 1 .*'"$version" <<<"$manual" || fail "man page heading"

# On a terminal without any display.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/sorvelia" --version) \
    || fail "--version without a display"
[ "$printed" = "sorvelia $version" ] || fail "--version printed: $printed"
# The PDF report comes from a module of its own, installed with the package.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
    XDG_RUNTIME_DIR="$scratch/home/runtime" "$root/usr/bin/sorvelia" --report --pdf \
    "$scratch/informe.pdf" "$(dirname "$0")/../fixtures/sections/ipn-upn.sorvelia" \
    || fail "--report --pdf in the installed layout"
[ -s "$scratch/informe.pdf" ] || fail "no PDF from the installed program"

# The user's folders inside the scratch folder, so that nothing outside it is written.
check() {
    HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config \
        XDG_DATA_HOME=$scratch/home/.local/share XDG_RUNTIME_DIR=$scratch/home/runtime \
        QT_QPA_PLATFORM=offscreen SORVELIA_SELF_CHECK=1 "$root/usr/bin/sorvelia"
}

check 2>"$scratch/check.log" || { cat "$scratch/check.log" >&2; fail "self-check reported"; }
grep -q "$root/usr/share/sorvelia, 0 message" "$scratch/check.log" \
    || { cat "$scratch/check.log" >&2; fail "not read from the installed folder"; }

# And the check does see a missing table.
rm "$root/usr/share/sorvelia/tablaz.txt"
if check 2>"$scratch/missing.log"; then
    fail "self-check passed without tablaz.txt"
fi
grep -q "perfiles Z" "$scratch/missing.log" || { cat "$scratch/missing.log" >&2; fail "message"; }

echo "package $(basename "$deb") installs and finds its tables"
rm -rf "$scratch"
