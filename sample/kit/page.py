"""A page of the book: its scene, its words in each language and its thumbnail."""

from sample.kit import cards
from sample.kit.geometry import Box
from sample.kit.raster import render
from sample.kit.scene import SCREENS, Scene, publish

LANGUAGES = ("en", "es")
THUMBNAIL_HEIGHT = 320


class Page(Scene):
    def __init__(self, chapter, number, class_name, device):
        super().__init__(f"PLX/escenas/{device}/{chapter}/{chapter}_p{number}_{device}.csb", class_name, device)
        self.chapter, self.number = chapter, number
        self.type_size = self.pick(54, 29)

    def text(self, english, spanish, y="top", holder=None, centred=False, **style):
        """The page's own words, at the "top", "middle" or "bottom", or at a stage height `y`. `x` and `width` are
        fractions of the screen; `ink`, a colour, prints them without a card; `size` scales the type; `detail`
        adds pixels for a zoom.

        The image is as wide as the screen and symmetrical about its middle. Where the code moves it into a node,
        name that as `holder` for the preview's sake, with `centred` if it goes to the node's origin."""
        path = f"Texts/{self.device}/{self.chapter}/text_{self.chapter}_{self.device}_p{self.number}"
        art, holder = self._screen_text(path, (english, spanish), y, **style), holder or self
        holder.lettering += (art if centred else art.at(*self.screen.centre)).at(*holder.corner)

    def shared_text(self, name, english, spanish, y="top", **style):
        """Words that the code asks for by name, in place of the page's own."""
        self._screen_text(f"Texts/{self.device}/z.commons/{name}", (english, spanish), y, **style)

    def dialog(self, index, holder, english, spanish, tail=None, width=None, ink=None, size=1):
        """Words that the code centres on the node `holder`. With `tail`, the (x, y) from the holder to the
        speaker in stage points, they are a balloon; otherwise a card like the page's text."""
        def draw(words):
            if not tail:
                return self._card(words, width, ink, size)
            return cards.speech(words, 0.92 * size * self.type_size, (width or self.pick(0.45, 0.62)) * self.width,
                                (tail[0] * self.unit, tail[1] * self.unit))

        path = f"Texts/{self.device}/{self.chapter}/dialog_{index}_{self.chapter}_{self.device}_p{self.number}"
        holder.lettering += self._translated(path, (english, spanish), draw).at(*holder.corner)

    def write(self, output):
        super().write(output)
        thumbnail = self.snapshot(2 * THUMBNAIL_HEIGHT).reduce(2)
        output.image(f"Menu/Miniaturas/mini_{self.chapter}_p{self.number}_{self.device}.jpg", thumbnail)

    def _card(self, words, width, ink, size):
        measure = words, size * self.type_size, (width or self.pick(0.8, 0.92)) * self.width
        return cards.bare(*measure, ink) if ink else cards.caption(*measure)

    def _screen_text(self, path, texts, y, x=0.5, width=None, ink=None, size=1, detail=1):
        def draw(words):
            card = self._card(words, width, ink, size)
            # Clear of the buttons, also on a phone of 640 by 960, where the image loses 88 points at each end.
            edges = {"top": self.height - self.pick(60, 76) - card.bounds.top, "middle": self.height / 2,
                     "bottom": self.pick(120, 160) - card.bounds.y}
            height = edges[y] if y in edges else self.point(0, y)[1]
            return card.at((x - 0.5) * self.width, height - self.height / 2)

        return self._translated(path, texts, draw, self.width, detail)

    def _translated(self, path, texts, draw, width=None, detail=1):
        """Adds an image for each language, centred on the art's origin, and gives the art to preview."""
        versions = [draw(words) for words in texts]
        for language, art in zip(LANGUAGES, versions):
            reach = art.bounds.whole()
            across, up = width // 2 if width else max(-reach.x, reach.right), max(-reach.y, reach.top)
            self._add_image(f"{path}_{language}.png", art, Box(-across, -up, 2 * across, 2 * up), detail)
        return versions[self.pick(0, 1)]

    def _add_image(self, path, art, box, detail):
        self.assets[path] = lambda output: output.image(path, render(art, box, detail))


def page(chapter, number, class_name=None, phone_class=None, data=None):
    """Decorates `describe(page)`. The root's class is CHAPTER_pNUMBER unless given; `data` is its custom property."""
    name = f"{chapter}_p{number}"

    def blank(device):
        result = Page(chapter, number, (device == "iphone" and phone_class) or class_name or name, device)
        if data is not None:
            result.members["custom_property"] = str(data)
        return result

    def decorate(describe):
        publish(name, describe, lambda: [blank(device) for device in SCREENS])
        return describe
    return decorate
