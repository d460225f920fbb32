"""The four pizza shapes as dense outlines (pixel coordinates around (0, 0)),
shared by the shaped pizza layers, the cut outlines and the shape buttons."""
import math

from svgkit import offset, resample, rounded_poly, smooth_pts, star_pts

SHAPES = ["circle", "heart", "star", "square"]
N = 360


def _fit(pts, half):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    k = half / (max(max(xs) - min(xs), max(ys) - min(ys)) / 2)
    return [((x - cx) * k, (y - cy) * k) for x, y in pts]


def outline(sid, half=390):
    """Outer edge of a shape whose larger side is 2 * half pixels."""
    if sid == "circle":
        return [(half * math.cos(2 * math.pi * i / N), half * math.sin(2 * math.pi * i / N)) for i in range(N)]
    if sid == "square":
        h = 1.0
        verts = [(-h, -h), (h, -h), (h, h), (-h, h)]
        pts = resample(rounded_poly(verts, 0.42, 24), N)
        return _fit(pts, half * 0.93)
    if sid == "heart":
        raw = []
        for i in range(N * 2):
            t = 2 * math.pi * i / (N * 2)
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            raw.append((x, y))
        pts = smooth_pts(resample(raw, N), 6)
        return _fit(pts, half)
    if sid == "star":
        verts = star_pts(0, 0, 1.0, 0.56, 5, -90)
        radius = [0.2 if i % 2 == 0 else 0.22 for i in range(10)]
        pts = resample(rounded_poly(verts, radius, 16), N)
        pts = smooth_pts(pts, 3)
        return _fit(pts, half * 1.04)
    raise KeyError(sid)


def inset(sid, d, half=390):
    if sid == "heart":
        # an honest inward offset turns the heart's cleft into a round bite; shrinking the
        # heart towards a point a little below its middle keeps the cleft a cleft
        k = (half - d) / half
        cy = half * 0.08
        return [(x * k, cy + (y - cy) * k) for x, y in outline(sid, half)]
    return resample(offset(outline(sid, half), -d), N)


def moved(pts, cx, cy, k=1.0):
    return [(cx + x * k, cy + y * k) for x, y in pts]
