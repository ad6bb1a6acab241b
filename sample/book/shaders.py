"""The shaders, copied as they are, and the flat normal map that the lights fall back on."""

from sample.kit import recipe, render, rgb, wash
from sample.kit.output import PROJECT

INPUTS = ["sample/shaders/*"]


@recipe
def shaders(output):
    for file in PROJECT.glob(INPUTS[0]):
        output.bytes(file.name, file.read_bytes())
    output.image("default_NRM.png", render(wash(rgb("#8080ff")), (0, 0, 4, 4)))
