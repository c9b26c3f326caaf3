#!/usr/bin/python3
# Writes the architects' drawings the import tests read, into the folder given, with ezdxf: each
# drawing made by hand so that its rooms, names and report can be worked out on paper.
import math
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment

folder = sys.argv[1]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# Millimetres, Windows-1251 texts (AutoCAD 2000). Rooms on ROOMS, names on NAMES.
def millimetres():
    doc = ezdxf.new("R2000")
    doc.encoding = "cp1251"
    doc.header["$INSUNITS"] = 4
    for layer in ("ROOMS", "NAMES", "WALLS"):
        doc.layers.add(layer)
    msp = doc.modelspace()
    rooms = {"layer": "ROOMS"}
    names = {"layer": "NAMES"}
    # 6 × 4 m: 24 m², named by the higher of its two texts.
    msp.add_lwpolyline(rect(0, 0, 6000, 4000), close=True, dxfattribs=rooms)
    msp.add_text("Класс 1", dxfattribs={**names, "insert": (3000, 2500), "height": 300})
    # A character the code page lacks, as CAD programs write it.
    msp.add_text("24 м\\U+00B2", dxfattribs={**names, "insert": (3000, 1500), "height": 300})
    msp.add_text("Стена", dxfattribs={"layer": "WALLS", "insert": (1000, 1000)})
    # An L: 6 × 4 plus 3 × 2 = 30 m², named by a formatted MTEXT.
    msp.add_lwpolyline([(6000, 0), (12000, 0), (12000, 6000), (9000, 6000), (9000, 4000),
                        (6000, 4000)], close=True, dxfattribs=rooms)
    msp.add_mtext("{\\fArial|b1|i0;Коридор}", dxfattribs={**names, "insert": (10500, 3000)})
    # 4 × 4 m = 16 m² without a name, a 1 × 1 m shaft inside it.
    msp.add_lwpolyline(rect(0, 5000, 4000, 9000), close=True, dxfattribs=rooms)
    msp.add_lwpolyline(rect(1000, 6000, 2000, 7000), close=True, dxfattribs=rooms)
    # Closed by its last corner on its first, without the flag: 3 × 2 = 6 m².
    msp.add_lwpolyline(rect(0, 10000, 3000, 12000) + [(0, 10000)], dxfattribs=rooms)
    msp.add_text("Тамбур", dxfattribs={**names, "insert": (500, 11000)})
    # An open polyline, a bow tie crossing itself at (21000; 1000), a text in no room.
    msp.add_lwpolyline([(13000, 0), (15000, 0), (15000, 2000)], dxfattribs=rooms)
    msp.add_lwpolyline([(20000, 0), (22000, 2000), (22000, 0), (20000, 2000)], close=True,
                       dxfattribs=rooms)
    msp.add_text("Склад", dxfattribs={**names, "insert": (30000, 30000)})
    doc.saveas(f"{folder}/millimetres.dxf")


# Metres, UTF-8 (AutoCAD 2013): a hall whose far wall is a half circle of 3 m radius, drawn as a
# bulge of 1 on the corner it starts from; a heavy POLYLINE room beside it.
def metres():
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 0), (6, 0, 0), (6, 4, 1), (0, 4, 0)], format="xyb", close=True,
                       dxfattribs={"layer": "ROOMS"})
    msp.add_text("Зал", dxfattribs={"layer": "NAMES", "insert": (3, 6)})
    msp.add_polyline2d(rect(10, 0, 15, 2), close=True, dxfattribs={"layer": "ROOMS"})
    msp.add_text("Щитовая", dxfattribs={"layer": "NAMES", "insert": (11, 1)}).set_placement(
        (12.5, 1), align=TextEntityAlignment.MIDDLE_CENTER)
    doc.saveas(f"{folder}/metres.dxf")


def units(name, code):
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = code
    doc.modelspace().add_lwpolyline(rect(0, 0, 500, 300), close=True,
                                    dxfattribs={"layer": "ROOMS"})
    doc.saveas(f"{folder}/{name}.dxf")


