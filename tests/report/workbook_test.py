#!/usr/bin/python3
"""velor-calc's .xlsx workbooks read back by openpyxl, an independent reader:
every figure a number equal to the CSV's, shown to its places, rows marked,
totals, the chart of the main direction, the parameters; and the usage
errors of a workbook that cannot be written.

    workbook_test.py VELOR_CALC EXAMPLES ROUTES PACKING_LEVEL

PACKING_LEVEL: the zlib level the build packs a workbook's parts at."""

import csv
import io
import re
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zlib

import openpyxl

VELOR_CALC, EXAMPLES, ROUTES = sys.argv[1:4]
PACKING_LEVEL = int(sys.argv[4])
WORK = tempfile.mkdtemp(prefix="velor-workbook-")

# The workbook's computed columns: the flow a row is worked out with, then
# the CSV's (ROUTE_HEADINGS).
FLOW_HEADING = "Расход L, м³/ч"
ROUTE_HEADINGS = ["К.М.С. ζ", "Скорость v, м/с", "Pд, Па", "λ", "R, Па/м", "Z, Па",
                  "Σ ΔP, Па", "Ошибка", "Предупреждение"]
ROUTE_FORMATS = ["General", "0.00", "0.00", "0.0000", "0.000", "0.00", "0.00"]
# The printed section table: a remarks mark, then the classic columns.
SECTION_HEADINGS = ["!", "№ участка", "L, м³/ч", "l, м", "Размер, мм", "dэкв, мм", "v, м/с",
                    "Pд, Па", "λ", "R, Па/м", "R·l, Па", "Σζ", "Z, Па", "R·l+Z, Па", "ΣΔP, Па",
                    "Невязка, %", "Диафрагма ζд", "Диафрагма n", "Диафрагма d или a×h, мм"]
# Its figure columns: the CSV's column each shows, and the format it is shown in.
SECTION_FIGURES = {2: ("flow", "General"), 3: ("length", "General"), 6: ("velocity", "0.00"),
                   7: ("dynamic_pressure", "0.00"), 8: ("lambda", "0.0000"),
                   9: ("friction", "0.000"), 10: ("friction_loss", "0.00"),
                   11: ("zeta_sum", "0.000"), 12: ("local_loss", "0.00"), 13: ("loss", "0.00"),
                   14: ("path_loss", "0.00"), 15: ("residual", "0.0"),
                   16: ("diaphragm_zeta", "0.000"), 17: ("diaphragm_n", "0.0000"),
                   18: ("diaphragm_d", "0.0")}
RESIDUAL = 15
ERROR_FILL = "FFFFC7CE"
WARNING_FILL = "FFFFEB9C"


def run(*arguments, check=True):
    done = subprocess.run([VELOR_CALC, *arguments], capture_output=True, text=True)
    if check and done.returncode not in (0, 1):
        raise AssertionError(f"velor-calc {arguments}: {done.returncode}\n{done.stderr}")
    return done


def csv_rows(path, encoding="utf-8-sig"):
    with open(path, encoding=encoding, newline="") as file:
        text = file.read()
    delimiter = ";" if ";" in text.splitlines()[0] else ","
    return list(csv.reader(io.StringIO(text), delimiter=delimiter)), delimiter


def number_of(text, delimiter):
    """The CSV's figure as a number: the decimal comma, or the point where the
    comma delimits."""
    if text == "":
        return None
    return float(text.replace(",", ".") if delimiter != "," else text)


def aligned(cells, width):
    """A route sheet's row in the CSV's columns: without the flow column the
    workbook adds before the computed ones."""
    cells = list(cells)
    return cells[:width] + cells[width + 1:]


def last_total_text(rows, width):
    """The route's total as the CSV writes it: its last row's Σ ΔP."""
    return next(row[width + 6] for row in reversed(rows[1:]) if row[width + 6])


def fill_of(cell):
    return cell.fill.fgColor.rgb if cell.fill and cell.fill.fill_type == "solid" else None


class WorkbookCase(unittest.TestCase):
    def assertFigure(self, cell, text, delimiter, where):
        expected = number_of(text, delimiter)
        if expected is None:
            self.assertIn(cell.value, (None, ""), where)
            return
        self.assertIsInstance(cell.value, (int, float), f"{where}: {cell.value!r} is no number")
        self.assertEqual(cell.value, expected, where)


