"""Small helpers shared by every art generator: colours, gradients, outlines,
smooth paths and polygon offsets.

Only SVG features that both librsvg and nanosvg (SDL2_image) draw are used:
paths, circles, ellipses, rects, linear/radial gradients, opacity and
transforms, all written as inline attributes (nanosvg ignores CSS, <use>,
masks, clip paths and filters).
"""
import math
import os
import random

# ---------------------------------------------------------------- colours

OUTLINE_INK = "#4a2614"  # warm dark brown that every outline leans towards


def hex2rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def ink(c, t=0.45):
    """The soft darker outline colour of a fill: the fill pulled towards brown."""
    return mix(c, OUTLINE_INK, t)


# ---------------------------------------------------------------- numbers


def fmt(v):
    if isinstance(v, float):
        s = "%.1f" % v
        if s.endswith(".0"):
            s = s[:-2]
        return "0" if s == "-0" else s
    return str(v)


def pts_str(pts):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)


# ---------------------------------------------------------------- document


class Svg:
    """One picture. Elements are appended as strings; gradients get ids that
    are unique inside the file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.parts = []
        self._n = 0
        self._grads = {}  # one definition per distinct gradient keeps files small

    def _grad(self, prefix, body_fmt):
        if body_fmt in self._grads:
            return self._grads[body_fmt]
        gid = self._id(prefix)
        self.defs.append(body_fmt.replace("@ID@", gid))
        self._grads[body_fmt] = "url(#%s)" % gid
        return self._grads[body_fmt]

    def _id(self, prefix):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = "" if op == 1 else ' stop-opacity="%s"' % fmt(float(op))
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(float(off)), col, extra))
        return "".join(out)

    # Bounding-box fractions are written as percentages: nanosvg reads a plain number there as
    # pixels, which would paint the whole shape in the last stop's colour.
    @staticmethod
    def _pc(v):
        return fmt(float(v) * 100) + "%"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in the shape's bounding box; top to bottom by default."""
        return self._grad("l", '<linearGradient id="@ID@" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                          % (self._pc(x1), self._pc(y1), self._pc(x2), self._pc(y2), self._stops(stops)))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """Radial gradient in the shape's bounding box."""
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (self._pc(fx), self._pc(fy))
        return self._grad("r", '<radialGradient id="@ID@" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                          % (self._pc(cx), self._pc(cy), self._pc(r), f, self._stops(stops)))

    def add(self, s):
        self.parts.append(s)
        return s

    def el(self, tag, **a):
        attrs = []
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            if isinstance(v, (int, float)):
                v = fmt(float(v))
            attrs.append('%s="%s"' % (k, v))
        return self.add("<%s %s/>" % (tag, " ".join(attrs)))

    def open(self, transform=None, opacity=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if opacity is not None:
            a += ' opacity="%s"' % fmt(float(opacity))
        self.add("<g%s>" % a)

    def close(self):
        self.add("</g>")

    def text(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, "".join(self.parts)))


# ---------------------------------------------------------------- drawing


def shaded_fill(s, base, light=0.35, dark=0.18, vertical=True):
    """A gentle top-lit gradient of a base colour."""
    if vertical:
        return s.lin([(0, lighten(base, light)), (1, darken(base, dark))])
    return s.lin([(0, lighten(base, light)), (1, darken(base, dark))], 0, 0, 1, 1)


def round_fill(s, base, light=0.45, dark=0.2):
    """Soft ball shading: light spot up-left, darker rim."""
    return s.rad([(0, lighten(base, light)), (0.55, base), (1, darken(base, dark))],
                 cx=0.5, cy=0.5, r=0.6, fx=0.35, fy=0.3)


def path(s, d, fill, stroke=None, sw=0, opacity=None, **kw):
    return s.el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw if stroke else None,
                stroke_linejoin="round" if stroke else None,
                stroke_linecap="round" if stroke else None, opacity=opacity, **kw)


def blob(s, d, base, sw=6, light=0.35, dark=0.18, outline=None, **kw):
    """The house style: a shaded fill with a soft darker outline."""
    return path(s, d, shaded_fill(s, base, light, dark), outline or ink(base), sw, **kw)


def circle(s, cx, cy, r, fill, stroke=None, sw=0, opacity=None):
    return s.el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                stroke_width=sw if stroke else None, opacity=opacity)


def ellipse(s, cx, cy, rx, ry, fill, stroke=None, sw=0, opacity=None, transform=None):
    return s.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                stroke_width=sw if stroke else None, opacity=opacity, transform=transform)


def rect(s, x, y, w, h, rx, fill, stroke=None, sw=0, opacity=None, transform=None):
    return s.el("rect", x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, stroke=stroke,
                stroke_width=sw if stroke else None, opacity=opacity, transform=transform)


def highlight(s, cx, cy, rx, ry, rot=-30, opacity=0.45):
    """The white gloss spot that makes things look round and fresh."""
    return ellipse(s, cx, cy, rx, ry, "#ffffff", opacity=opacity,
                   transform="rotate(%s %s %s)" % (fmt(float(rot)), fmt(float(cx)), fmt(float(cy))))


def shadow(s, cx, cy, rx, ry, opacity=0.22):
    """A soft contact shadow under an object."""
    g = s.rad([(0, "#3a2010", opacity), (0.6, "#3a2010", opacity * 0.6), (1, "#3a2010", 0)])
    return ellipse(s, cx, cy, rx, ry, g)


def line(s, pts, stroke, sw, opacity=None, dash=None):
    return s.el("path", d=poly_d(pts, closed=False), fill="none", stroke=stroke, stroke_width=sw,
                stroke_linecap="round", stroke_linejoin="round", opacity=opacity,
                stroke_dasharray=dash)


def curve(s, d, stroke, sw, opacity=None, dash=None):
    return s.el("path", d=d, fill="none", stroke=stroke, stroke_width=sw,
                stroke_linecap="round", stroke_linejoin="round", opacity=opacity,
                stroke_dasharray=dash)


# ---------------------------------------------------------------- paths


def poly_d(pts, closed=True, tol=0.0):
    if tol > 0:
        pts = simplify(pts, tol, closed)
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return d + ("Z" if closed else "")


def smooth_d(pts, closed=True, tension=1.0):
    """Catmull-Rom spline through the points, written as cubic Béziers."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, closed)
    out = ["M%s %s" % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append("C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (*c1, *c2, *p2)))
    return "".join(out) + ("Z" if closed else "")


def wobbly(cx, cy, rx, ry, n=12, amp=0.08, seed=1, rot=0.0):
    """Points of an organic, slightly uneven ellipse."""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-amp, amp)
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        c, sn = math.cos(rot), math.sin(rot)
        pts.append((cx + x * c - y * sn, cy + x * sn + y * c))
    return pts


def blob_d(cx, cy, rx, ry, n=12, amp=0.08, seed=1, rot=0.0):
    return smooth_d(wobbly(cx, cy, rx, ry, n, amp, seed, rot))


def ring_d(cx, cy, r_out, r_in, ry_scale=1.0):
    """A ring as one path (drawn with fill-rule evenodd)."""
    def circ(r, sweep):
        ry = r * ry_scale
        return ("M%s %s A%s %s 0 1 %d %s %s A%s %s 0 1 %d %s %sZ"
                % (fmt(float(cx - r)), fmt(float(cy)), fmt(float(r)), fmt(float(ry)), sweep,
                   fmt(float(cx + r)), fmt(float(cy)), fmt(float(r)), fmt(float(ry)), sweep,
                   fmt(float(cx - r)), fmt(float(cy))))
    return circ(r_out, 1) + circ(r_in, 0)


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly(verts, radius, steps=8):
    """Corners of a polygon replaced by small arcs (quadratic Béziers, sampled)."""
    n = len(verts)
    out = []
    for i in range(n):
        p0, p1, p2 = verts[i - 1], verts[i], verts[(i + 1) % n]
        d1 = math.hypot(p0[0] - p1[0], p0[1] - p1[1])
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        r = radius[i] if isinstance(radius, (list, tuple)) else radius
        t1 = min(r / d1, 0.5)
        t2 = min(r / d2, 0.5)
        a = (p1[0] + (p0[0] - p1[0]) * t1, p1[1] + (p0[1] - p1[1]) * t1)
        b = (p1[0] + (p2[0] - p1[0]) * t2, p1[1] + (p2[1] - p1[1]) * t2)
        for k in range(steps + 1):
            t = k / steps
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0]
            y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]
            out.append((x, y))
    return out


