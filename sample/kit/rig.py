"""A skeleton's description: bones, the art that hangs on them, and animations."""

from dataclasses import dataclass, field

import cairo

from sample.kit.animation import AT_REST, Animation
from sample.kit.art import Art, group
from sample.kit.color import BLACK, WHITE, Color
from sample.kit.geometry import pair, placement


@dataclass
class Bone:
    parent: str | None
    at: tuple = (0, 0)
    turn: float = 0
    scale: tuple = (1, 1)
    length: float = 0


@dataclass
class Slot:
    bone: str
    shown: str | None
    color: Color
    skins: dict = field(default_factory=dict)  # skin -> attachment name -> art


class Rig:
    """Starts with the bone "root". Slots are drawn in the order in which they are made."""

    def __init__(self):
        self.bones = {"root": Bone(None)}
        self.slots = {}
        self.animations = {}

    def bone(self, name, at=(0, 0), parent="root", turn=0, scale=1, length=0):
        """A joint at `at` in its parent's space."""
        if name in self.bones or parent not in self.bones:
            raise ValueError(f"bone {name} exists already, or its parent {parent} does not")
        self.bones[name] = Bone(parent, at, turn, pair(scale), length)

    def slot(self, name, art, bone="root", opacity=1, hidden=False, skin="default"):
        """Hangs art, drawn around the bone's joint, on a bone. A dictionary of named pieces gives
        `Animation.show` a choice, and the first is shown. Call it again to dress the slot in another skin."""
        pieces = art if isinstance(art, dict) else {name: art}
        slot = self.slots.setdefault(name, Slot(bone, None if hidden else next(iter(pieces)), WHITE.alpha(opacity)))
        slot.skins[skin] = {key: piece if isinstance(piece, Art) else group(piece) for key, piece in pieces.items()}

    def part(self, name, art, at=(0, 0), parent="root", turn=0, scale=1, **slot):
        """A bone and a slot of one name."""
        self.bone(name, at, parent, turn, scale)
        self.slot(name, art, name, **slot)

    def animation(self, name, seconds=1):
        """The animation of that name, made `seconds` long if it is new."""
        return self.animations.setdefault(name, Animation(seconds))

    def posed(self, animation=None, time=0, skin=None):
        """The skeleton as still art: in its set-up pose, or at a moment of one animation or a list of them."""
        names = [animation] if isinstance(animation, str) else animation or []

        def value(kind, target, channel, result):
            for name in names:
                result = self.animations[name].value(kind, target, channel, time, result)
            return result

        world = {None: cairo.Matrix()}
        for name, bone in self.bones.items():
            turn, (x, y), (across, up) = (value("bone", name, *channel) for channel in AT_REST.items())
            world[name] = placement(bone.at[0] + x, bone.at[1] + y, (bone.scale[0] * across, bone.scale[1] * up),
                                    bone.turn + turn) * world[bone.parent]
        pieces = []
        for name, slot in self.slots.items():
            choice = slot.skins.get("default", {}) | slot.skins.get(skin, {})
            if art := choice.get(value("slot", name, "attachment", slot.shown)):
                color = Color(*value("slot", name, "color", slot.color))
                pieces.append(shaded(art, color).transformed(world[slot.bone]))
        return group(pieces)

    def document(self, atlas, detail):
        """The skeleton's file. Its pictures go into `atlas`."""
        self._check_targets()
        skins = {"default": {}}
        for name, slot in self.slots.items():
            for skin, pieces in slot.skins.items():
                skins.setdefault(skin, {})[name] = {key: atlas.attachment(art, detail) for key, art in pieces.items()}
        bounds = self.posed().bounds
        return {
            "size": [bounds.width, bounds.height],
            "bones": [_present(name=name, parent=bone.parent, x=bone.at[0], y=bone.at[1], rotation=bone.turn,
                               scaleX=bone.scale[0], scaleY=bone.scale[1], length=bone.length)
                      for name, bone in self.bones.items()],
            "slots": [_present(name=name, bone=slot.bone, attachment=slot.shown, color=slot.color)
                      for name, slot in self.slots.items()],
            "skins": skins,
            "animations": {name: animation.document() for name, animation in self.animations.items()},
        }

    def _check_targets(self):
        for name, animation in self.animations.items():
            for kind, target, _ in animation.timelines:
                if target not in (self.bones if kind == "bone" else self.slots):
                    raise ValueError(f"animation {name} keys the unknown {kind} {target}")


def shaded(art, color):
    """Roughly the art multiplied by a colour."""
    brightness = sum(color[:3]) / 3
    art = art.tinted(BLACK.alpha(1 - brightness)) if brightness < 1 else art
    return art.faded(color.opacity) if color.opacity < 1 else art


def _present(**members):
    return {key: value for key, value in members.items() if value is not None}