class RouteWorkbook(WorkbookCase):
    ROUTES = [
        (os.path.join(EXAMPLES, "route.csv"), "utf-8-sig"),
        (os.path.join(ROUTES, "failing_rows.csv"), "utf-8-sig"),
        (os.path.join(ROUTES, "russian_excel_cp1251.csv"), "cp1251"),
        (os.path.join(ROUTES, "commas_quoted.csv"), "utf-8-sig"),
    ]

    def worked(self, route, encoding):
        name = os.path.splitext(os.path.basename(route))[0]
        csv_out = os.path.join(WORK, name + ".csv")
        xlsx_out = os.path.join(WORK, name + ".xlsx")
        run("route", route, "-o", csv_out)
        done = run("route", route, "-o", xlsx_out)
        rows, delimiter = csv_rows(csv_out, encoding)
        return rows, delimiter, openpyxl.load_workbook(xlsx_out), done

    def test_every_figure_is_the_csvs_number_in_its_format(self):
        for route, encoding in self.ROUTES:
            with self.subTest(route=os.path.basename(route)):
                rows, delimiter, book, _ = self.worked(route, encoding)
                self.assertEqual(book.sheetnames, ["Маршрут", "Параметры"])
                sheet = book["Маршрут"]
                header = rows[0]
                width = len(header) - len(ROUTE_HEADINGS)
                headings = [cell.value for cell in sheet[1]][: len(header) + 1]
                self.assertEqual(headings, header[:width] + [FLOW_HEADING] + ROUTE_HEADINGS)
                self.assertEqual(sheet.freeze_panes, "A2")
                self.assertTrue(sheet.auto_filter.ref.startswith("A1:"))
                flow_column = next(place for place, name in enumerate(header) if name in ("flow", "Расход"))
                flow = None
                for number, row in enumerate(rows[1:], start=2):
                    # The flow the row is worked out with: its own, or the one above.
                    if row[flow_column]:
                        flow = float("".join(row[flow_column].split()).replace(",", "."))
                    failed = row[width + 7] != ""
                    self.assertEqual(sheet[number][width].value, None if failed else flow, f"row {number}, flow")
                    cells = aligned(sheet[number], width)
                    for column in range(7):
                        cell = cells[width + column]
                        where = f"row {number}, {ROUTE_HEADINGS[column]}"
                        self.assertFigure(cell, row[width + column], delimiter, where)
                        if cell.value is not None:
                            self.assertEqual(cell.number_format, ROUTE_FORMATS[column], where)
                    self.assertEqual(cells[width + 7].value or "", row[width + 7])
                    self.assertEqual(cells[width + 8].value or "", row[width + 8])
                    for column in range(width):  # the input as given, numbers as numbers
                        value = cells[column].value
                        given = row[column]
                        if isinstance(value, (int, float)):  # digit groups joined
                            joined = "".join(given.split()).replace("\xa0", "")
                            self.assertEqual(value, float(joined.replace(",", ".")))
                        else:
                            self.assertEqual(value or "", given, f"row {number} column {column}")

    def test_rows_that_failed_or_warn_are_filled_and_counted_under_the_total(self):
        rows, delimiter, book, done = self.worked(os.path.join(ROUTES, "failing_rows.csv"),
                                                  "utf-8-sig")
        sheet = book["Маршрут"]
        width = len(rows[0]) - len(ROUTE_HEADINGS)
        failed = warned = without_loss = 0
        for number, row in enumerate(rows[1:], start=2):
            error, warning = row[width + 7], row[width + 8]
            expected = ERROR_FILL if error else WARNING_FILL if warning else None
            failed += bool(error)
            warned += bool(warning)
            without_loss += not error and not row[width + 5]
            for cell in sheet[number][: width + 10]:
                self.assertEqual(fill_of(cell), expected, f"row {number} {cell.coordinate}")
        self.assertGreater(failed, 0)
        self.assertGreater(warned, 0)
        totals = aligned(sheet[len(rows) + 1], width)
        # The total leaves the failed rows out, and says so as the command line does.
        self.assertEqual(totals[0].value, "Итого без строк с ошибками и без потерь")
        self.assertIn("итого " + last_total_text(rows, width) + " Па без строк с ошибками и без потерь",
                      done.stderr)
        self.assertTrue(totals[0].font.b)
        self.assertEqual(totals[width + 5].value, without_loss or None)
        last_total = last_total_text(rows, width)
        self.assertFigure(totals[width + 6], last_total, delimiter, "the route's total")
        self.assertEqual(totals[width + 7].value, failed)
        self.assertEqual(totals[width + 8].value, warned)
        self.assertEqual(sheet.max_row, len(rows) + 1)
        self.assertEqual(sheet.auto_filter.ref.split(":")[1][1:], str(len(rows)))

    def test_rows_without_a_loss_are_counted_under_z(self):
        route = os.path.join(tempfile.mkdtemp(dir=WORK), "without_loss.csv")
        with open(route, "w", encoding="utf-8") as file:
            file.write("element;zeta;flow;size;length\nother;2;;;\nduct;;1000;200;5\n")
        rows, delimiter, book, done = self.worked(route, "utf-8")
        self.assertIn("без потерь 1", done.stderr)
        width = len(rows[0]) - len(ROUTE_HEADINGS)
        totals = aligned(book["Маршрут"][len(rows) + 1], width)
        self.assertEqual(totals[0].value, "Итого без строк с ошибками и без потерь")
        self.assertEqual(totals[width + 5].value, 1)
        self.assertEqual(totals[width + 5].number_format, '"без потерь: "0')
        self.assertEqual(totals[width + 7].value, 0)

    def test_parameters_and_properties(self):
        route = os.path.join(EXAMPLES, "route.csv")
        out = os.path.join(WORK, "air.xlsx")
        run("--temperature", "50", "--roughness", "0,15", "route", route, "-o", out)
        book = openpyxl.load_workbook(out)
        parameters = {row[0]: row[1:] for row in book["Параметры"].iter_rows(min_row=2, values_only=True)}
        self.assertAlmostEqual(parameters["Плотность воздуха ρ"][0], 353.1 / 323.15, places=12)
        formats = {row[0].value: row[1].number_format for row in book["Параметры"].iter_rows(min_row=2)}
        self.assertEqual(formats["Плотность воздуха ρ"], "0.0###")
        self.assertEqual(formats["Кинематическая вязкость ν"], "0.00##E+00")
        self.assertEqual(parameters["Эквивалентная шероховатость Kэ"], (0.15, "мм"))
        self.assertEqual(parameters["Температура воздуха"], (50, "°C"))
        self.assertEqual(parameters["Исходный файл"][0], route)
        self.assertRegex(parameters["Дата расчёта"][0], r"^\d\d\.\d\d\.\d{4}$")
        self.assertTrue(parameters["Программа"][0].startswith("Velor "))
        self.assertEqual(book.properties.title, "Расчёт маршрута воздуховодов")

    def test_format_chosen_by_name_or_option(self):
        route = os.path.join(EXAMPLES, "route.csv")
        for name, options, workbook in [("upper.XLSX", [], True),
                                        ("named.dat", ["--format", "xlsx"], True),
                                        ("plain.xlsx", ["--format", "csv"], False)]:
            with self.subTest(name=name):
                out = os.path.join(WORK, name)
                run("route", route, "-o", out, *options)
                with open(out, "rb") as file:
                    self.assertEqual(file.read(2) == b"PK", workbook)

    def test_what_cannot_be_a_workbook_is_a_usage_error_and_writes_nothing(self):
        route = os.path.join(EXAMPLES, "route.csv")
        longest = os.path.join(WORK, "longest.csv")
        with open(longest, "w") as file:
            file.write("element;zeta;flow;size\n")
            file.write("other;1;1000;200\n" * 1048575)
        cases = [
            (["route", route, "--format", "xlsx"], "только в файл"),
            (["route", route, "-o", "-", "--format", "xlsx"], "только в файл"),
            (["route", route, "-o", os.path.join(WORK, "x.xlsx"), "--format", "ods"], "csv или xlsx"),
            (["route", longest, "-o", os.path.join(WORK, "longest.xlsx")], "1048574"),
            (["route", longest, "-o", os.path.join(WORK, "longest.xlsx")], "CSV"),
            (["route", route, "-o", route, "--format", "xlsx"], "сам маршрут"),
            (["network", os.path.join(EXAMPLES, "network.csv"), "-o", os.path.join(WORK, "n.xlsx"),
              "--rows", os.path.join(WORK, "rows.xlsx")], "«Элементы»"),
        ]
        for arguments, said in cases:
            with self.subTest(arguments=arguments[1:]):
                done = run(*arguments, check=False)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn(said, done.stderr)
        self.assertFalse(os.path.exists(os.path.join(WORK, "longest.xlsx")))
        self.assertFalse(os.path.exists(os.path.join(WORK, "rows.xlsx")))
        with open(route, encoding="utf-8") as file:
            self.assertTrue(file.read().startswith("участок;element"))

    def test_a_route_from_a_pipe(self):
        out = os.path.join(WORK, "piped.xlsx")
        with open(os.path.join(EXAMPLES, "route.csv"), "rb") as route:
            done = subprocess.run([VELOR_CALC, "route", "-", "-o", out], stdin=route,
                                  capture_output=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(openpyxl.load_workbook(out)["Маршрут"].max_row, 14)

    def test_a_pipe_that_cannot_be_kept_for_counting_is_said_so(self):
        # A pipe is read twice from a copy in $TMPDIR: no copy, no workbook.
        out = os.path.join(WORK, "uncopied.xlsx")
        with open(os.path.join(EXAMPLES, "route.csv"), encoding="utf-8") as route:
            done = subprocess.run([VELOR_CALC, "route", "-", "-o", out], input=route.read(),
                                  capture_output=True, text=True,
                                  env=dict(os.environ, TMPDIR=os.path.join(WORK, "no such folder")))
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("временный файл в " + os.path.join(WORK, "no such folder"), done.stderr)
        self.assertFalse(os.path.exists(out))


class WorkbookThatCannotBeWritten(unittest.TestCase):
    """A workbook that fails to be written, while its rows wait in temporary
    files or while it is packed, is an output failure that leaves the file
    that was there as it was, and nothing else behind."""

    @staticmethod
    def limited_to(size):
        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
        return limit

    def test_a_failure_leaves_the_old_file(self):
        one_row = os.path.join(WORK, "one_row.csv")
        with open(one_row, "w") as file:
            file.write("element;zeta;flow;size\nother;1;1000;200\n")
        many_rows = os.path.join(WORK, "many_rows.csv")
        with open(many_rows, "w") as file:
            file.write("element;zeta;flow;size\n" + "other;1;1000;200\n" * 5000)
        # A sheet of 5000 rows outgrows 64 KB while its rows are spooled; one
        # row is packed into more than 4 KB.
        for route, limit in [(many_rows, 65536), (one_row, 4096)]:
            with self.subTest(route=os.path.basename(route)):
                folder = tempfile.mkdtemp(dir=WORK)
                out = os.path.join(folder, "kept.xlsx")
                with open(out, "w") as file:
                    file.write("the workbook handed in yesterday")
                os.chmod(out, 0o640)
                done = subprocess.run([VELOR_CALC, "route", route, "-o", out], capture_output=True,
                                      text=True, preexec_fn=self.limited_to(limit))
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("не удалось записать", done.stderr)
                self.assertEqual(os.listdir(folder), ["kept.xlsx"])
                with open(out) as file:
                    self.assertEqual(file.read(), "the workbook handed in yesterday")

    def test_a_signal_that_ends_the_run_leaves_the_old_file(self):
        route = os.path.join(WORK, "long_route.csv")
        with open(route, "w") as file:
            file.write("element;zeta;flow;size\n" + "other;1;1000;200\n" * 300000)
        for ending in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=ending.name):
                folder = tempfile.mkdtemp(dir=WORK)
                out = os.path.join(folder, "kept.xlsx")
                with open(out, "w") as file:
                    file.write("the workbook handed in yesterday")
                running = subprocess.Popen([VELOR_CALC, "route", route, "-o", out],
                                           stderr=subprocess.DEVNULL)
                # Ended while the workbook is being written beside the old one
                # (a moment after it is begun, when the run is well under way).
                while running.poll() is None and len(os.listdir(folder)) < 2:
                    time.sleep(0.001)
                time.sleep(0.05)
                running.send_signal(ending)
                self.assertEqual(running.wait(), -ending)
                self.assertEqual(os.listdir(folder), ["kept.xlsx"])
                with open(out) as file:
                    self.assertEqual(file.read(), "the workbook handed in yesterday")

    def test_an_input_that_cannot_be_worked_out_leaves_the_place_untouched(self):
        # Nothing is made at the place to see whether it can be: a link to a
        # file not yet there stays such a link.
        ring = os.path.join(WORK, "ring.csv")
        with open(ring, "w") as file:
            file.write("section;parent;element;flow;size;length\nA;B;duct;100;100;1\n"
                       "B;A;duct;100;100;1\n")
        folder = tempfile.mkdtemp(dir=WORK)
        link = os.path.join(folder, "latest.xlsx")
        os.symlink("report.xlsx", link)
        done = run("network", ring, "-o", link, check=False)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(os.listdir(folder), ["latest.xlsx"])
        self.assertEqual(os.readlink(link), "report.xlsx")

    def test_a_workbook_written_over_a_file_keeps_its_permissions_and_links(self):
        route = os.path.join(EXAMPLES, "route.csv")
        folder = tempfile.mkdtemp(dir=WORK)
        out = os.path.join(folder, "report.xlsx")
        link = os.path.join(folder, "latest.xlsx")
        with open(out, "w") as file:
            file.write("old")
        os.chmod(out, 0o640)
        os.symlink("report.xlsx", link)
        run("route", route, "-o", link)
        self.assertTrue(os.path.islink(link))
        self.assertEqual(os.stat(out).st_mode & 0o777, 0o640)
        self.assertEqual(openpyxl.load_workbook(out).sheetnames, ["Маршрут", "Параметры"])
        self.assertEqual(sorted(os.listdir(folder)), ["latest.xlsx", "report.xlsx"])


