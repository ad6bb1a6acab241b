"""Physics-shape files; see docs/formats/shapes.md. Lengths are measured from the middle of the node's image."""

from sample.kit.recipe import recipe

EVERYTHING = 0xFFFFFFFF
FIXTURE = {"density": 1.0, "restitution": 0.0, "friction": 0.5, "tag": 0, "group": 0,
           "category_mask": EVERYTHING, "collision_mask": EVERYTHING, "contact_test_mask": EVERYTHING}
BODY = {"anchorpoint": "{0.5, 0.5}", "is_dynamic": True, "affected_by_gravity": True, "allows_rotation": True,
        "linear_damping": 0.0, "angular_damping": 0.0, "velocity_limit": 1e6, "angular_velocity_limit": 1e6}


def _point(x, y):
    return f"{{{x:g}, {y:g}}}"


def disc(radius, at=(0, 0), **settings):
    """A round fixture. `settings` are the file's own keys, here and below."""
    return FIXTURE | settings | {"fixture_type": "CIRCLE", "circle": {"radius": float(radius), "position": _point(*at)}}


def polygons(*outlines, **settings):
    """A fixture of convex outlines, each a list of (x, y)."""
    return FIXTURE | settings | {"fixture_type": "POLYGON",
                                 "polygons": [[_point(*corner) for corner in outline] for outline in outlines]}


def body(*fixtures, **settings):
    return BODY | settings | {"fixtures": list(fixtures)}


def shape_file(path, **bodies):
    """Has the file written, with each body under its keyword."""
    recipe(lambda output: output.plist(path, {"metadata": {"format": 1}, "bodies": bodies}))
