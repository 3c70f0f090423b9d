#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target into fuzz/corpus/<target>/.

The calculator and geometry targets read their inputs through
FuzzedDataProvider: texts from the front of the input (each ended by a
backslash and another byte), choices one byte each from the back, the last
byte first. A "text" is a number typed as that text, an "input" a control's
text typed as it stands, a "raw" text is drawn as it stands. A seed lists what
it feeds in order; this script lays the bytes out.
"""
import base64
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent

NUMBER_TEXTS = [
    "0", "0,1", "0,25", "1,5", "  1,5  ", ",", "5,", ",5", "-0,25", "+2", "1,5e-2", "2E3", "7E",
    "-0", "007,50", "0,245", "0,0001", "0,00001", "-0,5", "0,0625", "0,0125", "11,421",
    "1,7976931348623157E308", "1,79769313486232E308", "1E308", "1E400", "1E-400", "1E-5000",
    "1E5000", "4,9E-324", "999999999999999", "1E15", "0.45", "abc", "-", "1,2,3", "1 000", "",
    "0,", "00", " 1", "0,0", "12", "E5", "+", "1e+", "\xd0\x90",
]

# Calculations in the order of the targets' tables; inputs as they are drawn.
CALCULATORS = {
    "inlet_confusor_list_items": (0, [("flag", 1), ("text", "30"), ("text", "0,25")]),
    "inlet_confusor_free_point": (0, [("flag", 0), ("text", "45"), ("text", "0.6")]),
    "confusor_above_last_row": (1, [("text", "11,421"), ("text", "5")]),
    "confusor_clamped": (1, [("text", "0"), ("text", "0")]),
    "sudden_contraction_item": (2, [("text", "0,5")]),
    "sudden_contraction_beyond": (2, [("text", "1,5")]),
    "diffuser_round": (3, [("flag", 1), ("text", "15"), ("text", "0,25")]),
    "diffuser_rectangular": (3, [("flag", 0), ("text", "50"), ("text", "0,6")]),
    "sudden_expansion_item": (4, [("text", "0,3")]),
    "side_texts": (5, [("raw", "0,")]),
    "inlet_confusor_texts": (6, [("flag", 0), ("input", "30"), ("input", "0,25")]),
    "inlet_confusor_unreadable": (6, [("flag", 1), ("input", "30"), ("input", "0.6")]),
    "confusor_texts": (7, [("input", "11,421"), ("input", "5")]),
    "confusor_texts_missing": (7, [("input", ""), ("input", "0,5")]),
    "diffuser_texts": (8, [("flag", 1), ("input", "15"), ("input", "0,25")]),
    "correction_of_sides": (9, [("input", "0,4"), ("input", "0,2")]),
    "correction_zero_b": (9, [("input", "0,4"), ("input", "0,0")]),
    "bend_round": (10, [("input", "90"), ("input", "2"), ("flag", 0), ("input", ""), ("input", ""),
                        ("input", ""), ("input", "")]),
    "bend_sides": (10, [("input", "45"), ("input", "1"), ("flag", 1), ("input", "0,4"),
                        ("input", "0,2"), ("input", "0,5"), ("input", "0")]),
    "bend_zero_sides": (10, [("input", "90"), ("input", "1"), ("flag", 1), ("input", "00"),
                             ("input", "0,0"), ("input", "1"), ("input", "0")]),
    "bend_typed_c": (10, [("input", "60"), ("input", "1,5"), ("flag", 1), ("input", "0"),
                          ("input", "0"), ("input", "0"), ("input", "1,2")]),
    "sharp_elbow_typed_c": (11, [("input", "60"), ("flag", 1), ("input", "1,2")]),
    "sharp_elbow_no_angle": (11, [("input", "0,"), ("flag", 0), ("input", "")]),
    "z_elbow_sides": (12, [("input", "1"), ("flag", 1), ("input", "1,1"), ("input", "0,5"),
                           ("input", "0,2")]),
    "z_elbow_zero_b": (12, [("input", "1"), ("flag", 1), ("input", "1"), ("input", "0"),
                            ("input", "0,0")]),
    # Products and l/b shown as formed in extended precision: beyond the double
    # range they read back as an overflow, below the normal range as the
    # nearest double with other digits.
    "sharp_elbow_c_beyond_double": (11, [("input", "180"), ("flag", 1), ("input", "1E308")]),
    "sharp_elbow_c_below_normal": (11, [("input", "20"), ("flag", 1), ("input", "3E-322")]),
    "z_elbow_c_beyond_double": (12, [("input", "1"), ("flag", 1), ("input", "1E308"),
                                     ("input", "1"), ("input", "1")]),
    "z_elbow_ratio_beyond_double": (12, [("input", "1"), ("flag", 1), ("input", "1"),
                                         ("input", "-1E300"), ("input", "1E-11")]),
    "z_elbow_c_below_normal": (12, [("input", "1"), ("flag", 1), ("input", "3E-322"),
                                    ("input", "1"), ("input", "1")]),
    "z_elbow_ratio_below_normal": (12, [("input", "1"), ("flag", 1), ("input", "1"),
                                        ("input", "1E-300"), ("input", "3E13")]),
}

# Inputs the fuzzer found, kept byte for byte (base64) beside the seeds above
# that say the same in words.
FOUND = {
    "calculators_fuzzer": {
        # "2,63E308": the Z-shaped elbow's read-out, 2.63 × C with C = 1E308.
        "found_z_elbow_c_beyond_double":
            "ezMzMzMzMzMzMzMz//////////8zMzMzMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMCwwMUUwMDAwMDMx"
            "MAAAMzMhMw==",
        # "-1,86866563227735E311": l/b written into the list, from a b below the normal range.
        "found_z_elbow_ratio_beyond_double":
            "sbw0vL16erzCBzMzMzMzMzMzMzMzMzS8vXp6vMIHMzMzMzMzMzMzMzMzMzM2MzMzMzMzMzMzMzAsMzMzMzMz"
            "ICAgICAgMzMzMzMzMzMzMzAwMDAwMDAwMDA1MEUtMzMwXTAwMCstMEUwMMUzMzM=",
        # "7,92629515623112E-322": the Z-shaped elbow's read-out, 2.63 × C with C below the
        # normal range.
        "found_z_elbow_c_below_normal":
            "f////yb/KiozMzMwMDAwMDMwMDBFNTU1KjFFNSoqMzMzMDAwMDAzMDA2MDIsNzNFLTMzMzMzMzM=",
    },
}

GEOMETRY = {
    "round_first": (0, [("flag", 1), ("text", "0,08")]),
    "round_second": (0, [("flag", 0), ("text", "1,6")]),
    "rectangular": (1, [("text", "0,4"), ("text", "0,2")]),
    "rectangular_zero": (1, [("text", "0"), ("text", "0")]),
    "plain_round": (2, [("text", "0,2")]),
    "plain_rectangular": (3, [("text", "0,5"), ("text", "0,25")]),
    "angle_from_length": (4, [("text", "0,2"), ("text", "0,1"), ("text", "0,5")]),
    "angle_zero_length": (4, [("text", "0,2"), ("text", "0,2"), ("text", "0")]),
    "length_from_angle": (5, [("text", "0,2"), ("text", "0,1"), ("text", "11,421")]),
    "length_straight": (5, [("text", "0,2"), ("text", "0,1"), ("text", "180")]),
    "section_round_texts": (6, [("flag", 1), ("flag", 1), ("raw", "0,2"), ("raw", ""), ("raw", "")]),
    "section_sides_texts": (6, [("flag", 0), ("flag", 0), ("raw", ""), ("raw", "0,3"), ("raw", "0,")]),
    "plain_area_sides": (7, [("flag", 0), ("raw", ""), ("raw", "0,5"), ("raw", "")]),
    "plain_area_empty": (7, [("flag", 1), ("raw", ""), ("raw", "1"), ("raw", "1")]),
    "area_ratio": (8, [("text", "0,03142"), ("text", "0,08")]),
    "area_ratio_zero": (8, [("text", "0"), ("text", "0")]),
    "relative_length": (9, [("text", "0,5"), ("text", "0,2"), ("text", "0,1")]),
    "gradual_overview_example": (10, [("flag", 1), ("raw", "0,2"), ("raw", ""), ("raw", ""),
                                      ("flag", 1), ("raw", "0,1"), ("raw", ""), ("raw", ""),
                                      ("flag", 1), ("flag", 0), ("input", "0,5")]),
    "gradual_angle_given": (10, [("flag", 0), ("raw", ""), ("raw", "0,4"), ("raw", "0,2"),
                                 ("flag", 1), ("raw", "0,2"), ("raw", ""), ("raw", ""),
                                 ("flag", 1), ("flag", 1), ("input", "30")]),
    "diffuser_zero_sides": (10, [("flag", 0), ("raw", ""), ("raw", "00"), ("raw", "00"),
                                 ("flag", 1), ("raw", "0,08"), ("raw", ""), ("raw", ""),
                                 ("flag", 0), ("flag", 0), ("input", "1")]),
    "sudden_contraction_search": (11, [("flag", 1), ("raw", "0,2"), ("raw", ""), ("raw", ""),
                                       ("flag", 1), ("raw", "0,1"), ("raw", ""), ("raw", ""),
                                       ("flag", 1)]),
    "sudden_expansion_zero": (11, [("flag", 1), ("raw", "0"), ("raw", ""), ("raw", ""),
                                   ("flag", 0), ("raw", ""), ("raw", "0,2"), ("raw", "0"),
                                   ("flag", 0)]),
}


def provider_bytes(pick, inputs):
    front, back = bytearray(), [pick]
    for kind, value in inputs:
        if kind == "flag":
            back.append(value)
            continue
        if kind == "text":
            back.append(0)  # number(): typed text
        if kind == "input":
            back.append(1)  # inputText(): typed text
        front += value.encode().replace(b"\\", b"\\\\") + b"\\ "
    return bytes(front) + bytes(reversed(back))


def write(target, seeds):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


def main():
    write("number_text_fuzzer",
          {f"{i:02d}_{re.sub(r'[^0-9A-Za-z]+', '_', text) or 'empty'}": text.encode("latin-1")
           for i, text in enumerate(NUMBER_TEXTS)})
    write("calculators_fuzzer", {n: provider_bytes(*s) for n, s in CALCULATORS.items()})
    write("geometry_fuzzer", {n: provider_bytes(*s) for n, s in GEOMETRY.items()})
    for target, found in FOUND.items():
        write(target, {n: base64.b64decode(data) for n, data in found.items()})


if __name__ == "__main__":
    main()
