"""The sound of paper that slides over a table, for every page with something to push about."""

from sample.kit import sound, synth


@sound("fx_chapter1_p11_carta", loop=True, volume=0.25)
def sliding_paper():
    rustle = synth.swell(synth.noise(2, 700, 4200, seed=11), 0.8, 1, 0.7, 0.95, 0.75, 0.8)
    return rustle + 0.4 * synth.noise(2, 120, 500, seed=12) + 0.35 * synth.crackle(2, 30, seed=11)
