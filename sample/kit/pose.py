"""Poses of the jointed figure, which faces right."""

import math
from dataclasses import dataclass, replace

from sample.kit.geometry import polar

THIGH, SHIN, ANKLE = 245, 235, 40
HEEL, TOE = -22, 80
HIP_HEIGHT = THIGH + SHIN + ANKLE


@dataclass(frozen=True)
class Pose:
    """Degrees from standing straight with hanging arms; positive swings a limb forwards, a foot's toe upwards,
    and bows the back or the head. The lower foot always rests on the ground."""
    lean: float = 0
    nod: float = 0
    near_arm: tuple = (-6, 16, 4)  # shoulder, elbow, wrist
    far_arm: tuple = (6, 22, 6)
    near_leg: tuple = (-5, -1, 6)  # hip, knee, ankle
    far_leg: tuple = (9, -5, -4)
    shift: tuple = (0, 0)  # of the whole body, on a figure 1000 high

    def but(self, **changes):
        return replace(self, **changes)

    @property
    def seated(self):
        return self.near_leg[0] > 60

    @property
    def offset(self):
        """How far the hips are from where they are on straight legs."""
        def reach(hip, knee, ankle):
            sole = max(-(complex(x, -ANKLE) * complex(*polar(1, hip + knee + ankle))).imag for x in (HEEL, TOE))
            return polar(THIGH, hip)[0] + polar(SHIN, hip + knee)[0] + sole

        return self.shift[0], self.shift[1] + max(reach(*self.near_leg), reach(*self.far_leg)) - HIP_HEIGHT

    def breathing_in(self):
        def eased(arm):
            return arm[0] - 2, arm[1] + 4, arm[2] + 2
        return self.but(lean=self.lean - 1.3, nod=self.nod - 1.5, near_arm=eased(self.near_arm),
                        far_arm=eased(self.far_arm))

    def striding(self, phase, swing=1):
        """This pose's upper body at `phase`, 0 to 1, of two steps."""
        def leg(angle):
            lift = max(0.0, math.cos(angle + 0.45)) ** 2
            hip, knee = 22 * math.sin(angle) + 3 + 14 * lift, -4 - 52 * lift
            return hip, knee, -hip - knee + 12 * math.sin(angle) - 26 * lift

        def arm(rest, angle):
            return rest[0] - 16 * swing * math.sin(angle), rest[1] - 8 * swing * math.sin(angle), rest[2]

        near, far = math.tau * phase, math.tau * phase + math.pi
        return self.but(lean=self.lean + 3, nod=self.nod - 2, near_leg=leg(near), far_leg=leg(far),
                        near_arm=arm(self.near_arm, near), far_arm=arm(self.far_arm, far))


STAND = Pose()
STRIDE = STAND.striding(0.24)
SIT = Pose(lean=-3, near_arm=(8, 62, 10), far_arm=(16, 60, 8), near_leg=(86, -90, 4), far_leg=(88, -72, -16))
BOW = Pose(lean=38, nod=14, near_arm=(20, 95, 10), far_arm=(-25, 10, 0), near_leg=(-10, -4, 14), far_leg=(20, -4, -12))
WAVE = Pose(lean=-3, nod=-6, far_arm=(105, 55, 10))
POINT = Pose(lean=3, nod=-3, near_arm=(-18, 30, 0), far_arm=(88, 10, 4))
OFFER = Pose(lean=2, far_arm=(28, 62, 8))
THINK = Pose(lean=2, nod=9, near_arm=(28, 138, 10), far_arm=(4, 80, 10))
LOOK_UP = Pose(lean=-5, nod=-20, near_arm=(-22, 30, 0), far_arm=(-14, 26, 0))
STARTLE = Pose(lean=-13, nod=-10, near_arm=(35, 100, 30), far_arm=(70, 70, 30), near_leg=(-10, -12, 22),
               far_leg=(22, -6, -4), shift=(-25, 0))
SLUMP = Pose(lean=16, nod=28, near_arm=(16, 6, 0), far_arm=(22, 8, 0), near_leg=(4, -14, 10), far_leg=(13, -18, 5))
