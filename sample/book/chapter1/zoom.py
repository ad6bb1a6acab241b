"""The sound of a closer look, for every page that zooms under a held finger."""

from sample.kit import sound, synth


@sound("fx_chapter1_p8_zoom", volume=0.4)
def closer_look():
    rush = synth.swell(synth.noise(1.4, 250, 2200, seed=8), 0.2, 1, 0.5, 0.2, 0.05, 0)
    shimmer = [(0.08 * step, 0.3 * synth.chime(note, 2.2)) for step, note in enumerate(("D5", "A5", "D6", "F6", "A6"))]
    return synth.reverb(synth.mix(0.6 * rush, 0.35 * synth.pluck("D3", 3), *shimmer))
