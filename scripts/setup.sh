#!/usr/bin/env bash
# Installs what building and testing the game needs on Debian, when it is missing, and the
# further packages named as arguments (the web version's).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfaad-dev
  nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
  clang-14 libclang-rt-14-dev clang-format
  xvfb xdotool x11-apps imagemagick libx11-dev
  sox ffmpeg optipng
  tesseract-ocr tesseract-ocr-eng
  dpkg-dev xdg-utils desktop-file-utils appstream man-db
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