def resample(pts, n):
    """n points evenly spaced along a closed polyline."""
    seg = []
    total = 0.0
    m = len(pts)
    for i in range(m):
        a, b = pts[i], pts[(i + 1) % m]
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        seg.append(L)
        total += L
    out = []
    step = total / n
    i, acc = 0, 0.0
    for k in range(n):
        target = k * step
        while acc + seg[i] < target and i < m - 1:
            acc += seg[i]
            i += 1
        a, b = pts[i], pts[(i + 1) % m]
        t = (target - acc) / seg[i] if seg[i] else 0
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def signed_area(pts):
    return 0.5 * sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts)))


def _seg_hit(p1, p2, p3, p4):
    d = (p2[0] - p1[0]) * (p4[1] - p3[1]) - (p2[1] - p1[1]) * (p4[0] - p3[0])
    if abs(d) < 1e-12:
        return None
    t = ((p3[0] - p1[0]) * (p4[1] - p3[1]) - (p3[1] - p1[1]) * (p4[0] - p3[0])) / d
    u = ((p3[0] - p1[0]) * (p2[1] - p1[1]) - (p3[1] - p1[1]) * (p2[0] - p1[0])) / d
    if 0 < t < 1 and 0 < u < 1:
        return (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
    return None


def _remove_loops(pts, window=150):
    out = list(pts)
    i = 0
    while i < len(out) - 3:
        cut = False
        for j in range(i + 2, min(len(out) - 1, i + window)):
            hit = _seg_hit(out[i], out[i + 1], out[j], out[j + 1])
            if hit:
                out = out[:i + 1] + [hit] + out[j + 1:]
                cut = True
                break
        if not cut:
            i += 1
    return out


def offset(pts, d):
    """Moves a closed, evenly sampled outline outwards by d (inwards when d < 0),
    cutting away the little loops that an inward offset makes at sharp bends."""
    n = len(pts)
    sign = 1 if signed_area(pts) > 0 else -1
    out = []
    for i in range(n):
        a, b = pts[i - 1], pts[(i + 1) % n]
        tx, ty = b[0] - a[0], b[1] - a[1]
        L = math.hypot(tx, ty) or 1
        # outward normal for a positively oriented (in SVG's y-down frame) outline
        nx, ny = ty / L * sign, -tx / L * sign
        out.append((pts[i][0] + nx * d, pts[i][1] + ny * d))
    # loops are cut going forwards; a second pass from the middle catches one across the start
    out = _remove_loops(out)
    half = len(out) // 2
    out = _remove_loops(out[half:] + out[:half])
    return smooth_pts(out, 2)


def smooth_pts(pts, passes=1):
    for _ in range(passes):
        n = len(pts)
        pts = [((pts[i - 1][0] + 2 * pts[i][0] + pts[(i + 1) % n][0]) / 4,
                (pts[i - 1][1] + 2 * pts[i][1] + pts[(i + 1) % n][1]) / 4) for i in range(n)]
    return pts


def simplify(pts, tol, closed=True):
    """Ramer-Douglas-Peucker, keeping files small."""
    if len(pts) < 4:
        return pts

    def rdp(seq):
        if len(seq) < 3:
            return seq
        a, b = seq[0], seq[-1]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy)
        best, idx = -1, 0
        for k in range(1, len(seq) - 1):
            p = seq[k]
            if L == 0:
                dist = math.hypot(p[0] - a[0], p[1] - a[1])
            else:
                dist = abs(dy * p[0] - dx * p[1] + b[0] * a[1] - b[1] * a[0]) / L
            if dist > best:
                best, idx = dist, k
        if best > tol:
            return rdp(seq[:idx + 1])[:-1] + rdp(seq[idx:])
        return [a, b]

    if closed:
        half = len(pts) // 2
        return rdp(pts[:half + 1])[:-1] + rdp(pts[half:] + [pts[0]])[:-1]
    return rdp(pts)


