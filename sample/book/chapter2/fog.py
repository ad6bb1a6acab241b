"""The drifting fog of the chapter's last pages."""

from sample.kit import WHITE, rgb, skeleton
from sample.props.fog import bank

GREY, ORANGE = rgb("#dfe2da"), rgb("#ffb66e")


def drift(rig, height, density, seed):
    """Three banks that wander over some 2000 points around the origin."""
    for index, (x, y, reach) in enumerate(((-420, 0.35, 190), (430, 0.1, -230), (0, -0.4, 280))):
        name = f"bank {index}"
        rig.part(name, bank(WHITE, 1000, height, seed + index), at=(x, y * height), opacity=density)
        for animation, color in (("gris", GREY), ("naranja", ORANGE)):
            thick, thin = color.alpha(density), color.alpha(0.6 * density)
            (rig.animation(animation, 12).move(name, (-reach, 0), (reach, 20), (-reach, 0))
             .tint(name, *((thick, thin, thick) if index % 2 else (thin, thick, thin))))


@skeleton("spine_chapter2_p29_niebla", detail=0.25)
def thick_fog(rig):
    drift(rig, 300, 0.36, seed=1)


@skeleton("spine_chapter2_p29_niebla2", detail=0.25)
def ground_fog(rig):
    drift(rig, 190, 0.26, seed=7)
