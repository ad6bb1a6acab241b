"""The sizes on which the menu's panel and its pictures agree."""

from sample.kit import Box

LUNETTE = {"ipad": 340, "iphone": 190}  # the radius of a chapter's half-round picture
BANNER = Box(0, 0, 840, 280)
