/*
 * Plays generated tones through the sound system and compares the rendered mix with levels worked
 * out beforehand. A test writes a tone into the assets folder, starts it on one of the fixture's
 * four channels, changes it through handles, and listens. Time passes for these channels only as
 * frames are rendered, so positions and fades come out the same on each run. Changes glide, which
 * is why levels are mostly read with settled().
 */
#include "platform/sound/SoundSystem.h"

#include "platform/sound/Listening.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SimpleAudioEngine.h"

namespace vantry::FMOD {
namespace {

using Effects = Listening;

/// How far the left side strays from the tone, on average.
double errorAgainst(const Tone& tone, const Recording& mix) {
    // Root of the mean squared difference, assuming the tone starts at the first frame of the mix.
    // The mix must not be empty, as its size is the divisor.
    double sum = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        sum += std::pow(mix[i].left - tone.at(static_cast<double>(i) / sampleRate), 2);
    }
    return std::sqrt(sum / mix.size());
}

TEST_F(Effects, KeepTheirPitchAndLengthInEveryFormat) {
    const std::pair<const char*, Tone> files[] = {
        {"a.mp3", {.seconds = 0.5, .hertz = 440, .rate = 44100}},
        {"b.mp3", {.seconds = 0.5, .hertz = 440, .leftOnly = true}},
        {"c.ogg", {.seconds = 0.5, .hertz = 440, .rate = 22050}},
        {"d.ogg", {.seconds = 0.5, .hertz = 440, .rate = 44100, .leftOnly = true}},
    };
    for (const auto& [name, tone] : files) {
        SCOPED_TRACE(name);
        const Channel channel = system.playSound(load(name, tone));
        // At 0.49 of 0.5 seconds the channel must still play; the 0.02 of settled() then carry it
        // past the end. A decoder that added or lost padding would fail one of the two.
        const Recording mix = listen(0.49);
        EXPECT_LT(errorAgainst(tone, mix), 0.02);
        EXPECT_NEAR(mix[12000].right, tone.leftOnly ? 0 : 0.5, 0.05);
        EXPECT_TRUE(channel.isPlaying());
        EXPECT_THAT(settled(), IsLevel(0));
        EXPECT_FALSE(channel.isPlaying());
    }
}

TEST_F(Effects, TheSimpleEnginePlaysAtTheGivenPitchPanAndGain) {
    const std::string file = write("a.wav", {.seconds = 0.5, .hertz = 220});
    setDebugLevel(DebugLevel::plays);
    internal::CaptureStderr();
    SimpleAudioEngine::instance().playEffect(file, false, 2, -1, 0.5f);
    EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("a.wav"));

    // Pitch 2 turns 220 Hz into 440 and halves the length to 0.25 seconds, so 0.24 is still inside
    // and the next 0.03 goes past the end. Gain 0.5 on an amplitude of 0.5 gives 0.25, and pan -1
    // empties the right side.
    const Recording mix = listen(0.24);
    EXPECT_LT(errorAgainst({.hertz = 440, .amplitude = 0.25}, mix), 0.002);
    EXPECT_THAT(mix, Each(Field(&Frame::right, 0)));
    EXPECT_THAT(listen(0.03).back(), IsLevel(0));
}

TEST_F(Effects, LoopWithoutAGap) {
    // 400 Hz for 0.25 seconds is 100 whole waves in 5500 whole samples, so the wave carries on
    // across the seam. Two seconds take in eight passes.
    const Tone tone{.seconds = 0.25, .hertz = 400, .rate = 22000};
    const Channel exact = system.playSound(loadLoop("loop.wav", tone));
    EXPECT_LT(errorAgainst(tone, listen(2)), 0.0005);
    exact.stop();
    settled();

    system.playSound(loadLoop("loop.ogg", tone));
    EXPECT_LT(errorAgainst(tone, listen(2)), 0.02);
}