class Packing(unittest.TestCase):
    def test_parts_are_packed_at_the_builds_level(self):
        # As zlib packs each part at that level, byte for byte: the level is
        # chosen in the module that writes workbooks, loaded when one is asked for.
        out = os.path.join(WORK, "packed.xlsx")
        run("route", os.path.join(EXAMPLES, "route.csv"), "-o", out)
        with zipfile.ZipFile(out) as book:
            for part in book.infolist():
                with self.subTest(part=part.filename):
                    packer = zlib.compressobj(PACKING_LEVEL, zlib.DEFLATED, -zlib.MAX_WBITS, 8)
                    packed = packer.compress(book.read(part)) + packer.flush()
                    self.assertEqual(part.compress_type, zipfile.ZIP_DEFLATED)
                    self.assertEqual(part.compress_size, len(packed))


class NetworkWorkbook(WorkbookCase):
    @classmethod
    def setUpClass(cls):
        network = os.path.join(EXAMPLES, "network.csv")
        cls.csv_out = os.path.join(WORK, "sections.csv")
        cls.rows_out = os.path.join(WORK, "rows.csv")
        cls.xlsx_out = os.path.join(WORK, "network.xlsx")
        run("network", network, "-o", cls.csv_out, "--rows", cls.rows_out)
        run("network", network, "-o", cls.xlsx_out)
        cls.sections, cls.delimiter = csv_rows(cls.csv_out)
        cls.rows, _ = csv_rows(cls.rows_out)
        cls.book = openpyxl.load_workbook(cls.xlsx_out)

    def test_sheets(self):
        self.assertEqual(self.book.sheetnames,
                         ["Участки", "Замечания", "Элементы", "Магистраль", "Параметры"])
        self.assertEqual(self.book.properties.title, "Аэродинамический расчёт сети воздуховодов")

    def section_lines(self, sheet):
        """The sheet's lines under its heading: (section name or None, cells)."""
        names = {section[0] for section in self.sections[1:]}
        return [(cells[1].value if cells[1].value in names else None, cells)
                for cells in sheet.iter_rows(min_row=2)]

    def test_section_table_figures_are_the_csvs(self):
        sheet = self.book["Участки"]
        self.assertEqual([cell.value for cell in sheet[1]], SECTION_HEADINGS)
        columns = {name: place for place, name in enumerate(self.sections[0])}
        by_name = {section[0]: section for section in self.sections[1:]}
        listed = [name for name, _ in self.section_lines(sheet) if name]
        self.assertEqual(sorted(listed), sorted(by_name))
        for name, cells in self.section_lines(sheet):
            if not name:
                continue
            section = by_name[name]
            for column, (csv_column, number_format) in SECTION_FIGURES.items():
                where = f"section {name}, {SECTION_HEADINGS[column]}"
                self.assertFigure(cells[column], section[columns[csv_column]], self.delimiter, where)
                if cells[column].value is not None:
                    self.assertEqual(cells[column].number_format, number_format, where)
            self.assertEqual(str(cells[4].value), section[columns["size"]])
            main = section[columns["main"]] == "1"
            for cell in cells[1:16]:
                if cell.value is not None:
                    self.assertEqual(bool(cell.font.b), main, f"section {name} {cell.coordinate}")
            remarks = section[columns["warning"]] or section[columns["error"]]
            self.assertEqual(cells[0].value, "!" if remarks else None, f"section {name}")
        self.assertEqual(self.residuals_in_red(sheet, self.sections), 1)

    def test_equivalent_diameter_of_round_and_rectangular_ducts(self):
        network = os.path.join(tempfile.mkdtemp(dir=WORK), "sizes.csv")
        with open(network, "w", encoding="utf-8") as file:
            file.write("section;parent;element;flow;size;length\n"
                       "1;;duct;;400x200;5\n2;1;duct;500;250;5\n3;1;duct;500;500х300;5\n")
        out = network + ".xlsx"
        run("network", network, "-o", out)
        shown = {cells[1].value: cells[5].value for cells in openpyxl.load_workbook(out)["Участки"].iter_rows(min_row=2)}
        self.assertEqual(shown["1"], 266.7)  # 2·400·200/600
        self.assertEqual(shown["2"], 250)
        self.assertEqual(shown["3"], 375)

    def test_main_direction_first_then_its_totals_then_the_branches_by_where_they_leave(self):
        sheet = self.book["Участки"]
        columns = {name: place for place, name in enumerate(self.sections[0])}
        by_name = {section[0]: section for section in self.sections[1:]}
        main = [section for section in self.sections[1:] if section[columns["main"]] == "1"]
        path = [next(section for section in main if section[1] == "")]
        while len(path) < len(main):
            path.append(next(section for section in main if section[1] == path[-1][0]))
        lines = self.section_lines(sheet)
        self.assertEqual([name for name, _ in lines[:len(path)]], [section[0] for section in path])
        total = lines[len(path)][1]
        self.assertEqual(total[1].value, "Итого по магистрали")
        figure = lambda section, name: number_of(section[columns[name]], self.delimiter) or 0
        self.assertEqual(total[2].value, figure(path[0], "flow"))
        self.assertEqual(total[3].value, sum(figure(section, "length") for section in path))
        for column, name in [(10, "friction_loss"), (12, "local_loss"), (13, "loss")]:
            self.assertAlmostEqual(total[column].value, sum(figure(s, name) for s in path), places=6)
        self.assertEqual(total[14].value, figure(path[-1], "path_loss"))
        # Each branch under the main section it leaves at the end of.
        main_names = [section[0] for section in path]
        under = None
        branches = 0
        for name, cells in lines[len(path) + 1:]:
            if name is None:
                heading = cells[1].value
                self.assertTrue(heading.startswith("Ответвления от участка "), heading)
                under = heading.removeprefix("Ответвления от участка ")
                self.assertIn(under, main_names)
                continue
            parent = by_name[name][1]
            while parent not in main_names:
                parent = by_name[parent][1]
            self.assertEqual(parent, under, f"section {name}")
            branches += 1
        self.assertEqual(branches, len(by_name) - len(path))

    def test_a_rectangular_diaphragm_is_a_slot_across_the_ducts_width(self):
        network = os.path.join(tempfile.mkdtemp(dir=WORK), "slot.csv")
        with open(network, "w", encoding="utf-8") as file:
            file.write("section;parent;element;flow;size;length\n"
                       "1;;duct;;400x200;5\n2;1;duct;500;400x200;30\n3;1;duct;500;400x200;1\n")
        run("network", network, "-o", network + ".out.csv")
        sections, delimiter = csv_rows(network + ".out.csv")
        columns = {name: place for place, name in enumerate(sections[0])}
        share = number_of(sections[3][columns["diaphragm_n"]], delimiter)
        self.assertIsNotNone(share)
        out = network + ".xlsx"
        run("network", network, "-o", out)
        rows = {cells[1].value: cells for cells in openpyxl.load_workbook(out)["Участки"].iter_rows(min_row=2)}
        width, height = rows["3"][18].value.split("×")
        self.assertEqual(width, "400")
        self.assertAlmostEqual(float(height.replace(",", ".")), 200 * share, delta=0.06)

    def test_remarks_are_what_velor_calc_told_failures_first(self):
        network = os.path.join(tempfile.mkdtemp(dir=WORK), "remarks.csv")
        with open(network, "w", encoding="utf-8") as file:
            file.write("section;parent;element;flow;size;length\n"
                       "1;;duct;;250;5\n2;1;duct;500;250;250\n3;1;duct;500;abc;5\n")
        out = network + ".xlsx"
        done = run("network", network, "-o", out)
        told = []
        for line in done.stderr.splitlines():
            # "FILE:LINE: предупреждение: TEXT" for a warning, "FILE:LINE: TEXT" for an error.
            if line.startswith(network + ":"):
                where, text = line[len(network) + 1:].split(": ", 1)
                kind, warned, rest = text.partition("предупреждение: ")
                told.append((int(where), "предупреждение", rest) if warned and not kind
                            else (int(where), "ошибка", text))
        self.assertTrue(any(kind == "ошибка" for _, kind, _ in told), done.stderr)
        self.assertTrue(any(kind == "предупреждение" for _, kind, _ in told), done.stderr)
        sheet = openpyxl.load_workbook(out)["Замечания"]
        self.assertEqual([cell.value for cell in sheet[1]], ["Участок", "Строка", "Вид", "Текст"])
        remarks = list(sheet.iter_rows(min_row=2, values_only=True))
        self.assertEqual(sorted((line, kind, text) for _, line, kind, text in remarks), sorted(told))
        kinds = [kind for _, _, kind, _ in remarks]
        self.assertEqual(kinds, sorted(kinds, key=lambda kind: kind != "ошибка"))
        sections = {line: section for section, line, _, _ in remarks}
        self.assertEqual(sections[3], "2")
        self.assertEqual(sections[4], "3")

    def test_printed_as_handed_in(self):
        for name in ["Участки", "Замечания"]:
            with self.subTest(sheet=name):
                sheet = self.book[name]
                self.assertEqual(sheet.oddHeader.left.text, "network.csv")
                self.assertRegex(sheet.oddHeader.right.text, r"^\d\d\.\d\d\.\d{4}$")
                self.assertEqual(sheet.oddFooter.center.text, "Лист &P из &N")
                self.assertEqual(sheet.print_title_rows, "$1:$1")
                self.assertEqual(sheet.page_setup.orientation, "landscape")
                self.assertEqual(int(sheet.page_setup.paperSize), 9)
                # One page across (fitToWidth's default, 1), as many down as it takes.
                self.assertTrue(sheet.sheet_properties.pageSetUpPr.fitToPage)
                self.assertIn(sheet.page_setup.fitToWidth, (None, 1))
                self.assertEqual(sheet.page_setup.fitToHeight, 0)

    def residuals_in_red(self, sheet, sections):
        """Red marks a residual over the tolerance as the balancing decides it,
        with a diaphragm; returns how many."""
        columns = {name: place for place, name in enumerate(sections[0])}
        by_name = {section[0]: section for section in sections[1:]}
        red = 0
        for cells in sheet.iter_rows(min_row=2):
            section = by_name.get(cells[1].value)
            if not section:
                continue
            cell = cells[RESIDUAL]
            is_red = cell.font.color is not None and cell.font.color.rgb == "FFC00000"
            self.assertEqual(is_red, section[columns["diaphragm_zeta"]] != "", f"section {section[0]}")
            red += is_red
        return red

    def test_a_residual_is_red_by_its_value_not_as_rounded(self):
        # Section 8's residual, 2,27…, is shown as 2,3: over this tolerance
        # when rounded, not over it in fact.
        network = os.path.join(EXAMPLES, "network.csv")
        csv_out = os.path.join(WORK, "tolerance.csv")
        xlsx_out = os.path.join(WORK, "tolerance.xlsx")
        run("network", network, "--tolerance", "2,27", "-o", csv_out)
        run("network", network, "--tolerance", "2,27", "-o", xlsx_out)
        sections, _ = csv_rows(csv_out)
        self.assertEqual(sections[8][0], "8")
        self.assertEqual(sections[8][15], "2,3")
        self.assertEqual(self.residuals_in_red(openpyxl.load_workbook(xlsx_out)["Участки"], sections), 6)

    def test_rows_sheet_holds_every_row_as_worked_out_in_the_files_order(self):
        sheet = self.book["Элементы"]
        width = len(self.rows[0]) - len(ROUTE_HEADINGS)
        self.assertEqual(sheet.max_row, len(self.rows))
        self.assertEqual(sheet.cell(row=1, column=width + 9).value, "!")
        columns = {name: place for place, name in enumerate(self.rows[0])}
        sections = {section[0]: section for section in self.sections[1:]}
        transitions = {"confusor", "diffuser", "contraction", "expansion", "inlet-confusor"}
        after_transition = set()
        for number, row in enumerate(self.rows[1:], start=2):
            section = sections[row[columns["section"]]]
            cells = sheet[number]
            # Every row is worked out with its section's flow, which a row
            # without its own shows in its flow column as well.
            flow = number_of(section[2], self.delimiter)
            self.assertEqual(cells[width].value, flow, f"row {number}, flow")
            own_flow = row[columns["flow"]]
            self.assertEqual(cells[columns["flow"]].value,
                             number_of(own_flow, self.delimiter) if own_flow else flow, f"row {number}")
            # A size as worked out: "auto" as chosen, none as the section's.
            own_size = row[columns["size"]]
            shown_size = str(cells[columns["size"]].value)
            if own_size and own_size != "auto":
                self.assertEqual(shown_size, own_size, f"row {number}")
            elif not row[columns["element"]].startswith("tee") and section[0] not in after_transition:
                self.assertEqual(shown_size, section[3], f"row {number}")
            if row[columns["element"]] in transitions:
                after_transition.add(section[0])
            cells = aligned(cells, width)
            self.assertEqual(cells[0].value, row[0])
            for column in range(7):
                self.assertFigure(cells[width + column], row[width + column], self.delimiter,
                                  f"row {number}, {ROUTE_HEADINGS[column]}")
            # Its remarks are on "Замечания": here a mark and the fill.
            remarks = row[width + 7] or row[width + 8]
            self.assertEqual(cells[width + 7].value, "!" if remarks else None, f"row {number}")
            self.assertEqual(fill_of(cells[0]), (ERROR_FILL if row[width + 7] else WARNING_FILL)
                             if remarks else None)

    def test_the_main_directions_pressure_diagram(self):
        sheet = self.book["Магистраль"]
        columns = {name: place for place, name in enumerate(self.sections[0])}
        main = [section for section in self.sections[1:] if section[columns["main"]] == "1"]
        # From the fan outward: each main section's parent is the one before it.
        path = [next(section for section in main if section[1] == "")]
        while len(path) < len(main):
            path.append(next(section for section in main if section[1] == path[-1][0]))
        points = list(sheet.iter_rows(min_row=2, max_col=3, values_only=True))
        self.assertEqual(points[0], ("вентилятор", 0, 0))
        ends = [point for point in points if point[0]][1:]
        self.assertEqual([name for name, _, _ in ends], [section[0] for section in path])
        distance = 0
        for (name, at, pressure), section in zip(ends, path):
            distance += number_of(section[columns["length"]], self.delimiter)
            self.assertEqual(at, distance, name)
            self.assertEqual(pressure, number_of(section[columns["path_loss"]], self.delimiter), name)
        # The loss grows along the way but at a tee that gives pressure back,
        # and never goes back along the distance.
        self.assertEqual([at for _, at, _ in points], sorted(at for _, at, _ in points))
        self.assertEqual(len(sheet._charts), 1)
        chart = sheet._charts[0]
        self.assertEqual(chart.tagname, "scatterChart")
        series = chart.series[0]
        last = len(points) + 1
        self.assertEqual(series.xVal.numRef.f, f"'Магистраль'!$B$2:$B${last}")
        self.assertEqual(series.yVal.numRef.f, f"'Магистраль'!$C$2:$C${last}")
        # The points are in the chart too, for a viewer that does not read the sheet.
        cached = lambda values: [float(point.v) for point in values.numRef.numCache.pt]
        self.assertEqual(cached(series.xVal), [at for _, at, _ in points])
        self.assertEqual(cached(series.yVal), [pressure for _, _, pressure in points])
        # Each section's end labelled with its number (openpyxl keeps no label's text).
        with zipfile.ZipFile(self.xlsx_out) as book:
            chart_xml = book.read("xl/charts/chart1.xml").decode("utf-8")
        labels = {int(at): text for at, text in
                  re.findall(r'<c:dLbl><c:idx val="(\d+)"/>(?:(?!</c:dLbl>).)*?<a:t>([^<]*)</a:t>', chart_xml)}
        self.assertEqual([labels.get(at) for at, point in enumerate(points) if point[0]][1:],
                         [section[0] for section in path])
        title = "".join(run.t for paragraph in chart.title.tx.rich.p for run in paragraph.r)
        self.assertIn(path[-1][columns["path_loss"]], title)

    def test_the_main_direction_of_a_network_with_failed_sections(self):
        # A failed branch leaves its loss out: the chart says the loss is a
        # least one; with no path worked out, the sheet says there is none.
        cases = [
            ("1;;duct;;200;5\n2;1;duct;500;200;5\n3;1;duct;500;abc;5\n",
             [("вентилятор", 0, 0), (None, 5, 23.38), ("1", 5, 23.38), (None, 10, 29.89),
              ("2", 10, 29.89)],
             "Потери давления по магистрали: не менее 29,89 Па"),
            ("1;;duct;500;abc;5\n",
             [("магистраль не найдена: ни один путь до конца сети не рассчитан", None, None)], None),
        ]
        for rows, points, title in cases:
            with self.subTest(rows=rows):
                network = os.path.join(tempfile.mkdtemp(dir=WORK), "failed.csv")
                with open(network, "w", encoding="utf-8") as file:
                    file.write("section;parent;element;flow;size;length\n" + rows)
                out = network + ".xlsx"
                run("network", network, "-o", out)
                sheet = openpyxl.load_workbook(out)["Магистраль"]
                self.assertEqual(list(sheet.iter_rows(min_row=2, max_col=3, values_only=True)), points)
                self.assertEqual(len(sheet._charts), 0 if title is None else 1)
                if title:
                    rich = sheet._charts[0].title.tx.rich
                    self.assertEqual("".join(run.t for paragraph in rich.p for run in paragraph.r), title)

    def test_the_system_is_named_over_every_page_and_in_the_parameters(self):
        network = os.path.join(EXAMPLES, "network.csv")
        for options, system in [([], "приточная"), (["--system", "приток"], "приточная"),
                                (["--system", "exhaust"], "вытяжная"),
                                (["--system", "вытяжка"], "вытяжная")]:
            with self.subTest(options=options):
                out = os.path.join(WORK, f"system-{'-'.join(options)}.xlsx")
                run("network", network, "-o", out, *options)
                book = openpyxl.load_workbook(out)
                self.assertEqual(book["Участки"].oddHeader.center.text, system + " система")
                parameters = {row[0]: row[1] for row in book["Параметры"].iter_rows(min_row=2, values_only=True)}
                self.assertEqual(parameters["Система"], system)

    def test_network_parameters(self):
        parameters = {row[0]: row[1:] for row in self.book["Параметры"].iter_rows(min_row=2, values_only=True)}
        self.assertEqual(parameters["Допустимая невязка"], (10, "%"))
        self.assertEqual(parameters["Скорость подбора сечений vmax"], (6, "м/с"))
        self.assertIn("встроенный", parameters["Ряд размеров"][0])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
