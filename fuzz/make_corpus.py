#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/: the texts and values the
calculator's own checks turn on. The first byte of a seed picks the locale ('p' point, 'r' the
Russian one). Run it again after changing the lists; the files are committed."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent / "corpus"

NUMBER_TEXTS = [
    "", " ", "0", "0.0", "1", "-1", "+4", "--5", ".5", "-.5", "5.", "1.5", "2,5", "7,5", "1,2,3",
    "1.2.3", "12abc", "1 2", "1\t2\n3", " -3.5 ", "1D2", "1d-2", "1E+3", "1e", "1e+", "2.5E1x",
    "&H1F", "&hff", "&O17", "&O9", "&X1", "&HFFFFFFFFFFFFFFFFFFFF", "180", "180.5", "9", "10",
    "300", "301", "90", "3333", "0.75", "1000000", "1000001", "1e309", "-1e309", "1e-400",
    "4.9e-324", "1.79769313486232E+308", "999999999999999.5", "1E+15", "1E-05", "0.0001",
    "1\u00a0234,5", "1\u202f234,5", "1.234,5", "1'234.5", "12,345.67", "0,5", "-0", "1e99999999",
    "0e999", "9" * 400, "0." + "0" * 320 + "1",
]

# Values around the places where the written form changes, and the results the calculator shows.
DOUBLES = [
    0.0, -0.0, 1.0, -1.0, 0.5, 2.5, 7.5, 36.0, 94.0, 1e15, 1e15 - 1, 999999999999999.4,
    999999999999999.5, 1e-5, 1.5e-5, 0.0001, 0.00001234, 123456789012345.6, 1.7976931348623157e308,
    2.2250738585072014e-308, 5e-324, 0.0175, 0.0311, 52.02, 3.1111, 0.125, 0.005, 0.015, 1.005,
    2.675, 4.35, 0.045, 1e300, -1e-300, 10.0 * 3.1415 / 180,
    float("inf"), float("-inf"), float("nan"),
]

# First page: locale, mounting type ('0' ceiling, '1' wall, '2' round horn, '3' square horn), power
# tap ('0' "1", '1' "1/2", '2' "1/3"), then CmbGn|CmbDv|CmbUN|CmbUPS|CmbVP|TxtPv|TxtPd|TxtN|TxtH|
# TxtL|TxtW|TxtDln.
COVERAGE = [
    "p00 90|90|0|10|150|3|90|70|3|6|6|10", "p00 120|90|0|10|150|3|90|70|3|6|6|6",
    "p00 60|90|0|10|150|3|90|70|3|6|6|1", "p00 90|90|0|10|150|3|90|70|4|20|6|1000",
    "p00 90|90|0|10|150|3|90|70|1.5|6|6|0.5", "p00 170|90|0|10|150|3|90|70|3|6|6|2",
    "p00 180|90|0|10|150|3|90|70|3|30|2|100", "p00 90|90|0|10|150|3|90|80|3|6|6|0",
    "p10 120|90|0|10|150|3|90|70|3|6|6|10", "p10 120|90|0|10|150|3|90|70|3|30|2|10",
    "p10 90|90|0|10|150|3|90|70|1.5|6|6|10", "p10 180|90|0|10|150|3|90|58|3|6|6|10",
    "p20 40|40|10|10|150|3|90|58|4|6|6|10", "p20 40|40|30|10|150|3|90|58|4|6|6|10",
    "p30 60|40|10|10|150|3|90|58|4|6|6|10", "p30 60|10|0|10|150|3|90|58|4|6|6|10",
    "p30 60|120|45|10|150|3|90|58|4|6|6|10", "p30 60|170|90|10|150|3|90|70|4|6|6|10",
    "p20 40|40|10|10|150|3|90|58|1.5|6|6|10", "p20 40|40|10|10|150|3|90|58|30|6|6|10",
    "p00 180.5|90|0|10|150|3|90|70|3|6|6|10", "p00 9|90|0|10|150|3|90|70|3|6|6|10",
    "p00 |90|0|10|150|3|90|70|3|6|6|", "p00 abc|90|0|10|150|3|90|70|3|6|6|abc",
    "p00 90|90|0|10|301|3|90|70|3|6|6|10", "p00 90|90|91|2|300|3|90|70|3|6|6|10",
    "p00 90|90|0|10|150|0.0|90|70|3|6|6|10", "p01 90|90|0|10|150|1|90|70|3|6|6|10",
    "p01 90|90|0|10|150|5|90|70|3|6|6|10", "p02 90|90|0|10|150|3|90|70|3|6|6|10",
    "p00 90|90|0|10|150|3|90|70||6|6|10", "p10 90|90|0|10|150|3|90|70||6|0|10",
    "p00 90|90|0|10|150|3e9|90|70|3|6|6|10", "p00 90|90|0|10|150|3|1e308|-1e308|3|6|6|10",
    "p00 90|90|0|10|150|3|90|70|3|1e308|1e308|1e308", "p00 90|90|0|10|150|3|90|70|1e300|6|6|10",
    "p30 10|180|90|30|120|&HFFFF|200|1|2|1e-300|1e-300|1e-300",
    "r00 90|90|0|10|150|3|90|70|3|2,5|3|0,5", "r20 40,5|40,5|10,5|10|150|3|90|58|4|6|6|1,5",
    "r30 1 000|90|0|10|150|3|90|70|3|6|6|10",
]

