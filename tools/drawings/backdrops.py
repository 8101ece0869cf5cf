"""The title picture, the world map and the emblem."""

import math

from canvas import Canvas, contains, mix, ring, shade, spline, steps
from nature import cypress, galley, oak, peak, pine, ripple

GOLD, LAMP = "#ebc76b", "#ffd47a"


def temple_front(c, stone, inside):
    """A temple 200 wide and 150 high, standing on the origin."""
    shaft = c.linear([(0, shade(stone, 0.4)), (0.4, stone), (1, shade(stone, -0.4))], across=True)
    c.rect(-78, -96, 156, 80, inside)
    c.glow(0, -42, 62, 46, LAMP, 0.75)
    c.rect(-11, -68, 22, 50, "#ffe9ad")
    for step in range(3):
        c.rect(-100 + step * 7, -6 - step * 6, 200 - step * 14, 6,
               c.linear([(0, shade(stone, 0.3)), (1, shade(stone, -0.35))]))
    for x in steps(-73, 73, 6):
        c.path(f"M{x - 7.5:.1f},-18l1.5,-70h12l1.5,70Z", shaft)
        c.rect(x - 9.5, -93, 19, 5, shaft, rx=1)
    c.rect(-86, -108, 172, 15, stone)
    for x in steps(-80, 76, 14):
        c.rect(x, -105, 4, 7, shade(stone, -0.35))
    c.path("M-96,-107v-5L0,-146L96,-112v5Z", shade(stone, 0.25))
    c.path("M-70,-114L0,-138L70,-114Z", shade(stone, -0.4))
    c.ellipse(0, -124, 7, 7, LAMP)


def dusk_sky(c):
    c.rect(0, 0, 720, 780, c.linear([(0, "#0f1733"), (0.35, "#232c5c"), (0.58, "#5b4179"),
                                     (0.76, "#c9667a"), (0.88, "#f59e62"), (1, "#ffd98c")]))
    for _ in range(130):
        y, size = c.random.uniform(0, 430), c.random.uniform(0.5, 1.4)
        c.ellipse(c.random.uniform(0, 720), y, size, size, "#ffffff", 0.8 * (1 - y / 460))
    c.glow(120, 690, 380, 260, "#ffc46b", 0.7)
    c.ellipse(112, 690, 44, 44, "#fff2c2")
    for x, y, length in [(110, 560, 150), (190, 585, 110), (610, 520, 140), (540, 548, 90), (660, 610, 110)]:
        cloud = c.linear([(0, "#7a4f86", 0.5), (1, "#ffb48a", 0.75)])
        c.ellipse(x, y, length, 7, cloud)
        c.ellipse(x - 20, y - 7, length * 0.5, 8, cloud)
    for x, y in [(560, 455), (588, 470), (540, 478)]:
        c.stroke(f"M{x},{y}q5,-5 9,1q4,-6 9,-1", "#231d3d", 1.6)


def dusk_sea(c):
    for level, height, color in [(738, 75, "#a8648a"), (752, 46, "#744c7f")]:
        ridge = [(x, level - c.random.uniform(0.25, 1) * height * min(1, 0.15 + abs(x - 110) / 300))
                 for x in range(-20, 780, 38)]
        c.polygon(ridge + [(760, 780), (-20, 780)], color)
    c.rect(0, 756, 720, 300, c.linear([(0, "#e08a72"), (0.2, "#7a4f82"), (0.7, "#232b57")]))
    for y in range(760, 880, 6):
        c.ellipse(108 + c.random.uniform(-12, 12), y, c.random.uniform(16, 46), 1.2, "#ffe3a1", (885 - y) / 140)
    c.stamp(galley, 52, 778, 0.55)


def dusk_house(c, x, y, dark):
    width, height = c.random.uniform(28, 44), c.random.uniform(20, 32)
    front, side = mix("#f0b795", "#2c2b52", dark), mix("#8a5f80", "#1d2040", dark)
    c.rect(x - width / 2, y - height, width, height + 8, front)
    c.rect(x + width / 2, y - height, 13, height + 8, side)
    c.polygon([(x - width / 2 - 3, y - height), (x - width / 2 + 6, y - height - 11),
               (x + width / 2 + 6, y - height - 11), (x + width / 2 + 16, y - height)],
              c.linear([(0.6, mix("#c9583f", "#2b2040", round(dark, 1))),
                        (0.85, mix("#75354a", "#1d1a38", round(dark, 1)))], across=True))
    for u in (x - width / 4, x + width / 5):
        is_lit = c.random.random() < 0.65
        if is_lit:
            c.glow(u, y - height + 10, 12, 12, LAMP, 0.4)
        c.rect(u - 2.5, y - height + 6, 5, 8, LAMP if is_lit else side, rx=1.5)


