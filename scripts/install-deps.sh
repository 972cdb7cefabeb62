#!/usr/bin/env bash
# Installs what building, running and testing Vantel needs, from Debian 12's archive.
# Usage: scripts/install-deps.sh [run|test|fuzz]   (default: test, which is a superset of run;
# fuzz: what building the libFuzzer targets in tests/fuzz needs)
set -euo pipefail

purpose="${1:-test}"

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools qcoro-qt6-dev
    nlohmann-json3-dev libpulse-dev libxcb1-dev
    dpkg-dev file
    # The portable build's bell (-DVANTEL_PORTABLE=ON); libqt6multimedia6 comes with it and plays
    # through PulseAudio (and PipeWire's PulseAudio server) by itself.
    qt6-multimedia-dev
    # Qt Linguist's CMake functions and tools (lupdate, lrelease) for the catalogues in translations/.
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
)
# qt6-translations-l10n: Qt's own texts (the command line parser's errors, the text fields'
# menus) in the language Vantel shows.
run_packages=(
    qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window
    qml6-module-qtqml-workerscript
    fonts-noto-core fonts-noto-color-emoji
    qt6-translations-l10n
)
test_packages=(
    qml6-module-qttest libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev
    # The type descriptions of QtQml and its models, which Qt's QML linter reads (all_qmllint).
    qml6-module-qtqml qml6-module-qtqml-models
    xvfb xserver-xephyr openbox trayer xdotool x11-utils x11-xserver-utils imagemagick wmctrl
    dbus dbus-x11 python3 python3-dbus at-spi2-core python3-pyatspi
    libfaketime pulseaudio pulseaudio-utils sway xwayland waybar grim mutter
    desktop-file-utils appstream e2fsprogs
    # Chinese and Japanese glyphs, for the translated panel's tests and pictures (a desktop in
    # those languages has such a font already).
    fonts-noto-cjk
    # The other tray hosts of test_tray_hosts.py. GTK's SVG image loader (librsvg2-common) is only
    # recommended by GTK and xfwm4, and recommendations are not installed.
    xfce4-panel xfwm4 xfconf haskell-gtk-sni-tray-utils polybar tint2 librsvg2-common
    lintian
)

# libFuzzer and the sanitizer runtimes are only recommended by clang, and recommendations are not installed.
fuzz_packages=(clang libclang-rt-14-dev)

case "$purpose" in
    run) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
    test) packages=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
    fuzz) packages=("${build_packages[@]}" "${fuzz_packages[@]}") ;;
    *) echo "usage: $0 [run|test|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
