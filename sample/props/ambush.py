"""A blow from behind, which two pages show."""

from sample.kit import Figure, Person, flat, paper, pose, rgb, star, stroke, synth

IMPACT = 0.6  # when the code shakes the device
CUDGEL = stroke("0,40 0,-330", 24, 30, 62)
WOOD = rgb("#4a2a26")
RUFFIAN = Person(height=1040, girth=1.35, coat="jacket", hat="cap", beard="full", nose=0.7, cloth=rgb("#221a1c"),
                 accent=rgb("#6f7a4a"))


def ambush(rig, victim, size, light, toned=lambda color: color):
    """The victim stands to the right of the origin, with his back to the ruffian. `toned` recolours him."""
    lurking = pose.STAND.but(lean=5, near_arm=(150, 40, 10), far_arm=(40, 50, 0), far_leg=(22, -18, -4))
    wound_up = lurking.but(lean=-10, near_arm=(172, 55, 20))
    striking = lurking.but(lean=17, near_arm=(122, 4, -16), far_arm=(-20, 30, 0))
    dressed = RUFFIAN.but(ink=toned(RUFFIAN.ink), cloth=toned(RUFFIAN.cloth), accent=toned(RUFFIAN.accent))
    rig.bone("scene", scale=size)
    struck = Figure(rig, victim, pose.THINK, (210, 0), "scene")
    ruffian = Figure(rig, dressed, lurking, (-370, 0), "scene", prefix="ruffian ")
    rig.part("cudgel", paper(CUDGEL, toned(WOOD), lift=0), (0, -40), "ruffian near hand", turn=20)
    burst = star(0, 0, 190, 9, 0.55) - star(0, 0, 150, 9, 0.55)
    rig.part("flash", flat(burst, light), (190, victim.height + 60), "scene", opacity=0)

    struck.idle("reposo")
    struck.blink("parpadeo")
    ruffian.idle("reposo").fade("flash", 0, 0).show("eye", "open")
    ruffian.act("golpe", 3, {0: lurking, IMPACT - 0.16: wound_up, IMPACT: striking, 1: striking,
                             2: pose.STAND.but(lean=-4, nod=14, near_arm=(-12, 20, 0))})
    seated = pose.SIT.but(lean=14, nod=24, near_arm=(30, 50, 0), far_arm=(48, 44, 0), near_leg=(96, -14, 8),
                          far_leg=(112, -48, -30))
    blow = struck.act("golpe", 3, {0: pose.THINK, IMPACT: pose.THINK, IMPACT + 0.12: pose.STARTLE.but(lean=12, nod=20),
                                   1.3: pose.SLUMP, 2.1: seated})
    blow.fade("flash", {0: 0, IMPACT - 0.02: 0, IMPACT: 1, 1.1: 0}).scale("flash", {IMPACT: 0.6, 1.1: 1.3})
    blow.show("eye", {0: "open", IMPACT: "shut"})


def thud(pitch):
    """The swing, and the blow at `IMPACT`."""
    return synth.mix((IMPACT - 0.3, 0.3 * synth.swell(synth.noise(0.3, 400, 2500), 0, 0.3, 1)),
                     (IMPACT, synth.knock(pitch, 0.5)))