def dusk_cypress(c, color):
    c.path("M0,-60C7,-42 13,-4 0,2C-13,-4 -7,-42 0,-60", color)


def hill_town(c):
    hill = spline([(20, 930), (130, 830), (205, 735), (250, 660), (380, 640), (515, 660), (575, 725),
                   (660, 780), (760, 820)])
    c.polygon(hill + [(760, 1100), (0, 1100)], c.linear([(0, "#5c4166"), (0.45, "#2b2a50"), (1, "#151b36")]))
    c.line(hill[:28], "#f5a572", 2, 0.6)
    c.rect(246, 628, 272, 44, c.linear([(0, "#c98f80"), (0.7, "#6b4a70"), (1, "#55406a")], across=True))
    c.stroke("M246,639H518M246,650H518M246,661H518", "#3a2c52", 1, 0.35)
    for x, scale in [(258, 1.1), (276, 0.8), (492, 0.85), (510, 1.2)]:
        c.stamp(dusk_cypress, x, 628, scale, "#2b2c4d")
    c.glow(382, 560, 210, 160, LAMP, 0.3)
    with c.placed(382, 630, 1.12):
        temple_front(c, "#f2c9a5", "#5a3350")
    for row, y in enumerate(range(700, 900, 33)):
        for side in (-1, 1):
            for offset in range(62 + row * 3, 150 + row * 36, 54):
                x, foot = 376 + side * (offset + c.random.uniform(-8, 8)), y + c.random.uniform(-8, 8)
                if c.random.random() < 0.5:
                    c.stamp(dusk_cypress, x + 28, foot, c.random.uniform(0.7, 1), "#1f2745")
                dusk_house(c, x, foot, 0.12 + row * 0.12)
    for step, y in enumerate(range(630, 900, 6)):
        half = 17 + step * 0.3
        c.rect(382 - half, y, 2 * half, 4.6, mix("#f2c49a", "#2b2a50", step / 46))
        if step % 8 == 3:
            for x in (379 - half, 385 + half):
                c.glow(x, y - 4, 15, 15, LAMP, 0.7)
                c.ellipse(x, y - 4, 2, 3, "#fff2c2")


def title():
    c = Canvas(720, 1280, seed=3)
    dusk_sky(c)
    dusk_sea(c)
    hill_town(c)
    c.rect(0, 820, 720, 120, c.linear([(0, "#151b36", 0), (1, "#151b36", 0.8)]))
    slope = spline([(-20, 872), (130, 900), (340, 928), (560, 905), (740, 862)])
    c.polygon(slope + [(740, 1280), (-20, 1280)], c.linear([(0, "#141b36"), (1, "#0b1022")]))
    for x, y, scale in [(14, 890, 2), (50, 895, 1.2), (640, 895, 1.7), (676, 885, 2.9), (712, 880, 2.2)]:
        c.stamp(dusk_cypress, x, y, scale, "#141b36")
    return c


def coastline(c, corners):
    rough = [(x + c.random.uniform(-7, 7), y + c.random.uniform(-7, 7))
             for x, y in spline(corners, closed=True, steps=4)]
    return spline(rough, closed=True, steps=3)


def pyramid(c):
    c.glow(12, 2, 34, 8, "#6b4a20", 0.4)
    c.path("M-24,0L0,-28L5,7Z", "#f7e0a0")
    c.path("M5,7L0,-28L25,-1Z", "#bd8f4f")


def dune(c):
    c.stroke("M-14,2Q-4,-7 3,-3T16,2", "#c29c58", 1.4, 0.7)


def compass(c):
    for radius in (30, 25):
        c.ellipse(0, 0, radius, radius, "none", stroke="#f3e7c9", stroke_width=1, stroke_opacity=0.7)
    for turn in [45, 135, 225, 315, 0, 90, 180, 270]:
        length = 26 if turn % 90 else 40
        c.path(f"M0,0L-6,-6L0,{-length}Z", "#f3e7c9", transform=f"rotate({turn})")
        c.path(f"M0,0L6,-6L0,{-length}Z", "#c9a04f", transform=f"rotate({turn})")


def scatter(c, land, regions):
    """Fills each (x, y, rx, ry, count, drawing, scale, arguments...) region, on dry land only."""
    things = []
    for x, y, rx, ry, count, draw, scale, *arguments in regions:
        for _ in range(count):
            turn, reach = c.random.uniform(0, math.tau), math.sqrt(c.random.random())
            u, v = x + rx * reach * math.cos(turn), y + ry * reach * math.sin(turn)
            if all(contains(land, *point) for point in ring(u, v, 30 * scale, 14, 4)):
                things.append((draw, u, v, scale * c.random.uniform(0.75, 1.15), *arguments))
    for thing in sorted(things, key=lambda thing: thing[2]):
        c.stamp(*thing)


