"""An iron safe, 600 wide and 700 high about the origin."""

from sample.kit import BRASS, circle, flat, glow, group, paper, rect, ring, stroke


def safe(palette):
    """Without its door."""
    feet = [rect(x, -440, 90, 70, 20) for x in (-320, 230)]
    return group(paper(rect(-350, -400, 700, 800, 36) + feet, palette.ink, lift=18),
                 flat(rect(-290, -340, 580, 680, 14), palette.wall.darker(0.35)), glow(0, 0, 300, palette.light, 0.8),
                 paper(rect(-290, -230, 580, 18), palette.near))


def hang_door(rig, palette):
    """Hinged on the left. The wheel spins, and then the door swings."""
    rivets = [circle(x, y, 9) for x in (35, 565) for y in range(-300, 301, 100)]
    rig.part("door", paper(rect(0, -350, 600, 700, 18), palette.near, lift=8)
             + flat(rect(70, -290, 460, 580, 12) - rect(76, -284, 448, 568, 9) + rivets, BRASS.darker(0.25)),
             at=(-300, 0))
    rig.part("wheel", paper(ring(0, 0, 120, 20) + stroke("0,0 0,155", 18).around(6) + circle(0, 0, 38), BRASS),
             at=(300, 0), parent="door")
    rig.animation("cerrada", 1).scale("door", 1, 1)
    rig.animation("abrir", 2).turn("wheel", {0: 0, 0.9: -120}).scale("door", {0.8: 1, 2: (-0.3, 1)})
    rig.animation("abierta", 0.4).scale("door", (-0.3, 1), (-0.26, 1))
