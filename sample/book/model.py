"""The book's structure and its store links."""

from sample.kit import LANGUAGES, SCREENS, recipe

NAME = "vantry"
CHAPTERS = {"Cover": 4, "Chapter1": 26, "Chapter2": 29, "Chapter3": 13, "Sketchbook": 9, "Biografia": 2, "Credits": 2,
            "Extras": 3}
STORY = {"Chapter1": (1, "pags_ch1"), "Chapter2": (2, "pags_ch2_a"), "Chapter3": (4, "pags_ch3")}  # track, parameter
THEME = 5


def music(chapter, page):
    """The page's track, and the parameter that follows the reader through it."""
    if chapter not in STORY:
        return {"Audio": THEME}
    if page == 1:
        return {"Audio": 0}  # a title page starts its chapter's music itself, after a pause
    if chapter == "Chapter2" and page >= 20:  # the blow on page 20 brings in track 3
        return {"Audio": 2 if page == 20 else 3, "TrackName": "pags_ch2_b", "TrackNumber": page - 20 + (page > 20)}
    track, parameter = STORY[chapter]
    return {"Audio": track, "TrackName": parameter, "TrackNumber": page}


def tracking(chapter, page):
    if chapter in STORY and (page == 1 or page % 5 == 0):
        return {"Tracked": True}
    return {"TrackedBio": True} if chapter == "Biografia" else {}


@recipe
def models(output):
    chapters = [{"ChapterName": name,
                 "Pages": [music(name, page) | tracking(name, page) for page in range(1, count + 1)]}
                for name, count in CHAPTERS.items()]
    for device in SCREENS:
        output.plist(f"Plist/BookModel-{device}.plist",
                     {"Chapters": chapters, "Settings": {"BookName": NAME, "Languages": LANGUAGES}})


@recipe
def links(output):
    output.plist("PLXAppsLinks.plist", {NAME: "https://example.org/store/vantry",
                                        "vantry2": "https://example.org/store/vantry2",
                                        "all_android": "https://example.org/store/all"})
