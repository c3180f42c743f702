"""The cab, the characters who sit in it, and the ragdoll. Heads are built around the origin, facing +x."""

from palette import BARK, BLUE, BRICK, CARDBOARD, CREAM, GOLD, GREEN, ICE, INK, IRON, NAVY, ORANGE, PINK, PURPLE, RED
from palette import RUBBER, STEEL, STRAW, TEAL, WHITE, light, mix
from shapes import ball, box, circle, cone, cylinder, decal, join, lathe, panel, prism, rod, rotation, spot, star
from shapes import stroke, torus

HEAD = 0.28
GLANCE = 52  # degrees that a head turns toward the build camera


def on_head(feature, yaw, pitch, radius=HEAD):
    """Sets a feature that faces +x on the skull; off the middle line, on both sides."""
    placed = feature.move(radius).turn(y=yaw, z=pitch)
    return placed.mirrored("z") if yaw else placed


def eye(color=INK):
    return spot(0.048, color).scale(1, 1.25, 1) + spot(0.017, WHITE).move(0.018, 0.02, -0.008)


def face(fur):
    skull = ball(HEAD, fur, 14, 8)
    return skull + on_head(eye(), 26, 6) + on_head(spot(0.045, mix(fur, RED, 0.35), 0.15), 47, -14, HEAD - 0.003)


def muzzle(color, nose=INK, length=0.8):
    snout = ball(0.11, color, 8, 4).scale(length, 0.75, 1.15) + ball(0.036, nose, 6, 4).move(0.1 * length, 0.035)
    return on_head(snout, 0, -17, HEAD - 0.03)


def round_ears(color, lining):
    ear = ball(0.1, color, 8, 4).scale(0.6, 1, 1) + spot(0.055, lining).move(0.045)
    return ear.move(0, 0.24, 0.19).mirrored("z")


def fox_head():
    ear = (
        cone(0.115, 0.26, ORANGE, 6).scale(0.6, 1, 1) + cone(0.07, 0.18, CREAM, 4).scale(0.5, 1, 1).move(0.04, 0.02)
    ).turn(x=22)
    lens = lathe([(0.085, -0.03), (0.08, 0.04), (0.055, 0.04), (0, 0.05)], [GOLD, GOLD, ICE], 8).turn(z=-90)
    goggles = on_head(lens, 23, 42, HEAD - 0.01) + torus(0.255, 0.03, BARK).move(y=0.1).turn(z=20)
    return face(ORANGE) + muzzle(CREAM, length=1.1) + ear.move(-0.04, 0.19, 0.14).mirrored("z") + goggles


def panda_head():
    patches = on_head(spot(0.09, INK, 0.15).scale(1, 1.15, 1), 28, 4, HEAD - 0.003)
    patches += on_head(spot(0.032, WHITE), 26, 7, HEAD + 0.012)
    head = ball(HEAD, WHITE, 14, 8) + patches + on_head(spot(0.02, INK), 25, 7, HEAD + 0.022)
    head += muzzle(CREAM)
    return head + round_ears(INK, RUBBER)


def frog_head():
    bulge = ball(0.115, GREEN, 8, 5) + spot(0.085, WHITE).move(0.085) + eye().move(0.115)
    lips = [rotation(0, yaw, yaw * yaw / 80 - 18) @ (HEAD, 0, 0) for yaw in range(-33, 34, 11)]
    smile = join(rod(a, b, 0.012, INK, 4) for a, b in zip(lips, lips[1:]))
    head = ball(HEAD, GREEN, 14, 8) + smile + on_head(spot(0.045, PINK, 0.15), 52, -6)
    return head.scale(1, 0.85, 1.1) + bulge.move(0.08, 0.21, 0.15).mirrored("z")


def bunny_head():
    fur = light(PINK, 0.7)
    ear = (ball(0.08, fur, 8, 5).scale(0.6, 2.4, 1) + spot(0.045, PINK).scale(1, 2.8, 1).move(0.036)).turn(x=14, z=10)
    teeth = box(0.02, 0.06, 0.07, WHITE).move(0.3, -0.165)
    return face(fur) + muzzle(WHITE, PINK, 0.6) + teeth + ear.move(-0.04, 0.39, 0.13).mirrored("z")


def penguin_head():
    mask = on_head(ball(0.17, WHITE, 10, 6), 22, -4, 0.135)
    beak = on_head(cone(0.07, 0.15, ORANGE, 6).turn(z=-90).scale(1, 0.65, 1.1), 0, -10, HEAD - 0.02)
    hat = lathe([(0.24, 0.14), (0.26, 0.19), (0.22, 0.23), (0.14, 0.33), (0, 0.36)], [WHITE, WHITE, RED, RED])
    hat += ball(0.065, WHITE, 6, 4).move(y=0.39)
    return ball(HEAD, NAVY, 14, 8) + mask + on_head(eye(), 24, 3, HEAD + 0.018) + beak + hat.turn(z=14)


def bear_head():
    cap = lathe([(0.22, 0.16), (0.16, 0.28), (0, 0.33)], TEAL) + cylinder(0.14, 0.03, GOLD, 8).move(0.2, 0.19)
    return face(BARK) + muzzle(CARDBOARD) + round_ears(BARK, CARDBOARD).scale(1, 0.92, 1.15) + cap.turn(z=8)