def transform_pts(pts, cx=0, cy=0, k=1.0, rot=0.0):
    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return [(cx + (x * c - y * sn) * k, cy + (x * sn + y * c) * k) for x, y in pts]


# ---------------------------------------------------------------- the kit

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PPU = 100.0  # SVG pixels per world unit

KIT = []  # (resource id, width px, height px, purpose, colour, note)


def save(s, resid, purpose, colour=None, note=None):
    """Writes assets/<resid>.svg and records it for KIT.md."""
    path_ = os.path.join(ASSETS, resid + ".svg")
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(s.text())
    KIT.append((resid, s.w, s.h, purpose, colour, note))


def group(s, cx, cy, k=1.0, rot=0.0):
    """Opens a group that draws a design made around (0, 0) at (cx, cy), scaled by k."""
    t = "translate(%s %s)" % (fmt(float(cx)), fmt(float(cy)))
    if rot:
        t += " rotate(%s)" % fmt(float(rot))
    if k != 1.0:
        t += " scale(%s)" % ("%.3f" % k).rstrip("0").rstrip(".")
    s.open(t)


def heart_d_unit(cx, cy, r):
    """A plump heart of half-width r centred near (cx, cy)."""
    def P(x, y):
        return "%s %s" % (fmt(float(cx + x * r)), fmt(float(cy + y * r)))
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ"
            % (P(0, 0.95), P(-0.15, 0.82), P(-1.05, 0.3), P(-1.05, -0.25),
               P(-1.05, -0.8), P(-0.45, -1.08), P(0, -0.58),
               P(0.45, -1.08), P(1.05, -0.8), P(1.05, -0.25),
               P(1.05, 0.3), P(0.15, 0.82), P(0, 0.95)))