# A storey as CAD programs write it, in centimetres: walls as LINEs on A-WALL, doors as an ARC and
# a LINE on A-DOOR, desks as blocks, hatches, dimensions, a spline, texts, a paper-space title,
# and the rooms as closed LWPOLYLINEs on A-AREA: three classrooms of 600 × 450 cm (27 m²) along a
# corridor of 1800 × 200 cm (36 m²).
def storey(with_areas):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 5
    for layer, colour in (("A-WALL", 7), ("A-DOOR", 3), ("A-FURN", 8), ("A-TEXT", 2),
                          ("A-AREA", 4), ("A-DIMS", 1), ("A-HATCH", 9)):
        doc.layers.add(layer, color=colour)
    desk = doc.blocks.new("DESK")
    desk.add_lwpolyline(rect(0, 0, 120, 60), close=True, dxfattribs={"layer": "0"})
    desk.add_circle((60, 80), 20, dxfattribs={"layer": "0"})
    msp = doc.modelspace()
    wall = {"layer": "A-WALL"}
    for x0, y0, x1, y1 in ((0, 0, 1800, 0), (1800, 0, 1800, 650), (1800, 650, 0, 650),
                           (0, 650, 0, 0), (0, 200, 1800, 200), (600, 200, 600, 650),
                           (1200, 200, 1200, 650)):
        msp.add_line((x0, y0), (x1, y1), dxfattribs=wall)
    for i in range(3):
        x = 600 * i
        msp.add_arc((x + 100, 200), 90, 0, 90, dxfattribs={"layer": "A-DOOR"})
        msp.add_line((x + 100, 200), (x + 190, 200), dxfattribs={"layer": "A-DOOR"})
        for row in range(3):
            for col in range(2):
                msp.add_blockref("DESK", (x + 100 + 250 * col, 300 + 110 * row),
                                 dxfattribs={"layer": "A-FURN", "rotation": 0})
        if with_areas:
            msp.add_lwpolyline(rect(x, 200, x + 600, 650), close=True,
                               dxfattribs={"layer": "A-AREA"})
        msp.add_text(f"Класс {i + 1}", dxfattribs={"layer": "A-TEXT", "height": 25,
                                                     "insert": (x + 250, 600)})
        msp.add_mtext("27,0 м\\U+00B2", dxfattribs={"layer": "A-TEXT", "char_height": 20,
                                                     "insert": (x + 250, 560)})
    if with_areas:
        msp.add_lwpolyline(rect(0, 0, 1800, 200), close=True, dxfattribs={"layer": "A-AREA"})
    msp.add_text("Рекреация", dxfattribs={"layer": "A-TEXT", "insert": (800, 100)})
    hatch = msp.add_hatch(color=9, dxfattribs={"layer": "A-HATCH"})
    hatch.paths.add_polyline_path(rect(0, 0, 20, 650), is_closed=True)
    msp.add_linear_dim(base=(0, 700), p1=(0, 650), p2=(600, 650),
                       dxfattribs={"layer": "A-DIMS"}).render()
    msp.add_spline([(0, 800), (300, 900), (600, 800), (900, 850)], dxfattribs={"layer": "A-DIMS"})
    msp.add_ellipse((900, 900), major_axis=(100, 0), ratio=0.5, dxfattribs={"layer": "A-DIMS"})
    msp.add_line((0, 0), (10, 10)).set_xdata("ACME", [(1000, "заметка"), (1040, 3.5)])
    title = doc.layouts.get("Layout1")
    title.add_text("Штамп: план 2 этажа", dxfattribs={"layer": "A-TEXT", "insert": (10, 10)})
    title.add_lwpolyline(rect(0, 0, 420, 297), close=True, dxfattribs={"layer": "A-AREA"})
    doc.saveas(f"{folder}/storey{'' if with_areas else '-lines'}.dxf")


millimetres()
metres()
units("no-units", 0)
units("inches", 1)
storey(True)
storey(False)
print("ok")
