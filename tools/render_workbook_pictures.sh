#!/usr/bin/env bash
# The pictures of the example network's workbook, as LibreOffice Calc prints
# it on A4: each printed page whole (docs/network-print-N.png: "Участки",
# "Замечания", "Элементы", "Магистраль", "Параметры"), and for the README the
# section table and the pressure diagram closer.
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
pages=$(pdfinfo "$work/network.pdf" | awk '/^Pages:/ { print $2 }')
for page in $(seq 1 "$pages"); do
    pdftoppm -r 100 -f "$page" -l "$page" -png -singlefile "$work/network.pdf" \
        "docs/network-print-$page"
done
# Closer: the section table's rows from the first page, the chart from the fourth.
pdftoppm -r 200 -f 1 -l 1 -x 40 -y 60 -W 2260 -H 780 -png -singlefile \
    "$work/network.pdf" docs/network-sections
pdftoppm -r 110 -f 4 -l 4 -x 395 -y 110 -W 860 -H 370 -png -singlefile \
    "$work/network.pdf" docs/network-chart
ls docs/network-*.png
