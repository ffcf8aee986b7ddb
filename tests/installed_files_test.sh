#!/bin/sh
# Installs the program into a scratch prefix and checks what a desktop finds
# there: the program and its modules in its one private folder, where the
# installed program finds them, the desktop entry and the AppStream metainfo
# (each passed by its validator), the theme icons at their sizes and the
# manual page.
# Usage: installed_files_test.sh <build directory> <private folder under the prefix>
set -u
build=$1
private=$2
id=io.github.tavro.Tavro
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "$*"; exit 1; }

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (make test installs desktop-file-utils and appstream)"
done

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/tavro" ] || fail "no bin/tavro"
for module in libtavro-program.so libtavro-export.so libtavro-progress.so \
    libtavro-progress-window.so tavro_speech.so; do
    [ -f "$prefix/$private/$module" ] || fail "no $private/$module"
done
[ "$(find "$prefix" -name '*.so' | wc -l)" -eq 5 ] ||
    fail "modules outside $private: $(find "$prefix" -name '*.so')"
# The installed command loads the program proper from there.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tavro" --version)" = "$("$build/app/tavro" --version)" ] ||
    fail "the installed command did not run the program proper"
# The installed program loads its export and progress modules from there:
# without a progress file it says that none was kept, in one line, not that
# a module is missing.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$prefix/data" \
    "$prefix/bin/tavro" --export-progress "$prefix/progress.csv" 2>"$prefix/said" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$prefix/said")" -eq 1 ] &&
    grep -qx "tavro: No progress has been kept yet." "$prefix/said" ||
    fail "the installed program did not find its progress module: $(cat "$prefix/said")"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli refused $metainfo"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no $size pixel icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "no scalable icon"

man=$prefix/share/man/man1/tavro.1.gz
gzip -t "$man" || fail "no compressed manual page"
gzip -dc "$man" | grep -q '^\.TH TAVRO 1' || fail "the manual page has no title line"
for doc in copyright changelog.gz; do
    [ -f "$prefix/share/doc/tavro/$doc" ] || fail "no share/doc/tavro/$doc"
done
exit 0
