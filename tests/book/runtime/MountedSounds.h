#pragma once

#include "book/runtime/PLXAudioManager.h"
#include "book/support/BookStage.h"
#include "platform/sound/SoundOutput.h"
#include "support/Matchers.h"
#include "support/Tone.h"

namespace vantry {

/// The book on its intro, so that no page makes a sound, with an expansion file of a few tones mounted.
class MountedSounds : public Test {
protected:
    static const TempFolder& withSounds(const TempFolder& folder) {
        for (const char* name :
             {"test/fx_test_fire.ogg", "test/fx_test_rain.ogg", "test/fx_test_bell.mp3",
              "interface/FX_test.mp3", "interface/FX_turnPageForward.mp3", "interface/FX_turnPageBack.mp3"}) {
            Tone{.rate = 16000}.write(folder, std::string("FX/") + name);
        }
        folder.write("BSO/MasterBank.bank", R"({"events": {"score": {"parameters": ["track", "mood"]}}})");
        folder.write("BSO/MasterBank.strings.bank", R"({"paths": {"event:/Vantry/Vantry": "score"}})");
        return folder;
    }

    /// One member of each channel that is playing, oldest first.
    static ValueVector channels(std::string_view member) {
        const Value snapshot = SoundOutput::snapshot();
        ValueVector members;
        for (const Value& channel : snapshot["channels"].asVector()) members.push_back(channel[member]);
        return members;
    }

    static void playOneOfEachKind() {
        for (const FXKind kind : {FXKind::ambient, FXKind::general, FXKind::ungrouped}) {
            audio().loadAndPlayFX("fx_test_fire", true, kind);
        }
    }

    TempFolder mount;
    BookStage book{
        {.settings = {{"isObbCreated", true}, {"MountedPath", withSounds(mount).path().string()}}}};
};

}  // namespace vantry
