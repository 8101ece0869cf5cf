"""The nine buildings of the town, and the parts that they share."""

from canvas import ring, shade, steps
from isometric import LEFT, RIGHT, Plot, project
from nature import boulder, bush, cypress, flowers, oak, pine, sheep

MARBLE, PLASTER, STONE, ROCK = "#f1e9d6", "#f3e4c4", "#c9bda4", "#a09a94"
TIMBER, DARK_TIMBER, CUT_WOOD = "#a9723f", "#654023", "#ecc688"
TERRACOTTA, TEAL, CRIMSON, INDIGO = "#cf6238", "#23879b", "#b5352f", "#5a62bd"
GOLD, STRAW, DARK, WATER, LEAF = "#eebb45", "#e3b94e", "#2a1f24", "#4fb9d1", "#5c9a45"


def opening(p, u, v, width, height, fill, frame=STONE):
    """An arched door or window, on the wall that is being drawn."""
    r = width / 2
    p.path(f"M{u - r},{v}v{height - r}a{r},{r} 0 0 0 {width},0v{r - height}Z", fill,
           stroke=frame, stroke_width=1)


def window(p, u, v, shutter=TEAL):
    p.rect(u - 3.6, v, 7.2, 5, shutter)
    p.rect(u - 1.7, v, 3.4, 5, DARK)
    p.rect(u - 4, v - 0.9, 8, 0.9, MARBLE)


def shield(p, u, v, color, radius=3):
    p.ellipse(u, v, radius, radius, color, stroke=GOLD, stroke_width=0.8)
    p.ellipse(u, v, radius / 3, radius / 3, GOLD)


def hanging(p, u, v, color, drop=14):
    p.path(f"M{u - 3},{v}h6v{-drop}l-3,2.5l-3,-2.5Z", color, stroke=GOLD, stroke_width=0.5)
    p.ellipse(u, v - 5, 1.5, 1.5, GOLD)


def house(p, x, y, width, depth, height, roof=TERRACOTTA, walls=PLASTER, facing=RIGHT, shutter=TEAL):
    p.masonry(x, y, 0, width, depth, 3, STONE)
    p.box(x, y, 3, width, depth, height - 3, walls)
    storeys = range(7, height - 7, 12)
    with p.wall(LEFT, x, y + depth):
        p.rect(0, height - 4.5, width, 4.5, "#221f3d", 0.16)
        opening(p, 7, 0, 6, 11, DARK_TIMBER)
        for v in storeys:
            for u in range(18 if v == storeys[0] else 7, width - 4, 11):
                window(p, u, v, shutter)
    with p.wall(RIGHT, x + width, y + depth):
        for v in storeys:
            window(p, depth / 2, v, shade(shutter, -0.25))
    p.roof(x, y, height, width, depth, (depth if facing == RIGHT else width) * 0.3, roof, walls, facing)


def column(p, x, y, z, height, radius=2.1):
    p.lathe(x, y, z, [(radius * 1.25, 0), (radius, 1.5), (radius * 0.82, height - 2.5),
                      (radius * 1.3, height - 1)], MARBLE)
    p.box(x - radius * 1.2, y - radius * 1.2, z + height - 1.2, radius * 2.4, radius * 2.4, 1.2, MARBLE)


def amphora(p, x, y, color=TERRACOTTA):
    p.lathe(x, y, 0, [(1.2, 0), (2.6, 4), (2.4, 6), (1, 8), (1.5, 9.5)], color, DARK)
    p.hoop(x, y, 4.8, 2.4, DARK, 0.9, 0.6)


def barrel(p, x, y, z=0):
    p.lathe(x, y, z, [(2.8, 0), (3.5, 4), (2.8, 8)], TIMBER)
    for level in (2, 6):
        p.hoop(x, y, z + level, 3.1, "#4a4650", 0.7)


