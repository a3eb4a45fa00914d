#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on Debian 12 as root, what building and running the program needs; with --tests
# also what the tests and the developer's tools need; and the packages named as arguments (what
# a helper script needs besides). Safe to run again: what is already present is skipped.
#   bash scripts/setup.sh [--tests] [PACKAGE...]
# With CHECK_ONLY=1 in the environment it only looks, and needs no root: it lists what is
# missing, one item a line, and exits with 1 if anything is. Without apt it names the packages
# and exits with 2. With LIST_ONLY=1 it prints its lists, one a line after the list's name.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/stop-says-why.sh"

# What building and running the program needs: scripts/build.sh and scripts/run.sh install it.
build_and_run=(
    build-essential cmake            # compiler, CMake and CTest
    pkg-config                       # finds the Wayland client library for CMake
    qt6-base-dev                     # Qt 6 Widgets, Qt Test and the X11 platform plugin
    qt6-tools-dev qt6-l10n-tools     # lupdate and lrelease, for the translations
    qt6-translations-l10n            # Qt's own texts (the message box's button) in each language
    libwayland-dev                   # the Wayland client library, to ask a compositor at start
                                     # whether it draws the windows' frames
    libxcb1-dev                      # xcb, to ask an X11 window manager for window states
    xvfb                             # a virtual X server for a run without a display
    fonts-dejavu-core                # the face Debian's desktops draw their menus and boxes in:
                                     # without it "Sans Serif" is whichever face came first
    fonts-liberation                 # metric-compatible stand-ins for Courier New and MS Sans Serif
    fonts-noto-ui-core fonts-wqy-microhei # Arabic, Devanagari, Bengali and simplified Chinese
                                     # letters, which those lack
    fonts-ipafont-gothic             # Japanese in a Japanese face, small and quick to load
    fonts-noto-cjk                   # traditional Chinese in its own forms, Korean in a Korean
                                     # face
    gettext appstream                # msgfmt merges the translations into the desktop entry
                                     # and, by appstream's rules, the metainfo
    libspeechd-dev                   # the speech service's client library, to read aloud
    libicu-dev                       # ICU's spelled numbers, for the counts a voice reads
    speech-dispatcher speech-dispatcher-espeak-ng # the speech service and its voices
)
# What the tests need besides: scripts/test.sh adds it, and so do the package, benchmark,
# screenshot, fuzzing and window comparison scripts. The source package's build runs the same
# tests, so debian/control has each of these as a Build-Depends for its tests (<!nocheck>).
tests=(
    xauth                            # xvfb-run, for the window tests on a virtual X server
    locales-all                      # every locale ready made, de_DE.UTF-8 among them: answers
                                     # must read the same under a decimal comma
    desktop-file-utils               # the desktop entry's validator (appstreamcli is above)
    man-db                           # the manual page test renders the page with man
    x11-utils                        # xprop and xwininfo, to read the window class a desktop sees
    dbus-daemon at-spi2-core         # a session bus and the accessibility bus for the tests of
                                     # what a screen reader is told
    # The tests on Wayland: compositors that draw no frames (weston) and that draw them (sway),
    # Qt's Wayland platform, weston's X server for X11 programs (where a Qt before 6.8 opens
    # the program's windows), and xdotool to find a window on X and click through weston.
    weston sway qt6-wayland xwayland xdotool
    # The real voice: espeak-ng tells which language it says each text in; a sound server of
    # the test's own (PulseAudio with a null sink), its recorder and sox, which measures it.
    espeak-ng pulseaudio pulseaudio-utils sox
)
# What the developer's tools and the tests that the package's build does not run need besides;
# scripts/test.sh and the others above add it too.
tools=(
    clang libclang-rt-14-dev llvm    # the sanitized build, libFuzzer and coverage reports
    imagemagick                      # "import" and "compare", for screenshots of a headless run
    dpkg-dev debhelper git           # the package made as Debian's tools make it, from a commit
    lintian                          # the package's checker
)
if [[ "${LIST_ONLY:-}" == 1 ]]; then
    for list in build_and_run tests tools; do
        declare -n items=$list
        echo "$list ${items[*]}"
    done
    exit 0
fi

packages=("${build_and_run[@]}")
if [[ "${1:-}" == --tests ]]; then
    shift
    packages+=("${tests[@]}" "${tools[@]}")
fi
packages+=("$@")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This machine has no apt. Install these packages (their Debian 12 names) with its own" >&2
    echo "package manager, then build with plain CMake (see README.md):" >&2
    echo "    ${packages[*]}" >&2
    exit 2
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [[ "${CHECK_ONLY:-}" == 1 ]]; then
    ((${#missing[@]} == 0)) || { printf '%s\n' "${missing[@]}"; exit 1; }
    exit 0
fi

if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
