#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a scratch root and starts the
# unpacked program offscreen: it must find its tables and uso.txt in the installed layout.
#   package_test.sh <build folder> <scratch folder> [cpack]
set -euo pipefail
build=$1
scratch=$2
cpack=${3:-cpack}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6svgwidgets6 fonts-liberation2; do
    grep -qw -- "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
for f in bin/sorvelia share/applications/sorvelia.desktop \
         share/icons/hicolor/scalable/apps/sorvelia.svg \
         share/sorvelia/uso.txt share/sorvelia/tablapni.txt share/sorvelia/tablau.txt \
         share/sorvelia/alaancha.txt share/sorvelia/tablaigu.txt share/sorvelia/tablades.txt \
         share/sorvelia/tablate.txt share/sorvelia/tablaz.txt; do
    [ -e "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    [ -e "$root/usr/share/icons/hicolor/${size}x${size}/apps/sorvelia.png" ] \
        || fail "the package lacks the ${size} px icon"
done
grep -qx 'Exec=sorvelia' "$root/usr/share/applications/sorvelia.desktop" || fail "Exec line"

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