def crate(p, x, y, z=0, size=8):
    p.box(x, y, z, size, size, size, "#cf9d5c")
    for side, start in [(LEFT, x), (RIGHT, x + size)]:
        with p.wall(side, start, y + size, z):
            p.stroke(f"M.6,.6H{size - .6}V{size - .6}H.6V.6L{size - .6},{size - .6}", DARK_TIMBER, 0.8, 0.7)


def log(p, x, y, z, length, radius=3):
    p.cast([(x + dx, y + dy, level) for dx in (-radius, radius) for dy in (0, length) for level in (0, z)])
    p.rod([(x, y, z), (x, y + length - 0.5, z)], DARK_TIMBER, radius * 2.15)
    p.rod([(x - 1, y, z + 1.2), (x - 1, y + length, z + 1.2)], "#94643a", radius * 0.8)
    with p.wall(LEFT, x, y + length, z):
        p.ellipse(0, 0, radius, radius, CUT_WOOD, stroke=DARK_TIMBER, stroke_width=0.7)
        p.ellipse(0, 0, radius / 2, radius / 2, "none", stroke=TIMBER, stroke_width=0.4)


def flag(p, x, y, z, color, height=16):
    p.rod([(x, y, z), (x, y, z + height)], DARK_TIMBER, 1)
    with p.placed(*project(x, y, z + height)):
        p.path("M.5,1q4,-2 7,0t8,0l-3.5,3.5l3.5,3q-5,2 -8,0t-7,0Z",
               p.linear([(0, shade(color, 0.2)), (0.5, shade(color, -0.15)), (1, color)], across=True))
        p.ellipse(0, 0, 1.2, 1.2, GOLD)


def brazier(p, x, y, z=0):
    p.lathe(x, y, z, [(2, 0), (0.8, 2), (0.8, 6), (2.8, 8.5)], "#a87b36", DARK)
    with p.placed(*project(x, y, z + 8.5)):
        p.glow(0, -3, 10, 10, "#ffc94d", 0.6)
        p.path("M0,1C-6,0 -2,-5 -1.5,-6L-.5,-4L1,-9C2,-5 6,0 0,1", "#f2762e")
        p.path("M0,.8C-3,0 -1,-2.5 .4,-4.5C1,-2 3,0 0,.8", "#ffe27a")


def fence(p, start, end, posts):
    for level in (2.5, 5):
        p.rod([(*start, level), (*end, level)], "#c79a62", 0.9)
    for x, y in zip(steps(start[0], end[0], posts), steps(start[1], end[1], posts)):
        p.rod([(x, y, 0), (x, y, 6.5)], DARK_TIMBER, 1.3)


def paving(p, color, half=42, slab=7):
    with p.level():
        for x in range(-half, half, slab):
            for y in range(-half, half, slab):
                p.rect(x, y, slab - 0.7, slab - 0.7, shade(color, p.random.uniform(-0.06, 0.22)))
    p.end_ground()


def merlons(p, start, end, z, count, size=3.6):
    for x, y in zip(steps(start[0], end[0], count), steps(start[1], end[1], count)):
        p.box(x, y, z, size, size, 4, STONE)


def tower(p, x, y, size, height):
    p.masonry(x, y, 0, size, size, height, STONE)
    for side, start in [(LEFT, x), (RIGHT, x + size)]:
        with p.wall(side, start, y + size):
            opening(p, size / 2, height - 14, 2.6, 7, DARK, "none")
            p.rect(0, height - 4, size, 4, "#221f3d", 0.2)
    p.box(x - 1.5, y - 1.5, height, size + 3, size + 3, 3.5, STONE)
    with p.level(height + 3.5):
        p.rect(x + 1, y + 1, size - 2, size - 2, shade(STONE, -0.25))
    low, high = -1.5, size - 2.1
    for (ax, ay), (bx, by) in [((low, low), (high, low)), ((low, low), (low, high)),
                               ((high, low), (high, high)), ((low, high), (high, high))]:
        merlons(p, (x + ax, y + ay), (x + bx, y + by), height + 3.5, 3)


