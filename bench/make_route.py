#!/usr/bin/env python3
"""Writes a duct route of N rows for the speed measurements: half straight
ducts, half fittings of every element, one fitting in five given by its
sections instead of its table inputs.

    bench/make_route.py 1000000 > route.csv
"""
import random
import sys

HEADER = "element;flow;size;size2;length;angle;n;radius;c;mounting;zeta;note"

SIZES = ["100", "125", "160", "200", "250", "315", "400", "500", "300x150", "400x200",
         "500x250", "600x300", "800x400"]

# Fittings by their table inputs.
BY_TABLE = [
    "inlet-confusor;{flow};{size};;;30;0,25;;;flush;;",
    "inlet-confusor;{flow};{size};;;60;0,6;;;free;;",
    "confusor;{flow};{size};;;30;0,5;;;;;",
    "contraction;{flow};{size};;;;0,5;;;;;",
    "diffuser;{flow};{size};;;20;0,25;;;;;",
    "expansion;{flow};{size};;;;0,3;;;;;",
    "bend;{flow};{size};;;90;1,5;;;;;",
    "bend;{flow};400x200;;;90;;0,4;;;;",
    "elbow;{flow};{size};;;45;;;;;;",
    "z-elbow;{flow};{size};;0,5;;;;;;;",
    "z-elbow;{flow};;;;;2,5;;;;;",
    "other;{flow};{size};;;;;;;;2,5;решётка",
]
# Transitions by their sections.
BY_SECTIONS = [
    "confusor;{flow};315;200;0,5;;;;;;;",
    "inlet-confusor;{flow};400x200;250;;30;;;;;;",
    "diffuser;{flow};200;315;0,6;;;;;;;",
    "diffuser;{flow};300x150;400x200;1;;;;;;;",
    "contraction;{flow};400x200;200;;;;;;;;",
    "expansion;{flow};200;400x200;;;;;;;;",
]


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    pick = random.Random(7)
    out = sys.stdout
    out.write(HEADER + "\n")
    for index in range(rows):
        flow = pick.choice(["600", "800", "1200", "1500", "2000", "3500", "5000"])
        size = pick.choice(SIZES)
        if index % 2 == 0:
            length = pick.choice(["1", "2,5", "5", "12"])
            out.write(f"duct;{flow};{size};;{length};;;;;;;\n")
        elif index % 10 == 1:
            out.write(pick.choice(BY_SECTIONS).format(flow=flow) + "\n")
        else:
            out.write(pick.choice(BY_TABLE).format(flow=flow, size=size) + "\n")


if __name__ == "__main__":
    main()
