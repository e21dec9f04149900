#!/usr/bin/env bash
# Installs the Debian packages Corvane needs to build, run and test; does
# nothing when they are all present.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev libqscintilla2-qt6-dev qt6-image-formats-plugins libgl-dev
  qt6-translations-l10n  # Qt's own dialogs in Chinese
  libjpeg-dev nettle-dev
  fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm clang-format-14
  xvfb openbox xdotool libxtst-dev x11-utils  # a real X server, window manager and input for the on-screen tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