def mine():
    p = Plot("#b3a38b", seed=4)
    for x in (-8, 0):
        p.rod([(x, 10, 0.6), (x, 46, 0.6)], "#55535e", 1.2)
    for y in range(14, 47, 5):
        p.rod([(-10.5, y, 0), (2.5, y, 0)], DARK_TIMBER, 1.5, 0.7)
    p.end_ground()
    for x, y, radius, height in [(-16, -18, 31, 72), (16, -24, 23, 48), (-31, 10, 17, 36), (-3, -5, 22, 42)]:
        p.crag(x, y, radius, height, ROCK)
    p.box(-14, 6, 0, 20, 12, 20, shade(ROCK, -0.15))
    with p.wall(LEFT, -14, 18):
        p.rect(2, 0, 16, 19, p.linear([(0, "#4a3226"), (0.6, "#17121a")]))
        p.glow(10, 6, 6, 6, "#ffb13d", 0.55)
        p.stroke("M3,13L8,19M17,13L12,19", TIMBER, 1.6)
    for x in (-15, 4):
        p.box(x, 17, 0, 3, 3, 19, TIMBER)
    p.masonry(-17, 8, 19, 26, 13, 3.5, TIMBER, (30, 4))
    p.crag(18, 5, 12, 20, ROCK)
    for x, y, z in [(-22, -2, 40), (-14, -6, 52), (20, -14, 30), (-30, 19, 16), (22, 11, 9), (29, -14, 16)]:
        with p.placed(*project(x, y, z)):
            p.path("M-3,1L-2,-3L0,-1L2,-5L4,0L1,2.5Z", "#6f93b5")
            p.path("M-3,1L-2,-3L-1,1ZM0,0L2,-5L2,1Z", "#e3f3ff")
    p.rod([(38, -8, 0), (38, -8, 38), (38, 14, 34)], DARK_TIMBER, 2.2)
    p.rod([(38, -8, 22), (38, 6, 35)], TIMBER, 1.5)
    p.rod([(38, 13, 34), (38, 13, 19)], "#e8d7ac", 0.7)
    p.lathe(38, 13, 13, [(2.4, 0), (3.4, 6)], TIMBER, "#566575")
    p.masonry(-9, 29, 2.5, 10, 13, 6.5, "#8a5a34", (30, 3))
    for side_y in (32, 39):
        with p.wall(RIGHT, 1.4, side_y, 2.5):
            p.ellipse(0, 0, 2.4, 2.4, "#3d3b45", stroke="#8f929e", stroke_width=0.6)
    for y in (33, 38):
        p.put(boulder, -4, y, 0.5, z=8.5)
    brazier(p, -23, 31)
    for x, y, z in [(20, 28, 0), (25, 28, 0), (30, 28, 0), (22.5, 28, 2.6), (27.5, 28, 2.6), (25, 28, 5.2)]:
        p.box(x, y, z, 4, 10, 2.6, "#9db1c6")
    p.put(boulder, 12, 42, 0.55)
    return p


