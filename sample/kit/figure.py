"""A person jointed onto a skeleton, and the clips that move them."""

from sample.kit import wardrobe
from sample.kit.pose import HIP_HEIGHT, SHIN, STAND, THIGH
from sample.kit.rig import Rig

WALK_KEYS = 16


class Figure:
    """Adds the person to `rig`, feet at `at`, facing right unless flipped.

    Below "hips" the bones, each with a slot of its name, are "torso", "cape", "skirt", "head", and "near " or "far "
    with "arm", "forearm", "hand", "thigh", "shin" and "foot"; the slot "eye" is "open" or "shut". All take `prefix`,
    so that several figures can share a rig. Each clip makes or adds to the animation `name` and returns it."""

    def __init__(self, rig, person, pose=STAND, at=(0, 0), parent="root", flip=False, prefix=""):
        self.rig, self.person, self.pose, self.prefix = rig, person, pose, prefix
        self.size = person.height / 1000
        rig.bone(f"{prefix}figure", at, parent, scale=(-1 if flip else 1, 1))
        self._add_bones()
        self._add_slots()

    def idle(self, name, seconds=3.6, pose=None):
        """Breathes in a pose; loops."""
        pose = pose or self.pose
        return self.act(name, seconds, pose, pose.breathing_in(), pose)

    def walk(self, name, seconds=1.2, pose=None, swing=1):
        """Two steps on the spot, which suit a speed of 0.7 heights in `seconds`; loops. `swing` scales the arms'."""
        stride = 0.6 if self.person.coat in wardrobe.LONG_SKIRTS else 1
        poses = [(pose or self.pose).striding(key / WALK_KEYS, stride, swing) for key in range(WALK_KEYS + 1)]
        return self.act(name, seconds, *poses, ease="linear")

    def blink(self, name, seconds=0.25):
        """Keys only the eye, so it can play over anything."""
        return self.rig.animation(name, seconds).show(f"{self.prefix}eye", {0: "shut", 0.6 * seconds: "open"})

    def gesture(self, name, seconds, *poses):
        """Goes through the poses, dwells on the last, and returns to the figure's own."""
        return self.act(name, seconds, self.pose, *poses, poses[-1].breathing_in(), self.pose)

    def act(self, name, seconds, *poses, ease="smooth"):
        """Goes through the poses, evenly or by one dictionary from seconds to pose, and stays in the last."""
        timed = poses[0] if isinstance(poses[0], dict) else {
            seconds * index / max(len(poses) - 1, 1): pose for index, pose in enumerate(poses)}
        animation = self.rig.animation(name, seconds)
        for bone, rest in _angles(self.pose).items():
            animation.turn(self.prefix + bone, {time: _angles(pose)[bone] - rest for time, pose in timed.items()}, ease=ease)
        shifts = {time: [(now - rest) * self.size for now, rest in zip(pose.offset, self.pose.offset)]
                  for time, pose in timed.items()}
        return animation.move(f"{self.prefix}hips", shifts, ease=ease)

    def _add_bones(self):
        x, y = self.pose.offset
        joints = [("hips", "figure", (x, HIP_HEIGHT + y)), ("torso", "hips", (0, 0)), ("cape", "torso", (0, 280)),
                  ("skirt", "hips", (0, 70)), ("head", "torso", (0, 304))]
        for side in ("near", "far"):
            joints += [(f"{side} arm", "torso", (-6, 252)), (f"{side} forearm", f"{side} arm", (0, -160)),
                       (f"{side} hand", f"{side} forearm", (0, -142)), (f"{side} thigh", "hips", (0, 0)),
                       (f"{side} shin", f"{side} thigh", (0, -THIGH)), (f"{side} foot", f"{side} shin", (0, -SHIN))]
        angles = _angles(self.pose)
        for name, parent, (x, y) in joints:
            self.rig.bone(self.prefix + name, (x * self.size, y * self.size), self.prefix + parent, angles.get(name, 0))

    def _add_slots(self):
        person = self.person

        def limb(side, names, pieces):
            return reversed([(f"{side} {name}", piece) for name, piece in zip(names, pieces)])

        arm, leg = ("arm", "forearm", "hand"), ("thigh", "shin", "foot")
        for name, art in [*limb("far", arm, person.arm(False)), ("cape", person.mantle().at(0, -280)),
                          *limb("far", leg, person.leg(False)), *limb("near", leg, person.leg(True)),
                          ("head", person.head()), ("torso", person.torso()), ("skirt", person.skirt(self.pose.seated)),
                          *limb("near", arm, person.arm(True))]:
            self.rig.slot(self.prefix + name, art.at(scale=self.size), self.prefix + name)
        eyes = {state: art.at(scale=self.size) for state, art in person.eyes().items()}
        self.rig.slot(f"{self.prefix}eye", eyes, f"{self.prefix}head")


def _angles(pose):
    """Each bone's turn from its parent."""
    sway = 0 if pose.seated else (pose.near_leg[0] + pose.far_leg[0] - 4) * 0.12
    angles = {"torso": -pose.lean, "head": -pose.nod, "cape": 0.6 * pose.lean - sway, "skirt": sway - 0.1 * pose.lean}
    for side, arm, leg in (("near", pose.near_arm, pose.near_leg), ("far", pose.far_arm, pose.far_leg)):
        angles |= {f"{side} {joint}": angle
                   for joint, angle in zip(("arm", "forearm", "hand", "thigh", "shin", "foot"), (*arm, *leg))}
    return angles


def still(person, pose=STAND, lift=8):
    """The person as art, feet at the origin, facing right."""
    rig = Rig()
    Figure(rig, person, pose)
    return rig.posed().lifted(lift) if lift else rig.posed()