TEST_F(Effects, FollowVolumePanPauseAndStopWithoutClicks) {
    const Channel channel = system.playSound(loadLoop("a.wav"));
    channel.setVolume(0);
    EXPECT_THAT(listen(0.01), Each(Frame{})) << "a loop that is turned down at once is never heard";

    // Pan turns down the opposite side only: 0.5 leaves the left at 0.5 * 0.5 = 0.25 and the right
    // at 0.5. Values out of range are clamped, so 7 and 3 act as 1 and 1, and a NaN volume is
    // silent. The last row shows that the channel recovers from it.
    const struct {
        float volume, pan, left, right;
    } settings[] = {{1, 0, 0.5, 0.5}, {0.5, -1, 0.25, 0}, {1, 0.5, 0.25, 0.5}, {-0.01, 0, 0, 0},
                    {7, 3, 0, 0.5},   {NAN, NAN, 0, 0},   {1, 0, 0.5, 0.5}};
    for (const auto& [volume, pan, left, right] : settings) {
        channel.setVolume(volume);
        channel.setPan(pan);
        EXPECT_THAT(settled(), IsMixOf(left, right)) << volume << " at " << pan;
    }
    channel.setPaused(true);
    EXPECT_THAT(settled(), IsLevel(0));
    channel.setPaused(false);
    EXPECT_THAT(settled(), IsLevel(0.5));
    channel.stop();
    EXPECT_THAT(settled(), IsLevel(0));
    EXPECT_LT(worstJump(), clickThreshold);
}

TEST_F(Effects, AddUpAndNeverExceedFullScale) {
    const Sound sound = load("a.wav", {.amplitude = 0.4f});
    // Three sounds of 0.4 would add up to 1.2, which is held at 1.
    for (const double level : {0.4, 0.8, 1.0}) {
        system.playSound(sound);
        EXPECT_THAT(settled(), IsLevel(level));
    }
}

TEST_F(Effects, PauseAndStopWithTheirGroupOnly) {
    const ChannelGroup group = system.createChannelGroup("general");
    system.playSound(loadLoop("outside.wav", {.amplitude = 0.1f}));
    const Sound brief = load("brief.wav", {.seconds = 0.1, .amplitude = 0.2f});
    system.playSound(brief).setChannelGroup(group);
    settled();

    group.setPaused(true);
    // Joins a group that is already paused, so it must wait as well. On resuming, 0.1 outside plus
    // twice 0.2 makes 0.5.
    system.playSound(brief).setChannelGroup(group);
    EXPECT_THAT(listen(0.5).back(), IsLevel(0.1));
    group.setPaused(false);
    EXPECT_THAT(settled(), IsLevel(0.5)) << "both waited where they were";

    group.stop();
    ChannelGroup().stop();
    EXPECT_THAT(group.getChannels(), IsEmpty());
    EXPECT_THAT(settled(), IsLevel(0.1));
}

TEST_F(Effects, FadeAndStopOnTheDSPClock) {
    const ChannelGroup group = system.createChannelGroup("general");
    const Sound sound = loadLoop("a.wav");
    const Channel channel = system.playSound(sound);
    channel.setChannelGroup(group);
    listen(0.25);

    const DSPClock now = group.getDSPClock();
    // The group's clock counts rendered frames, here a quarter of a second's worth.
    EXPECT_EQ(now, sampleRate / 4);
    group.addFadePoint(now, 1);
    group.addFadePoint(now + sampleRate, 0);
    group.stopAt(now + sampleRate);
    // The fade falls from 1 to 0 in a second: after 0.25 the level is 0.5 * 0.75 = 0.375, after
    // 0.99 it is 0.5 * 0.01 = 0.005. The stop falls where the fade reaches zero, so it makes no
    // click.
    EXPECT_THAT(listen(0.25).back(), IsLevel(0.375));
    EXPECT_THAT(listen(0.74).back(), IsLevel(0.005));
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_THAT(settled(), IsLevel(0));
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_LT(worstJump(), clickThreshold);

    system.playSound(sound).setChannelGroup(group);
    EXPECT_THAT(settled(), IsLevel(0.5)) << "the group is usable again";
}

TEST_F(Effects, GiveWayQuietestOneShotFirstThenOldest) {
    const Sound loop = loadLoop("loop.wav");
    const Sound shot = load("shot.wav");
    std::vector<Channel> channels;
    for (const Sound sound : {loop, shot, shot, shot}) channels.push_back(system.playSound(sound));
    channels[0].setVolume(0);
    channels[3].setVolume(0.2f);

    SimpleAudioEngine::instance().playEffect("shot.wav", false, 1, 0, 1);  // has channels of its own
    // With four channels taken, each new loop pushes one out: first the one-shot at 0.2, then the
    // two equally loud ones by age. Loop 0 outlasts them although it is silent, and 4 is the
    // oldest of the loops that follow.
    for (const int next : {3, 1, 2, 0, 4}) {
        EXPECT_TRUE(channels[next].isPlaying()) << next;
        channels.push_back(system.playSound(loop));
        EXPECT_FALSE(channels[next].isPlaying()) << next;
    }
}