def sawmill():
    p = Plot("#c2a06c", seed=2)
    with p.level():
        p.rect(21, -44, 14, 54, STONE, rx=4)
        p.rect(23, -42, 10, 50, WATER, rx=3)
        p.ellipse(18, 30, 12, 9, CUT_WOOD, 0.7)
    p.end_ground()
    p.put(pine, -40, -30, 1.05, "#3b7d4b")
    p.put(pine, -42, 2, 0.85, "#4a8c48")
    p.masonry(-28, -36, 0, 48, 32, 7, STONE)
    p.masonry(-28, -36, 7, 48, 32, 21, "#bd8549", (60, 3))
    with p.wall(LEFT, -28, -4):
        p.rect(22, 0, 18, 19, DARK, stroke=DARK_TIMBER, stroke_width=1.6)
        window(p, 11, 13, "#4f7f4a")
        p.stroke("M.8,7V27M47.2,7V27", DARK_TIMBER, 1.6)
    p.roof(-28, -36, 28, 48, 32, 13, "#56805a", "#bd8549")
    for x, color in [(23, shade(DARK_TIMBER, -0.2)), (28, TIMBER)]:
        with p.wall(RIGHT, x, -19, 13):
            for u, v in ring(0, 0, 16, 16, 12):
                p.line([(0, 0), (u, v)], color, 1.3)
            p.ellipse(0, 0, 13, 13, "none", stroke=color, stroke_width=2.6)
            p.ellipse(0, 0, 2.5, 2.5, "#4a4650")
        if x == 23:
            for u, v in ring(-19, 13, 15, 15, 12):
                p.rod([(23, u, v), (28, u, v)], "#8a5a34", 2)
    p.glow(*project(28, -6), 9, 4, "#ffffff", 0.9)
    p.masonry(-2, -4, 0, 11, 36, 6, TIMBER, (60, 3))
    log(p, 3.5, -2, 9, 12)
    with p.wall(RIGHT, 3.5, 20, 7):
        teeth = zip(ring(0, 0, 9, 9, 28), ring(0, 0, 7.2, 7.2, 28))
        p.polygon([(u, max(v, -1)) for i, pair in enumerate(teeth) for u, v in [pair[i % 2]]], "#e3e9f0",
                  stroke="#6d7482", stroke_width=0.5)
        p.ellipse(0, 1, 1.5, 1.5, "#6d7482")
    for row, count in enumerate((4, 3, 2)):
        for i in range(count):
            log(p, -36 + row * 3.1 + i * 6.2, 14, 3 + row * 5.2, 25)
    p.masonry(22, 18, 0, 16, 24, 7, CUT_WOOD, (60, 2))
    p.masonry(24, 18, 7, 8, 24, 2, CUT_WOOD, (60, 2))
    p.lathe(6, 42, 0, [(4, 0), (3.2, 4.5)], DARK_TIMBER, CUT_WOOD)
    return p


def windmill(p, x, y):
    p.lathe(x, y, 0, [(12, 0), (9.5, 38)], "#f5eddc")
    p.hoop(x, y, 2, 11.7, STONE, 3)
    p.lathe(x, y, 37, [(11.5, 0), (0, 17)], "#c99a45")
    with p.wall(LEFT, x + 2, y + 11.5):
        opening(p, 0, 0, 6, 11, TEAL)
    with p.wall(LEFT, x, y + 15, 37):
        tips = ring(0, 0, 23, 23, 16)
        p.polygon(tips[::2], "none", stroke="#6b5a48", stroke_width=0.4)
        for tip, (u, v) in zip(tips[::2], tips[1::2]):
            p.polygon([(tip[0] * 0.2, tip[1] * 0.2), tip, (u * 0.85, v * 0.85)], "#fffaf0",
                      stroke="#b8a98c", stroke_width=0.4)
            p.line([(0, 0), tip], DARK_TIMBER, 1)
        p.ellipse(0, 0, 2, 2, DARK_TIMBER)


def farm():
    p = Plot("#b59a5e", seed=3)
    with p.level():
        p.rect(-44, 3, 56, 41, "#8a6236", rx=3)
        p.rect(17, 6, 27, 38, "#76512f", rx=3)
    p.end_ground()
    windmill(p, -27, -27)
    house(p, 2, -40, 36, 24, 18)
    p.lathe(38, -4, 0, [(6, 0), (6, 4), (4, 9), (0, 13)], STRAW)
    p.put(sheep, 12, -5, 0.9)
    for y in range(7, 44, 6):
        p.box(-41, y - 1.5, 0, 50, 3, 3.9, "#cf9c35")
        for color, lift in [("#c8922e", 7), ("#f0c954", 8), ("#fde58c", 9)]:
            stalks = (project(x + p.random.uniform(-1, 1), y + p.random.uniform(-1.5, 1.5),
                              lift + p.random.uniform(-1, 1)) for x in steps(-41, 9, 24))
            p.stroke("".join(f"M{u:.1f},{v:.1f}l-.7,{12 - lift}" for u, v in stalks), color, 1.1)
    for x in (22, 30, 38):
        for y in steps(11, 40, 5):
            p.put(bush, x, y, 0.42, "#79b84a" if x != 30 else "#4f9a55")
    fence(p, (46, 4), (46, 46), 6)
    fence(p, (16, 46), (46, 46), 5)
    return p


