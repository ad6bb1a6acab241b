"""The menu: the front of a toy theatre, with the chapter's picture in its pediment and the pages on its stage."""

from sample.kit import (BRASS, COVER, INK, PAPER, WINE, Box, blob, block, circle, ellipse, flat, glow, group, join,
                        paper, radial, rect, ring, scene, spiral, star, stroke, vertical, wash)
from sample.kit.page import THUMBNAIL_HEIGHT
from sample.props.menu import BANNER, LUNETTE

BOARD = COVER.near.mix(COVER.ink, 0.35)
GILT = BRASS.lighter(0.25)
CHEVRON = stroke("-7,17 11,0! -7,-17", 4, 7, 4)
CROSS = stroke("-13,-13 13,13", 4, 6.5, 4).mirrored()
GLOBE = (ring(0, 0, 21, 2.6) + (ellipse(0, 0, 10.5, 20) - ellipse(0, 0, 8, 19))
         + join(rect(-18, y - 1.1, 36, 2.2, 1) for y in (-7, 7)))
FLOURISH = stroke("22,0 150,0", 2.6, 0.6).mirrored() + star(0, 0, 13, 4, 0.36)


class Measures:
    """Where things lie on the panel. `k` is the size of the ornaments."""

    def __init__(self, s):
        self.k = s.pick(1.6, 0.85)
        self.width, self.middle = s.width, s.width / 2
        self.banner = s.pick(Box(600, 56, 840, 280), Box(226, 26, 390, 130))
        self.options = s.pick(430, 212)
        self.strip = s.pick(Box(0, 530, s.width, 380), Box(0, 272, s.width, 236))
        self.heading = s.pick(1012, 568)
        self.cornice = s.pick(1110, 626)
        self.radius = LUNETTE[s.device]
        self.height = self.cornice + self.radius + round(62 * self.k)


def token(sign, k):
    disc = paper(circle(0, 0, 40), vertical(40, -40, WINE.lighter(0.08), WINE.darker(0.3)), lift=4)
    return (disc + flat(ring(0, 0, 40, 3), BRASS) + flat(sign, PAPER)).at(scale=k)


def switch(on, k):
    body = rect(0, -17, 68, 34, 17)
    return group(flat(body, BRASS), flat(rect(2, -15, 64, 30, 15), WINE if on else COVER.ink),
                 paper(circle(51 if on else 17, 0, 11.5), PAPER if on else PAPER.mix(BOARD, 0.55), lift=0)).at(scale=k)


def board(m):
    k, stage, banner = m.k, m.strip.grown(6 * m.k), m.banner
    pips = join(star(x * 44 * k + m.middle + y % 2 * 22 * k, y * 30 * k, 4 * k, 4, 0.4)
                for x in range(-12, 12) for y in range(26))
    aside = banner.x / 2 + 4 * k, banner.centre[1]
    return group(
        wash(radial(m.middle, m.heading, 1.1 * m.cornice, BOARD.mix(WINE, 0.3), BOARD, COVER.ink)),
        flat(pips, BRASS.alpha(0.055)),
        flat(block(*stage), COVER.ink.darker(0.35)),
        glow(m.middle, stage.centre[1], stage.height, COVER.light, 0.3).clipped(block(*stage)),
        paper([block(0, y - 1.5 * k, m.width, 3 * k) for y in (stage.y, stage.top)], BRASS, lift=3),
        paper(rect(*banner.grown(3 * k), radius=2 * k), BRASS, lift=5),
        flat([FLOURISH.at(aside[0], aside[1] + side * 40 * k, 0.62 * k) for side in (-1, 1)], BRASS))


def pediment(m):
    """Drawn about the middle of the cornice. It frames the chapter's picture, and hides that picture's edge."""
    k, radius = m.k, m.radius
    above = block(-m.middle, 0, m.width, 2 * radius)
    outer = radius + 20 * k
    gilding = vertical(outer, 0, GILT, BRASS, BRASS.darker(0.2))
    tendril = stroke("44,7 70,7 100,12 122,10", 9, 7, 5) + spiral(122, 27, 17, 5)
    scroll = (spiral(0, 0, 36, 9, 1.6).at(44, 43, flip=True) + tendril).at(outer - 4 * k, 4 * k, 0.82 * k)
    leaf = blob("0,0! 8,22 0,44! -8,22")
    crest = join(leaf.at(turn=turn, scale=1 - abs(turn) / 220) for turn in (-72, -36, 0, 36, 72))
    swags = join(circle(index * 30 * k, -12 * k, 15 * k) for index in range(-17, 18)) - above
    return group(
        paper(scroll.mirrored() + crest.at(0, outer - 4 * k, k), gilding, lift=3),
        paper((ring(0, 0, outer, 24 * k) + circle(outer, 0, 7 * k).around(64)) & above, gilding, lift=4),
        flat(ring(0, 0, outer - 4 * k, 14 * k) & above, WINE.darker(0.35)),
        flat(circle(outer - 11 * k, 0, 2.6 * k).around(64) & above, COVER.light),
        paper(swags, WINE, lift=4),
        paper(block(-m.middle, -12 * k, m.width, 18 * k), vertical(6 * k, -12 * k, GILT, BRASS.darker(0.2)), lift=3))


