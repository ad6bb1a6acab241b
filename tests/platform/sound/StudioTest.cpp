/*
 * Drives event music from bank files through to the rendered mix. The fixture writes two stems and
 * a strings bank that maps event paths to ids; startScore() adds the master bank with the wanted
 * cross-fade, loads both and starts the event. After that the "track" parameter picks the stem to
 * be heard, and the tests compare the mix with the expected fade levels.
 */
#include "platform/sound/Studio.h"

#include "platform/sound/Listening.h"

namespace vantry::FMOD {
namespace {

using Studio::Result;

class Music : public Listening {
protected:
    Music() {
        write("BSO/stems/1.wav", {.seconds = 0.3, .amplitude = 0.4f});
        write("BSO/stems/2.wav", {.seconds = 0.3, .amplitude = 0.4f, .leftOnly = true});
        assets.write("BSO/strings.bank", R"({"paths": {"event:/Score": "score", "event:/Lost": "lost"}})");
    }

    Studio::EventInstance startScore(const std::string& crossFade) {
        // The cross-fade is spliced in as JSON text, so it must be a valid number, in seconds.
        assets.write("BSO/master.bank", R"({"events": {"score": {"parameters": ["track", "mood"],
            "stems": {"1": "stems/1.wav", "2": "stems/2.wav"}, "crossFade": )" +
                                            crossFade + "}}}");
        EXPECT_EQ(studio.loadBankFile("file:///android_asset/BSO/master.bank"), Result::ok);
        EXPECT_EQ(studio.loadBankFile("BSO/strings.bank"), Result::ok);
        const Studio::EventInstance score = studio.getEvent("event:/Score").createInstance();
        score.start();
        return score;
    }

    void SetUp() override { studio.initialize(16); }

    Studio::System studio = Studio::System::create(headerVersion);
};

TEST_F(Music, RefusesAnotherVersionOrFormat) {
    EXPECT_FALSE(Studio::System::create(headerVersion + 1));
    const System channels = studio.getLowLevelSystem();
    EXPECT_TRUE(channels.setSoftwareFormat(sampleRate, SpeakerMode::stereo, 0));
    EXPECT_FALSE(channels.setSoftwareFormat(sampleRate, SpeakerMode::mono, 0));
}

TEST_F(Music, CrossFadesBetweenTracksAndIntoSilence) {
    const auto score = startScore("1");
    EXPECT_THAT(settled(), IsLevel(0));
    score.setParameter("track", 1);
    // Halfway through the one-second fade, stem 1 is at 0.4 * 0.5 = 0.2. Setting the same track
    // again must not begin the fade anew, or the next half second would not reach 0.4.
    EXPECT_THAT(listen(0.5).back(), IsLevel(0.2));
    score.setParameter("track", 1);
    score.setParameter("mood", 3);
    EXPECT_THAT(listen(0.5).back(), IsLevel(0.4)) << "neither restarted the stem";

    score.setParameter("track", 2);
    // A quarter into the change, stem 1 gives 0.3 on both sides and stem 2 adds 0.1 on the left.
    EXPECT_THAT(listen(0.25).back(), IsMixOf(0.4, 0.3));
    score.setParameter("track", 0);
    // Stem 1 carries on with its running fade and is down to 0.4 * 0.25 = 0.1. Stem 2 starts a
    // full second's fade from a quarter, so half of its 0.1 is left: 0.15 on the left in total.
    EXPECT_THAT(listen(0.5).back(), IsMixOf(0.15, 0.1)) << "each fades on from where it was";
    EXPECT_THAT(listen(0.6).back(), IsLevel(0));
    EXPECT_EQ(openFiles(), 0);
    EXPECT_LT(worstJump(), clickThreshold);
    EXPECT_THAT(stage.journal("sound"), IsEmpty());
}

TEST_F(Music, HasAVolumeAndOnlyItsOwnParameters) {
    const auto score = startScore("0");
    score.setParameter("track", 1);
    score.setVolume(0.5f);
    // A cross-fade of 0 brings the stem in without a long fade, at 0.4 * 0.5 = 0.2.
    EXPECT_THAT(settled(), IsLevel(0.2));
    EXPECT_EQ(score.getVolume(), 0.5f);

    score.setParameter("mood", 2.5f);
    score.setParameter("unknown", 4);
    EXPECT_EQ(score.getParameter("unknown"), 0);
    EXPECT_EQ(Studio::snapshot(),
              Value(ValueMap{{"volume", 0.5}, {"parameters", ValueMap{{"track", 1.0}, {"mood", 2.5}}}}));

    // No stem belongs to track 99, so the score falls silent as it does for track 0.
    score.setParameter("track", 99);
    EXPECT_THAT(settled(), IsLevel(0));
}

TEST_F(Music, IsSilentAndSafeWithoutItsBank) {
    assets.write("cut.bank", R"({"events": {"score")");
    assets.write("list.bank", "[1]");
    EXPECT_EQ(studio.loadBankFile("absent.bank"), Result::fileNotFound);
    EXPECT_EQ(studio.loadBankFile("cut.bank"), Result::badFormat);
    EXPECT_EQ(studio.loadBankFile("list.bank"), Result::badFormat);
    EXPECT_EQ(studio.loadBankFile("BSO/strings.bank"), Result::ok);

    // The strings bank gives this path an id, but no loaded bank defines the event. The instance
    // must still take calls, and its volume stays 0 even after setVolume(1).
    const auto score = studio.getEvent("event:/Lost").createInstance();
    score.start();
    score.setVolume(1);
    score.setParameter("track", 1);
    EXPECT_EQ(score.getVolume(), 0);
    EXPECT_THAT(settled(), IsLevel(0));
    EXPECT_THAT(stage.journal("missing"), SizeIs(4));
}

}  // namespace
}  // namespace vantry::FMOD
