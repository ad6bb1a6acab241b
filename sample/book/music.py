"""The score: a short music-box waltz for each track."""

from sample.kit import recipe, synth

# track -> (seconds to a beat, a chord to a bar, the tune: three beats to a bar, "-" for a rest)
WALTZES = {
    1: (0.62, "Am F C E Am Dm E Am", "E5 - A5  C6 - A5  G5 - E5  G#5 - -  A5 B5 C6  D6 - A5  B5 - G#5  A5 - -"),
    2: (0.46, "C G Am F C Dm G C", "E5 G5 C6  B5 - G5  A5 C6 E6  C6 - A5  G5 E5 G5  F5 A5 D6  B5 A5 B5  C6 - -"),
    3: (0.54, "Dm Dm Gm A Dm Bb A A", "D5 - F5  A5 - F5  G5 Bb5 G5  E5 - -  F5 - A5  D6 - Bb5  A5 G5 E5  C#5 - -"),
    4: (0.70, "Em C G D Em Am B Em", "B5 - -  G5 - E5  D5 - G5  F#5 - -  G5 - B5  C6 - A5  F#5 - D#5  E5 - -"),
    5: (0.56, "F C Dm Bb F Gm C F", "A5 - C6  G5 - E5  F5 A5 D6  D6 - Bb5  A5 - F5  G5 Bb5 D6  C6 - E5  F5 - -"),
}


def accompaniment(chord, beat):
    """A bar: the root, then twice the third and the fifth."""
    root = synth.hertz(chord.removesuffix("m") + "3")
    third, fifth = (root * 2 ** (semitones / 12) for semitones in (3 if chord.endswith("m") else 4, 7))
    above = 0.16 * (synth.pluck(third, 2 * beat) + synth.pluck(fifth, 2 * beat))
    return synth.mix(0.55 * synth.pluck(root / 2, 4 * beat), (beat, above), (2 * beat, 0.8 * above))


def waltz(beat, chords, tune):
    bars = [(3 * beat * index, accompaniment(chord, beat)) for index, chord in enumerate(chords.split())]
    notes = [(beat * index, 0.45 * synth.chime(note, 2.2)) for index, note in enumerate(tune.split()) if note != "-"]
    return synth.level(synth.looped(synth.reverb(synth.mix(*bars, *notes), 2, 0.4), 3 * beat * len(bars)), 0.5)


@recipe
def banks(output):
    stems = {track: f"stems/{track}.ogg" for track in WALTZES}
    for track, stem in stems.items():
        output.sound(f"BSO/{stem}", waltz(*WALTZES[track]), synth.RATE)
    parameters = ["track", "pags_ch1", "pags_ch2_a", "pags_ch2_b", "pags_ch3"]
    score = {"parameters": parameters, "crossFade": 1.5, "stems": stems}
    output.json("BSO/MasterBank.bank", {"events": {"score": score}})
    output.json("BSO/MasterBank.strings.bank", {"paths": {"event:/Vantry/Vantry": "score"}})
