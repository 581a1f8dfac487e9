#!/usr/bin/env bash
# Installs, with apt, whatever Brixolan needs to build and test that is not here yet.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-dejavu-core
  openssl desktop-file-utils shared-mime-info appstream
)
for option in "$@"; do
  case $option in
  --with-display) packages+=(xvfb xauth imagemagick x11-apps) ;;
  # bench/measure-startup.sh: a private X server, xev to stamp the windows
  # mapped, xdotool to tell whose they are.
  --with-bench) packages+=(xvfb xauth x11-utils xdotool) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
