"""What stands in for a page, a text or a thumbnail that is missing: an empty stage."""

from sample.kit import COVER, SCREENS, STAGE, caption, glow, group, recipe, render, scene
from sample.props.indoors import proscenium
from sample.props.outdoors import cobbles, sky, stars


def empty_stage():
    return group(sky(COVER, 400), stars(), glow(768, 420, 700, COVER.light), cobbles(COVER, 420),
                 proscenium(COVER.accent))


@scene("PLX/escenas/NotFoundPage.csb", "PLXNotFoundPage", devices=["ipad"])
@scene("PLX/escenas/PLXiPhoneNotFound.csb", "PLXiPhoneNotFound", devices=["iphone"])
def not_found(s):
    s.backdrop(empty_stage())


@recipe
def stand_ins(output):
    card = caption("This page is missing. Read on.\n*Falta esta página. Sigue leyendo.*", 64, 1200)
    output.image("Texts/text_00notFound_ipad.png", render(card, (-768, -200, 1536, 400)))
    for device, screen in SCREENS.items():
        width = STAGE.height * screen.width / screen.height
        thumbnail = render(empty_stage(), ((STAGE.width - width) / 2, 0, width, STAGE.height), 640 / STAGE.height)
        output.image(f"Menu/Miniaturas/mini_default_{device}.jpg", thumbnail.reduce(2))
