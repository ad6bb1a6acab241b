"""A crossroads outside the town, where a cab pulls up to be looked over."""

from sample.book.chapter2.p8 import HEAD, carriages, tap_area
from sample.kit import DAY, PAPER, WINE, flat, group, page, paper, poly, rect, sound, stroke, synth
from sample.props.carriages import rolling
from sample.props.outdoors import cloud, cobbles, hills, moon, skyline, sky, tree

STOP = (768, 560)
PIVOT = (800, 860)
APPROACH = 3400  # how far the cab comes
ZOOM = 1.48  # about as far as a held finger takes it


@sound("fx_chapter2_p7_carruaje", loop=True, volume=0.4)
def cobbled_road():
    return rolling(3.6, 16, 330, seed=7)


@sound("fx_chapter2_p7_relincha", volume=0.4)
def neigh():
    trill = [pitch * wobble for pitch in (900, 860, 800, 720, 640, 560, 470, 400) for wobble in (1.1, 0.88)]
    whinny = synth.swell(synth.voice(1.2, 520, 980, *trill, vowel=900), 0.5, 1, 0.8, 0.6, 0.3)
    snort = synth.swell(synth.noise(0.4, 150, 900), *[0.1, 1] * 5, 0)
    return synth.reverb(synth.mix(whinny, (1.25, 0.5 * snort)), 0.7, 0.2)


def signpost():
    finger = poly("-20,0 170,0 205,26 170,52 -20,52")
    return paper(rect(-9, 0, 18, 640) + finger.at(0, 560, turn=4) + finger.at(0, 480, turn=-5, flip=True), DAY.mid)


def arrow(x, y, turn):
    """Its point is at (x, y), and it comes from the left until turned."""
    shape = stroke("-190,34 -120,6 -50,0", 5, 20) + poly("0,0 -70,38 -56,0 -70,-38")
    return (paper(shape.at(scale=1.12).at(5), PAPER, lift=6) + flat(shape, WINE)).at(x, y, turn=turn)


@page("chapter2", 7)
def crossroads(p):
    background = p.node("background")
    scenery = group(sky(DAY, 760), moon(DAY, 800, 1130, 330), cloud(DAY.light, 460, 4).at(300, 1430),
                    cloud(DAY.light, 340, 5).at(1270, 1330), skyline(DAY, 0, 760, 0.7, seed=7),
                    hills(DAY.plane(0.45), 600, 110, seed=7),
                    tree(DAY.mid, 900, DAY.plane(0.6), 7).at(p.pick(110, 270), 590),
                    signpost().at(p.pick(1420, 1190), 590, p.pick(0.8, 0.85)), cobbles(DAY, 610, 0.9))
    bg = p.backdrop(scenery, name="bg", pivot=p.point(*PIVOT))
    background.children.append(p.children.pop())

    # The code moves the element to x = `travel`, with the skeleton `behind` it.
    size = p.pick(1.1, 0.88)
    travel, behind = (halves * p.width / 2 for halves in p.pick((6.43, 4), (13.35, 8)))
    holder = bg.node("carruajesPH", on=(STOP[0] - size * (travel - behind), STOP[1]), scale=size)
    carriage = holder.element("View_chapter2_P8_carruajes", "carruajes", at=(travel - APPROACH, 0),
                              still={"position": (travel - behind, 0)},
                              shows=carriages.posed("carreta1renholtreposo", skin="caballo1"))
    tap_area(carriage, "caballoRelinche", HEAD)

    def zoomed(x, y):
        return [pivot + ZOOM * (stop + size * along - pivot) for pivot, stop, along in zip(PIVOT, STOP, (x, y))]

    hidden = {"visible": False}
    clues = arrow(*zoomed(-90, 520), 205), arrow(*zoomed(-305, 610), 235), arrow(*zoomed(100, 30), 40)
    background.sprite("arrows", p.staged(clues), still=hidden)
    background.element("zoom_effect", "zoom", on=(1150, 330))
    hail, llama = p.pick(("Tap to hail it. ", "Toca para llamarlo. "), ("", ""))  # on a phone it comes by itself
    p.text(f"A cab is due at the crossroads.\n*{hail}When it stops, hold to look closer.*",
           f"Un coche está al llegar.\n*{llama}Cuando pare, mantén el dedo.*")
