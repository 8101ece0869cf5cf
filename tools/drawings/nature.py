"""Plants, stones and other small things for `Canvas.stamp`. Each stands on the origin."""

from canvas import shade

SHADOW = "#1c2a24"
BARK = "#6b4a30"


def pine(c, green):
    c.glow(9, 1, 24, 9, SHADOW, 0.5)
    c.rect(-2, -9, 4, 10, BARK)
    for tier, (half, foot) in enumerate([(17, -6), (14, -17), (10.5, -28), (7, -38)]):
        color, top = shade(green, tier * 0.045), foot - 18
        c.path(f"M0,{top}Q{-half * .4:.1f},{foot - 8} {-half},{foot - 2}L{-half * .55:.1f},{foot - 1}"
               f"L{-half * .45:.1f},{foot + 1.5}L0,{foot + 1}L{half * .4:.1f},{foot + 2}"
               f"L{half * .6:.1f},{foot - 1}L{half},{foot - 2}Q{half * .4:.1f},{foot - 8} 0,{top}",
               c.linear([(0.1, shade(color, 0.2)), (0.5, color), (0.56, shade(color, -0.2)),
                         (1, shade(color, -0.38))], across=True))


def foliage(c, green, clumps):
    for light, shift, size in [(-0.32, 0, 1), (0, 0.2, 0.8), (0.2, 0.42, 0.45)]:
        for x, y, r in clumps:
            c.ellipse(x - r * shift * 0.8, y - r * shift, r * size, r * size * 0.9, shade(green, light))


def oak(c, green):
    c.glow(10, 1, 27, 10, SHADOW, 0.5)
    c.path("M-3.5,1Q-1,-8 -6,-19L0,-15L6,-20Q1,-8 3.5,1Z", BARK)
    foliage(c, green, [(11, -22, 9), (-11, -22, 9.5), (0, -20, 9), (7, -33, 10), (-5, -34, 11)])


def bush(c, green):
    c.glow(3, 1, 14, 5, SHADOW, 0.45)
    foliage(c, green, [(5, -3, 4.5), (-5, -3, 5), (0, -6, 6)])


def cypress(c):
    c.glow(8, 1, 15, 4.5, SHADOW, 0.45)
    c.rect(-1, -4, 2, 5, BARK)
    c.path("M0,-42C5,-30 9,-5 0,-3C-9,-5 -5,-30 0,-42",
           c.linear([(0, "#6fa04e"), (0.45, "#3b7444"), (1, "#1f4738")], across=True))
    c.stroke("M-2,-27l-.6,4M-3,-17l0,4M0,-21l0,3M-1,-11l.2,3", "#8cb85e", 0.8, 0.6)


def boulder(c):
    c.glow(4, 1, 16, 6, SHADOW, 0.45)
    c.path("M-10,0L-8,-8L-1,-12L7,-9L11,-1L3,3Z", "#7d7c85")
    c.path("M-10,0L-8,-8L1,-6L3,3Z", "#a9a59e")
    c.path("M-8,-8L-1,-12L7,-9L1,-6Z", "#cfc9b9")
    c.path("M7,3L9,-2L13,-2L15,2L11,4Z", "#9a9793")


def peak(c, rock, cap):
    c.glow(10, 0, 44, 11, SHADOW, 0.35)
    c.path("M-32,0L-19,-18L-14,-20L-2,-42L8,-29L12,-28L32,0L6,6Z", shade(rock, -0.3))
    c.path("M-32,0L-19,-18L-14,-20L-2,-42L1,-27L-3,-18L5,-8L6,6L-14,5Z", rock)
    c.path("M-14,-20L-12,-9L-16,4L-5,-7ZM12,-28L13,-14L22,1L18,-13Z", shade(rock, -0.16))
    c.path("M-2,-42L8,-29L9,-23L4,-26L1,-22Z", shade(cap, -0.22))
    c.path("M-2,-42L1,-27L1,-22L-4,-27L-7,-23L-10,-27Z", cap)


def tuft(c, green):
    c.stroke("M-1.5,0L-3.5,-3.5M0,0V-5M1.5,0L3.5,-3.5", green, 1)


def flowers(c, petal):
    for x, y in [(-6, 0), (0, -3), (5, 1), (-1, 3), (9, -2)]:
        c.ellipse(x + 0.5, y + 1.2, 2, 1.1, "#4f8a3e")
        c.ellipse(x, y, 1.4, 1.2, petal)


def sheep(c):
    c.glow(2, 0, 9, 3, SHADOW, 0.45)
    c.stroke("M-3,0v-3M3,0v-3", "#3d3532", 1.1)
    c.ellipse(0, -4.6, 5.4, 3.4, "#d9d3c6")
    c.ellipse(-0.7, -5.5, 4.4, 2.6, "#fffaf0")
    c.ellipse(-5.6, -4.4, 1.8, 1.6, "#3d3532")


def ripple(c):
    c.stroke("M-9,0q3,2.4 6,0q3,2.4 6,0q3,2.4 6,0", "#e6fbff", 1.1, 0.5)


def galley(c):
    c.glow(2, 3, 42, 9, "#0d3550", 0.5)
    c.stroke("M0,-6V-46M-17,-41H17", "#5a3a22", 1.6)
    c.path("M-16,-41Q-22,-28 -15,-15Q0,-19 14,-15Q11,-28 16,-41Z", "#fbf1da")
    c.path("M-9,-41Q-14,-28 -9,-16.4L-4,-17Q-8,-28 -3,-41ZM4,-41Q-1,-28 2,-17L8,-16.4Q5,-28 10,-41Z",
           "#c4493c")
    c.path("M-32,-19Q-30,-8 -22,-8H20Q31,-9 27,-22Q39,-10 24,3H-35L-29,-3Z", "#6e4326")
    c.stroke("M-27,-6H25", "#e3b655", 1.4)
    c.stroke("M-16,-2l3,9M-9,-2l3,9M-2,-2l3,9M5,-2l3,9M12,-2l3,9", "#d9b47c", 1)
