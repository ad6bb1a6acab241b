"""What the menu shows in its frames: a picture for each chapter, and the banner."""

from sample.kit import (BRASS, COVER, DAY, DUSK, NIGHT, PAPER, SKETCH, WINE, block, circle, flat,
                        group, join, lettering, paper, pose, radial, recipe, rect, render, star, still, stroke, wash)
from sample.props.cast import CANE, COLBRY, CURA, DONCELLA, LANTERN, MAELIS, RENHOLT, REY, VANDREL
from sample.props.indoors import candle, chair, table
from sample.props.menu import BANNER, LUNETTE
from sample.props.outdoors import cloud, hills, moon, sky, skyline, stars, street_lamp, tree

RADIUS = 500  # the pictures are drawn in a half circle of this size, about the origin
SPAN = (-RADIUS - 20, RADIUS + 20)


def actor(person, attitude, x, height=300, flip=False):
    return still(person.but(height=person.height * height / 1000), attitude, lift=4).at(x, 44, flip=flip)


def ground(palette):
    return hills(palette.ink, 42, 12, *SPAN)


def town(palette, sun, *cast, night=True):
    return group(sky(palette, 60, 520), night and stars((-RADIUS, 220, 2 * RADIUS, 280), 50), sun,
                 skyline(palette, 0, 130, 0.42, *SPAN, seed=2), skyline(palette, 0.8, 70, 0.5, *SPAN, seed=5),
                 ground(palette), cast)


def limelight(palette, *cast):
    return group(wash(radial(0, 170, 560, palette.light.lighter(0.5), palette.light, palette.wall, palette.far)),
                 flat(stroke("0,0 0,620", 2, 56).around(26).at(0, 40), palette.light.lighter(0.7).alpha(0.25)),
                 ground(palette), cast)


def sketches():
    ruling = join(block(-RADIUS, y, 2 * RADIUS, 2) for y in range(44, RADIUS, 56))
    studies = [actor(VANDREL, attitude, x, 290).tinted(SKETCH.plane(depth))
               for attitude, x, depth in ((pose.STAND, -250, 0.6), (pose.WAVE, -30, 1.6), (pose.BOW, 180, 3))]
    return group(wash(radial(0, 200, 560, SKETCH.light, SKETCH.sky, SKETCH.zenith)), flat(ruling, SKETCH.far), studies)


def study():
    return limelight(SKETCH, group(chair(SKETCH.ink, WINE), still(COLBRY.but(height=1000), pose.SIT, lift=0),
                                   table(SKETCH.ink).at(620, 0), candle(SKETCH).at(620, 380)).at(-120, 44, 0.42))


def books(x, y, scale):
    spines = ((0, 46, 190, WINE, 0), (50, 38, 160, NIGHT.mid, 0), (92, 52, 205, DAY.accent, 0),
              (186, 42, 175, DUSK.sky, 13))
    return group((paper(rect(0, 0, width, height, 4), color, lift=5)
                  + flat([block(0, band, width, 4) for band in (18, height - 32, height - 22)]
                         + [star(width / 2, height / 2, 11, 4)], BRASS)).at(left, 0, turn=lean)
                 for left, width, height, color, lean in spines).at(x, y, scale)


PICTURES = {
    "cover": lambda: town(COVER, moon(COVER, 0, 230, 160), actor(VANDREL.but(far_hand=CANE), pose.STAND, 0, 310)),
    "chapter1": lambda: town(NIGHT, moon(NIGHT, -70, 270, 130), street_lamp(NIGHT).at(210, 40, 0.36),
                             actor(VANDREL.but(far_hand=LANTERN), pose.OFFER, -80)),
    "chapter2": lambda: town(DAY, cloud(PAPER, 240, 1).at(-210, 300) + cloud(PAPER, 190, 2).at(190, 360),
                             actor(MAELIS, pose.WAVE, -100, 330), actor(RENHOLT, pose.STAND, 120, 320, flip=True),
                             night=False),
    "chapter3": lambda: town(DUSK, moon(DUSK, 60, 210, 170), tree(DUSK.ink, 330).at(-260, 40),
                             actor(REY, pose.LOOK_UP, 50)),
    "sketchbook": sketches,
    "biografia": study,
    "credits": lambda: limelight(COVER, actor(CURA, pose.STAND, -310, 250), actor(MAELIS, pose.WAVE, -160, 290),
                                 actor(VANDREL, pose.WAVE, 0, 310), actor(COLBRY, pose.WAVE, 165, 290, flip=True),
                                 actor(DONCELLA, pose.STAND, 310, 260, flip=True)),
    "extras": lambda: limelight(DUSK, books(-260, 48, 1.4), actor(COLBRY, pose.OFFER, 230, 320, flip=True)),
}


def lunette(art, radius):
    return render(art.clipped(circle(0, 0, RADIUS)), (-RADIUS, 0, 2 * RADIUS, RADIUS), radius / RADIUS, grain=True)


@recipe
def chapter_images(output):
    for chapter, draw in PICTURES.items():
        art = draw()
        for device, radius in LUNETTE.items():
            output.image(f"Menu/chapterImages/chapterImage_{chapter}_{device}.png", lunette(art, radius))
    output.image("Menu/chapterImages/chapterImage_default.png", lunette(limelight(COVER), LUNETTE["ipad"]))


@recipe
def banner(output):
    """The same in every language, so it has no words but the name."""
    art = group(sky(NIGHT, 0, 300), stars((0, 215, 600, 65), 18), moon(NIGHT, 712, 150, 92),
                skyline(NIGHT, 0.6, 44, 0.3, -20, 860, seed=4), hills(NIGHT.ink, 20, 8, -20, 860),
                books(46, 22, 0.85), actor(VANDREL.but(far_hand=LANTERN), pose.OFFER, 727, 200, flip=True).at(0, -22),
                paper(lettering("Vantry", 104).at(412, 170), PAPER, lift=4))
    output.image("Menu/imagen_menu_bannerdefault_ipad.jpg", render(art, BANNER, grain=True))