def world_map():
    c = Canvas(1100, 480, seed=5)
    c.rect(0, 0, 1100, 480, c.radial([(0, "#3f93ad"), (1, "#235878")], radius=0.7))
    mainland = coastline(c, [(55, 190), (110, 85), (260, 55), (380, 92), (470, 50), (640, 62), (760, 36),
                             (940, 42), (1045, 110), (1020, 215), (1050, 320), (950, 395), (820, 385),
                             (700, 436), (540, 420), (450, 345), (385, 340), (320, 410), (170, 395), (130, 300)])
    lands = [mainland] + [c.blob(*island, 0.35) for island in
                          [(412, 425, 24, 13), (42, 62, 20, 12), (890, 442, 34, 13), (385, 34, 22, 9)]]
    for _ in range(150):
        c.stamp(ripple, c.random.uniform(0, 1100), c.random.uniform(0, 480), 0.8)
    for color, width, alpha in [("#7fd3d6", 44, 0.16), ("#7fd3d6", 26, 0.3), ("#d6f5ea", 9, 0.6)]:
        for land in lands:
            c.polygon(land, "none", stroke=color, stroke_width=width, stroke_opacity=f"{alpha}")
    climate = c.linear([(0, "#8fb55e"), (0.3, "#a3bd66"), (0.47, "#dcc47f"), (0.62, "#e6c885"),
                        (0.76, "#9db083"), (0.9, "#d6e3e0"), (1, "#eef4f5")], across=True)
    for land in lands:
        c.polygon([(x, y + 4) for x, y in land], "#7a6644")
        c.polygon(land, climate if land is mainland else "#9dba66", stroke="#eedfae", stroke_width=3)
    for _ in range(160):
        patch = c.blob(c.random.uniform(80, 1020), c.random.uniform(60, 420), 44, 17, 0.3)
        if all(contains(mainland, *point) for point in patch[::3]):
            c.polygon(patch, c.random.choice(["#fff6d8", "#5f7a45"]), 0.1)
    for course in [[(300, 150), (335, 215), (372, 255), (362, 300), (392, 344)],
                   [(690, 150), (650, 215), (690, 290), (655, 360), (680, 438)]]:
        for color, width, alpha in [("#6fa552", 20, 0.35), ("#eedfae", 8, 1), ("#55b0c9", 5, 1)]:
            c.line(spline(course), color, width, alpha)
    scatter(c, mainland, [
        (270, 128, 85, 26, 11, peak, 0.95, "#b0a898", "#f3eedd"), (700, 125, 70, 30, 9, peak, 0.9, "#c29a6b", "#e8cfa0"),
        (930, 135, 85, 55, 15, peak, 1.15, "#9aa8b8", "#ffffff"), (150, 190, 65, 50, 42, oak, 0.45, "#5c9a45"),
        (250, 345, 75, 38, 36, oak, 0.45, "#6fa544"), (440, 150, 50, 42, 14, cypress, 0.55),
        (840, 300, 65, 60, 46, pine, 0.45, "#3b7d4b"), (970, 300, 50, 60, 22, pine, 0.45, "#6f9a94"),
        (570, 240, 75, 150, 30, dune, 1), (755, 370, 35, 25, 8, oak, 0.4, "#86a860")])
    for x, y, scale in [(575, 345, 0.75), (545, 362, 1.1), (596, 374, 0.6)]:
        c.stamp(pyramid, x, y, scale)
    c.stamp(temple_front, 255, 262, 0.24, "#f5ecd6", "#6b5a58")
    c.stamp(galley, 490, 452, 0.65)
    c.stamp(galley, 1040, 430, 0.75)
    c.stamp(compass, 66, 410, 1.05)
    c.rect(0, 0, 1100, 480, c.radial([(0.6, "#10203a", 0), (1, "#10203a", 0.45)], radius=0.75))
    return c


def emblem():
    c = Canvas(256, 256)
    c.rect(6, 6, 244, 244, c.radial([(0, "#3f5c94"), (1, "#141c36")], y=0.42, radius=0.65), rx=54,
           stroke=GOLD, stroke_width=7)
    c.glow(128, 116, 96, 96, LAMP, 0.35)
    with c.placed(128, 162, 0.66):
        temple_front(c, "#f5d98f", "#1d2547")
    for side in (-1, 1):
        with c.group(f"translate(128 122) scale({side} 1)"):
            for turn in range(-8, 84, 13):
                c.path("M94,0q-15,-5 -13,-20q13,5 13,20q13,-5 15,-20q-14,4 -15,20", GOLD,
                       transform=f"rotate({turn + 8})")
    return c
