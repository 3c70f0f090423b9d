#!/usr/bin/env python3
"""Expected section table of examples/network.csv, worked out on its own.

This script does not use velor-calc or its sources: it redoes the aerodynamic
calculation of a branched supply network from the formulas (air 1,2 kg/m³,
ν = 15,06e-6 m²/s, Kэ = 0,1 mm; Altshul's λ or 64/Re; tee coefficients
referred to the combined section's velocity; residuals at the branch points
and the diaphragm that takes up a residual above 10 %).  Its output is
committed as example.out, which velor-calc's own output must match:

    python3 tests/cli/networks/network_oracle.py > tests/cli/networks/example.out

Fitting coefficients come from the window's tables at their breakpoints
(round bend R/D < 2: 90° 0,21, 45° 0,13; sharp-edged elbow: 90° 1,2,
45° 0,32), so nothing is interpolated.  The tee formulas were checked against
hand-worked values: combined Ø400 3000 m³/h, branch Ø250 1000 m³/h, passage
Ø400 2000 m³/h, 90° give K 1,72818 (branch) and 0,04444 (passage); the
diaphragm's ζ 5 gives the opening n = 0,47998.  Standard library only.
A summary (main direction, fan pressure, tees) goes to standard error.
"""

import csv
import math
import os
import sys

RHO = 1.2
NU = 15.06e-6
ROUGHNESS = 0.0001  # m
SIZING_VELOCITY = 6.0
ROUND_SIZES = [100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400,
               450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400,
               1600, 1800, 2000]
BEND_90_45 = {90.0: 0.21, 45.0: 0.13}   # round bend, R/D below 2
ELBOW_90_45 = {90.0: 1.2, 45.0: 0.32}   # sharp-edged elbow, round

PLACES = {"flow": 2, "velocity": 2, "dynamic_pressure": 2, "lambda": 4,
          "friction": 3, "friction_loss": 2, "zeta_sum": 3, "local_loss": 2,
          "loss": 2, "path_loss": 2, "residual": 1, "diaphragm_zeta": 3,
          "diaphragm_n": 4, "diaphragm_d": 1}
COLUMNS = ["section", "parent", "flow", "size", "length", "velocity",
           "dynamic_pressure", "lambda", "friction", "friction_loss",
           "zeta_sum", "local_loss", "loss", "path_loss", "main", "residual",
           "diaphragm_zeta", "diaphragm_n", "diaphragm_d", "warning", "error"]


def number(text):
    return float(text.replace(",", "."))


def shown(value, places):
    text = f"{round(value, places):.{places}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if text == "-0":
        text = "0"
    return text.replace(".", ",")


def round_area(diameter_mm):
    d = diameter_mm / 1000.0
    return math.pi * d * d / 4.0


def tee_branch_k(x, beta2, angle):
    beta = math.sqrt(beta2)
    if angle >= 60 and beta > 2.0 / 3.0:
        h, j = 0.3, 0.0
    else:
        h, j = 1.0, 2.0
    if angle >= 75:
        g = 1.0 if beta2 <= 2.0 / 3.0 else 1.0 + 0.3 * x * x
    elif beta2 <= 0.35:
        g = 1.1 - 0.7 * x if x <= 0.4 else 0.85
    else:
        g = 1.0 - 0.6 * x if x <= 0.6 else 0.6
    r = x / beta2
    return g * (1.0 + h * r * r - j * r * math.cos(math.radians(angle)))


def tee_pass_k(x, beta2):
    if beta2 <= 0.4:
        m = 0.4
    elif x <= 0.5:
        m = 2.0 * (2.0 * x - 1.0)
    else:
        m = 0.3 * (2.0 * x - 1.0)
    return m * x * x


def orifice_zeta(n):
    return ((1.0 - n) + 0.707 * (1.0 - n) ** 0.375) ** 2 / (n * n)


def orifice_opening(zeta):
    lo, hi = 1e-12, 1.0   # ζ falls from +inf to 0 across (0, 1)
    for _ in range(200):
        mid = (lo + hi) / 2.0
        if orifice_zeta(mid) > zeta:
            lo = mid
        else:
            hi = mid
        if hi - lo <= 0:
            break
    return (lo + hi) / 2.0


class Section:
    def __init__(self, name):
        self.name = name
        self.parent = ""
        self.rows = []
        self.children = []
        self.flow = None
        self.size_text = None
        self.length_text = None
        self.warnings = []


