#!/usr/bin/env python3
"""Prints the size in points of the smallest text a PDF sets, and how many texts it sets.

Reads every content stream (Flate or plain) and takes each text's size from its text matrix and
font size (the length of the matrix's first row, so rotated texts count by their real size) and
the page's transformations (cm). Enough for PDFs whose texts are set with Tm and Tf, as cairo
writes them."""
import math
import re
import sys
import zlib

NUMBER = rb"[-+]?(?:\d+\.?\d*|\.\d+)"
TOKEN = re.compile(rb"(" + NUMBER + rb")|(/[^\s/\[\]()<>]+)|(\[|\]|\(|\)|<[0-9A-Fa-f]*>)|([A-Za-z'\"*]+)")


def streams(data):
    # Every object's stream with its own dictionary, the one between "obj" and "stream".
    for match in re.finditer(rb"\d+\s+\d+\s+obj\b(.*?)\bstream\r?\n", data, re.S):
        head = match.group(1)
        if b"/FontFile" in head or b"/Length1" in head or b"/Subtype" in head:
            continue  # a font program, a picture: no page content
        start = match.end()
        body = data[start : data.find(b"endstream", start)]
        if b"/FlateDecode" in head:
            try:
                body = zlib.decompress(body)
            except zlib.error:
                continue
        yield body


def without_strings(content):
    # Literal strings may hold anything, operators included: drop them, keep the brackets.
    out, depth, i = bytearray(), 0, 0
    while i < len(content):
        c = content[i : i + 1]
        if c == b"\\" and depth:
            i += 2
            continue
        if c == b"(":
            depth += 1
        elif c == b")" and depth:
            depth -= 1
        elif not depth:
            out += c
        i += 1
    return bytes(out)


def multiply(a, b):
    return [
        a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
        a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3],
        a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5],
    ]


def sizes(content):
    ctm, saved, tm, font = [1, 0, 0, 1, 0, 0], [], [1, 0, 0, 1, 0, 0], 1.0
    operands = []
    for number, name, bracket, operator in TOKEN.findall(without_strings(content)):
        if number:
            operands.append(float(number))
            continue
        if name or bracket:
            operands.append(None)
            continue
        numbers = [x for x in operands if x is not None]
        if operator == b"q":
            saved.append(ctm)
        elif operator == b"Q" and saved:
            ctm = saved.pop()
        elif operator == b"cm" and len(numbers) >= 6:
            ctm = multiply(numbers[-6:], ctm)
        elif operator == b"Tm" and len(numbers) >= 6:
            tm = numbers[-6:]
        elif operator == b"Tf" and numbers:
            font = numbers[-1]
        elif operator in (b"Tj", b"TJ", b"'", b'"'):
            m = multiply(tm, ctm)
            yield abs(font) * math.hypot(m[0], m[1])
        operands = []


def main():
    data = open(sys.argv[1], "rb").read()
    found = [size for body in streams(data) for size in sizes(body)]
    print(f"{min(found):.3f} {len(found)}" if found else "0 0")


main()
