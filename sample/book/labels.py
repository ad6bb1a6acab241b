"""The words that the code sets in type or hands to the device."""

from sample.kit import LANGUAGES, recipe

# key -> (English, Spanish), or a list of such pairs to choose from
LABELS = {
    "cover": ("Cover", "Portada"),
    "chapter1": ("Chapter One", "Capítulo uno"),
    "chapter2": ("Chapter Two", "Capítulo dos"),
    "chapter3": ("Chapter Three", "Capítulo tres"),
    "sketchbook": ("Sketchbook", "Cuaderno de bocetos"),
    "biografia": ("Biography", "Biografía"),
    "credits": ("Credits", "Créditos"),
    "extras": ("Extras", "Extras"),

    "languages": ("English", "Español"),
    "ost": ("Soundtrack", "Banda sonora"),
    "music": ("Music", "Música"),
    "share": ("Share", "Compartir"),
    "contact": ("Contact", "Contacto"),
    "moreApps": ("More books", "Más libros"),

    "ratingTitle": ("Enjoying the show?", "¿Te gusta la función?"),
    "ratingMessage": ("A kind word in the store helps others find it.",
                      "Unas palabras en la tienda ayudan a que otros la encuentren."),
    "alertNO": ("Not now", "Ahora no"),
    "alertOK": ("Rate it", "Valorar"),

    "socialShare-Text": [
        ("I am reading Vantry, a shadow theatre in a book. ",
         "Estoy leyendo Vantry, un teatro de sombras en un libro. "),
        ("Come and see the paper town of Vantry. ", "Ven a ver la ciudad de papel de Vantry. "),
    ],
    "socialShare-Download": ("Get the book", "Consigue el libro"),

    "askYourParents": ("Ask your parents", "Pregunta a tus padres"),
}


def by_language(texts):
    return [by_language(each) for each in texts] if isinstance(texts, list) else dict(zip(LANGUAGES, texts))


@recipe
def labels(output):
    output.plist("Plist/LabelStrings.plist", {key: by_language(texts) for key, texts in LABELS.items()})
