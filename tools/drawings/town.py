"""The land that the buildings stand on."""

import math

from canvas import Canvas, contains, ring, shade, spline, steps
from nature import (SHADOW, boulder, bush, cypress, flowers, galley, oak, peak, pine, ripple, sheep,
                    tuft)

# The centre of each building's plot, by kind. The town's scene places them on the same points.
PLOTS = [(330, 215), (950, 215), (250, 385), (640, 350), (1030, 385), (870, 515), (410, 515),
         (640, 190), (640, 545)]
ROADS = [spline(points, steps=12) for points in [
    [(640, 350), (520, 305), (440, 262), (330, 225)],
    [(640, 350), (643, 270), (640, 190)],
    [(640, 350), (760, 305), (845, 262), (950, 225)],
    [(640, 350), (500, 372), (390, 366), (250, 385)],
    [(640, 350), (780, 372), (890, 366), (1030, 385)],
    [(640, 350), (555, 425), (495, 478), (410, 515)],
    [(640, 350), (725, 425), (785, 478), (870, 515)],
    [(640, 350), (637, 450), (640, 530), (585, 580), (540, 640), (560, 740)],
    [(870, 515), (980, 528), (1060, 536), (1150, 562), (1300, 570)],
    [(410, 515), (320, 540), (250, 560), (205, 590)],
]]
RIVER = spline([(1050, -20), (1088, 110), (1106, 225), (1176, 335), (1176, 450), (1105, 548),
                (1052, 640), (1066, 740)], steps=12)
COAST = spline([(-40, 492), (60, 512), (130, 572), (215, 612), (300, 650), (352, 750)], steps=12)
SEA = COAST + [(-40, 750)]
MOUNTAINS = [(40, -40), (420, -40), (420, 120), (170, 215), (40, 165)]
SAND, ROAD = "#ead9a6", "#d9c291"
PINES, OAKS = ["#2f6f48", "#3b7d4b", "#2a6349"], ["#5c9a45", "#6fa544", "#4c8c47", "#b5a53f"]


def distance(curve, x, y):
    return min(math.dist(point, (x, y)) for point in curve)


def is_open(x, y, margin):
    """Whether a point is meadow, that far from any plot, road, mountain or water."""
    return (all(abs(x - px) / 2 + abs(y - py) > 58 + margin for px, py in PLOTS)
            and all(distance(road, x, y) > 14 + margin for road in ROADS)
            and distance(RIVER, x, y) > 30 + margin and distance(COAST, x, y) > 30 + margin
            and math.hypot((x - 640) / 2, y - 352) > 76 + margin
            and not contains(MOUNTAINS, x, y) and not contains(SEA, x, y))


def anywhere(c, count):
    return [(c.random.uniform(-10, 1290), c.random.uniform(0, 760)) for _ in range(count)]


def meadow(c):
    c.rect(0, 0, 1280, 720, c.radial([(0, "#a6c765"), (0.55, "#86b356"), (1, "#4f8a4a")], radius=0.68))
    for x, y in anywhere(c, 90):
        size = c.random.uniform(30, 95)
        c.polygon(c.blob(x, y, size, size * 0.42, 0.3), c.random.choice(["#d3de7e", "#4a8a45"]), 0.13)
    for x, y in anywhere(c, 900):
        c.stamp(tuft, x, y, c.random.uniform(0.6, 1.1), c.random.choice(["#6a9f48", "#b0cf6e"]))


def water(c):
    for color, width, alpha in [("#3f7a45", 70, 0.25), (SAND, 58, 1), ("#b9ab7c", 48, 1), ("#7fd3d6", 45, 1),
                                ("#55b9cf", 36, 1), ("#43a5c7", 20, 1)]:
        c.line(RIVER, color, width, alpha)
    for x, y in RIVER[2::3]:
        c.stamp(ripple, x + c.random.uniform(-9, 9), y, 0.7)
    c.line(COAST, SAND, 66, 0.35)
    c.line(COAST, SAND, 52)
    c.line(COAST, "#cdbf8d", 12)
    for depth, color in enumerate(["#8fdbd6", "#69c8d1", "#4fb3cc", "#3f9fc4", "#358cba"]):
        c.polygon([(x - depth * 9, y + depth * 13) for x, y in COAST] + [(-90, 820)], color)
    c.line(COAST, "#ffffff", 2.6, 0.85)
    c.line([(x - 5, y + 8) for x, y in COAST], "#ffffff", 1.4, 0.55, stroke_dasharray="34 12 12 16")
    for x, y in anywhere(c, 420):
        if contains(SEA, x, y) and distance(COAST, x, y) > 24:
            c.stamp(ripple, x, y)


