"""The colours of the game's world, as sRGB triples from 0 to 1."""


def rgb(code):
    return tuple(channel / 255 for channel in bytes.fromhex(code))


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def light(color, amount=0.3):
    return mix(color, WHITE, amount)


def dark(color, amount=0.22):
    return mix(color, SHADOW, amount)


WHITE = rgb("ffffff")
SHADOW = rgb("2a1f4a")
INK = rgb("2b2d42")
RUBBER = rgb("434760")
IRON = rgb("69748f")
STEEL = rgb("bcc8da")
CREAM = rgb("fff3d6")

RED = rgb("f5484f")
ORANGE = rgb("ff8c32")
GOLD = rgb("ffcb2e")
GREEN = rgb("6fd04b")
TEAL = rgb("2cc9b8")
BLUE = rgb("3fa9f5")
NAVY = rgb("3d56a8")
PURPLE = rgb("a868f0")
PINK = rgb("ff9ec4")

WOOD = rgb("e3a45c")
BARK = rgb("9c6238")
CARDBOARD = rgb("e6bf8a")
STRAW = rgb("f7d46a")
BRICK = rgb("e2674a")
STONE = rgb("aab0c0")
GRASS = rgb("86d354")
LEAF = rgb("4fb94e")
PINE = rgb("2b9a72")
SOIL = rgb("bd8250")
MUD = rgb("83532f")
SAND = rgb("f8d48c")
SANDSTONE = rgb("e58450")
SNOW = rgb("f6fbff")
ICE = rgb("9fe2fb")
GLACIER = rgb("62b4ea")

# One colour for each merge level, the same in every chain of parts.
LEVELS = [rgb("f2a65a"), GREEN, BLUE, PURPLE, RED, GOLD]