def add_chapters(s, panel, m):
    panel.node("chapterImage", at=(m.middle, m.cornice + m.radius / 2))
    panel.sprite("pediment", pediment(m).at(m.middle, m.cornice).clipped(block(0, 0, m.width, m.height)))
    panel.label("chapterLabel", "Chapter One", s.pick(84, 44), PAPER, at=(m.middle, m.heading - 6 * m.k))
    half = s.pick(75, 46)
    for name, side in (("chapterLeftButton", -1), ("chapterRightButton", 1)):
        panel.button(name, token(CHEVRON.at(flip=side < 0), 0.8 * m.k), box=(-half, -half, 2 * half, 2 * half),
                     at=(m.middle + side * s.pick(470, 250), m.heading - 6 * m.k))
    panel.element("Layout", "scrollViewPlaceHolderLayout", at=m.strip[:2], size=m.strip[2:])
    panel.sprite("closeMenuButton", token(CROSS, 0.9 * m.k), box=(-half, -half, 2 * half, 2 * half),
                 at=(m.width - 56 * m.k, m.cornice + s.pick(96, 128)))


def add_options(s, panel, m):
    size, y, reach = s.pick(58, 30), m.options, s.pick(70, 44)
    language, music, share, contact = s.pick((96, 500, 1010, 1335), (20, 178, 420, 566))
    panel.label("languageLabel", "English", size, PAPER, at=(language + 46 * m.k, y), anchor=(0, 0.5))
    # The button lies over the label, which takes no tap itself.
    panel.button("nextLanguageButton", flat(GLOBE.at(18 * m.k, 0, 0.82 * m.k), BRASS), at=(language - 10, y),
                 box=(-10, -reach, s.pick(290, 152), 2 * reach), anchor=(0, 0.5))
    panel.label("musicLabel", "Music", size, PAPER, at=(music, y), anchor=(0, 0.5))
    box = (0, -reach, 68 * m.k + 2, 2 * reach)
    toggle = panel.sprite("toggleMusicSprite", switch(True, m.k), box=box, at=(music + 3 * size, y))
    toggle.sprite("off", switch(False, m.k), opacity=0)
    panel.label("shareLabel", "Share", size, PAPER, at=(share, y))
    panel.label("contactLabel", "Contact", size, PAPER, at=(contact, y))


def add_banner(s, panel, m):
    panel.label("moreAppsLabel", "More books", s.pick(68, 34), GILT, at=(m.banner.x / 2 + 4 * m.k, m.banner.centre[1]))
    panel.element("Layout", "bannerImageButton", at=m.banner[:2], size=(2 * BANNER.width, 2 * BANNER.height),
                  scale=m.banner.width / (2 * BANNER.width), clips=True)  # the code draws a banner at twice its size


def highlight(s):
    """Behind the chosen thumbnail. Its height, 1.15 times the thumbnail's, is made to fill the strip."""
    width = THUMBNAIL_HEIGHT * s.width / s.height
    inner = Box(-width / 2, -THUMBNAIL_HEIGHT / 2, width, THUMBNAIL_HEIGHT)
    art = group(flat(rect(*inner.grown(10)), COVER.light.alpha(0.8)).blurred(5),
                flat(rect(*inner.grown(9), radius=3), GILT), flat(block(*inner.grown(2)), INK))
    s.sprite("selectedThumbnailBackgroundSprite", art, box=inner.grown(24), at=(s.width / 2, -s.height))


@scene("PLX/ui/menu/menu_{device}.csb", "PLXMenuStudio")
def menu(s):
    m = Measures(s)
    panel = s.node("pageHolder", at=(0, -m.height), size=(s.width, m.height), still={"position": (0, 0)})
    panel.picture("background", board(m), box=(0, 0, s.width, m.cornice))
    add_chapters(s, panel, m)
    add_options(s, panel, m)
    add_banner(s, panel, m)
    highlight(s)
    s.node("spaceBetweenMusicAndToggle", size=(s.pick(26, 12), 0))
