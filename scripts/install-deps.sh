#!/usr/bin/env bash
# Installs what Quorvin needs to build, test and run, and only what is missing.
set -euo pipefail

packages=(g++ cmake make ccache qt6-base-dev qt6-image-formats-plugins libgl1-mesa-dev
          libqt6svg6 # SVG pictures in the picture lists and previews
          qt6-webengine-dev libqt6webenginecore6-bin libqt6webengine6-data # the live page view
          xdotool # bench/startup.sh presses the keys a user would
          stress # scripts/stress-suite.sh --load keeps the machine busy beside the suite
          openbox # a window manager, to look at the windows as a desktop places them
          fonts-dejavu-core fonts-liberation xvfb imagemagick
          chromium # chromium: tests open the pages the program writes in a real browser
          nodejs python3 # node drives chromium as a phone (tests/phone); python3 serves pages over HTTP
          clang libclang-rt-14-dev # clang and its libFuzzer and sanitizer runtimes: scripts/fuzz.sh
          # the icon's PNG sizes, the Debian package, and the validators of the desktop files
          librsvg2-bin dpkg-dev file desktop-file-utils appstream
          # lupdate and lrelease for the program's translations, Qt's own translations of its dialogs
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          # a screen reader's view of the windows: scripts/dump-accessibility.py
          at-spi2-core python3-pyatspi
          # publishing: libcurl (SFTP, FTP over TLS, FTP), the keyring, and the servers the tests start
          libcurl4-openssl-dev libssl-dev qtkeychain-qt6-dev gnome-keyring libsecret-1-0 dbus-daemon
          openssh-server openssh-client python3-pyftpdlib python3-openssl openssl)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Debian's nodejs comes without npm; a node that brings its own npm needs no other.
if ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# puppeteer-core, at the versions its lock file pins, for the tests that read pages as a phone does
# (tests/phone/read-page.js); it drives Debian's chromium and downloads no browser of its own.
phone="$(dirname "$0")/../tests/phone"
if ! cmp -s "$phone/package-lock.json" "$phone/node_modules/.installed-lock.json" 2>/dev/null; then
  (cd "$phone" && npm ci --no-audit --no-fund --ignore-scripts && cp package-lock.json node_modules/.installed-lock.json)
fi
