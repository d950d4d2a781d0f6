#!/usr/bin/env bash
# Installs every Debian package that building, testing and running KESTOVAR needs.
# Packages already present are left alone; nothing is downloaded outside apt.
set -euo pipefail

packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    qt6-base-dev
    qt6-connectivity-dev
    qt6-multimedia-dev
    qt6-tools-dev
    qt6-tools-dev-tools
    qt6-l10n-tools
    libgl1-mesa-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    nlohmann-json3-dev
    libceres-dev
    libeigen3-dev
    libsndfile1-dev
    clang
    clang-format
    git
    libclang-rt-14-dev
    dbus
    python3
    python3-dbus
    python3-dbusmock
    pulseaudio
    python3-scipy
    fonts-noto-cjk
    fonts-dejavu-core
    qt6-translations-l10n
    xvfb
    xauth
    dpkg-dev
    file
    desktop-file-utils
    appstream
    librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