TEST_F(Effects, IgnoreHandlesThatAreNullOrStale) {
    const Sound released = loadLoop("released.wav");
    const Channel ofReleased = system.playSound(released);
    const Channel finished = system.playSound(load("brief.wav", {.seconds = 0.01}));
    settled();
    released.release();
    system.playSound(loadLoop("bystander.wav", {.amplitude = 0.1f}));

    for (const Sound sound : {released, Sound()}) {
        sound.setLooping(true);
        sound.release();
        EXPECT_FALSE(system.playSound(sound));
    }
    for (const Channel channel : {ofReleased, finished, Channel()}) {
        channel.setVolume(0);
        channel.setPan(1);
        channel.setPaused(true);
        channel.stop();
        EXPECT_FALSE(channel.getCurrentSound());
    }
    // The bystander's unchanged level shows that no call through a stale handle reached another
    // channel.
    EXPECT_THAT(settled(), IsLevel(0.1));
    // The three plays that succeeded; the refused ones leave no entry.
    EXPECT_THAT(stage.journal("sound"), SizeIs(3));
}

TEST_F(Effects, HoldAFileAndPoolMemoryOnlyWhilePlaying) {
    const Sound sound = loadLoop("a.wav");
    // The pool holds about eight streams, so if stopping didn't give memory back, the later visits
    // would be silent.
    for (int visit = 0; visit < 20; ++visit) {
        EXPECT_EQ(openFiles(), 0);
        const Channel channel = system.playSound(sound);
        EXPECT_THAT(settled(), IsLevel(0.5));
        EXPECT_EQ(openFiles(), 1);
        channel.stop();
        settled();
    }
}

TEST_F(Effects, EndAtOnceWhenThePoolIsUsedUp) {
    // Twenty channels are more than the pool can feed, so memory is the limit here and not the
    // channel count.
    const System large = System::create(20);
    const Sound sound = loadLoop("a.wav", {.amplitude = 0.05f});
    std::vector<Channel> channels;
    for (int i = 0; i < 20; ++i) channels.push_back(large.playSound(sound));
    const Frame mix = settled();
    const auto playing = std::ranges::count_if(channels, &Channel::isPlaying);
    EXPECT_THAT(playing, AllOf(Ge(7), Le(8)));
    EXPECT_THAT(mix, IsLevel(0.05 * playing));
}

TEST_F(Effects, NeverTouchAFileWhileMixing) {
    const Channel channel = system.playSound(load("a.wav"));
    Recording mix(sampleRate);
    // Mixes without fillStreams(), so the stream has no data yet. The channel must give silence
    // and keep its position.
    Mixer::lock()->mix(mix);
    EXPECT_EQ(openFiles(), 0);
    EXPECT_THAT(mix, Each(Frame{}));
    EXPECT_THAT(listen(0.99), Each(IsLevel(0.5))) << "the sound waited for its file, and lost nothing";
    EXPECT_TRUE(channel.isPlaying());
}

TEST_F(Effects, ReportFilesThatAreNoSounds) {
    assets.write("text.mp3", std::string(5000, 'x'));
    assets.write("empty.ogg", "");
    write("whole.ogg", {});
    // An Ogg page header takes at least 27 bytes, so 20 cut the file off inside the first one.
    assets.write("header.ogg", assets.read("whole.ogg").substr(0, 20));
    for (const char* name : {"absent.mp3", "text.mp3", "empty.ogg", "header.ogg"}) {
        EXPECT_FALSE(system.createStream(name));
        EXPECT_EQ(stage.journal("missing").back()["what"].asString(), name);
    }
}

TEST_F(Effects, EndALoopWhoseFileWentBad) {
    const Sound sound = loadLoop("a.ogg");
    // Spoiled after createStream() has accepted it, so the failure comes up during playback, where
    // a loop must end instead of trying for ever.
    assets.write("a.ogg", "gone");
    const Channel channel = system.playSound(sound);
    EXPECT_THAT(listen(0.02), Each(Frame{}));
    EXPECT_FALSE(channel.isPlaying());
}

}  // namespace
}  // namespace vantry::FMOD
