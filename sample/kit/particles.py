"""Particle emitters."""

from dataclasses import dataclass, replace

from sample.kit.art import Art, glow
from sample.kit.color import WHITE
from sample.kit.palette import PAPER
from sample.kit.raster import render

PUFF = glow(0, 0, 32, WHITE, 1)


@dataclass(frozen=True)
class Emitter:
    """`settings` are the keys of docs/formats/particles.md; `art` is a particle, drawn within 32 of the origin."""
    settings: dict
    art: Art

    def but(self, **settings):
        return replace(self, settings=self.settings | settings)

    def write(self, output, path):
        image = path.removesuffix(".plist") + ".png"
        output.image(image, render(self.art, (-32, -32, 64, 64)))
        output.plist(path, {"texture": image.rpartition("/")[2], **self.settings})


def emitter(art=PUFF, **settings):
    return Emitter(settings, art)


SMOKE = emitter(rate=5, life=5, lifeVariance=1, angleVariance=8, speed=42, speedVariance=8, startSize=36, endSize=170,
                startColor=PAPER.alpha(0.35), fadeIn=0.15)
DUST = emitter(rate=5, life=10, lifeVariance=3, positionVariance=(400, 500), angleVariance=180, speed=9, startSize=11,
               startSizeVariance=5, startColor=PAPER.alpha(0.9), fadeIn=0.3, blend="additive")
SPARKS = emitter(rate=14, life=1.2, lifeVariance=0.5, angleVariance=25, speed=130, speedVariance=60, startSize=16,
                 endSize=5, startColor=(1, 0.8, 0.4, 1), endColor=(1, 0.3, 0.1, 0), blend="additive")
