"""Solids on an isometric plot, lit from the left.

x runs to the lower right, y to the lower left and z up. Nothing is sorted: paint from the back.
"""

import math

from canvas import Canvas, hull, number, ring, shade, steps, trace
from nature import SHADOW

CENTRE = (120, 140)
ZOOM = 1.15
SHADOW_LIMIT = 48  # keeps long shadows on the canvas
SUN = (-0.22, 0.52, 0.82)
SHADOW_PER_HEIGHT = (0.55, -0.12)
LEFT, RIGHT = "left", "right"


def project(x, y, z=0):
    return CENTRE[0] + x - y, CENTRE[1] + (x + y) / 2 - z


def middle(points):
    return [sum(axis) / len(points) for axis in zip(*points)]


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def normal(points):
    u, v = ([q - p for p, q in zip(points[0], other)] for other in points[1:3])
    cross = [u[i - 2] * v[i - 1] - u[i - 1] * v[i - 2] for i in range(3)]
    return [part / math.hypot(*cross) for part in cross]


def lit(color, direction):
    light = dot(direction, SUN) - 0.52
    return shade(color, light * (0.5 if light > 0 else 0.52))


class Plot(Canvas):
    """The canvas of one building. Solids cast their shadows on its ground by themselves."""

    def __init__(self, soil, seed=1):
        super().__init__(240, 200, seed)
        self.casters = []
        with self.level():
            for half, alpha in [(54, 0.18), (52, 0.35), (50, 1)]:
                self.rect(-half, -half, 2 * half, 2 * half, soil, alpha, rx=half - 36)
            for _ in range(70):
                x, y, size = *(self.random.uniform(-44, 44) for _ in "xy"), self.random.uniform(0.6, 2)
                self.ellipse(x, y, size, size, shade(soil, self.random.choice([-0.12, 0.2])))
        self.end_ground()

    def end_ground(self):
        """Shadows fall on everything painted so far."""
        self.ground_end = len(self.body)

    def text(self):
        solids, self.body = self.body[self.ground_end:], self.body[:self.ground_end]
        for blur in (0.3, 1.3, 2.4, 3.6):
            outlines = (hull([project(*p) for x, y in caster for p in ring(x, y, blur, blur, 6)])
                        for caster in self.casters)
            self.path("".join(trace(outline) + "Z" for outline in outlines), SHADOW, 0.085,
                      fill_rule="nonzero")
        x, y = CENTRE
        self.body = [f'<g transform="translate({x} {y}) scale({ZOOM}) translate({-x} {-y})">',
                     *self.body, *solids, "</g>"]
        self.casters = []
        return super().text()

    def cast(self, points):
        dx, dy = SHADOW_PER_HEIGHT
        if max(z for _, _, z in points) > 4:
            self.casters.append(hull([(min(x + z * dx, SHADOW_LIMIT), max(y + z * dy, -SHADOW_LIMIT))
                                      for x, y, z in points]))

    def level(self, z=0):
        """A group in which flat shapes lie on the ground."""
        return self.group(f"matrix(1 .5 -1 .5 {CENTRE[0]} {CENTRE[1] - z})")

    def wall(self, side, x, y, z=0):
        """A group in which flat shapes stand on a wall: first axis to the right, second up."""
        origin = " ".join(map(number, project(x, y, z)))
        return self.group(f"matrix(1 {0.5 if side == LEFT else -0.5} 0 -1 {origin})")

    def put(self, draw, x, y, scale=1, *arguments, z=0):
        self.stamp(draw, *project(x, y, z), scale, *arguments)

    def face(self, points, color):
        # The hairline closes the seams that antialiasing leaves between faces.
        self.polygon([project(*p) for p in points], color, stroke=color, stroke_width=0.3)

    def rod(self, points, color, width, alpha=1):
        self.line([project(*p) for p in points], color, width, alpha)

    def solid(self, faces, color):
        """A convex body: lights its faces and leaves out those turned away."""
        corners = [point for face in faces for point in face]
        self.cast(corners)
        centre = middle(corners)
        for face in faces:
            direction = normal(face)
            if dot(direction, [p - q for p, q in zip(middle(face), centre)]) < 0:
                direction = [-part for part in direction]
            if sum(direction) > 0:
                self.face(face, lit(color, direction))

    def box(self, x, y, z, width, depth, height, color):
        foot = [(x, y), (x + width, y), (x + width, y + depth), (x, y + depth)]
        low, high = ([(*p, level) for p in foot] for level in (z, z + height))
        self.solid([[low[i - 1], low[i], high[i], high[i - 1]] for i in range(4)] + [high], color)
        self.rod([high[3], high[2], high[1]], shade(color, 0.45), 0.5, 0.7)

    def masonry(self, x, y, z, width, depth, height, color, block=(7, 4)):
        """A box of stone blocks, or of planks when the blocks are long and low."""
        self.box(x, y, z, width, depth, height, color)
        rows = max(1, round(height / block[1]))
        course = height / rows
        for side, start, length in [(LEFT, x, width), (RIGHT, x + width, depth)]:
            with self.wall(side, start, y + depth, z):
                joints = ""
                for row in range(rows):
                    joints += f"M0,{row * course:.1f}h{length}"
                    for u in range(block[0] // (1 + row % 2), int(length), block[0]):
                        joints += f"M{u},{row * course:.1f}v{course:.1f}"
                        if self.random.random() < 0.35:
                            self.rect(u, row * course, min(block[0], length - u), course,
                                      self.random.choice(["#fff6d8", "#3a2f3a"]), 0.13)
                self.stroke(joints, "#2e2433", 0.4, 0.28)

    def lathe(self, x, y, z, profile, color, top=None):
        """A round body from (radius, height) pairs, bottom first."""
        fill = self.linear([(0, shade(color, 0.05)), (0.25, shade(color, 0.22)),
                            (0.6, shade(color, -0.12)), (1, shade(color, -0.42))], across=True)
        corners = 28 if max(profile)[0] > 5 else 12
        rings = [[(*p, z + h) for p in ring(x, y, r, r, corners)] for r, h in profile]
        self.cast([point for points in rings for point in points])
        for low, high in zip(rings, rings[1:]):
            self.polygon(hull([project(*p) for p in low + high]), fill)
        if profile[-1][0] > 0:
            self.polygon([project(*p) for p in rings[-1]], top or shade(color, 0.25))

    def hoop(self, x, y, z, radius, color, width, alpha=1):
        """The near half of a band round a turned body."""
        left, level = project(x - radius * 0.707, y + radius * 0.707, z)
        rx = radius * 1.414
        self.stroke(f"M{left:.1f},{level:.1f}a{rx:.1f},{rx / 2:.1f} 0 0 0 {2 * rx:.1f},0",
                    color, width, alpha)

    def crag(self, x, y, radius, height, color):
        """A faceted rock."""
        def rim(share, level, corners=8):
            jitter = self.random.uniform
            return [(px + jitter(-1, 1) * radius * 0.1, py + jitter(-1, 1) * radius * 0.1,
                     level * jitter(0.82, 1.1))
                    for px, py in ring(x, y, radius * share, radius * share, corners)]

        rims = [rim(1, 0), rim(0.78, height * 0.45), rim(0.4, height * 0.82)]
        faces = [triangle for low, high in zip(rims, rims[1:]) for i in range(8)
                 for triangle in ([low[i - 1], low[i], high[i]], [low[i - 1], high[i], high[i - 1]])]
        faces += [[rims[2][i - 1], rims[2][i], (x, y, height)] for i in range(8)]
        self.solid(sorted(faces, key=lambda face: sum(middle(face))), color)

    def tiles(self, ridge, eave, color):
        """One slope of a roof, between two level edges."""
        direction = normal([ridge[0], ridge[1], eave[1]])
        base = lit(color, [math.copysign(1, direction[2]) * part for part in direction])
        self.face([*ridge, *reversed(eave)], base)
        ribs = [(between(*ridge, t), between(*eave, t))
                for t in steps(0, 1, round(math.dist(*ridge) / 3.4) + 1)]
        rows = steps(0, 1, round(math.dist(ridge[0], eave[0]) / 4.5) + 1)
        for left, right in zip(ribs, ribs[1:]):
            for upper, lower in zip(rows, rows[1:]):
                if self.random.random() < 0.3:
                    self.face([between(*left, upper), between(*right, upper), between(*right, lower),
                               between(*left, lower)], shade(base, self.random.uniform(-0.1, 0.12)))
        for t in rows[1:]:
            self.rod([between(*ribs[0], t), between(*ribs[-1], t)], shade(base, -0.25), 0.4, 0.6)
        self.stroke("".join(trace([project(*p) for p in rib]) for rib in ribs), shade(base, -0.22), 0.7)
        self.rod(eave, shade(color, -0.4), 1.3)

    def roof(self, x, y, z, width, depth, rise, color, gable, facing=RIGHT, trim=None):
        """A tiled roof whose gable looks to the given side."""
        length, span = (width, depth) if facing == RIGHT else (depth, width)

        def at(along, across, up=0):
            return (x + along, y + across, z + up) if facing == RIGHT else (x + across, y + along, z + up)

        ridge, far, near = ([at(-2, across, up), at(length + 2, across, up)]
                            for across, up in [(span / 2, rise + 1), (-2, 0), (span + 2, 0)])
        self.cast(ridge + far + near)
        self.tiles(ridge, far, color)
        self.face([at(length, 0), at(length, span), at(length, span / 2, rise)],
                  lit(gable, (1, 0, 0) if facing == RIGHT else (0, 1, 0)))
        self.rod([at(length, 1, -0.5), at(length, span / 2, rise - 1.5)], "#221f3d", 2.4, 0.2)
        self.tiles(ridge, near, color)
        self.rod([far[1], ridge[1], near[1]], trim or shade(color, -0.25), 1.6)
        self.rod(ridge, trim or shade(color, 0.3), 1.6)
