#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 chemeng-calc contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages needed to build, run and test the program, and any named
# as arguments: only those missing, so running it again costs nothing; and generates the
# English locale the tests use. Uses sudo when not run as root.
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(
    cmake g++ make pkg-config
    nlohmann-json3-dev                  # the JSON the page reads of the core (header-only)
    librsvg2-bin                        # draws the help pages' SVG figures as pictures
    qt6-base-dev qt6-qpa-plugins        # Qt Widgets and Qt Test; xcb and offscreen platforms
    qt6-translations-l10n               # Qt's own texts (context menus, buttons) in Japanese
    fontconfig
    git clang-format reuse              # the sources' formatting and licence checks
    desktop-file-utils appstream        # check the desktop entry and the metainfo
    dpkg-dev lintian                    # cpack's dependency lookup; checks the Debian package
    clang libclang-rt-14-dev            # libFuzzer for the fuzz target
    fonts-ipafont-gothic                # Japanese gothic for the windows' Japanese fonts
    fonts-aoyagi-kouzan-t               # brush face for the course title
    fonts-liberation                    # serif metric-compatible with the symbols' font
    fonts-dejavu-core                   # a wide interface font, to test captions against
    locales                             # the English locale a test runs the program in
    "$@"
)

install_packages "${packages[@]}"

# A new Debian machine has only the C locales; a test runs the program as on an English system.
# Listed in /etc/locale.gen and made by locale-gen, the Debian way, so that a later locale-gen
# (an upgrade of locales, another language added) keeps it.
if ! grep -qx 'en_US.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || ! locale -a 2>/dev/null | grep -qix 'en_US.utf-\?8'; then
    echo "Generating the locale en_US.UTF-8"
    if grep -q '^# *en_US.UTF-8 UTF-8$' /etc/locale.gen 2>/dev/null; then
        as_root sed -i 's/^# *en_US.UTF-8 UTF-8$/en_US.UTF-8 UTF-8/' /etc/locale.gen
    elif ! grep -qx 'en_US.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'en_US.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen > /dev/null
    fi
    as_root locale-gen
fi
