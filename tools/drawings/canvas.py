"""A small SVG writer that keeps to what Qt renders: no filters, masks or clip paths."""

import math
import random
from contextlib import contextmanager


def mix(first, second, share):
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(color, light):
    """Warm sunlight for a positive `light` (up to 1), cool shadow for a negative one."""
    return mix(color, "#fff6d8", light) if light > 0 else mix(color, "#221f3d", -light)


def number(value):
    return f"{round(value, 1) + 0:g}"


def trace(points):
    """Path data for straight lines through the points."""
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points)


def spline(points, closed=False, steps=8):
    """Points along a Catmull-Rom curve through the given ones."""
    knots = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    curve = [tuple(between(*axis, step / steps) for axis in zip(*knots[i:i + 4]))
             for i in range(len(knots) - 3) for step in range(steps)]
    return curve if closed else curve + [points[-1]]


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0:
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def ring(x, y, rx, ry, count):
    turns = [math.tau * i / count for i in range(count)]
    return [(x + rx * math.cos(turn), y + ry * math.sin(turn)) for turn in turns]


def contains(polygon, x, y):
    edges = zip(polygon, polygon[1:] + polygon[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
               for (ax, ay), (bx, by) in edges) % 2 == 1


def steps(start, stop, count):
    """`count` evenly spaced values, both ends included."""
    return [start + (stop - start) * i / (count - 1) for i in range(count)]


class Canvas:
    """Shapes are painted in the order of the calls. Its chance is seeded, so output is stable."""

    def __init__(self, width, height, seed=1):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.definitions, self.body, self.gradients = [], [], {}

    def add(self, tag, **attributes):
        text = " ".join(
            f'{key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
            for key, value in attributes.items() if value is not None)
        self.body.append(f"<{tag} {text}/>")

    def path(self, data, fill, alpha=1, **style):
        self.add("path", d=data, fill=fill, fill_opacity=self._opacity(alpha), **style)

    def polygon(self, points, fill, alpha=1, **style):
        self.path(trace(points) + "Z", fill, alpha, **style)

    def rect(self, x, y, width, height, fill, alpha=1, **style):
        self.add("rect", x=x, y=y, width=width, height=height, fill=fill,
                 fill_opacity=self._opacity(alpha), **style)

    def ellipse(self, x, y, rx, ry, fill, alpha=1, **style):
        self.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill,
                 fill_opacity=self._opacity(alpha), **style)

    def stroke(self, data, color, width, alpha=1, **style):
        self.path(data, "none", stroke=color, stroke_width=width,
                  stroke_opacity=self._opacity(alpha), **style)

    def line(self, points, color, width, alpha=1, **style):
        self.stroke(trace(points), color, width, alpha, **style)

    def glow(self, x, y, rx, ry, color, alpha):
        """A patch of colour that fades out towards its edge."""
        stops = [(0, color, alpha), (0.5, color, alpha * 0.5), (1, color, 0)]
        self.ellipse(x, y, rx, ry, self.radial(stops))

    def blob(self, x, y, rx, ry, roughness=0.2, corners=9):
        """The outline of an irregular round patch."""
        reach = [1 + self.random.uniform(-roughness, roughness) for _ in range(corners)]
        points = [(x + dx * r, y + dy * r) for (dx, dy), r in zip(ring(0, 0, rx, ry, corners), reach)]
        return spline(points, closed=True, steps=4)

    def linear(self, stops, across=False):
        """A fill from (offset, colour[, alpha]) stops, running down or across the shape."""
        direction = 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
        return self._gradient("linearGradient", f'x1="0" y1="0" {direction}', stops)

    def radial(self, stops, x=0.5, y=0.5, radius=0.5):
        return self._gradient("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', stops)

    @contextmanager
    def group(self, transform):
        self.body.append(f'<g transform="{transform}">')
        yield
        self.body.append("</g>")

    def placed(self, x, y, scale=1):
        return self.group(f"translate({number(x)} {number(y)}) scale({scale:.2f})")

    def stamp(self, draw, x, y, scale=1, *arguments):
        """Places what `draw(canvas, *arguments)` paints round the origin, storing it only once."""
        name = "-".join([draw.__name__, *(str(argument).strip("#") for argument in arguments)])
        opening = f'<g id="{name}">'
        if opening not in self.definitions:
            body, self.body = self.body, []
            draw(self, *arguments)
            self.definitions += [opening, *self.body, "</g>"]
            self.body = body
        self.body.append(f'<use xlink:href="#{name}" '
                         f'transform="translate({number(x)} {number(y)}) scale({scale:.2f})"/>')

    def text(self):
        return "\n".join([
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {self.width} {self.height}" '
            'stroke-linecap="round" stroke-linejoin="round">',
            "<!-- Made by tools/drawings: change that, not this file. -->",
            "<defs>", *self.definitions, "</defs>", *self.body, "</svg>\n"])

    @staticmethod
    def _opacity(alpha):
        return None if alpha == 1 else f"{alpha:.2f}"

    def _gradient(self, tag, geometry, stops):
        content = "".join(
            f'<stop offset="{offset}" stop-color="{color}"'
            + (f' stop-opacity="{alpha[0]:.2f}"/>' if alpha else "/>")
            for offset, color, *alpha in stops)
        if (geometry, content) not in self.gradients:
            name = self.gradients[geometry, content] = f"g{len(self.gradients)}"
            self.definitions.append(f'<{tag} id="{name}" {geometry}>{content}</{tag}>')
        return f"url(#{self.gradients[geometry, content]})"
