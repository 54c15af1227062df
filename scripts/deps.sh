#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, only those that are missing.
# Nothing is downloaded from anywhere but Debian's archive.
set -euo pipefail

PACKAGES=(
    g++ lld cmake ninja-build ccache pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite qt6-translations-l10n
    libgtest-dev libgmock-dev libsqlite3-dev libbenchmark-dev
    fonts-ipaexfont fonts-ipafont fonts-ocr-b fonts-liberation2
    cups-daemon cups-client poppler-utils libgif-dev libxcb1-dev python3-fonttools
    xvfb xauth
    qtkeychain-qt6-dev gnome-keyring dbus
    libvmime-dev libarchive-dev libssl-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
