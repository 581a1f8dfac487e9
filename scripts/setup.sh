#!/usr/bin/env bash
# Installs, with apt, whatever Brixolan needs that is not here yet: by default
# what building and running the game takes; --with-tests adds what the test
# suite, the fuzz targets and the validators take. --list prints the packages
# the options take, installed or not, and installs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++
  # dpkg-buildflags gives the build Debian's build flags (cmake/DebianBuildFlags.cmake).
  dpkg-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  # The sound module's client of the sound server (PulseAudio, or PipeWire's).
  libpulse-dev pkgconf
  # lrelease compiles the translations at build time.
  qt6-tools-dev qt6-l10n-tools
  # A replaced file keeps its access ACL and extended attributes.
  libacl1-dev libattr1-dev
  # The game is written when the X connection breaks (Xlib's I/O error handler).
  libx11-dev
  # A later launch's startup id brings the window forward over Qt's xcb connection.
  libxcb1-dev
  # The launch asks the X display itself, with the cookie libxcb would send.
  libxau-dev
  # The picture generator draws its letters with a real font.
  fonts-dejavu-core
)
# Installed is the package's state alone: a package held back by apt-mark
# ("hold ok installed") is there as much as any other.
installed() {
  dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

list=false
sound_server=false
for option in "$@"; do
  case $option in
  # The fuzz targets (clang with its sanitizer runtime), the throwaway
  # certificate of the update tests, the install test's validators, the
  # command-line ACL and attribute tools the file tests set up with, git
  # for the build stamp's test commit, groff, which reads the manual page,
  # strace, which cuts the game's writes short at a chosen call, the
  # desktops' fonts the fit test measures every window's texts with (DejaVu
  # Sans comes with the game's), and an X server of the tests' own to take
  # away from the program, under Qt's and GTK's platform themes; and Qt's
  # Wayland plugin with two headless compositors of the tests' own, Weston
  # (taken away from the program) and sway (which has xdg-activation, for a
  # later launch's token), and GNOME's and KDE's, headless too (mutter on
  # a session bus of its own); and the sound servers for the sound tests to
  # start their own from (below).
  --with-tests)
    packages+=(clang libclang-rt-14-dev openssl desktop-file-utils shared-mime-info appstream acl attr git groff-base
      strace fonts-noto-core fonts-cantarell xvfb xauth qt6-gtk-platformtheme qt6-wayland weston sway
      mutter dbus-daemon kwin-wayland)
    sound_server=true ;;
  --with-display) packages+=(xvfb xauth imagemagick x11-apps) ;;
  # bench/measure-startup.sh: a private X server; the sound servers for the
  # benchmarks of the waits and of the first sound, and the private session
  # bus PipeWire's gets.
  --with-bench)
    packages+=(xvfb xauth dbus-daemon)
    sound_server=true ;;
  --list) list=true ;;
  *) echo "setup.sh: unknown option $option (known: --with-tests, --with-display, --with-bench, --list)" >&2; exit 2 ;;
  esac
done

# The tests and benchmarks start sound servers of their own, PulseAudio and
# PipeWire's PulseAudio service, each that is installed. Both are added only
# where neither is (a machine without a desktop's sound, as CI's): installing
# either enables its service and socket for every user's login, beside (or,
# through pipewire-audio's conflict, in place of) a desktop's own server.
if $sound_server && ! installed pipewire-pulse && ! installed pulseaudio; then
  packages+=(pulseaudio pipewire pipewire-pulse wireplumber)
fi
if $list; then
  echo "${packages[*]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# --no-remove: the set-up adds packages and never takes one away to make room.
install_line="apt-get update && apt-get install -y --no-install-recommends --no-remove ${missing[*]}"
cannot_install() {
  echo >&2
  echo "Brixolan needs these Debian packages, which are not installed: ${missing[*]}" >&2
  echo "$1" >&2
  echo >&2
  echo "  $install_line" >&2
  echo >&2
  exit 1
}
as_user="Run this line once as root (for instance after 'su -'), then run this command again:"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || cannot_install "Installing them needs root, and sudo is not installed. $as_user"
  as_root=(sudo)
  failed="They could not be installed through sudo. $as_user"
else
  failed="apt-get failed (see above). Once its cause is mended (the network, the package sources), run this command again, or this line:"
fi

echo "Installing${as_root:+ through sudo}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq || cannot_install "$failed"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" ||
  cannot_install "$failed"
