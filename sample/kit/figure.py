"""A person jointed onto a skeleton, and the clips that move them."""

import math
from itertools import pairwise

from sample.kit import wardrobe
from sample.kit.animation import timed_keys
from sample.kit.pose import HIP_HEIGHT, SHIN, SIT, STAND, THIGH
from sample.kit.rig import Rig

# bone -> (parent, x, y)
TRUNK = {
    "torso": ("hips", 0, 0),
    "cape": ("torso", 0, 280),
    "skirt": ("torso", 0, 70),
    "head": ("torso", 0, 298),
    "eye": ("head", 0, 0),
    "beard": ("head", 0, 0),
}
LIMBS = {
    "arm": ("torso", -6, 252),
    "forearm": ("arm", 0, -160),
    "hand": ("forearm", 0, -142),
    "grip": ("hand", 0, -48),
    "thigh": ("hips", 0, 0),
    "shin": ("thigh", 0, -THIGH),
    "foot": ("shin", 0, -SHIN),
}
ARM, LEG = ("arm", "forearm", "hand"), ("thigh", "shin", "foot")
WALK_KEYS = 16


class Figure:
    """Adds the person to `rig`, feet at `at`, facing right unless flipped.

    Below "hips" the bones, each with a slot of its name, are those of TRUNK, and of LIMBS after "near " or "far ".
    The slot "eye" is "open" or "shut". All take `prefix`, so that several figures can share a rig.

    Each clip makes or adds to the animation `name` and returns it."""

    def __init__(self, rig, person, pose=STAND, at=(0, 0), parent="root", flip=False, prefix=""):
        self.rig, self.person, self.prefix = rig, person, prefix
        self.given_pose, self.pose = pose, self._fitted(pose)
        self.size = person.height / 1000
        rig.bone(f"{prefix}figure", at, parent, scale=(-1 if flip else 1, 1))
        self._add_bones()
        self._add_slots()

    def idle(self, name, seconds=3.6, pose=None):
        """Breathes in a pose; loops."""
        pose = pose or self.given_pose
        return self.act(name, seconds, pose, pose.breathing_in(), pose)

    def walk(self, name, seconds=1.2, pose=None, swing=1):
        """Two steps on the spot; loops. They suit travelling 0.7 of the height in `seconds`, or 0.45 in a long
        skirt. `swing` scales that of the arms."""
        poses = [(pose or self.given_pose).striding(key / WALK_KEYS, swing) for key in range(WALK_KEYS + 1)]
        return self.act(name, seconds, *poses, ease="linear")

    def blink(self, name, seconds=0.25):
        """Keys only the eye, so it can play over anything."""
        return self.rig.animation(name, seconds).show(f"{self.prefix}eye", {0: "shut", 0.6 * seconds: "open"})

    def gesture(self, name, seconds, *poses):
        """Goes through the poses, dwells on the last, and returns to the figure's own."""
        return self.act(name, seconds, self.given_pose, *poses, poses[-1].breathing_in(), self.given_pose)

    def act(self, name, seconds, *poses, ease="smooth"):
        """Goes through the poses, evenly or by one dictionary from seconds to pose, and stays in the last."""
        timed = {time: self._fitted(pose) for time, pose in timed_keys(poses, seconds)}
        animation = self.rig.animation(name, seconds)
        for bone, rest in _angles(self.pose).items():
            turns = {time: _angles(pose)[bone] - rest for time, pose in timed.items()}
            animation.turn(self.prefix + bone, turns, ease=ease)
        halfway = [0, *((before + after) / 2 for before, after in pairwise(timed))]
        animation.show(f"{self.prefix}skirt", {time: _skirt(pose) for time, pose in zip(halfway, timed.values())})
        shifts = {time: [(now - rest) * self.size for now, rest in zip(pose.offset, self.pose.offset)]
                  for time, pose in timed.items()}
        return animation.move(f"{self.prefix}hips", shifts, ease=ease)

    def _fitted(self, pose):
        """A long skirt shortens the step."""
        if pose.seated or self.person.coat not in wardrobe.LONG_SKIRTS:
            return pose
        return pose.but(near_leg=[0.58 * a for a in pose.near_leg], far_leg=[0.58 * a for a in pose.far_leg])

    def _add_bones(self):
        x, y = self.pose.offset
        joints = {"hips": ("figure", x, HIP_HEIGHT + y), **TRUNK}
        for side in ("near", "far"):
            for name, (parent, x, y) in LIMBS.items():
                joints[f"{side} {name}"] = f"{side} {parent}" if parent in LIMBS else parent, x, y
        angles = _angles(self.pose)
        for name, (parent, x, y) in joints.items():
            self.rig.bone(self.prefix + name, (x * self.size, y * self.size), self.prefix + parent, angles.get(name, 0))
            if name != "hips" and (x or y):  # a bone is drawn along its x axis, and ours do not lie that way
                self.rig.bone(f"{self.prefix}rod to {name}", (0, 0), self.prefix + parent,
                              math.degrees(math.atan2(y, x)), length=math.hypot(x, y) * self.size)

    def _add_slots(self):
        person = self.person

        def limb(side, names, pieces):
            return {f"{side} {name}": piece for name, piece in reversed(list(zip(names, pieces)))}

        pieces = {
            **limb("far", (*ARM, "grip"), (*person.arm(near=False), person.far_hand)),
            "cape": person.mantle(),
            **limb("far", LEG, person.leg(near=False)),
            **limb("near", LEG, person.leg(near=True)),
            "head": person.head(),
            "eye": person.eyes(),
            "torso": person.torso(),
            "skirt": {_skirt(pose): person.skirt(pose.seated) for pose in (self.pose, STAND, SIT)},
            "beard": person.whiskers(),
            **limb("near", (*ARM, "grip"), (*person.arm(near=True), person.near_hand)),
        }
        for name, art in pieces.items():
            if art:
                choice = art if isinstance(art, dict) else {name: art}
                sized = {key: piece.at(scale=self.size) for key, piece in choice.items()}
                self.rig.slot(self.prefix + name, sized, self.prefix + name)


def _skirt(pose):
    return "seated" if pose.seated else "hanging"


def _angles(pose):
    """Each bone's turn from its parent."""
    sway = 0 if pose.seated else (pose.near_leg[0] + pose.far_leg[0] - 4) * 0.12
    angles = {"torso": -pose.lean, "head": -pose.nod, "cape": 0.6 * pose.lean - sway, "skirt": 0.75 * pose.lean + sway}
    for side, arm, leg in (("near", pose.near_arm, pose.near_leg), ("far", pose.far_arm, pose.far_leg)):
        angles |= {f"{side} {joint}": angle for joint, angle in zip(ARM + LEG, (*arm, *leg))}
        angles[f"{side} grip"] = pose.lean - sum(arm)
    return angles


def still(person, pose=STAND, lift=8):
    """The person as art, feet at the origin, facing right."""
    rig = Rig()
    Figure(rig, person, pose)
    return rig.posed().lifted(lift) if lift else rig.posed()