def boardwalk(c, start, end, arch):
    """A pier or a bridge: planks between two rails."""
    deck = [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t - arch * math.sin(math.pi * t))
            for t in steps(0, 1, 17)]
    lean = math.copysign(5, (end[1] - start[1]) * (start[0] - end[0]))
    c.line([(start[0] + 3, start[1] + 8), (end[0] + 3, end[1] + 8)], SHADOW, 18, 0.22)
    for x, y in deck:
        c.line([(x - lean, y - 8), (x + lean, y + 10)], "#5f3f24", 6)
    for x, y in deck:
        c.line([(x - lean, y - 9), (x + lean, y + 8)], shade("#bd8c52", c.random.uniform(-0.08, 0.2)), 4.2)
    for side in (-1, 1):
        rail = [(x + side * lean, y + side * 9 - 7) for x, y in deck]
        for x, y in rail[::4]:
            c.line([(x, y - 1), (x, y + 8)], "#654023", 2.6)
        c.line(rail, "#8a5a34", 1.8)


def roads(c):
    for color, width, alpha in [("#5f8f42", 33, 0.3), ("#b9a371", 26, 1), (ROAD, 22, 1), ("#e6d4a6", 11, 0.6)]:
        for road in ROADS:
            c.line(road, color, width, alpha)
    for road in ROADS:
        for x, y in road * 2:
            size = c.random.uniform(1.4, 3.2)
            c.ellipse(x + c.random.uniform(-8, 8), y + c.random.uniform(-7, 7), size, size * 0.6,
                      c.random.choice(["#c2ab7a", "#f2e5c0"]))
    c.ellipse(640, 354, 146, 73, "#a3946f")
    c.ellipse(640, 352, 144, 72, "#c7b893")
    for radius in range(86, 142, 11):
        for x, y in ring(640, 352, radius, radius / 2, radius // 2):
            c.ellipse(x, y, 5.4, 2.8, shade("#dbcfb0", c.random.uniform(-0.05, 0.3)))


def ruin(c, height):
    c.glow(8, 1, 16, 4, SHADOW, 0.45)
    marble = c.linear([(0, "#fbf5e3"), (0.5, "#e0d6bf"), (1, "#9f9a9a")], across=True)
    c.rect(-6, -3, 12, 4, marble, rx=1)
    c.path(f"M-4,-2V{-height}l3,-2l2,3l3,-1V-2Z", marble)
    c.stroke(f"M-1.5,-4V{3 - height}M1.5,-4V{3 - height}", "#8a8078", 0.5, 0.5)


def landmarks():
    """What is placed by hand, as (drawing, x, y, scale, arguments...)."""
    crag = ("#aaa59a", "#e3ddcc")
    return [
        (peak, 120, 140, 2.3, *crag), (peak, 235, 118, 2.5, *crag), (peak, 350, 100, 1.8, *crag),
        *[(pine, x, 30 + x % 23, 0.9, PINES[x % 3]) for x in range(50, 430, 26)],
        (peak, 178, 178, 1.3, *crag), (galley, 105, 668, 1.15),
        *[(cypress, x, y, 1) for x, y in [(520, 268), (488, 250), (760, 268), (792, 250), (462, 352),
                                          (818, 352), (585, 462), (695, 462)]],
        *[(sheep, x, y, 1.1) for x, y in [(205, 482), (232, 496), (250, 476), (180, 470), (278, 490)]],
        *[(ruin, x, y, 1, height) for x, y, height in [(785, 166, 30), (807, 177, 18), (829, 166, 25)]],
        *[(oak, x, y, 0.72, "#86a860") for x, y in [(455, 180), (490, 163), (495, 198), (165, 296),
                                                    (200, 280), (1020, 488), (1058, 470), (765, 590)]],
        *[(boulder, x, y, 1) for x, y in [(205, 232), (432, 140), (1062, 292), (330, 612), (92, 505)]],
    ]


def wilds(c):
    """Forest round the edge, thinning into bushes and flowers towards the town."""
    things = landmarks()
    for x, y in anywhere(c, 3200):
        remoteness = (abs(x - 640) / 600) ** 3 + (abs(y - 370) / 300) ** 3
        if (c.random.random() < (remoteness - 0.72) * 2 and is_open(x, y, 6) and is_open(x, y - 30, 0)
                and all(math.dist((x, y), thing[1:3]) > 23 for thing in things)):
            tree, greens = (pine, PINES) if c.random.random() < 0.95 - y / 900 else (oak, OAKS)
            things.append((tree, x, y, c.random.uniform(0.8, 1.2), c.random.choice(greens)))
    undergrowth = [(bush, "#5c9a45"), (bush, "#6fa544"), (boulder,), (flowers, "#fff6e0"),
                   (flowers, "#f7d154"), (flowers, "#e8665a"), (flowers, "#c9a0ea")]
    for x, y in anywhere(c, 330):
        if is_open(x, y, 4):
            draw, *arguments = c.random.choice(undergrowth)
            things.append((draw, x, y, c.random.uniform(0.55, 0.95), *arguments))
    for thing in sorted(things, key=lambda thing: thing[2]):
        c.stamp(*thing)


def town():
    c = Canvas(1280, 720, seed=11)
    meadow(c)
    roads(c)
    water(c)
    boardwalk(c, (1066, 537), (1144, 560), 7)
    boardwalk(c, (214, 588), (152, 622), 0)
    wilds(c)
    c.rect(0, 0, 1280, 720, c.radial([(0.6, "#10283a", 0), (1, "#10283a", 0.4)], radius=0.75))
    return c
