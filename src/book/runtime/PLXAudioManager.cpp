/*
 * Drives sound through two FMOD systems: a Studio system holds one music event, started once and
 * steered by parameters and volume, and a low-level system streams the effects. Tracks change by
 * setting a parameter, not by starting another event. Fades to a volume are only noted when asked
 * for; `update` carries them out frame by frame, then calls the listener and sets a waiting
 * parameter, so they stand still without it. Suspend and resume may come from another thread,
 * which is why the singleton pointer, the ambient channel and the pause flag are atomic.
 */
#include "book/runtime/PLXAudioManager.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/core.h>

#include "book/app/PLXConstants.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Settings.h"
#include "platform/sound/SimpleAudioEngine.h"

namespace vantry {
namespace {

constexpr std::size_t memoryPoolSize = 40 * 1024 * 1024;
constexpr int musicChannels = 16;
constexpr int effectChannels = 10;
constexpr int stepsBeforeAPlay = 2;
constexpr float resumedMusicVolume = 0.1f;
constexpr auto groupFadeLength = static_cast<FMOD::DSPClock>(1.5 * FMOD::sampleRate);

std::array<std::byte, memoryPoolSize> memoryPool;

/// Moves `value` by `step / duration` without passing the target. False when it was there already.
bool ramp(float& value, float step, float duration, float target, bool up) {
    // The caller states the direction, it is not worked out here: with `up` set and the value
    // already above the target, nothing moves and the ramp counts as done.
    if (!(up ? value < target : value > target)) return false;
    if (duration <= 0) {
        value = target;
    } else {
        // A duration covers a change of 1, so with a step of 0.25 and a duration of 1, a fade from
        // 0.5 to 0 goes to 0.25, then 0, and the third call returns false.
        value = up ? std::min(value + step / duration, target) : std::max(value - step / duration, target);
    }
    return true;
}

/// The second of the name's underscore-separated tokens, or its only one.
std::string folderOfEffect(const std::string& name) {
    // For "fx_chapter1_p7_chimenea" this leaves "chapter1_p7_chimenea", and the next line
    // "chapter1". Without an underscore `npos + 1` wraps to 0, so the whole name stays.
    const std::string rest = name.substr(name.find('_') + 1);
    return rest.substr(0, rest.find('_'));
}

std::string extensionOrDefault(const std::string& extension) {
    return extension.empty() ? ".mp3" : extension;
}

std::string interfaceFile(const std::string& name) {
    return "FX/interface/" + name + ".mp3";
}

}  // namespace

PLXAudioManager* PLXAudioManager::sharedPLXAudioManager(bool startMuted) {
    static Immortal<PLXAudioManager> manager(startMuted);
    // Published only after construction, so a suspend or resume that comes earlier finds null and
    // returns.
    return m_mySingleton = manager.get();
}

// This runs inside the hub's constructor, so it cannot ask the hub for anything.
PLXAudioManager::PLXAudioManager(bool startMuted) {
    // The order matters: the music needs the Studio system, and both music and effects build their
    // paths from `isObbCreated` and `basePath`.
    startStudio();
    isObbCreated = Settings::instance().getBool("isObbCreated");
    if (isObbCreated) basePath = Settings::instance().getString("MountedPath") + "/";
    startMusic();
    startEffects();
    // `startMusic` has just set the normal volume, so a muted start has to be applied after it.
    // The event then runs silently, ready to be turned up.
    musicInstance.setVolume(startMuted ? 0 : normalMusicVolume);
    logLine("Audio Manager initialized");
}

void PLXAudioManager::startStudio() {
    // FMOD accepts a memory pool only before its first system is created, and the software format
    // only before the system is initialized.
    FMOD::useMemoryPool(memoryPool);
    studioSystem = FMOD::Studio::System::create(FMOD::headerVersion);
    FMOD::setDebugLevel(FMOD::DebugLevel::none);
    studioSystem.getLowLevelSystem().setSoftwareFormat(FMOD::sampleRate, FMOD::SpeakerMode::stereo, 0);
    studioSystem.initialize(musicChannels);
}

void PLXAudioManager::startMusic() {
    const std::string masterBank = assetPath("BSO/MasterBank.bank");
    logLine("path0 %s", masterBank.c_str());
    logLine("Se cargo el masterbank? %d", static_cast<int>(studioSystem.loadBankFile(masterBank)));

    const std::string stringsBank = assetPath("BSO/MasterBank.strings.bank");
    logLine("path %s", stringsBank.c_str());
    logLine("Se cargo el masterbank.string? %d", static_cast<int>(studioSystem.loadBankFile(stringsBank)));

    // An event can be looked up by its path only once the bank with the strings is loaded.
    musicInstance = studioSystem.getEvent(PLXConstants::musicEventPath).createInstance();
    musicInstance.start();
    musicInstance.setVolume(normalMusicVolume);
}

void PLXAudioManager::startEffects() {
    fxSystem = FMOD::System::create(effectChannels);
    generalGroup = fxSystem.createChannelGroup("general");

    turnPageForwardPath = interfaceFxPath("FX_turnPageForward");
    turnPageBackPath = interfaceFxPath("FX_turnPageBack");
    SimpleAudioEngine::instance().preloadEffect(turnPageForwardPath);
    SimpleAudioEngine::instance().preloadEffect(turnPageBackPath);
}

void PLXAudioManager::mixerSuspend() {
    PLXAudioManager* manager = m_mySingleton;
    if (!manager) return;
    manager->pauseAllFX();
    manager->applyMusicVolume(0);
}

void PLXAudioManager::mixerResume() {
    PLXAudioManager* manager = m_mySingleton;
    if (!manager) return;
    if (Settings::instance().getBool("playingFX")) manager->resumeAllFX();
    // The stored option, because the model belongs to the main thread.
    if (Settings::instance().getBool("music")) manager->applyMusicVolume(resumedMusicVolume);
}

void PLXAudioManager::update(float dt) {
    fxSystem.update();
    studioSystem.update();
    // With the music option off the fade is passed over, so a waiting parameter is set at the next
    // update. Otherwise it waits for the update after the one that ends the fade, and a listener
    // that resets the fade values drops it.
    if (fading && !isMusicMuted()) {
        fading = fadeMusic(dt, fadeDuration, fadeTarget, fadeUp);
        // Through a copy: the listener may turn the page, and the next page may replace it.
        if (const auto listener = fading ? nullptr : onFadeMusicEnd) listener();
    } else if (hasPendingParameter) {
        hasPendingParameter = false;
        setParameter(pendingParameterName, pendingParameterValue);
    }
}

// Music parameters

void PLXAudioManager::loadAndPlayMusic(int track) {
    setParameter("track", static_cast<float>(track));
}

void PLXAudioManager::loadNextTrack() {
    setParameter("track", getParameterValue("track") + 1);
}

void PLXAudioManager::setParameter(const std::string& name, float value) {
    musicInstance.setParameter(name, value);
}

float PLXAudioManager::getParameterValue(const std::string& name) const {
    return musicInstance.getParameter(name);
}

bool PLXAudioManager::changeParameterTo(float step, float duration, float target, bool up,
                                        const std::string& name) {
    if (!ramp(parameterRamp, step, duration, target, up)) return false;
    setParameter(name, parameterRamp);
    return true;
}

// Music volume

float PLXAudioManager::getMusicVolume() const {
    return musicInstance.getVolume();
}

void PLXAudioManager::applyMusicVolume(float volume) {
    musicInstance.setVolume(volume);
    // Studio holds commands back until its next update. Sending them here makes the silence of a
    // suspend take effect even though no frames follow.
    studioSystem.update();
}

void PLXAudioManager::changeMusicVolume(float volume) {
    if (!isMusicMuted()) applyMusicVolume(volume);
}

bool PLXAudioManager::isMusicMuted() const {
    return !bookModel().getOptIsMusicEnabled();
}

void PLXAudioManager::muteMusic(float volume, bool) {
    const bool wasMuted = isMusicMuted();
    // Goes past `changeMusicVolume`, which would refuse while the option is still off; the option
    // is changed only afterwards.
    applyMusicVolume(wasMuted ? volume : 0);
    bookModel().setOptIsMusicEnabled(wasMuted);
}

bool PLXAudioManager::fadeMusic(float dt, float duration, float target, bool up) {
    float volume = getMusicVolume();
    if (!ramp(volume, dt, duration, target, up)) return false;
    applyMusicVolume(volume);
    return true;
}

bool PLXAudioManager::fadeMusicVolume(float dt, float duration, float target, bool up) {
    return fadeMusic(dt, duration, target, up);
}

void PLXAudioManager::fadeMusicToVolumeWithDuration(float target, float duration) {
    fadeDuration = duration;
    fadeTarget = target;
    // The direction is settled now. If the volume is at the target already, the next update with
    // music on ends the fade and calls the listener.
    fadeUp = getMusicVolume() < target;
    fading = true;
}

void PLXAudioManager::fadeInMusicWithDuration(float duration) {
    fadeMusicToVolumeWithDuration(normalMusicVolume, duration);
}

void PLXAudioManager::fadeOutMusicWithDuration(float duration) {
    fadeMusicToVolumeWithDuration(0, duration);
}

void PLXAudioManager::fadeOutMusicWithDurationAndChangeMusicTo(float duration, const std::string& name,
                                                               int value) {
    hasPendingParameter = true;
    pendingParameterName = name;
    pendingParameterValue = static_cast<float>(value);
    fadeOutMusicWithDuration(duration);
}

void PLXAudioManager::resetFadeMusicValues() {
    // The listener stays set but is not called, since only an update that ends a fade calls it.
    fading = fadeUp = hasPendingParameter = false;
    fadeDuration = fadeTarget = pendingParameterValue = 0;
    pendingParameterName.clear();
}

void PLXAudioManager::setOnFadeMusicEndEventListener(std::function<void()> listener) {
    onFadeMusicEnd = std::move(listener);
}

// Effects

std::string PLXAudioManager::assetPath(const std::string& path) const {
    return isObbCreated ? basePath + path : fmt::format("{}/{}", FileUtils::assetsUrl, path);
}

std::string PLXAudioManager::getFxPath(const std::string& name, bool loop,
                                       const std::string& extension) const {
    // MP3 pads its ends, which would leave a gap in a loop.
    const std::string ending = loop ? ".ogg" : extensionOrDefault(extension);
    return assetPath(fmt::format("FX/{}/{}{}", folderOfEffect(name), name, ending));
}

std::string PLXAudioManager::interfaceFxPath(const std::string& name) const {
    const std::string file = interfaceFile(name);
    if (isObbCreated) return basePath + file;
    // A file that is not there keeps its name, for the report.
    const std::string path = FileUtils::instance().fullPath(file);
    return path.empty() ? file : path;
}

FMOD::Sound PLXAudioManager::createStream(const std::string& path, bool loop) {
    const FMOD::Sound sound = fxSystem.createStream(path);
    sound.setLooping(loop);
    fxSystem.update();
    return sound;
}

FMOD::Sound PLXAudioManager::loadFX(const std::string& name, bool loop, const std::string& extension) {
    return createStream(getFxPath(name, loop, extension), loop);
}

FMOD::Channel PLXAudioManager::playFX(FMOD::Sound sound, FXKind kind) {
    if (kind == FXKind::ambient) {
        if (!ambientChannel.load()) ambientChannel = fxSystem.playSound(sound);
        fxSystem.update();
        return ambientChannel;
    }
    for (int step = 0; step < stepsBeforeAPlay; ++step) fxSystem.update();
    const FMOD::Channel channel = fxSystem.playSound(sound);
    channel.setChannelGroup(kind == FXKind::general ? generalGroup : otherGroup);
    return channel;
}

FMOD::Channel PLXAudioManager::loadAndPlayFX(const std::string& name, bool loop, FXKind kind,
                                             const std::string& extension) {
    return playFX(loadFX(name, loop, extension), kind);
}

FMOD::Channel PLXAudioManager::loadAndPlayFxWithPath(const std::string& path, bool loop, FXKind,
                                                     const std::string& extension) {
    const std::string file = "FX/" + path + extensionOrDefault(extension);
    return playFX(createStream(isObbCreated ? file : assetPath(file), loop), FXKind::general);
}

void PLXAudioManager::playInterfaceFX(const std::string& name) {
    fxSystem.playSound(fxSystem.createStream(interfaceFile(name)));
}

void PLXAudioManager::playTurnPageFX(int direction) {
    const std::string& path = direction == 0 ? turnPageForwardPath : turnPageBackPath;
    // Played outside the general group, so stopping the effects at a page change does not cut the
    // sound of the turn itself.
    SimpleAudioEngine::instance().playEffect(path, /*loop=*/false, /*pitch=*/1, /*pan=*/0, /*gain=*/1);
}

void PLXAudioManager::pauseAllFX() {
    setFXPaused(true);
}

void PLXAudioManager::resumeAllFX() {
    setFXPaused(false);
}

void PLXAudioManager::setFXPaused(bool paused) {
    // The flag is no counter: after two pauses, one resume sets the effects going again. Repeated
    // requests end here.
    if (fxPaused.exchange(paused) == paused) return;
    generalGroup.setPaused(paused);
    ambientChannel.load().setPaused(paused);
}

void PLXAudioManager::stopAllFX() {
    // When the ambient channel is spared it also stays held, so the next page's ambient play
    // returns it instead of starting a second.
    if (hub().stopAmbientOnPageLoad) {
        stopAmbientFX();
        stopGeneralFX();
    } else {
        generalGroup.stop();
    }
    fxSystem.update();
}

void PLXAudioManager::stopAmbientFX() {
    // Takes the channel and empties the slot in one step, so a suspend on another thread sees
    // either the channel or null.
    ambientChannel.exchange({}).stop();
}

void PLXAudioManager::stopGeneralFX() {
    for (const FMOD::Channel channel : generalGroup.getChannels()) {
        fxSystem.update();
        // Asked for before the stop, since a stopped channel no longer knows its sound; released
        // after it, when this channel has finished with it.
        const FMOD::Sound sound = channel.getCurrentSound();
        channel.stop();
        sound.release();
    }
    generalGroup.stop();
    fxSystem.update();
}

void PLXAudioManager::fadeFxGroup(FMOD::ChannelGroup group) {
    // The clock counts samples: at a rate of 48000, 1.5 s would be 72000. The mixer carries out
    // the fade and the stop by itself, so this returns at once.
    const FMOD::DSPClock now = group.getDSPClock();
    group.addFadePoint(now, 1);
    group.addFadePoint(now + groupFadeLength, 0);
    group.stopAt(now + groupFadeLength);
}

}  // namespace vantry
