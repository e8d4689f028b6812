#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes resources/coastlines.bin, the land outlines of the ground-track map, from Natural
Earth's 1:110 m land data as packaged in the `world-atlas` npm package (land-110m.json, a
TopoJSON topology).

    cd /tmp && npm pack world-atlas && tar xzf world-atlas-*.tgz
    python3 tools/make_coastlines.py /tmp/package/land-110m.json resources/coastlines.bin

File format (all little-endian):
    4 bytes  magic "VCL1"
    uint16   ring count
    per ring: uint16 point count n, then n pairs of int16 (longitude x 100, latitude x 100),
              degrees east and north, the ring closed (last point equal to the first).
Outer rings and holes are both rings; the map fills them with the odd-even rule.
Python 3 standard library only.
"""
import json
import struct
import sys


def decode_arcs(topology):
    """Absolute lon/lat points of every arc (quantised, delta-encoded in the file)."""
    transform = topology.get("transform")
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            if transform:
                x += dx
                y += dy
                sx, sy = transform["scale"]
                tx, ty = transform["translate"]
                points.append((x * sx + tx, y * sy + ty))
            else:
                points.append((dx, dy))
        arcs.append(points)
    return arcs


def ring_points(ring, arcs):
    """One ring from its arc indices; a negative index ~i is arc i reversed. Consecutive arcs
    share their joining point, which is kept once."""
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def rings_of(geometry, arcs):
    kind = geometry["type"]
    if kind == "Polygon":
        polygons = [geometry["arcs"]]
    elif kind == "MultiPolygon":
        polygons = geometry["arcs"]
    elif kind == "GeometryCollection":
        return [r for g in geometry["geometries"] for r in rings_of(g, arcs)]
    else:
        return []
    return [ring_points(ring, arcs) for polygon in polygons for ring in polygon]


def quantise(value):
    return max(-32768, min(32767, round(value * 100)))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_coastlines.py land-110m.json coastlines.bin")
    with open(sys.argv[1], encoding="utf-8") as f:
        topology = json.load(f)
    arcs = decode_arcs(topology)
    rings = [r for o in topology["objects"].values() for r in rings_of(o, arcs)]

    out = bytearray(b"VCL1")
    kept = []
    for ring in rings:
        # Points that round to the same hundredth of a degree are kept once.
        pts = []
        for lon, lat in ring:
            q = (quantise(lon), quantise(lat))
            if not pts or pts[-1] != q:
                pts.append(q)
        if len(pts) >= 4:
            kept.append(pts)
    if len(kept) > 65535:
        sys.exit("too many rings")
    out += struct.pack("<H", len(kept))
    for pts in kept:
        out += struct.pack("<H", len(pts))
        for q in pts:
            out += struct.pack("<hh", *q)
    with open(sys.argv[2], "wb") as f:
        f.write(out)
    points = sum(len(p) for p in kept)
    print(f"{len(kept)} rings, {points} points, {len(out)} bytes")


if __name__ == "__main__":
    main()