# Second page: locale, material row ('0' copper ... '6'), cross-section row ('A' 0.2 ... 'H' 0.75,
# 'L' 1.5 ... 'T' 6.0), table norm ('1'), impedance option ('1') or power ('0'), then
# TxtDl|CmbDD|CmbT|CmbN|Cmb1|CmbZ|CmbP|TxtK.
LINE = [
    "p0H01 1|0.75|18|100|2|3333|3|1", "p0H01 100|0.75|18|100|2|3333|3|1",
    "p0H01 100|0.75|-70|100|2|3333|3|1", "p0L00 1000|1.5|18|100|2|3333|10|10",
    "p0L10 1000|1.5|18|100|2|3333|10|10", "p1L10 1000|1.5|18|100|2|3333|10|10",
    "p0H01 1|0.75|18|100|2|3333|3|17", "p0H01 1|0.75|18|100|2|3333|3|18",
    "p0H01 0.5|0.75|18|100|2|3333|3|1", "p0H01 2.5|0.75|18|100|2|3333|3|1",
    "p0H01 1000000|0.75|18|100|2|3333|3|1", "p0H01 1000001|0.75|18|100|2|3333|3|1",
    "p0H01 1|0.75|18|100|2|3333|3|0", "p0H01 1|0.75|18|100|2|3333|3|", "p0H01 1||18|100|2|3333|3|1",
    "p0H00 1|0.75|18|100|2|abc|3|1", "p0H01 100|0.75||100|2|3333|3|1",
    "p0H01 100|0.75|500|100|2|3333|3|1", "p5H01 100|0.75|500|100|2|3333|3|1",
    "p0H01 0|0.75|18|0|2|3333|3|1", "p0H01 1|1e-200|18|100|2|3333|3|1",
    "p0H01 1|1e200|18|100|2|3333|3|1", "p0H01 1|0.75|-1e300|100|2|3333|3|1",
    "p0H01 1|0.75|18|1e300|1e300|1e-300|3|1000000", "p6T00 999999|6|1e5|1e-300|1e-300|1|1e-300|1",
    "r0H01 1|0,75|18|100|2|3333|3|1", "r1L10 1000|1,5|18,5|100|2,5|3333|10|10",
]