def robot_head():
    screen = box(0.05, 0.3, 0.4, INK, 0.02).move(0.235) + spot(0.055, light(TEAL)).move(0.265, 0.03, 0.1).mirrored("z")
    mouth = box(0.02, 0.025, 0.14, light(TEAL)).move(0.26, -0.085)
    aerial = rod((0, 0.2, 0), (0, 0.38, 0), 0.018, IRON, 4) + ball(0.055, RED, 6, 4).move(y=0.41)
    return box(0.48, 0.46, 0.54, STEEL, 0.08) + screen + mouth + aerial + cylinder(0.09, 0.64, ORANGE, 8).turn(x=90)


def astronaut_head():
    helmet = ball(0.3, [WHITE] * 8 + [GOLD, NAVY, NAVY, NAVY], 14, 12).turn(z=-90)
    eyes = on_head(spot(0.045, light(TEAL)).scale(1, 1.4, 1), 18, 2, 0.295)
    aerial = rod((0, 0, 0.31), (-0.06, 0.36, 0.33), 0.014, IRON, 4) + ball(0.04, RED, 6, 4).move(-0.06, 0.37, 0.33)
    return helmet + eyes + cylinder(0.09, 0.66, ORANGE, 8).turn(x=90) + aerial


def king_head():
    mane = prism(star(0.42, 0.33, 11), 0.26, BRICK, 0.75).turn(y=90).move(-0.07)
    point = cone(0.06, 0.14, GOLD, 4).move(0.125, 0.09) + ball(0.028, WHITE, 5, 3).move(0.125, 0.24)
    crown = lathe([(0.15, -0.04), (0.18, 0.1), (0.1, 0.1), (0, 0.17)], [GOLD, GOLD, RED]) + point.around(5)
    crown += spot(0.04, TEAL, 0.7).move(0.17, 0.04)
    return face(STRAW) + muzzle(CREAM, BARK) + mane + crown.move(0.04, 0.29).turn(x=-8)


# The head, the colour of the paws, the clothes and the scarf.
SKINS = {
    "fox": (fox_head, ORANGE, BLUE, GOLD),
    "panda": (panda_head, INK, WHITE, GREEN),
    "frog": (frog_head, GREEN, GOLD, PURPLE),
    "bunny": (bunny_head, WHITE, PURPLE, TEAL),
    "penguin": (penguin_head, NAVY, WHITE, GOLD),
    "bear": (bear_head, BARK, GREEN, CREAM),
    "robot": (robot_head, IRON, STEEL, ORANGE),
    "astronaut": (astronaut_head, ORANGE, WHITE, BLUE),
    "king": (king_head, STRAW, PURPLE, WHITE),
}


def torso(clothes, scarf):
    tail = prism([(0, 0), (-0.24, 0.1), (-0.2, 0.02), (-0.25, -0.05)], 0.04, scarf).move(-0.14, 0.16, -0.08)
    return ball(0.2, clothes, 10, 5) + torus(0.15, 0.05, scarf, 10).move(y=0.15) + tail


def limb(sleeve, paw):
    return rod((0, 0.15, 0), (0, -0.08, 0), 0.055, sleeve) + ball(0.07, paw, 6, 4).move(y=-0.09)


def seated(head, paws, clothes, scarf):
    arms = limb(clothes, paws).turn(y=14, z=98).move(0.13, -0.09, 0.16).mirrored("z")
    return (torso(clothes, scarf).move(-0.06, -0.17) + arms + head().turn(y=GLANCE).move(-0.05, 0.22)).shaded(0.1)


def cab():
    tub = box(0.98, 0.36, 0.96, RED, 0.09).move(y=-0.31) + box(0.24, 0.2, 0.9, RED, 0.08).move(0.37, -0.14)
    cockpit = panel(0.66, 0.74, INK).turn(x=90).move(-0.06, -0.127)
    seat = box(0.14, 0.46, 0.56, CREAM, 0.06).turn(z=6).move(-0.37, -0.06)
    markings = panel(0.8, 0.06, CREAM).move(0, -0.31, -0.483) + decal(circle(0.125, 12), CREAM).move(0, -0.31, -0.486)
    markings += stroke([(-0.03, -0.275), (0.005, -0.25), (0.005, -0.37)], 0.035, INK).move(z=-0.49)
    lamps = spot(0.085, GOLD).move(0.49, -0.26, 0.27).mirrored("z")
    lamps += spot(0.06, GOLD).turn(y=180).move(-0.49, -0.3, 0.3).mirrored("z")
    steering = (
        torus(0.14, 0.025, INK, 10) + rod((0, 0, 0), (0, -0.16, 0), 0.035, STEEL, 4) + box(0.03, 0.03, 0.26, STEEL)
    ).turn(z=65)
    windscreen = box(0.04, 0.22, 0.68, ICE, 0.018).turn(z=16).move(0.41, 0.05)
    return (
        tub + cockpit + seat + markings + markings.turn(y=180) + lamps + steering.move(0.22, -0.02) + windscreen
    ).shaded()


def catalogue():
    yield "cab", cab()
    for name, (head, paws, clothes, scarf) in SKINS.items():
        yield name, seated(head, paws, clothes, scarf)
        yield f"ragdoll/{name}_head", head().turn(y=GLANCE)
        yield f"ragdoll/{name}_torso", torso(clothes, scarf)
        yield f"ragdoll/{name}_arm", limb(clothes, paws)
    yield "ragdoll/leg", limb(NAVY, BARK).scale(1.2, 1, 1.2)
