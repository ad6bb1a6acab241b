/*
 * Calls the manager's suspend and resume entries from a thread other than the test's own, as they
 * may come before the manager exists, between its calls or in the middle of them. The first two
 * tests run one entry at a time; the last lets them race with the work of page changes.
 */
#include <thread>

#include "book/runtime/MountedSounds.h"
#include "platform/io/Settings.h"

namespace vantry {
namespace {

using MixerEntries = MountedSounds;

// Joins before it returns, so the caller can read the result at once and without a race.
void onAnotherThread(void (*entry)()) {
    std::thread(entry).join();
}

TEST(MixerEntriesAtStartUp, DoNotCreateTheManager) {
    const Stage stage;
    onAnotherThread(PLXAudioManager::mixerSuspend);
    onAnotherThread(PLXAudioManager::mixerResume);
    EXPECT_THAT(stage.journal("missing"), IsEmpty()) << "a manager would have looked for its banks";
}

TEST_F(MixerEntries, ResumeOnlyWhatTheReaderHadOn) {
    playOneOfEachKind();
    for (const auto& [effects, music] : {std::pair{true, false}, {false, true}}) {
        Settings::instance().set("playingFX", effects);
        bookModel().setOptIsMusicEnabled(music);

        onAnotherThread(PLXAudioManager::mixerSuspend);
        EXPECT_THAT(channels("paused"), ElementsAre(true, true, false));
        EXPECT_EQ(audio().getMusicVolume(), 0);

        onAnotherThread(PLXAudioManager::mixerResume);
        // Suspending pauses the effects whatever the settings say; resuming looks at the effects
        // setting and the music option separately. The ungrouped channel is left alone throughout.
        EXPECT_THAT(channels("paused"), ElementsAre(!effects, !effects, false));
        EXPECT_EQ(audio().getMusicVolume(), music ? 0.1f : 0);
    }
}

// Chiefly for ThreadSanitizer.
TEST_F(MixerEntries, CanComeInTheMiddleOfAnything) {
    hub().stopAmbientOnPageLoad = true;
    std::jthread java([](std::stop_token stop) {
        do {
            PLXAudioManager::mixerSuspend();
            PLXAudioManager::mixerResume();
        } while (!stop.stop_requested());
    });
    for (int page = 0; page < 20; ++page) {
        audio().stopAllFX();
        audio().loadAndPlayFX("fx_test_fire", true, FXKind::ambient);
        audio().loadAndPlayFX("fx_test_rain", true, FXKind::general);
        audio().muteMusic(0.5f);
        audio().fadeInMusicWithDuration(1);
        audio().update(Stage::frame);
    }
    // Assigning an empty jthread asks the old one to stop and joins it. Its loop ends with a
    // resume, so the two channels of the last page must be found playing.
    java = {};
    EXPECT_THAT(channels("paused"), ElementsAre(false, false));
}

}  // namespace
}  // namespace vantry
