#!/usr/bin/env bash
# The README's pictures of the example network's workbook, as LibreOffice Calc
# prints it: the sheet "Участки" and the chart on "Магистраль".
#
#     tools/render_workbook_pictures.sh build/src/velor-calc
#
# Needs libreoffice-calc-nogui and poppler-utils (pdftoppm).
set -euo pipefail
cd "$(dirname "$0")/.."
velor_calc=${1:-build/src/velor-calc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$velor_calc" network examples/network.csv -o "$work/network.xlsx" 2>/dev/null
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf \
    --outdir "$work" "$work/network.xlsx" >/dev/null
# Pages at 220 dpi: the table's rows on the first, the chart on the third.
pdftoppm -r 220 -f 1 -l 1 -x 140 -y 150 -W 2420 -H 290 -png -singlefile \
    "$work/network.pdf" docs/network-sections
pdftoppm -r 110 -f 3 -l 3 -x 60 -y 70 -W 1100 -H 390 -png -singlefile \
    "$work/network.pdf" docs/network-chart
echo "docs/network-sections.png docs/network-chart.png"
