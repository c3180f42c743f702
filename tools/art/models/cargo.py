"""The boxes that a level puts on the grid, what rides inside them, and what is left when they shatter."""

from models.parts import cage, corners, on_sides
from palette import BARK, BLUE, CARDBOARD, CREAM, GOLD, GREEN, ICE, INK, IRON, NAVY, ORANGE, PINE, PINK, RED, SNOW
from palette import STEEL, STONE, STRAW, TEAL, WHITE, WOOD, dark, light, mix
from shapes import FACETED, ball, blob, box, circle, cone, cylinder, decal, join, lathe, loft, panel, prism, rod, spot
from shapes import star, stroke, torus


def on_all_faces(shape, distance):
    return on_sides(shape, distance) + shape.move(z=-distance).turn(x=90).mirrored("y")


def solid(color, bevel=0.06):
    return box(0.96, 0.96, 0.96, color, bevel)


def wood():
    planks = join(panel(0.8, 0.21, dark(WOOD, 0.06 * (i % 2))).move(y=0.24 * (i - 1)) for i in range(3))
    brace = box(1.04, 0.13, 0.06, light(WOOD, 0.3)).turn(z=45)
    nails = decal(circle(0.025, 5), INK).move(0.41, 0.41).around(4, "z")
    body = box(0.86, 0.86, 0.86, BARK) + on_all_faces(planks, 0.435) + on_sides(brace, 0.44)
    return body + cage(0.14, light(WOOD, 0.2)) + corners(0.17, mix(WOOD, BARK, 0.5)) + on_sides(nails, 0.503)


def metal():
    rivets = spot(0.045, light(STEEL, 0.6)).turn(y=90).move(0.34, 0.34).around(4, "z")
    vents = panel(0.36, 0.06, INK).at((0, -0.13, -0.006), (0, 0, -0.006), (0, 0.13, -0.006))
    return solid(mix(IRON, STEEL, 0.45), 0.07) + on_sides(panel(0.54, 0.54, STEEL) + vents + rivets, 0.484)


def cardboard():
    tape = box(0.2, 0.3, 0.97, CREAM).move(y=0.335)
    arrow = decal([(-0.08, 0), (0.08, 0), (0, 0.11)], BARK) + panel(0.05, 0.13, BARK).move(y=-0.06)
    label = panel(0.28, 0.2, WHITE).move(0.2, -0.22)
    label += panel(0.2, 0.04, RED).at((0.2, -0.18, -0.004), (0.2, -0.26, -0.004))
    return solid(CARDBOARD, 0.035) + tape + on_sides(arrow.at((-0.3, -0.2), (-0.12, -0.2)) + label, 0.484)


def stone():
    course = box(0.98, 0.48, 0.48, STONE, 0.06).move(z=-0.25)
    course += box(0.98, 0.48, 0.48, dark(STONE, 0.12), 0.06).move(z=0.25)
    return course.move(y=-0.25) + course.turn(y=90).move(y=0.25).capped(light(STONE))


def glints():
    return stroke([(-0.28, 0.06), (-0.06, 0.28)], 0.05, WHITE) + stroke([(-0.28, 0.22), (-0.22, 0.28)], 0.035, WHITE)


def ice():
    cap = box(0.99, 0.18, 0.99, SNOW, 0.07).move(y=0.41)
    block = solid(ICE, 0.1) + cap
    return block + on_sides(glints().move(y=-0.08) + glints().scale(0.6).turn(z=180).move(0.1, -0.1), 0.484)


def gift():
    ribbon = box(0.18, 0.9, 0.97, GOLD).move(y=-0.04)
    bow = torus(0.1, 0.04, GOLD, 8).scale(1.3, 1.8, 0.6).turn(x=90).turn(z=15).move(0.14, 0.46).mirrored("x")
    wrapped = box(0.88, 0.8, 0.88, PINK, 0.04).move(y=-0.08)
    wrapped += box(0.96, 0.22, 0.96, mix(PINK, RED, 0.45), 0.04).move(y=0.29)
    return wrapped + ribbon + ribbon.turn(y=90) + bow


def gold_star(radius, depth):
    return prism(star(radius, radius * 0.5), depth, GOLD, 0.05, FACETED)


def star_box():
    badge = decal(star(0.4, 0.22), WHITE).move(z=-0.004) + embossed_star()
    return box(0.92, 0.92, 0.92, NAVY, 0.03) + cage(0.09, GOLD) + corners(0.15, light(GOLD)) + on_all_faces(badge, 0.46)


def embossed_star():
    return loft([[(x, y, -0.008) for x, y in star(0.34, 0.175)], [(0, 0, -0.08)] * 10], GOLD, FACETED)


def tnt():
    stick = lathe([(0, -0.48), (0.165, -0.48), (0.165, 0.42), (0.12, 0.46), (0, 0.46)], [RED, RED, RED, dark(RED)], 8)
    sticks = stick.at(*((x, 0, z) for x in (-0.31, 0, 0.31) for z in (-0.31, 0, 0.31)))
    t = stroke([(-0.075, 0.09), (0.075, 0.09)], 0.06, INK) + stroke([(0, 0.09), (0, -0.09)], 0.06, INK)
    n = stroke([(-0.07, -0.09), (-0.07, 0.09)], 0.055, INK).mirrored("x")
    n += stroke([(-0.055, 0.07), (0.055, -0.07)], 0.05, INK)
    fuse = rod((0, 0.45, 0), (0.08, 0.58, 0), 0.025, INK, 4) + ball(0.045, GOLD, 5, 3).move(0.09, 0.6)
    return sticks + box(0.98, 0.38, 0.98, CREAM, 0.04) + on_sides(t.at((-0.25, 0), (0.25, 0)) + n, 0.494) + fuse


