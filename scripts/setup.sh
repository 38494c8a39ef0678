#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only when some are missing, so a second run is quick and changes nothing.
set -euo pipefail

packages=(
  cmake g++ clang clang-format libclang-rt-14-dev libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool x11-utils imagemagick
  pulseaudio pulseaudio-utils libpulse-dev desktop-file-utils
  libx11-dev locales
  qt6-charts-dev libqt6opengl6-dev xfoil poppler-utils
  shared-mime-info xdg-utils libglib2.0-bin
  dpkg-dev fakeroot lintian debootstrap man-db
  vncsnapshot
  at-spi2-core dbus-daemon
  libocct-data-exchange-dev libocct-modeling-algorithms-dev libocct-modeling-data-dev
  libocct-foundation-dev libnlopt-dev libnlopt-cxx-dev
  pybind11-dev python3-dev python3-numpy python3-matplotlib
  admesh qt6-translations-l10n libgl1-mesa-dri libglx-mesa0 mesa-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Some packages are missing; run this as root to install them." >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Turkish regional settings, for the tests that run under them and for
# starting the program with LC_NUMERIC=tr_TR.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The tr_TR.UTF-8 locale is missing; run this as root to generate it." >&2
    exit 1
  fi
  sed -i 's/^# *\(tr_TR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^tr_TR.UTF-8 UTF-8' /etc/locale.gen || echo 'tr_TR.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
