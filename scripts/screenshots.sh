#!/usr/bin/env bash
# Takes a screenshot of each page of the window under Xvfb into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build xvfb x11-apps imagemagick xauth
scripts/build.sh screenshot_pages
xvfb-run -a -s '-screen 0 1024x768x24 -dpi 96' build/tools/screenshot_pages docs