def read_network(path):
    sections = {}
    order = []
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f, delimiter=";")
        for row in reader:
            row["line"] = reader.line_num
            name = row["section"]
            if name not in sections:
                sections[name] = Section(name)
                order.append(name)
            s = sections[name]
            if row["parent"]:
                s.parent = row["parent"]
            if row["flow"]:
                s.flow = number(row["flow"])
            if row["element"] == "duct":
                s.size_text = row["size"]
                s.length_text = row["length"]
            s.rows.append(row)
    for name in order:
        if sections[name].parent:
            sections[sections[name].parent].children.append(name)
    return sections, order


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "..", "examples", "network.csv")
    sec, order = read_network(path)
    root = next(n for n in order if not sec[n].parent)

    def total_flow(name):
        s = sec[name]
        if s.children:
            s.flow = sum(total_flow(c) for c in s.children)
        return s.flow
    total_flow(root)

    for name in order:
        s = sec[name]
        if s.size_text == "auto":
            s.diameter = next(d for d in ROUND_SIZES
                              if s.flow / (3600.0 * round_area(d)) <= SIZING_VELOCITY)
            s.size_shown = str(s.diameter)
        else:
            s.diameter = int(s.size_text)
            s.size_shown = s.size_text
        s.area = round_area(s.diameter)
        s.length = number(s.length_text)
        s.v = s.flow / (3600.0 * s.area)
        s.pd = RHO * s.v ** 2 / 2.0
        d = s.diameter / 1000.0
        re = s.v * d / NU
        s.lam = 64.0 / re if re < 2300 else 0.11 * (ROUGHNESS / d + 68.0 / re) ** 0.25
        s.r = s.lam / d * s.pd
        s.friction_loss = s.r * s.length

    tees = []
    for name in order:
        s = sec[name]
        z = 0.0
        for row in s.rows:
            kind = row["element"]
            if kind == "duct":
                continue
            if kind == "device":
                z += number(row["dp"])
            elif kind == "other":
                z += number(row["zeta"]) * s.pd
            elif kind == "bend":
                assert number(row["n"]) < 2
                z += BEND_90_45[number(row["angle"])] * s.pd
            elif kind == "elbow":
                z += ELBOW_90_45[number(row["angle"])] * s.pd
            elif kind in ("tee-pass", "tee-branch"):
                c = sec[s.parent]
                siblings = [sec[n] for n in c.children if n != name]
                if kind == "tee-branch":
                    x = s.flow / c.flow
                    beta2 = s.area / c.area
                    angle = number(row["angle"]) if row["angle"] else 90.0
                    k = tee_branch_k(x, beta2, angle)
                else:
                    x = (c.flow - s.flow) / c.flow
                    biggest = max(siblings, key=lambda t: t.flow)
                    beta2 = biggest.area / c.area
                    k = tee_pass_k(x, beta2)
                z += k * c.pd
                tees.append((name, kind, x, beta2, k, k * c.pd))
                # The passage's K takes its area for the combined one's: a
                # passage a tenth smaller with no transition loses what the
                # narrowing costs unseen.
                if kind == "tee-pass" and abs(s.area - c.area) > 0.1 * c.area:
                    s.warnings.append(f"сечение прохода меньше сборного участка «{s.parent}», "
                                      "а перехода нет: потери на сужение не учтены")
            else:
                raise ValueError(f"section {name}: element {kind}")
        s.z = z
        s.loss = s.friction_loss + z

    def walk(name, upstream):
        s = sec[name]
        s.path_loss = upstream + s.loss
        for c in s.children:
            walk(c, s.path_loss)
    walk(root, 0.0)

    leaves = [n for n in order if not sec[n].children]

    def worst_leaf(name):
        s = sec[name]
        if not s.children:
            return s.path_loss
        return max(worst_leaf(c) for c in s.children)

    main_leaf = leaves[0]
    for n in leaves:
        if sec[n].path_loss > sec[main_leaf].path_loss:
            main_leaf = n
    main_run = []
    n = main_leaf
    while n:
        main_run.append(n)
        n = sec[n].parent
    main_run.reverse()

    for name in order:
        s = sec[name]
        s.residual = s.dzeta = s.dn = s.dd = None
    for name in order:
        p = sec[name]
        if len(p.children) < 2:
            continue
        pressures = {c: worst_leaf(c) - p.path_loss for c in p.children}
        p_max = max(pressures.values())
        for c, pi in pressures.items():
            s = sec[c]
            s.residual = (p_max - pi) / p_max * 100.0
            if s.residual > 10.0:
                s.dzeta = (p_max - pi) / s.pd
                s.dn = orifice_opening(s.dzeta)
                s.dd = s.diameter * math.sqrt(s.dn)

    out = csv.writer(sys.stdout, delimiter=";", lineterminator="\n")
    out.writerow(COLUMNS)
    for name in order:
        s = sec[name]
        values = {"flow": s.flow, "velocity": s.v, "dynamic_pressure": s.pd,
                  "lambda": s.lam, "friction": s.r,
                  "friction_loss": s.friction_loss, "zeta_sum": s.z / s.pd,
                  "local_loss": s.z, "loss": s.loss, "path_loss": s.path_loss,
                  "residual": s.residual, "diaphragm_zeta": s.dzeta,
                  "diaphragm_n": s.dn, "diaphragm_d": s.dd}
        cells = {k: ("" if v is None else shown(v, PLACES[k]))
                 for k, v in values.items()}
        cells.update(section=name, parent=s.parent, size=s.size_shown,
                     length=s.length_text,
                     main="1" if name in main_run else "",
                     warning="; ".join(s.warnings), error="")
        out.writerow([cells[c] for c in COLUMNS])

    err = sys.stderr
    err.write("main direction: " + " -> ".join(main_run) +
              f"; fan pressure {sec[main_leaf].path_loss:.2f} Pa\n")
    over = [n for n in order if sec[n].residual is not None and sec[n].residual > 10.0]
    err.write(f"residuals above 10 %: {len(over)} ({', '.join(over)})\n")
    for n in order:
        s = sec[n]
        if s.residual is not None:
            line = f"  section {n}: residual {s.residual:.1f} %"
            if s.dzeta is not None:
                line += (f", diaphragm zeta {s.dzeta:.3f}, n {s.dn:.4f},"
                         f" d {s.dd:.1f} mm")
            err.write(line + "\n")
    for name, kind, x, beta2, k, loss in tees:
        err.write(f"  {kind} in {name}: x {x:.5f}, beta2 {beta2:.5f}, "
                  f"K {k:.5f}, loss {loss:.2f} Pa\n")


if __name__ == "__main__":
    main()
