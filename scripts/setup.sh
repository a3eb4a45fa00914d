#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12 as root, everything the build, the program and the tests need, and the
# packages named as arguments (what a helper script needs besides). Safe to run again: what is
# already present is skipped.
# With CHECK_ONLY=1 in the environment it only looks, and needs no root: it lists what is
# missing, one item a line, and exits with 1 if anything is. Without apt it names the packages
# and exits with 2.
set -euo pipefail

packages=(
    build-essential cmake            # compiler, CMake and CTest
    clang libclang-rt-14-dev llvm    # the sanitized build, libFuzzer and coverage reports
    qt6-base-dev                     # Qt 6 Widgets and Qt Test
    libwayland-dev                   # the Wayland client library, to ask a compositor at start
                                     # whether it draws the windows' frames
    libxcb1-dev                      # xcb, to ask an X11 window manager for window states
    xvfb xauth                       # a virtual X server for the window tests and headless runs
    fonts-liberation                 # metric-compatible stand-ins for Courier New and MS Sans Serif
    locales                          # a decimal-comma locale for the locale test
    imagemagick                      # "import", to take screenshots of a headless run
    desktop-file-utils appstream     # validators of the desktop entry and the metainfo
    dpkg-dev lintian                 # the package's dependencies (dpkg-shlibdeps), its checker
    x11-utils                        # xprop, to read the window class a desktop sees
    dbus-daemon at-spi2-core         # a session bus and the accessibility bus for the tests of
                                     # what a screen reader is told
    # The tests on Wayland: compositors that draw no frames (weston) and that draw them (sway),
    # Qt's Wayland platform, and xdotool to find a window on X.
    weston sway qt6-wayland xdotool
    "$@"
)
# A locale whose decimal separator is a comma: answers must read the same under it.
locale=de_DE.UTF-8

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This machine has no apt. Install these packages (their Debian 12 names) with its own" >&2
    echo "package manager, and the locale $locale, then build with plain CMake (see README.md):" >&2
    echo "    ${packages[*]}" >&2
    exit 2
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
has_locale() { locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}"; }

if [[ "${CHECK_ONLY:-}" == 1 ]]; then
    has_locale || missing+=("the $locale locale")
    ((${#missing[@]} == 0)) || { printf '%s\n' "${missing[@]}"; exit 1; }
    exit 0
fi

if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

if ! has_locale; then
    sed -i "s/^# *\($locale UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$locale UTF-8" /etc/locale.gen || echo "$locale UTF-8" >> /etc/locale.gen
    locale-gen
fi
