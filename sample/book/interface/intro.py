"""The intro video, the picture that goes with a shared link, and the book's plain assets."""

from PIL import Image

from sample.kit import (BLACK, BRASS, COVER, PAPER, flat, group, lettering, paper, pose, recipe, render, spiral, star,
                        still, stroke, wash)
from sample.kit.lettering import REGULAR
from sample.kit.node import FONT
from sample.props.cast import LANTERN, VANDREL
from sample.props.outdoors import cobbles, moon, sky, skyline, stars

FRAME_RATE = 24


def title():
    flourish = (stroke("30,0 220,0", 5, 3) + spiral(220, 20, 20, 3)).mirrored() + star(0, 0, 18, 4, 0.35)
    return paper(lettering("Vantry", 210), PAPER, lift=6) + flat(flourish.at(0, -160), BRASS)


def town():
    return group(sky(COVER, 500), stars(), moon(COVER, 768, 820, 300), skyline(COVER, 0, 560, 0.8, seed=4),
                 skyline(COVER, 1.2, 430, seed=2), cobbles(COVER, 330))


def lamplighter(phase):
    return still(VANDREL.but(height=620, far_hand=LANTERN), pose.OFFER.striding(phase, swing=0.3), lift=0)


@recipe
def video(output):
    """Two seconds: the light comes up on a walker, and goes down again."""
    box, zoom, count = (192.5, 0, 1151.4, 2048), 1334 / 2048, 2 * FRAME_RATE
    backdrop = render(town() + title().at(768, 1560), box, zoom, grain=True)
    dark = Image.new("RGBA", backdrop.size, "black")
    frames = []
    for frame in range(count):
        walker = render(lamplighter(frame / 30).at(410 + 14.5 * frame, 326), box, zoom)
        light = min(1, frame / 10, (count - 1 - frame) / 8)
        frames.append(Image.blend(dark, Image.alpha_composite(backdrop, walker), light))
    output.video("Video/Intro 750x1334.mp4", frames, FRAME_RATE)


@recipe
def share_image(output):
    art = town() + lamplighter(0.24).at(740, 326) + title().at(768, 1440)
    output.image("Images/socialImage.jpg", render(art, (0, 200, 1536, 1536), 2 / 3, grain=True))


@recipe
def plain_assets(output):
    output.image("Images/blackSolid.jpg", render(wash(BLACK), (0, 0, 8, 8)))
    output.bytes(FONT, REGULAR.read_bytes())
