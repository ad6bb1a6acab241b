"""A person: the choices that tell one shadow puppet from another, and the pieces cut for them."""

from dataclasses import dataclass, replace

from sample.kit import wardrobe
from sample.kit.art import Art, flat, group, paper
from sample.kit.color import Color, rgb
from sample.kit.palette import BRASS, PAPER, WINE
from sample.kit.pose import SHIN, THIGH
from sample.kit.shape import blob, circle, join, stroke


def _piece(shape, color):
    return paper(shape, color, lift=0, edge=0.16)


def _pin(x=0, y=0):
    """The fastener that a joint turns on."""
    return flat(circle(x, y, 4.2), BRASS.alpha(0.75))


@dataclass(frozen=True)
class Person:
    height: float = 1000  # to the crown of the head
    girth: float = 1  # 0.85 is thin, 1.4 stout
    coat: str = "frock"  # a key of wardrobe.SKIRTS; "dress" and "gown" bring a woman's figure
    hat: str | None = None
    hair: str = "short"
    beard: str | None = None
    nose: float = 1
    cape: bool = False
    shawl: bool = False
    apron: bool = False
    spectacles: bool = False
    ink: Color = rgb("#140f1c")
    cloth: Color = rgb("#1d1628")
    accent: Color = WINE
    hair_color: Color | None = None
    near_hand: Art | None = None  # something held, drawn around the grip; it stays upright as the arm moves
    far_hand: Art | None = None

    def but(self, **changes):
        return replace(self, **changes)

    @property
    def slender(self):
        return self.coat in ("dress", "gown")

    @property
    def shadow(self):
        """Head and hands are cut from much the same paper as the clothes, so that a person reads as one silhouette."""
        return self.ink.mix(self.cloth, 0.7)

    def head(self):
        tip, jaw = 62 + (12 if self.slender else 18) * self.nose, 54 if self.slender else 60
        neck = 17 if self.slender else 23
        face = blob(f"{-neck - 3},-24! {-neck},22 -34,54 -58,84 -64,124 -46,162 -4,180 36,170 56,144 61,118 59,105 "
                    f"{tip - 4},82 {tip},73 62,66! 66,56 59,51! 63,45 {jaw - 3},38 {jaw},26 {jaw - 12},17 22,24! "
                    f"{neck - 5},4 {neck - 2},-24!")
        art = _piece(face, self.shadow) + _piece(wardrobe.HAIR[self.hair], self.hair_color or self.shadow)
        if self.spectacles:
            art += flat(circle(40, 107, 20) - circle(40, 107, 17) + stroke("21,110 -14,112", 2.5), BRASS)
        if self.hat:
            hat, trimming = wardrobe.HATS[self.hat]
            trim = {"crown": BRASS, "mobcap": PAPER}.get(self.hat, self.accent)
            art += group(_piece(hat, self.cloth), _piece(trimming, trim)).at(0, -2, turn=3)
        return art

    def whiskers(self):
        return self.beard and _piece(wardrobe.BEARDS[self.beard], self.hair_color or self.shadow)

    def eyes(self):
        almond = blob("25,107! 37,114 50,108! 39,102")
        brow = flat(stroke("24,123 38,127 52,123", 1, 3, 1.5), PAPER.alpha(0.4))
        return {"open": brow + flat(almond - circle(42, 108, 5.2), PAPER.mix(BRASS, 0.35)),
                "shut": brow + flat(stroke("25,107 38,102 50,106", 1, 3, 1), PAPER.alpha(0.85))}

    def torso(self):
        if self.slender:
            body = blob("-40,20! -30,90 -42,180 -44,250 -20,292! 18,292! 32,256 62,200 54,162 33,96 38,20!")
        else:
            belly = 50 + 90 * max(0, self.girth - 1.05)
            body = blob(f"-50,-20! -44,90 -58,185 -56,250 -28,300! 22,296! 46,260 64,200 "
                        f"{belly + 4},130 {belly - 2},60 46,-20!")
        art = _piece(body.at(scale=(self.girth, 1)), self.cloth)
        if self.shawl:
            return art + _piece(wardrobe.SHAWL.at(scale=(self.girth, 1)), self.accent)
        if self.slender:
            return art + _piece(stroke("-19,291 0,286 19,288", 9) + circle(22, 280, 7), self.accent)
        buttons = [_pin(x * self.girth, y) for x, y in ((50, 190), (belly - 7, 150), (belly - 10, 110))]
        return group(art, buttons, _piece(wardrobe.CRAVAT, self.accent))

    def skirt(self, seated):
        if seated:
            return _piece(wardrobe.LAP if self.coat in wardrobe.LONG_SKIRTS else wardrobe.SEAT, self.cloth)
        art = _piece(wardrobe.SKIRTS[self.coat], self.cloth)
        if self.slender:
            hem = wardrobe.SKIRTS[self.coat].bounds.y
            flounce = stroke([(-260, hem + 95), (-10, hem + 55), (200, hem + 85)], 12)
            eyelets = join(circle(x, hem + 80 + (x + 10) ** 2 / 1500, 4) for x in range(-200, 160, 24))
            art += flat((flounce + eyelets) & wardrobe.SKIRTS[self.coat], self.accent)
        if self.apron:
            art += _piece(wardrobe.APRON, PAPER.darker(0.08))
        return art.at(scale=(self.girth, 1))

    def mantle(self):
        return self.cape and _piece(wardrobe.CAPE.at(0, -280, (self.girth, 1)), self.cloth.mix(self.accent, 0.45))

    def arm(self, near):
        """The upper arm, the forearm and the hand, each hanging from its joint."""
        width = (0.78 if self.slender else 1) * self.girth ** 0.6
        cloth = self.cloth.lighter(0.025) if near else self.cloth.darker(0.2)
        hand = blob("-10,6! -14,-24 -12,-52 -2,-76 5,-72 7,-44! 20,-52 24,-46 16,-22 10,6!").at(scale=0.5 + width / 2)
        return (_piece(stroke("0,0 0,-160", 56 * width, 50 * width, 39 * width), cloth) + _pin(),
                _piece(stroke("0,0 0,-128", 39 * width, 38 * width, 28 * width), cloth) + _pin()
                + flat(stroke([(-11 * width, -140), (11 * width, -140)], 8), self.accent.mix(self.cloth, 0.25)),
                _piece(hand, self.shadow))

    def leg(self, near):
        """The thigh, the shin and the foot."""
        width = (0.72 if self.slender else 1) * self.girth ** 0.7
        color = self.ink if near else self.ink.darker(0.3)
        shoe = blob("-17,14! -24,-16 -22,-40! 4,-40! 6,-33! 30,-40! 88,-40! 76,-24 40,-10 16,14!")
        thigh = stroke([(0, 0), (0, -THIGH)], 88 * width, 72 * width, 49 * width)
        shin = stroke([(0, 0), (-3, -80), (0, -SHIN)], 49 * width, 52 * width, 36 * width, 30 * width)
        return (_piece(thigh, color), group(_piece(shin, color), self.coat not in wardrobe.LONG_SKIRTS and _pin()),
                _piece(shoe.at(scale=(0.8 if self.slender else 1, 1)), color))
