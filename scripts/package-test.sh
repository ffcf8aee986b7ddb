#!/usr/bin/env bash
# The Debian package on a clean machine: a minbase Debian 12 root from the
# mirror this machine's apt uses, the package installed there with apt (its
# dependencies pulled in), `tavro --version`, the window shown on an X
# server of this machine and compared pixel for pixel with the window of the
# program built here (so that the root's Liberation fonts are the ones in
# use), then purged: nothing of the package may be left.
# Needs root (debootstrap, chroot, mounts). Usage: package-test.sh <deb> <tavro built here>
set -euo pipefail

fail() {
    echo "package test: $*" >&2
    exit 1
}

deb=$(realpath "$1")
built=$(realpath "$2")
[ "$(id -u)" -eq 0 ] || fail "needs root for debootstrap and chroot"
for tool in debootstrap Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The mirror of this machine's apt sources, one-line or deb822.
mirror=$(grep -hoE '^deb +(\[[^]]*\] +)?https?://[^ ]+' /etc/apt/sources.list \
             /etc/apt/sources.list.d/*.list 2>/dev/null | awk '{print $NF}' | head -n 1 || true)
if [ -z "$mirror" ]; then
    mirror=$(grep -hE '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null |
                 awk '{print $2}' | head -n 1 || true)
fi
[ -n "$mirror" ] || fail "no Debian mirror in this machine's apt sources"

work=$(mktemp -d /var/tmp/tavro-package-test.XXXXXX)
root=$work/root
xvfb=
program=
finish() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    for mount in "$root/tmp/.X11-unix" "$root/dev" "$root/proc"; do
        if mountpoint -q "$mount" 2>/dev/null; then umount -l "$mount"; fi
    done
    # Nothing of this machine may still be mounted inside when the root goes.
    if [ -n "$(findmnt -rn -o TARGET | grep -F "$root" || true)" ]; then
        echo "package test: $root still has mounts; left in place" >&2
    else
        rm -rf "$work"
    fi
}
trap finish EXIT

echo "== debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp "$deb" "$root/tmp/tavro.deb"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq

# What apt would pull in, without and with the recommended packages.
pulled() {
    in_root apt-get install --assume-no "$@" /tmp/tavro.deb 2>/dev/null |
        awk '/newly installed/ {n=$3} /^Need to get/ {sub(/^Need to get /, ""); sub(/ of archives.*/, ""); size=$0}
             END {print n" packages, "size" to fetch"}'
}
echo "without Recommends: $(pulled --no-install-recommends)"
echo "with Recommends:    $(pulled)"

echo "== apt-get install ./tavro.deb"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq /tmp/tavro.deb >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log" >&2; fail "the package does not install"; }
version=$(in_root tavro --version)
echo "tavro --version: $version"
[[ "$version" =~ ^tavro\ [0-9.]+$ ]] || fail "--version printed '$version'"

echo "== the window, from the root and from the build"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(cat "$work/display")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# The server's socket must be seen inside the root: on a busy machine the
# folder may have been made anew since (then the mount shows the old one).
socket=$root/tmp/.X11-unix/X${display#:}
if [ ! -S "$socket" ]; then
    umount -l "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
fi
[ -S "$socket" ] || fail "the X server's socket does not show inside the root"

# Starts a program, saves its window once it shows, and ends it.
shoot() {
    local file=$1 window=
    shift
    "$@" &
    program=$!
    for _ in $(seq 200); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Tavro 2\.0 $' 2>/dev/null |
                     head -n 1) || true
        [ -z "$window" ] || break
        kill -0 "$program" 2>/dev/null || fail "the program ended before showing its window"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window within 20 s"
    # The caret must not blink in the answer box while the window is saved.
    DISPLAY=$display xdotool windowfocus --sync "$window" key Tab
    sleep 1
    DISPLAY=$display import -window "$window" "png:$file"
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
}
shoot "$work/root.png" chroot "$root" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME=/tmp tavro
shoot "$work/built.png" env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$built"
differing=$(compare -metric AE "$work/root.png" "$work/built.png" null: 2>&1 || true)
echo "pixels that differ between the installed and the built program's window: $differing"
[ "$differing" = "0" ] || fail "the installed program's window differs from the built one's"
umount -l "$root/tmp/.X11-unix"

echo "== apt-get purge tavro"
in_root dpkg-query -L tavro | grep -v '^/\.$' >"$work/files"
DEBIAN_FRONTEND=noninteractive in_root apt-get purge -y -qq tavro >"$work/purge.log" 2>&1 ||
    { tail -n 20 "$work/purge.log" >&2; fail "purge failed"; }
in_root dpkg-query -W tavro >/dev/null 2>&1 && fail "tavro is still known to dpkg"
left=0
while read -r path; do
    # Shared folders such as /usr/bin stay; the package's own files and
    # folders must go.
    if [ -e "$root$path" ] && ! [ -d "$root$path" ]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/files"
for folder in /usr/share/doc/tavro; do
    [ ! -e "$root$folder" ] || { echo "left behind: $folder" >&2; left=1; }
done
[ "$left" -eq 0 ] || fail "the purge left files of the package"
echo "package test passed: installed, ran, showed its window, purged without a trace"
