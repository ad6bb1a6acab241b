"""Everything that a page is described with."""

from sample.kit import pose, synth
from sample.kit.art import flat, glow, group, paper, wash
from sample.kit.cards import caption, speech
from sample.kit.color import BLACK, WHITE, linear, radial, rgb, vertical
from sample.kit.figure import Figure, still
from sample.kit.geometry import Box, polar
from sample.kit.lettering import lettering
from sample.kit.page import LANGUAGES, page
from sample.kit.palette import BRASS, COVER, DAY, DUSK, INK, NIGHT, PAPER, SKETCH, WINE
from sample.kit.particles import DUST, SMOKE, SPARKS, emitter
from sample.kit.person import Person
from sample.kit.raster import render
from sample.kit.recipe import recipe
from sample.kit.scene import SCREENS, STAGE, scene
from sample.kit.shape import arch, blob, block, circle, ellipse, join, poly, rect, ring, spiral, star, stroke
from sample.kit.skeleton import shared_atlas, skeleton
from sample.kit.synth import sound
