"""The shaders, and the flat normal map that the lights fall back on."""

from sample.kit import recipe, render, rgb, wash
from sample.kit.output import PROJECT

INPUTS = ["sample/shaders/*"]
LIGHT_COUNTS = range(1, 9)


@recipe
def shaders(output):
    for file in PROJECT.glob(INPUTS[0]):
        if file.stem == "multipointlight":
            for count in LIGHT_COUNTS:
                output.bytes(f"{file.stem}_{count}.frag", b"#define LIGHTS %d\n" % count + file.read_bytes())
        else:
            output.bytes(file.name, file.read_bytes())
    output.image("default_NRM.png", render(wash(rgb("#8080ff")), (0, 0, 4, 4)))
