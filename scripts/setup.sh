#!/usr/bin/env bash
# Installs, on Debian 12 as root, everything the build, the program and the tests need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
    build-essential cmake            # compiler, CMake and CTest
    clang libclang-rt-14-dev llvm    # the sanitized build, libFuzzer and coverage reports
    qt6-base-dev                     # Qt 6 Widgets and Qt Test
    xvfb xauth                       # a virtual X server for the window tests and headless runs
    fonts-liberation                 # metric-compatible stand-ins for Courier New and MS Sans Serif
    locales                          # a decimal-comma locale for the locale test
    imagemagick                      # "import", to take screenshots of a headless run
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal separator is a comma: answers must read the same under it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen
fi
