#!/usr/bin/env bash
# Installs what is missing, builds Vantel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# A folder of its own, apart from scripts/test.sh's, so running one after the other rebuilds nothing.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTEL_BUILD_TESTS=OFF
cmake --build build-release
# Wayland sessions: run on X11 through XWayland so the panel can open under the tray icon.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=xcb
fi
exec build-release/bin/vantel
