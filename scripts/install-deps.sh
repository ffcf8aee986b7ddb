#!/usr/bin/env bash
# Installs the Debian packages the build needs that are not yet on the machine.
# Usage: install-deps.sh [extra package ...]
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev libespeak-ng-dev libpcaudio-dev
  pulseaudio pulseaudio-utils
  qt6-base-dev libxcb1-dev qt6-charts-dev libqt6sql6-sqlite libsqlite3-dev fonts-liberation2 locales
  xvfb xauth imagemagick xdotool qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme dbus-x11
  qt6-wayland weston openbox x11-utils at-spi2-core python3-pyatspi
  gnome-shell xwayland gnome-screenshot
  kwin-wayland kwin-x11 kwin-style-breeze
  orca speech-dispatcher speech-dispatcher-espeak-ng python3-speechd libspeechd-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  fonts-dejavu-core
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root or sudo to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