# The project reader: a minimal project, one of every kind of room and line, and the example.
PROJECTS = [
    '{"format": "pa-project", "version": 1, "rooms": [{"name": "R", "length_m": 6, "width_m": 6,'
    ' "ceiling_m": 3}]}',
    '{"format": "pa-project", "version": 1, "lines": [{"id": "L", "length_m": 50, "load": "spread"}],'
    ' "rooms": [{"name": "W", "length_m": 12, "width_m": 9, "ceiling_m": 3.5, "loudspeaker": "QL-25",'
    ' "purpose": "sleeping", "line": "L"}, {"name": "H", "length_m": 20, "width_m": 10,'
    ' "ceiling_m": 6, "loudspeaker": {"power_w": 30, "sensitivity_db": 105}, "mount": "horn-square",'
    ' "tilt_deg": 30, "spacing": "edge-to-edge", "room_type": "ТЕАТР"}]}',
    '{"format": "pa-project", "version": 1, "rooms": [{"name": "R", "length_m": 6, "width_m": 6,'
    ' "ceiling_m": 3, "length_m": 7}]}',
]

# Architects' drawings: a room with an arc wall, a shaft and a name in millimetres, a heavy
# polyline, a block reference and a broken light polyline.
def _dxf(units, body):
    return ("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n%d\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n%s0\nENDSEC\n0\nEOF\n" % (units, body))

DXF_PLANS = [
    _dxf(4, "0\nLWPOLYLINE\n5\n2F\n8\nROOMS\n90\n4\n70\n1\n10\n0\n20\n0\n10\n6000\n20\n0\n"
            "10\n6000\n20\n4000\n42\n1\n10\n0\n20\n4000\n"
            "0\nLWPOLYLINE\n8\nROOMS\n90\n4\n70\n1\n10\n1000\n20\n1000\n10\n2000\n20\n1000\n"
            "10\n2000\n20\n2000\n10\n1000\n20\n2000\n"
            "0\nTEXT\n8\nNAMES\n10\n3000\n20\n3000\n40\n300\n1\nKlass\n"),
    _dxf(6, "0\nPOLYLINE\n8\nROOMS\n66\n1\n70\n1\n0\nVERTEX\n8\nROOMS\n10\n0\n20\n0\n"
            "0\nVERTEX\n8\nROOMS\n10\n5\n20\n0\n0\nVERTEX\n8\nROOMS\n10\n5\n20\n3\n"
            "0\nSEQEND\n0\nMTEXT\n8\nNAMES\n10\n1\n20\n1\n3\n{\\fArial;Hall\n1\n\\P2}\n"
            "0\nINSERT\n8\nF\n2\nDESK\n10\n1\n20\n1\n"),
    _dxf(5, "0\nLWPOLYLINE\n8\nROOMS\n90\n2000000000\n20\n7\n42\n1\n10\n0\n"
            "0\nARC\n8\nW\n10\n0\n20\n0\n40\n1\n50\n0\n51\n90\n230\n-1\n"),
]

def write(target, name, data):
    folder = HERE / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)

def main():
    for target in ("parse_leading_number", "is_number_text", "parse_number_text"):
        for i, text in enumerate(NUMBER_TEXTS):
            for loc in "pr":
                write(target, f"{loc}{i:03d}", loc.encode() + text.encode("utf-8"))
    for i, x in enumerate(DOUBLES):
        for loc in "pr":
            write("format_number", f"{loc}{i:03d}", loc.encode() + struct.pack("<d", x))
            for decimals in (2, 4):
                write("format_fixed", f"{loc}{decimals}{i:03d}",
                      loc.encode() + bytes([decimals]) + struct.pack("<d", x))
    for i, seed in enumerate(LINE):
        write("line_calc", f"{i:03d}", seed.replace(" ", "", 1).encode("utf-8"))
    for i, seed in enumerate(COVERAGE):
        write("coverage_calc", f"{i:03d}", seed.replace(" ", "", 1).encode("utf-8"))
    for i, seed in enumerate(PROJECTS):
        write("project_reader", f"{i:03d}", seed.encode("utf-8"))
    for i, seed in enumerate(DXF_PLANS):
        write("dxf_plan", f"{i:03d}", seed.encode("utf-8"))
    example = HERE.parent.parent / "docs" / "examples" / "school.json"
    write("project_reader", "school.json", example.read_bytes())

if __name__ == "__main__":
    main()