def city_hall():
    p = Plot("#cdbd98", seed=5)
    paving(p, "#dbcfb0", 45, 9)
    p.put(cypress, -43, 41, 0.9)
    for step in range(4):
        p.box(-34 + step * 2, -44 + step * 2, step * 2.2, 68 - step * 4, 84 - step * 5.5, 2.2, "#e6dcc4")
    with p.level(8.8):
        p.rect(-26, -36, 52, 63, "#221f3d", 0.25)
    p.masonry(-18, -32, 8.8, 36, 46, 30, "#b9a78c")
    with p.wall(LEFT, -18, 14, 8.8):
        p.rect(13, 0, 18, 22, "#6b3a1e", stroke=GOLD, stroke_width=1.2)
        p.glow(22, 7, 9, 11, "#ffcf6b", 0.8)
    for x, y in [(24, y) for y in steps(-34, 25, 7)[:-1]] + [(x, 25) for x in steps(-24, 24, 6)]:
        column(p, x, y, 8.8, 30, 2.3)
    p.box(-27.5, -37.5, 38.8, 55, 66, 7.5, MARBLE)
    for side, start, length in [(LEFT, -27.5, 55), (RIGHT, 27.5, 66)]:
        with p.wall(side, start, 28.5, 41.5):
            p.rect(0, 0, length, 3.4, "#1f5f80" if side == LEFT else "#1c4563")
            p.stroke("".join(f"M{u},.8v1.8h2v-1.8h2" for u in range(1, length - 3, 4)), GOLD, 0.5)
    p.roof(-27.5, -37.5, 46.3, 55, 66, 15, TEAL, MARBLE, LEFT, GOLD)
    with p.wall(LEFT, 0, 28.5, 46.3):
        p.polygon([(-21, 1.2), (21, 1.2), (0, 12.3)], "#1f5f80")
        for u, v in ring(0, 5.6, 4.6, 4.2, 12):
            p.line([(0, 5.6), (u, v)], GOLD, 0.6)
        p.ellipse(0, 5.6, 2.5, 2.5, GOLD)
        p.stroke("M-15,2.6q4,0 8,3M15,2.6q-4,0 -8,3", GOLD, 1.2)
    for x, y, z in [(0, -39, 62), (29, -39, 46), (-29, 30, 46), (0, 30, 62), (29, 30, 46)]:
        p.lathe(x, y, z, [(0.8, 0), (1.8, 3), (0, 7)], GOLD)
    for step in range(4):
        p.box(-8, 36.4 - step * 3.5, step * 2.2, 16, 3.7, 2.25, CRIMSON)
    for x in (-20, 20):
        brazier(p, x, 45)
    p.put(cypress, 41, -38, 0.9)
    for y in (-14, 6, 26):
        p.put(bush, 42, y, 0.7, LEAF)
    return p


def awning(p, x, y, z, width, depth, color):
    edges = steps(x, x + width, 8)
    p.cast([(u, v, z) for u in (x, x + width) for v in (y, y + depth)])
    for u in (x, x + width):
        p.rod([(u, y + depth, 0), (u, y + depth, z - 4)], DARK_TIMBER, 1.2)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        cloth = "#fbf1da" if i % 2 else color
        p.face([(a, y, z), (b, y, z), (b, y + depth, z - 4), (a, y + depth, z - 4)], cloth)
        p.face([(a, y + depth, z - 4), (b, y + depth, z - 4), (b, y + depth, z - 6),
                ((a + b) / 2, y + depth, z - 7), (a, y + depth, z - 6)], shade(cloth, -0.15))


