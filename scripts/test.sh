#!/usr/bin/env bash
# Installs what is missing, builds Vantel with its tests and runs every test.
# The end-to-end tests start their own virtual X server, window manager, tray host,
# session bus and sound server, and stop them again.
# Usage: scripts/test.sh [--sanitize|--portable]   (--sanitize: unit tests in an ASan+UBSan build;
# --portable: the build from Qt's portable classes only, its unit tests and its end-to-end test)
# VANTEL_WERROR=ON in the environment makes every warning an error, as CI does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

# A compiler cache, where one is installed, keeps rebuilds and the build of a fresh checkout short.
cache=()
if command -v ccache > /dev/null; then
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi

if [ "${1:-}" = "--sanitize" ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTEL_SANITIZE=ON \
        -DVANTEL_WERROR="${VANTEL_WERROR:-OFF}" "${cache[@]}"
    cmake --build build-sanitize
    cd build-sanitize
    # Qt and fontconfig keep caches for the life of the process; leaks are checked separately.
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -L 'unit|sanitize'
    exit 0
fi

if [ "${1:-}" = "--portable" ]; then
    # The app library and the engine stay plain Qt in every build; the Linux desktop's own
    # interfaces belong to host/ and plugins/. (The banner's "pulse" animation is no sound server.)
    if grep -rniE 'xcb|x11|dbus|pulseaudio|libpulse|pulse/' app engine; then
        echo "test.sh: app/ or engine/ names a Linux desktop interface (above)" >&2
        exit 1
    fi
    cmake -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_PORTABLE=ON \
        -DVANTEL_WERROR="${VANTEL_WERROR:-OFF}" "${cache[@]}"
    cmake --build build-portable
    cd build-portable
    # Nothing of ours links them: whatever Qt itself loads is Qt's choice on each platform.
    if readelf -d bin/vantel lib/vantel/*.so | grep NEEDED | grep -iE 'xcb|x11|dbus|pulse'; then
        echo "test.sh: the portable program links a Linux desktop library (above)" >&2
        exit 1
    fi
    ctest --output-on-failure
    exit 0
fi

# A folder of its own, apart from scripts/run.sh's Release build.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_BUILD_BENCH=ON \
    -DVANTEL_WERROR="${VANTEL_WERROR:-OFF}" "${cache[@]}"
cmake --build build-test
cd build-test
ctest --output-on-failure
