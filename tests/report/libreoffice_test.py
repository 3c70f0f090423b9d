#!/usr/bin/python3
"""velor-calc's workbooks opened in a real spreadsheet program: LibreOffice
Calc, headless, turns each sheet into CSV, and every cell under the headings
must say what velor-calc's own CSV says, figure for figure.

    libreoffice_test.py VELOR_CALC EXAMPLES ROUTES"""

import csv
import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest

VELOR_CALC, EXAMPLES, ROUTES = sys.argv[1:4]
WORK = tempfile.mkdtemp(prefix="velor-libreoffice-")
# Semicolons, UTF-8, values unrounded with the decimal point (en-US), every sheet.
CSV_FILTER = "csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,false,false,false,-1"


def velor_calc(*arguments):
    done = subprocess.run([VELOR_CALC, *arguments], capture_output=True, text=True)
    if done.returncode not in (0, 1):
        raise AssertionError(f"velor-calc {arguments}: {done.returncode}\n{done.stderr}")


def sheets_of(workbook):
    """Each sheet of the workbook as LibreOffice saves it: rows of fields."""
    out = os.path.join(WORK, os.path.basename(workbook) + ".sheets")
    subprocess.run(["soffice", f"-env:UserInstallation=file://{WORK}/profile", "--headless",
                    "--convert-to", CSV_FILTER, "--outdir", out, workbook],
                   check=True, capture_output=True, timeout=300)
    stem = os.path.splitext(os.path.basename(workbook))[0]
    sheets = {}
    for path in glob.glob(os.path.join(out, stem + "-*.csv")):
        with open(path, encoding="utf-8", newline="") as file:
            sheets[path[len(os.path.join(out, stem)) + 1:-4]] = list(csv.reader(file, delimiter=";"))
    return sheets


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as file:
        return list(csv.reader(file, delimiter=";"))


def without_flow(shown, ours):
    """A sheet of rows in the CSV's columns: without the flow the workbook
    shows before the figures, which the CSV leaves to its input column."""
    width = len(ours[0]) - 9  # the CSV's computed columns
    return [row[:width] + row[width + 1:] for row in shown]


def as_number(text):
    joined = "".join(text.split()).replace("\xa0", "").replace(",", ".")
    try:
        return float(joined)
    except ValueError:
        return None


class SameAsCsv(unittest.TestCase):
    def assertSameRows(self, shown, ours, sheet):
        """Rows under the heading: figures equal as numbers, texts as texts."""
        for number, (theirs, mine) in enumerate(zip(shown[1:], ours[1:]), start=2):
            mine = mine + [""] * (len(theirs) - len(mine))
            for column, (cell, field) in enumerate(zip(theirs, mine)):
                where = f"{sheet} row {number} column {column + 1}: {cell!r} / {field!r}"
                expected = as_number(field)
                if expected is not None and cell != field:
                    self.assertEqual(float(cell), expected, where)
                else:
                    self.assertEqual(cell, field, where)

    def test_route(self):
        for route in [os.path.join(EXAMPLES, "route.csv"), os.path.join(ROUTES, "failing_rows.csv")]:
            with self.subTest(route=os.path.basename(route)):
                stem = os.path.join(WORK, os.path.splitext(os.path.basename(route))[0])
                velor_calc("route", route, "-o", stem + ".csv")
                velor_calc("route", route, "-o", stem + ".xlsx")
                sheets = sheets_of(stem + ".xlsx")
                self.assertEqual(sorted(sheets), ["Маршрут", "Параметры"])
                ours = read_csv(stem + ".csv")
                shown = without_flow(sheets["Маршрут"], read_csv(stem + ".csv"))
                self.assertEqual(len(shown), len(ours) + 1)  # and the totals line
                self.assertSameRows(shown[:-1], ours, "Маршрут")
                self.assertTrue(shown[-1][0].startswith("Итого"))

    def test_network(self):
        network = os.path.join(EXAMPLES, "network.csv")
        stem = os.path.join(WORK, "network")
        velor_calc("network", network, "-o", stem + ".csv", "--rows", stem + "-rows.csv")
        velor_calc("network", network, "-o", stem + ".xlsx")
        sheets = sheets_of(stem + ".xlsx")
        self.assertEqual(sorted(sheets),
                         ["Замечания", "Магистраль", "Параметры", "Участки", "Элементы"])
        sections = read_csv(stem + ".csv")
        columns = {name: place for place, name in enumerate(sections[0])}
        # The printed table's figure columns and the CSV's they show.
        printed = {2: "flow", 3: "length", 6: "velocity", 7: "dynamic_pressure", 8: "lambda",
                   9: "friction", 10: "friction_loss", 11: "zeta_sum", 12: "local_loss",
                   13: "loss", 14: "path_loss", 15: "residual", 16: "diaphragm_zeta",
                   17: "diaphragm_n", 18: "diaphragm_d"}
        by_name = {section[0]: section for section in sections[1:]}
        shown = [row for row in sheets["Участки"][1:] if row[1] in by_name]
        self.assertEqual(sorted(row[1] for row in shown), sorted(by_name))
        self.assertSameRows([[row[place] for place in printed] for row in shown],
                            [[by_name[row[1]][columns[name]] for name in printed.values()]
                             for row in shown], "Участки")
        rows = read_csv(stem + "-rows.csv")
        self.assertEqual(len(sheets["Элементы"]), len(rows))
        # The rows' figures as the CSV's; their own flow and size columns show
        # what each was worked out with, their remarks are on "Замечания".
        figures = len(rows[0]) - 9
        shown_rows = without_flow(sheets["Элементы"], rows)
        self.assertSameRows([row[figures:figures + 7] for row in shown_rows],
                            [row[figures:figures + 7] for row in rows], "Элементы")
        given = [place for place, name in enumerate(rows[0][:figures]) if name not in ("flow", "size")]
        self.assertSameRows([[row[place] for place in given] for row in shown_rows],
                            [[row[place] for place in given] for row in rows], "Элементы")
        main = {section[0]: section[columns["path_loss"]] for section in sections[1:]
                if section[columns["main"]] == "1"}
        ends = [row for row in sheets["Магистраль"][2:] if row[0]]
        self.assertEqual([row[0] for row in ends], list(main))
        for name, _, pressure, *_ in ends:
            self.assertEqual(float(pressure), as_number(main[name]), name)

    def test_the_tables_print_at_eight_points_or_more(self):
        network = os.path.join(EXAMPLES, "network.csv")
        workbook = os.path.join(WORK, "printed.xlsx")
        velor_calc("network", network, "-o", workbook)
        subprocess.run(["soffice", f"-env:UserInstallation=file://{WORK}/profile", "--headless",
                        "--convert-to", "pdf", "--outdir", WORK, workbook],
                       check=True, capture_output=True, timeout=300)
        pdf = os.path.join(WORK, "printed.pdf")
        # The height of a page's words, as pdftotext boxes them: proportional
        # to the type's size. "Замечания" (page 2) is printed at full size, in
        # the workbook's 11 points: it gives the measure of a point.
        def word_height(page):
            boxes = subprocess.run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), pdf, "-"],
                                   check=True, capture_output=True, text=True).stdout
            heights = sorted(float(high) - float(low) for low, high in
                             re.findall(r'yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)"', boxes))
            return heights[len(heights) // 2]
        point = word_height(2) / 11
        for page, sheet in [(1, "Участки"), (3, "Элементы")]:
            self.assertGreaterEqual(word_height(page) / point, 8, sheet)

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