def warehouse():
    p = Plot("#c7b28a", seed=6)
    paving(p, "#cfbf9c")
    p.masonry(-40, -38, 0, 58, 40, 30, "#e0c795")
    with p.wall(LEFT, -40, 2):
        opening(p, 42, 0, 19, 23, "#8a5a34", MARBLE)
        p.stroke("M42,0V23M33,7H51M33,14H51M34,7L42,14L50,7", DARK_TIMBER, 0.9)
        opening(p, 15, 0, 11, 14, DARK, MARBLE)
        p.rect(0, 26, 58, 4, "#221f3d", 0.18)
    p.roof(-40, -38, 30, 58, 40, 15, "#b9783a", "#e0c795")
    with p.wall(RIGHT, 18, 2):
        opening(p, 20, 24, 8, 12, DARK)
    p.rod([(18, -18, 39), (31, -18, 39)], DARK_TIMBER, 2)
    p.rod([(30, -18, 39), (30, -18, 27)], "#e8d7ac", 0.7)
    p.lathe(33, -35, 0, [(8.5, 0), (9, 22)], PLASTER)
    p.hoop(33, -35, 8, 8.6, TERRACOTTA, 1.5)
    p.lathe(33, -35, 21, [(10.5, 0), (0, 14)], TERRACOTTA)
    crate(p, 27, -21, 20, 6)
    for x, y in [(-34, 11), (-27, 12), (-20, 11)]:
        amphora(p, x, y)
    awning(p, -38, 2, 21, 26, 14, TEAL)
    for x, y, z in [(24, 2, 0), (33, 2, 0), (24, 11, 0), (28, 3, 8), (35, 14, 0)]:
        crate(p, x, y, z)
    for x, y in [(22, 32), (30, 30), (28, 38)]:
        barrel(p, x, y)
    for x, y in [(-20, 33), (-12, 32), (-15, 39)]:
        p.lathe(x, y, 0, [(3, 0), (3.8, 2.5), (2.6, 6), (2.9, 7)], "#e3d2a8", STRAW)
    amphora(p, -32, 36, "#3f7f9e")
    return p


def soldier(c):
    c.glow(3, 0, 7, 2.5, "#1c2a24", 0.5)
    c.stroke("M-1.2,0v-4M1.2,0v-4", "#b97c50", 1.3)
    c.path("M-2.8,-3.5L-2,-10H2L2.8,-3.5Z", CRIMSON)
    c.stroke("M3.6,0V-18", DARK_TIMBER, 0.7)
    c.path("M3.6,-21l1,3.5h-2Z", "#e3e9f0")
    c.ellipse(0, -11.6, 1.9, 2, GOLD)
    c.stroke("M-1.6,-14q2,-1.8 3.6,.6", CRIMSON, 1.4)
    c.ellipse(-1.6, -6.6, 2.8, 3.1, "#c99238", stroke="#f7dc8a", stroke_width=0.6)


