/*
 * Checks the audio manager against a mounted folder of short tones: where files are found, which
 * channels a stop or a pause reaches, and how music fades and score parameters move. Effects are
 * observed through the mixer's list of channels, oldest first, and music through the volume and
 * parameters the manager reports. Time has two sources: Clock::advance moves the mixer, while the
 * music's fades step by the dt given to update, so a test has to move the one it measures.
 */
#include "book/runtime/PLXAudioManager.h"

#include "book/runtime/MountedSounds.h"
#include "platform/base/Clock.h"
#include "platform/io/Settings.h"
#include "platform/sound/Mixer.h"

namespace vantry {
namespace {

using AudioManager = MountedSounds;

// The folder is the part after the first underscore, as in fx_chapter1_p7_chimenea, or the whole
// name when there is none, as in click. A looping effect is an .ogg even when .mp3 is asked for.
TEST(AudioManagerPaths, FollowFromTheEffectsName) {
    const BookStage book;
    const struct {
        const char* name;
        bool loop;
        const char* extension;
        const char* file;
    } cases[] = {
        {"fx_chapter1_p7_chimenea", false, "", "chapter1/fx_chapter1_p7_chimenea.mp3"},
        {"fx_chapter1_p7_chimenea", true, ".mp3", "chapter1/fx_chapter1_p7_chimenea.ogg"},
        {"fx_menu", false, ".wav", "menu/fx_menu.wav"},
        {"click", false, "", "click/click.mp3"},
    };
    for (const auto& [name, loop, extension, file] : cases) {
        EXPECT_EQ(audio().getFxPath(name, loop, extension), std::string("file:///android_asset/FX/") + file);
    }
}

TEST_F(AudioManager, PlaysFromTheMountedExpansionFile) {
    // Direction 0 gives the forward sound; 1 and -3 both give the back one.
    for (const int direction : {0, 1, -3}) audio().playTurnPageFX(direction);
    audio().playInterfaceFX("FX_test");
    audio().loadAndPlayFxWithPath("test/fx_test_bell", true, FXKind::ambient);

    std::vector<std::string> files;
    for (const Value& sound : book.journal("sound")) {
        files.push_back(std::filesystem::relative(sound["file"].asString(), mount.path() / "FX"));
    }
    const std::string back = "interface/FX_turnPageBack.mp3";
    EXPECT_THAT(files, ElementsAre("interface/FX_turnPageForward.mp3", back, back, "interface/FX_test.mp3",
                                   "test/fx_test_bell.mp3"));

    // The four interface sounds leave one channel between them, and the looping bell is the other.
    // The bell was asked for as ambient, yet stopGeneralFX ends it.
    EXPECT_THAT(channels("looping"), ElementsAre(false, true));
    audio().stopGeneralFX();
    EXPECT_THAT(channels("looping"), ElementsAre(false)) << "a path plays in the group, whatever the kind";
}

TEST_F(AudioManager, HoldsTheAmbientChannelUntilItIsStopped) {
    // A file that is not there must not take the ambient place, or the bell on the next line could
    // not play.
    EXPECT_FALSE(audio().loadAndPlayFX("fx_test_absent", true, FXKind::ambient));
    const FMOD::Channel held = audio().loadAndPlayFX("fx_test_bell", false, FXKind::ambient);
    EXPECT_TRUE(held.isPlaying());

    // The bell does not loop and is over by now, but it still holds the place: asking for the fire
    // returns the old channel and starts nothing until stopAmbientFX.
    Clock::advance(2);
    EXPECT_EQ(audio().loadAndPlayFX("fx_test_fire", true, FXKind::ambient), held);
    EXPECT_THAT(channels("file"), IsEmpty());

    audio().stopAmbientFX();
    EXPECT_TRUE(audio().loadAndPlayFX("fx_test_fire", true, FXKind::ambient).isPlaying());
}

TEST_F(AudioManager, APageChangeCanSpareTheAmbienceAndOtherwiseReleasesEverySoundOfTheGroup) {
    const FMOD::Channel ambience = audio().loadAndPlayFX("fx_test_fire", true, FXKind::ambient);
    const FMOD::Channel click = audio().loadAndPlayFX("fx_test_bell", false, FXKind::ungrouped);
    std::vector<FMOD::Sound> sounds(5);
    for (FMOD::Sound& sound : sounds) {
        sound = audio().loadFX("fx_test_rain", true);
        audio().playFX(sound, FXKind::general);
    }

    // With the flag off, the five general channels stop but their sounds stay loaded, so they can
    // play again. The two channels left are the ambience and the click.
    hub().stopAmbientOnPageLoad = false;
    audio().stopAllFX();
    EXPECT_THAT(channels("file"), SizeIs(2));
    EXPECT_TRUE(ambience.isPlaying());
    for (const FMOD::Sound sound : sounds) EXPECT_TRUE(audio().playFX(sound, FXKind::general));

    // With the flag on, the sounds are released as well and their old handles no longer play. The
    // ungrouped click outlives both calls.
    hub().stopAmbientOnPageLoad = true;
    audio().stopAllFX();
    for (const FMOD::Sound sound : sounds) EXPECT_FALSE(audio().playFX(sound, FXKind::general));
    EXPECT_THAT(channels("file"), SizeIs(1));
    EXPECT_TRUE(click.isPlaying());
}

TEST_F(AudioManager, OneResumeUndoesAnyNumberOfPauses) {
    playOneOfEachKind();
    audio().pauseAllFX();
    audio().pauseAllFX();
    // The order is ambient, general, ungrouped; pausing does not reach the last. Pausing is a
    // state and not a count, so one resume is enough after two pauses.
    EXPECT_THAT(channels("paused"), ElementsAre(true, true, false));
    audio().resumeAllFX();
    EXPECT_THAT(channels("paused"), Each(false));
}

TEST_F(AudioManager, FadesAGroupOutAndStopsItAfterASecondAndAHalf) {
    const FMOD::ChannelGroup group = FMOD::System::create(1).createChannelGroup("faded");
    const FMOD::Channel channel = audio().loadAndPlayFX("fx_test_fire", true, FXKind::ungrouped);
    channel.setChannelGroup(group);
    const auto level = [&] {
        const FMOD::DSPClock now = group.getDSPClock();
        return FMOD::Mixer::with(group,
                                 [&](const FMOD::Mixer::Group& faded) { return faded.fade.levelAt(now); });
    };
    // Lets the group's clock run on first, so a fade timed from zero instead of from now would
    // already be over.
    Clock::advance(10);
    audio().fadeFxGroup(group);
    // Half of the 1.5 s gives half the level. The channel still plays at 1.49 s and has stopped at
    // 1.51 s.
    Clock::advance(0.75);
    EXPECT_NEAR(level(), 0.5, 0.01);
    Clock::advance(0.74);
    EXPECT_TRUE(channel.isPlaying());
    Clock::advance(0.02);
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(AudioManager, TheEffectsFadeOutsLeaveEverySoundAsItIs) {
    playOneOfEachKind();
    audio().fadeOutAllFX();
    audio().fadeOutAmbientFX();
    audio().fadeOutGeneralFX();
    Clock::advance(2);
    // Three entries matter as much as their volumes: none of the channels was stopped either.
    EXPECT_THAT(channels("volume"), ElementsAre(Value(1.0), Value(1.0), Value(1.0)));
}

TEST_F(AudioManager, AFadeCanBeSteppedByHand) {
    EXPECT_TRUE(audio().fadeMusicVolume(0.2f, 1, 0.4f, false));
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.4f);
    // The target is reached, so nothing moves and the result is false; a caller can step until
    // then.
    EXPECT_FALSE(audio().fadeMusicVolume(0.2f, 1, 0.4f, false));
}

TEST_F(AudioManager, FadesAtAFixedRateAndTellsOneFrameAfterArriving) {
    // The duration is the time for the full range from 0 to 1, not for the distance at hand, so a
    // step is dt / duration. From 0.5 to 0.25 over 2 s with a dt of 0.4 the step is 0.2: first
    // 0.3, then 0.25, where it is cut off at the target. A duration of 0 arrives on the next
    // update, even with a dt of 0.
    const struct {
        float from, to, duration, dt;
        std::vector<float> volumes;
    } fades[] = {
        {0, 0.5, 1, 0.2, {0.2, 0.4, 0.5}},
        {0.5, 0.25, 2, 0.4, {0.3, 0.25}},
        {0.5, 0.5, 1, 0.2, {}},
        {0, 0.5, 0, 0, {0.5}},
        {0.5, 0, 0, 0.2, {0}},
    };
    int ends = 0;
    audio().setOnFadeMusicEndEventListener([&] { ++ends; });
    for (const auto& [from, to, duration, dt, volumes] : fades) {
        ends = 0;
        audio().changeMusicVolume(from);
        audio().fadeMusicToVolumeWithDuration(to, duration);
        for (const float volume : volumes) {
            audio().update(dt);
            EXPECT_FLOAT_EQ(audio().getMusicVolume(), volume);
        }
        // The frame that arrives does not call the listener; the next update does, once. A fade
        // with no distance to go is told on its first update.
        EXPECT_EQ(ends, 0);
        audio().update(dt);
        EXPECT_EQ(ends, 1);
        audio().update(dt);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(AudioManager, AParameterWaitsBehindItsFadeUnlessTheFadeIsReset) {
    audio().fadeOutMusicWithDurationAndChangeMusicTo(1, "track", 4);
    for (const float track : {0, 0, 4}) {
        audio().update(0.5f);
        EXPECT_EQ(audio().getParameterValue("track"), track);
    }

    audio().changeMusicVolume(0.5f);
    audio().fadeOutMusicWithDurationAndChangeMusicTo(1, "track", 9);
    // Drops the waiting change to 9 along with the fade. The track is still 4, so loadNextTrack
    // makes it 5 and not 10.
    audio().resetFadeMusicValues();
    audio().update(0.5f);
    audio().loadNextTrack();
    EXPECT_EQ(audio().getParameterValue("track"), 5);
    EXPECT_EQ(audio().getMusicVolume(), 0.5f);
}

TEST_F(AudioManager, RampsAParameterToItsTarget) {
    // A step is 1.5 / 2 = 0.75; the second would reach 1.5 and is held at the target of 1. The
    // call after that has nothing left to do and returns false.
    for (const float value : {0.75f, 1.0f}) {
        EXPECT_TRUE(audio().changeParameterTo(1.5f, 2, 1, true, "mood"));
        EXPECT_EQ(audio().getParameterValue("mood"), value);
    }
    EXPECT_FALSE(audio().changeParameterTo(1.5f, 2, 1, true, "mood"));
}

TEST_F(AudioManager, MutedMusicStaysSilentAndItsFadeWaits) {
    audio().muteMusic(0.3f);
    // The default of true shows that muting has really stored false.
    EXPECT_FALSE(Settings::instance().getBool("music", true));
    audio().changeMusicVolume(0.4f);
    audio().fadeOutMusicWithDurationAndChangeMusicTo(1, "mood", 2);
    audio().fadeInMusicWithDuration(1);
    audio().update(0.1f);
    EXPECT_EQ(audio().getMusicVolume(), 0);
    // With the music muted the parameter does not wait for a fade: 0.1 s into a fade of 1 s it has
    // already changed.
    EXPECT_EQ(audio().getParameterValue("mood"), 2);

    // The same call works as a switch, and this time turns the music on again.
    audio().muteMusic(0.3f);
    EXPECT_TRUE(Settings::instance().getBool("music"));
    audio().update(0.1f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.4f);
}

}  // namespace
}  // namespace vantry
