/*
 * Checks what happens to playing sounds with a real output instead of the hand-driven mix: without
 * a device they advance by the stage's clock, and with one they reach it sample for sample. The
 * fixture turns listening off again, and its recorder uses SDL's disk driver to turn the device's
 * output into a file. openRecorder() must come before closeRecorder(), which closes the output and
 * then reads that file back as frames.
 */
#include "platform/sound/SoundOutput.h"

#include <cstdlib>
#include <thread>

#include "platform/sound/Listening.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SimpleAudioEngine.h"

namespace vantry::FMOD {
namespace {

class Output : public Listening {
protected:
    Output() { Mixer::lock()->setListening(false); }
    // Runs before the base's system and folder are destroyed, also when an assertion ended the
    // test early.
    ~Output() override { SoundOutput::close(); }

    /// A device that plays into a file.
    bool openRecorder() const {
        // Both variables have to be set before open(), because SDL reads them while opening the
        // driver.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recorder.write("mix", "").c_str(), 1);
        return SoundOutput::open();
    }

    Recording closeRecorder() const {
        SoundOutput::close();
        const std::string bytes = recorder.read("mix");
        // The division drops a partial frame at the end of the file.
        Recording mix(bytes.size() / sizeof(Frame));
        std::copy_n(bytes.data(), mix.size() * sizeof(Frame), reinterpret_cast<char*>(mix.data()));
        return mix;
    }

    TempFolder recorder;
};

TEST_F(Output, WithoutADeviceSoundsRunByTheClockAndAreNotDecoded) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(SoundOutput::open());

    const ChannelGroup group = system.createChannelGroup("general");
    const Channel loop = system.playSound(loadLoop("loop.ogg"));
    const Channel shot = system.playSound(load("shot.mp3", {.seconds = 2, .rate = 22050}));
    shot.setChannelGroup(group);
    // The 2 second shot runs for 1 second, stands still for the 10 paused ones, and is at 1.9
    // after the next wait. The last 0.2 takes it past its end.
    stage.wait(1);
    group.setPaused(true);
    stage.wait(10);
    group.setPaused(false);
    stage.wait(0.9);
    EXPECT_TRUE(shot.isPlaying());
    stage.wait(0.2);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_EQ(openFiles(), 0);

    loop.setChannelGroup(group);
    // A loop has no end of its own, so it is the stop set one second ahead on the group's clock
    // that ends it.
    group.stopAt(group.getDSPClock() + sampleRate);
    stage.wait(1.1);
    EXPECT_FALSE(loop.isPlaying());
}

TEST_F(Output, SnapshotListsTheEffectsThatArePlaying) {
    const ChannelGroup group = system.createChannelGroup("general");
    const Channel loop = system.playSound(loadLoop("loop.ogg"));
    loop.setChannelGroup(group);
    loop.setVolume(0.25f);
    loop.setPan(-1);
    group.setPaused(true);
    system.playSound(load("stopped.wav")).stop();
    const std::string turn = write("turn.mp3", {});
    SimpleAudioEngine::instance().playEffect(turn, false, 1, 0, 1);

    const ValueMap expected{{"file", (assets.path() / "loop.ogg").string()},
                            {"volume", 0.25},
                            {"pan", -1.0},
                            {"paused", true},
                            {"looping", true}};
    EXPECT_THAT(SoundOutput::snapshot()["channels"].asVector(), ElementsAre(expected));
    EXPECT_EQ(stage.journal("sound").back()["file"].asString(), turn);
}

TEST_F(Output, TheDeviceGetsEverySampleWhileAnotherThreadIsBusy) {
    // Amplitude 0 keeps the other thread's channels from altering the frames that are compared for
    // equality below.
    const Sound muffled = loadLoop("other.ogg", {.amplitude = 0});
    const Sound sound = load("a.wav", {.seconds = 0.5, .leftOnly = true});
    ASSERT_TRUE(openRecorder());
    const std::jthread other([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const Channel channel = system.playSound(muffled);
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            channel.setPan(1);
            channel.stop();
        }
    });

    const Channel channel = system.playSound(sound);
    while (channel.isPlaying()) {
        system.update();
        SoundOutput::snapshot();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Half a second of sound is sampleRate / 2 frames. Silence around it doesn't match, so a lost
    // or repeated frame would change the count.
    EXPECT_EQ(std::ranges::count(closeRecorder(), Frame{0.5f, 0}), sampleRate / 2);
}

}  // namespace
}  // namespace vantry::FMOD
