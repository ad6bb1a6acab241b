#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/base/Immortal.h"
#include "platform/sound/SoundSystem.h"
#include "platform/sound/Studio.h"

namespace vantry {

/// Where a sound effect plays.
enum class FXKind {
    ambient = 0,    ///< on the single ambient channel, if that is free; it can outlast a page turn
    general = 1,    ///< in the group that the menu pauses and the next page stops
    ungrouped = 2,  ///< beyond the reach of both, as the menu's own clicks are
};

/// The book's sound: the music score, the effects and the page-turn sounds. Main thread only, but for
/// `mixerSuspend` and `mixerResume`.
class PLXAudioManager {
public:
    static constexpr float normalMusicVolume = 0.5f;

    /// `startMuted` counts on the first call only.
    static PLXAudioManager* sharedPLXAudioManager(bool startMuted = false);

    /// The app leaves and regains the foreground. Safe from any thread, and before the manager exists.
    static void mixerSuspend();
    static void mixerResume();

    /// The step of every frame: the current page drives it, or the menu while the page is paused.
    void update(float dt);

    // Music parameters

    void loadAndPlayMusic(int track);
    void loadNextTrack();
    void setParameter(const std::string& name, float value);
    float getParameterValue(const std::string& name) const;
    /// One step of a ramp on the named parameter; false once the ramp is at its target.
    bool changeParameterTo(float step, float duration, float target, bool up, const std::string& name);

    // Music volume. A fade's duration is that of a full swing from 0 to 1, whatever its own distance.

    float getMusicVolume() const;
    /// Does nothing while the music option is off.
    void changeMusicVolume(float volume);
    bool isMusicMuted() const;
    /// Toggles the music option; music that comes back does so at `volume`.
    void muteMusic(float volume, bool ignored = false);

    /// One step of a fade; false once the volume is at its target.
    bool fadeMusic(float dt, float duration, float target, bool up);
    bool fadeMusicVolume(float dt, float duration, float target, bool up);
    void fadeMusicToVolumeWithDuration(float target, float duration);
    void fadeInMusicWithDuration(float duration);
    void fadeOutMusicWithDuration(float duration);
    void fadeOutMusicWithDurationAndChangeMusicTo(float duration, const std::string& name, int value);
    /// Disarms the fade and drops the parameter that waits behind it.
    void resetFadeMusicValues();
    /// The listener stays until it is replaced, so it must not rely on a page being alive.
    void setOnFadeMusicEndEventListener(std::function<void()> listener);

    // Effects. "fx_chapter1_p7_chimenea" lives in "FX/chapter1/", as ".ogg" when it loops, else ".mp3".

    std::string getFxPath(const std::string& name, bool loop, const std::string& extension = {}) const;
    std::string interfaceFxPath(const std::string& name) const;

    /// Null when the file cannot be opened.
    FMOD::Sound loadFX(const std::string& name, bool loop, const std::string& extension = {});
    /// While the ambient channel is held, an ambient play starts nothing and returns that channel.
    FMOD::Channel playFX(FMOD::Sound sound, FXKind kind);
    FMOD::Channel loadAndPlayFX(const std::string& name, bool loop, FXKind kind,
                                const std::string& extension = {});
    /// `path` lies below "FX/". Always plays in the general group.
    FMOD::Channel loadAndPlayFxWithPath(const std::string& path, bool loop, FXKind ignored,
                                        const std::string& extension = {});
    void playInterfaceFX(const std::string& name);
    /// 0 is forward, any other value back.
    void playTurnPageFX(int direction);

    void pauseAllFX();
    void resumeAllFX();
    /// The stop at a page change. It spares the ambient channel when the hub's flag says so.
    void stopAllFX();
    void stopAmbientFX();
    /// Also releases the sounds that were playing.
    void stopGeneralFX();
    /// Fades the group out over 1.5 s, then stops its channels.
    void fadeFxGroup(FMOD::ChannelGroup group);

    // Effects are cut at a page change, never faded: these three do nothing.
    void fadeOutAllFX() {}
    void fadeOutAmbientFX() {}
    void fadeOutGeneralFX() {}

private:
    friend class Immortal<PLXAudioManager>;

    explicit PLXAudioManager(bool startMuted);

    void startStudio();
    void startMusic();
    void startEffects();
    std::string assetPath(const std::string& path) const;
    FMOD::Sound createStream(const std::string& path, bool loop);
    void applyMusicVolume(float volume);
    void setFXPaused(bool paused);

    static inline std::atomic<PLXAudioManager*> m_mySingleton = nullptr;

    bool isObbCreated = false;
    std::string basePath;

    FMOD::Studio::System studioSystem;
    FMOD::Studio::EventInstance musicInstance;
    bool fading = false;
    float fadeDuration = 0;
    float fadeTarget = 0;
    bool fadeUp = false;
    std::function<void()> onFadeMusicEnd;
    bool hasPendingParameter = false;
    std::string pendingParameterName;
    float pendingParameterValue = 0;
    float parameterRamp = 0;

    FMOD::System fxSystem;
    FMOD::ChannelGroup generalGroup;
    const FMOD::ChannelGroup otherGroup;        // null, which stands for the master group
    std::atomic<FMOD::Channel> ambientChannel;  // a suspend pauses it from another thread
    std::atomic<bool> fxPaused = false;

    std::string turnPageForwardPath;
    std::string turnPageBackPath;
};

}  // namespace vantry