def barracks():
    p = Plot("#cdb07c", seed=7)
    tower(p, -43, -42, 18, 46)
    flag(p, -34, -33, 50, CRIMSON, 19)
    p.masonry(-25, -40, 0, 62, 28, 25, STONE)
    with p.wall(LEFT, -25, -12):
        opening(p, 35, 0, 12, 17, DARK, MARBLE)
        for u in (23, 47):
            hanging(p, u, 21, CRIMSON)
        shield(p, 56, 13, TEAL)
    with p.wall(RIGHT, 37, -12):
        shield(p, 14, 15, CRIMSON, 5)
    p.roof(-25, -40, 25, 62, 28, 11, CRIMSON, STONE)
    p.masonry(-43, -22, 0, 22, 40, 17, STONE)
    with p.wall(LEFT, -43, 18):
        opening(p, 11, 0, 8, 12, DARK_TIMBER, MARBLE)
    with p.wall(RIGHT, -21, 18):
        for u in (6, 14, 22):
            shield(p, u, 8, TEAL if u == 14 else CRIMSON)
    p.roof(-43, -22, 17, 22, 40, 8, CRIMSON, STONE, LEFT)
    for y in (10, 24):
        for x in (-2, 11, 24):
            p.put(soldier, x, y)
    with p.wall(LEFT, -28, 36):
        p.stroke("M-4,0L0,10L4,0", DARK_TIMBER, 1.2)
        for radius, color in [(6, STRAW), (4.6, "#fbf1da"), (3.2, CRIMSON), (1.3, GOLD)]:
            p.ellipse(0, 10, radius, radius, color)
    stakes = [(45, y) for y in steps(-6, 45, 15)[:-1]] + [(x, 45) for x in steps(12, 45, 10)]
    for x, y in stakes:
        p.lathe(x, y, 0, [(1.5, 0), (1.5, 7), (0, 10.5)], TIMBER)
    brazier(p, -10, 43)
    return p


def housing():
    p = Plot("#cbb98f", seed=8)
    paving(p, "#d6c8a6", slab=6)
    house(p, -38, -40, 34, 26, 31)
    p.box(-30, -26, 36, 4, 4, 9, PLASTER)
    for puff in range(3):
        p.glow(*project(-27 + puff * 2, -25 - puff * 2, 50 + puff * 6), 5 + puff, 4 + puff, "#ffffff", 0.6)
    p.put(cypress, 3, -38, 1.1)
    house(p, 12, -38, 28, 28, 19, "#dd8a3c", "#f7f1e3", LEFT, "#3a6fb0")
    house(p, -42, 8, 31, 26, 18, "#bd4f38", "#f0d2a0", shutter="#4f7f4a")
    p.put(flowers, -22, 40, 0.8, "#e8598a")
    p.rod([(-11, 12, 15), (0, 1, 12), (12, -10, 16)], "#6b5a48", 0.5)
    for x, color in [(-6, "#fffaf0"), (-1, "#5aa6d6"), (4, "#e8788a")]:
        p.rect(*project(x, 1 - x, 13), 6, 7, color)
    p.lathe(20, 20, 0, [(7, 0), (7, 5)], STONE)
    p.ellipse(*project(20, 20, 5), 7.4, 3.6, "#2f86a8")
    p.rod([(14, 20, 5), (14, 20, 16), (26, 20, 16), (26, 20, 5)], DARK_TIMBER, 1.3)
    p.roof(14, 17, 16, 12, 6, 3, TERRACOTTA, TIMBER)
    p.put(oak, 42, 6, 0.62, "#7da352")
    amphora(p, -4, 36)
    amphora(p, 2, 40, "#3f7f9e")
    p.put(bush, 36, 38, 0.7, LEAF)
    return p


