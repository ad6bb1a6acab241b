"""What the town is known by."""

from sample.kit import arch, blob, circle, flat, glow, group, paper, poly, rect, ring, stroke, vertical


def clock_tower(palette, depth):
    """The middle of its dial is at the origin. It rises 520 above that and goes down 1400."""
    color = palette.plane(depth)
    half = (rect(0, -1400, 92, 1300) + poly("0,-150 92,-150 118,-112 118,112 0,112") + rect(0, 108, 130, 16)
            + rect(0, 120, 84, 100) + poly("104,120 124,120 114,215")
            + blob("0,216! 100,216! 52,280 26,370! 36,376! 12,420 0,520!"))
    belfry = [arch(x - 15, 140, 30, 62) for x in (-46, 0, 46)]
    slits = [arch(x - 8, y, 16, 130) for x in (-44, 0, 44) for y in range(-330, -1300, -200)]
    hands = stroke("0,0 -14,66", 8, 3) + stroke("0,0 -30,34", 10, 5) + circle(0, 0, 9)
    return group(paper(half.mirrored() - belfry, vertical(200, -900, color, color.mix(palette.horizon, 0.15)), lift=12),
                 flat(slits, color.darker(0.22)), glow(0, 0, 260, palette.light, 0.5),
                 flat(circle(0, 0, 92), palette.light.lighter(0.3)),
                 flat(stroke("0,66 0,80", 5).around(12) + ring(0, 0, 86, 2.5) + hands, palette.near))


def cat(palette):
    """Sitting with its back to us, 150 high, its tail hanging below the origin."""
    body = blob("0,0! 40,0! 46,30 30,76 20,98! 29,116 27,152! 12,136! 0,138!").mirrored()
    return paper(body + stroke("24,10 62,-10 60,-60 78,-92 98,-78", 15, 9), palette.ink, lift=4)
