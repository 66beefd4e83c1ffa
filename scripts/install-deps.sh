#!/usr/bin/env bash
# Installs what Quorvin needs to build, test and run, and only what is missing.
set -euo pipefail

packages=(g++ cmake make ccache qt6-base-dev qt6-image-formats-plugins libgl1-mesa-dev
          libqt6svg6 # SVG pictures in the picture lists and previews
          qt6-webengine-dev libqt6webenginecore6-bin libqt6webengine6-data # the live page view
          xdotool # bench/startup.sh presses the keys a user would
          openbox # a window manager, to look at the windows as a desktop places them
          fonts-dejavu-core fonts-liberation xvfb imagemagick
          chromium # chromium: tests open the pages the program writes in a real browser
          clang libclang-rt-14-dev # clang and its libFuzzer and sanitizer runtimes: scripts/fuzz.sh
          # the icon's PNG sizes, the Debian package, and the validators of the desktop files
          librsvg2-bin dpkg-dev file desktop-file-utils appstream)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