def research():
    p = Plot("#c9bd9f", seed=9)
    paving(p, "#d3cdbb")
    p.put(cypress, -43, -6, 1)
    x, y = 12, -16
    for step in range(3):
        p.lathe(x, y, step * 2, [(27 - step * 2.2, 0), (27 - step * 2.2, 2)], "#e6dcc4")
    p.lathe(x, y, 6, [(14, 0), (14, 27)], "#a398a0")
    with p.placed(*project(x + 10, y + 10, 6)):
        p.path("M-4,0v-12a4,4 0 0 1 8,0v12Z", "#ffd77a")
    for u, v in sorted(ring(x, y, 19, 19, 12), key=sum)[3:]:
        column(p, u, v, 6, 27, 1.9)
    p.lathe(x, y, 33, [(22, 0), (22, 5), (23, 6)], MARBLE)
    p.hoop(x, y, 35.5, 22, INDIGO, 1.8)
    with p.placed(*project(x, y, 39)):
        p.path("M-27,0C-27,-38 27,-38 27,0A27,13.5 0 0 1 -27,0",
               p.radial([(0, "#aab6f5"), (0.45, INDIGO), (1, "#2b2b6b")], 0.3, 0.25, 0.8))
        p.stroke("M0,-28Q-22,-22 -21,8.4M0,-28Q-9,-18 -8,12.8M0,-28Q9,-18 8,12.8M0,-28Q22,-22 21,8.4"
                 "M-27,0A27,13.5 0 0 0 27,0", GOLD, 0.9)
    p.lathe(x, y, 65, [(3, 0), (1.2, 3), (2.2, 6), (0, 13)], GOLD)
    house(p, -42, 8, 31, 26, 20, INDIGO, MARBLE, shutter=INDIGO)
    p.lathe(30, 28, 0, [(5.5, 0), (5.5, 2), (3, 3), (2.6, 9), (4, 10)], MARBLE)
    with p.placed(*project(30, 28, 19)):
        p.glow(0, 0, 14, 14, "#8fe3ff", 0.6)
        p.ellipse(0, 0, 3.2, 3.2, "#3fb5e8")
        for turn, height in [(0, 8.5), (30, 3), (-50, 3.6)]:
            p.ellipse(0, 0, 8.5, height, "none", stroke="#d19a2a", stroke_width=1.1, transform=f"rotate({turn})")
    p.box(-2, 32, 0, 12, 7, 5, MARBLE)
    for u in (1, 4, 7):
        p.rod([(u, 33, 6), (u, 38, 6)], "#d9b36b", 2)
    p.put(bush, 42, 8, 0.65, LEAF)
    return p


def wall():
    p = Plot("#b9ad8b", seed=10)
    p.put(oak, -34, -8, 0.65, LEAF)
    tower(p, 22, -45, 18, 37)
    flag(p, 31, -37, 41, TEAL)
    tower(p, -48, 22, 18, 37)
    flag(p, -39, 31, 41, TEAL)
    p.masonry(26, -27, 0, 10, 51, 23, STONE)
    with p.wall(RIGHT, 36, 24):
        for u in (12, 26, 40):
            shield(p, u, 15, shade(TEAL, -0.2))
    p.put(soldier, 29, -8, 0.9, z=23)
    merlons(p, (32.4, -25), (32.4, 17), 23, 7)
    p.masonry(-30, 26, 0, 54, 10, 23, STONE)
    p.box(-27, 32.4, 23, 3.6, 3.6, 4, STONE)
    p.masonry(-21, 24, 0, 34, 15, 30, "#d8cdb4")
    with p.wall(LEFT, -21, 39):
        opening(p, 17, 0, 18, 23, MARBLE, "none")
        opening(p, 17, 0, 14, 21, "#7a4a28", DARK)
        p.stroke("M17,0V21M13.5,0V19.5M20.5,0V19.5", DARK, 0.5, 0.7)
        p.stroke("M10.5,5H23.5M10.5,12H23.5", GOLD, 1)
        for u in (4, 30):
            hanging(p, u, 27, TEAL)
    merlons(p, (-21, 24), (9.4, 24), 30, 5)
    merlons(p, (-21, 35.4), (9.4, 35.4), 30, 5)
    p.box(16, 32.4, 23, 3.6, 3.6, 4, STONE)
    tower(p, 22, 22, 19, 42)
    brazier(p, 31.5, 31.5, 46)
    p.put(soldier, -18, 47, 0.9)
    p.put(soldier, 10, 47, 0.9)
    p.put(bush, 44, 4, 0.7, LEAF)
    p.put(boulder, 44, -14, 0.5)
    return p


# In the order of the game's building kinds.
BUILDINGS = [mine, sawmill, farm, city_hall, warehouse, barracks, housing, research, wall]