def showcase(color, joints, thickness):
    case = cage(thickness, color) + corners(thickness + 0.04, joints)
    return case + box(0.9, 0.08, 0.9, dark(color, 0.1)).move(y=-0.42)


def melon():
    return ball(0.35, lambda _, side: PINE if side % 2 else GREEN, 16, 6).turn(z=20).move(y=-0.03)


def duck():
    head = ball(0.18, GOLD, 10, 6) + ball(0.09, ORANGE, 6, 4).scale(1.2, 0.45, 1).move(0.18, -0.03)
    head += ball(0.03, INK, 5, 3).move(0.11, 0.05, 0.125).mirrored("z")
    wings = ball(0.14, dark(GOLD, 0.08), 6, 4).scale(1.2, 0.7, 0.4).move(-0.04, -0.16, 0.23).mirrored("z")
    body = ball(0.26, GOLD).scale(1.2, 0.8, 1).move(y=-0.18) + cone(0.12, 0.22, GOLD).turn(z=45).move(-0.22, -0.14)
    return body + wings + head.turn(y=25).move(0.1, 0.13)


def cake():
    tiers = [(0.35, -0.38), (0.35, -0.2), (0.36, -0.13), (0.31, -0.09), (0.23, -0.09)]
    tiers += [(0.23, 0.06), (0.24, 0.12), (0.19, 0.16), (0, 0.16)]
    return lathe(tiers, [BARK, PINK, PINK, PINK, CREAM, PINK, PINK, PINK], 12) + ball(0.08, RED, 6, 4).move(y=0.23)


def vase():
    profile = [(0.17, -0.38), (0.14, -0.32), (0.28, -0.14), (0.3, -0.02), (0.24, 0.1)]
    profile += [(0.1, 0.2), (0.17, 0.34), (0.12, 0.34), (0, 0.2)]
    return lathe(profile, [GOLD, WHITE, BLUE, WHITE, BLUE, WHITE, GOLD, NAVY], 12)


def fish():
    body = ball(0.27, [ORANGE, ORANGE, WHITE, ORANGE, WHITE, ORANGE, ORANGE], 10, 7).turn(z=90).scale(1.05, 0.85, 0.55)
    fins = prism([(-0.2, 0), (-0.43, 0.18), (-0.38, 0), (-0.43, -0.18)], 0.05, RED)
    fins += prism([(0.1, 0.18), (-0.1, 0.32), (-0.14, 0.16)], 0.04, RED)
    return (body + fins + ball(0.035, INK, 5, 3).move(0.18, 0.05, 0.1).mirrored("z")).move(0.06, -0.04)


def egg():
    shell = lathe(
        [(0, -0.36), (0.2, -0.29), (0.27, -0.12), (0.265, 0), (0.22, 0.15), (0.13, 0.29), (0, 0.34)],
        [CREAM, CREAM, TEAL, CREAM, PINK, CREAM],
        12,
    )
    return shell + torus(0.26, 0.08, STRAW, 10).move(y=-0.31)


def scrap(color, marking):
    """A torn plate."""
    outline = [(-0.22, -0.22), (0.22, -0.22), (0.23, 0.06), (0.07, 0.1), (0.02, 0.23), (-0.22, 0.2)]
    return prism(outline, 0.06, color) + box(0.47, 0.1, 0.075, marking).move(y=-0.12)


def catalogue():
    boxes = {"wood": wood(), "metal": metal(), "cardboard": cardboard(), "stone": stone(), "ice": ice(), "gift": gift()}
    boxes.update(star=star_box(), tnt=tnt(), open=showcase(WOOD, BARK, 0.12))
    boxes.update(glass=showcase(ICE, WHITE, 0.07) + on_sides(glints().scale(0.7).move(-0.15, 0.15), 0.47))
    for name, shape in boxes.items():
        yield f"box_{name}", shape.shaded()
    for decoration in (melon, duck, cake, vase, fish, egg):
        yield f"decor_{decoration.__name__}", decoration().shaded()
    yield "decor_star", gold_star(0.38, 0.26)
    plates = {
        "metal": (STEEL, IRON),
        "cardboard": (CARDBOARD, CREAM),
        "gift": (PINK, GOLD),
        "star": (NAVY, GOLD),
        "tnt": (RED, CREAM),
    }
    for name, colors in plates.items():
        yield f"debris_{name}", scrap(*colors)
    yield "debris_wood", prism([(-0.4, -0.1), (0.4, -0.1), (0.3, 0), (0.37, 0.1), (-0.4, 0.1)], 0.08, WOOD)
    yield "debris_stone", blob(0.21, STONE, 1, 5, 3, 0.25)
    yield "debris_ice", blob(0.21, ICE, 2, 5, 3, 0.25)
    yield "debris_cog", prism(star(0.2, 0.14, 8), 0.07, STEEL) + cylinder(0.06, 0.1, INK, 6).turn(x=90)
