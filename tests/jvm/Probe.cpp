// The native methods of BridgeCheck.java: through them it has the book use the bridge.

#include <fmt/core.h>
#include <jni.h>

#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXNativeAlert.h"
#include "book/runtime/PLXNativeServices.h"
#include "platform/base/MainThread.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Settings.h"
#include "platform/java/StaticMethod.h"
#include "platform/scene/Director.h"

using namespace vantry;
using namespace std::literals;

// The JVM finds a native method by this exported name, so package, class and method must match the
// Java side, and extern "C" keeps C++ from altering it. __VA_OPT__ adds the comma only for a
// method that has further parameters.
#define PROBE(Result, name, ...)                                                                          \
    extern "C" JNIEXPORT Result Java_org_plx_cpp_BridgeCheck_##name([[maybe_unused]] JNIEnv* environment, \
                                                                    jclass __VA_OPT__(, ) __VA_ARGS__)

namespace {

// Its characters take two, three and four bytes in UTF-8. The last lies outside the 16-bit range,
// so Java holds it as a surrogate pair, which JNI's modified UTF-8 writes differently from
// standard UTF-8.
constexpr std::string_view text = "ñ€🔔";
constexpr const char* checkClass = "org/plx/cpp/BridgeCheck";

// Grows over the whole run and is never cleared: alert callbacks append to it, and
// runPostedAndGetAnswers returns it all.
std::string answers;

bool useEveryService() {
    // The sv suffix keeps all three characters, the null in the middle included; as a plain C
    // string the text would end after "a".
    const bool sent = PLXNativeEmail::sendEmail("to", text, "a\0b"sv, "");
    PLXFlashlight::switchFlash(false);
    PLXGyroscope::startGyroscope();
    const Vec2 reading = PLXGyroscope::getData();
    PLXGyroscope::stopGyroscope();
    // Both numbers are exact in binary, so comparing with == is sound. The chain stops at the
    // first failure, and then no alert is shown.
    return sent && reading == Vec2{-2.5f, 1.5f} && PLXNativeUtils::getIdDevice() == text &&
           PLXNativeAlert::show("title", text, "close").starts_with(text);
}

}  // namespace

PROBE(jboolean, useEveryService) {
    return useEveryService();
}

// Expects the neutral value from each call: false, a zero vector or an empty string. A class or
// method that can't be found must also give false rather than leave the call failing.
PROBE(jboolean, servicesGiveNothing) {
    PLXFlashlight::switchFlash(true);
    return !PLXNativeEmail::sendEmail("", "", "", "") && PLXGyroscope::getData() == Vec2{} &&
           PLXNativeUtils::getIdDevice().empty() &&
           !Java::StaticMethod<bool()>("no/such/Class", "method")() &&
           !Java::StaticMethod<bool()>(checkClass, "noSuchMethod")();
}

PROBE(jboolean, callsLeaveNoReferences) {
    // Enough for the JVM's own check to complain of any kind of reference piling up.
    for (int i = 0; i < 100; ++i) useEveryService();
    // The results of the rounds are ignored; the verdict comes from the Java side.
    return Java::StaticMethod<bool()>(checkClass, "stringsAreCollected")();
}

PROBE(void, showAlert, jint tag) {
    PLXNativeAlert::showWithCallback("", "", "", "", "", tag,
                                     [](int answered, PLXNativeAlert::ButtonType button) {
                                         // An answer of 7 with a button whose value is 1 adds "
                                         // 7:1".
                                         answers += fmt::format(" {}:{}", answered, static_cast<int>(button));
                                     });
}

PROBE(jstring, runPostedAndGetAnswers) {
    // The marker goes in before the posted calls run, so the text shows which answers came earlier
    // and which only through runPosted, as in "then 7:1".
    answers += "then";
    MainThread::runPosted();
    return environment->NewStringUTF(answers.c_str());
}

PROBE(void, startAudio) {
    // The folder and the setting are in place before the audio manager is asked for.
    FileUtils::instance().setAssetsFolder(SAMPLE_BOOK);
    Settings::instance().set("music", true);
    PLXAudioManager::sharedPLXAudioManager();
}

PROBE(void, startScene) {
    Director::instance().runWithScene(Scene::create());
    Director::instance().step(0);
}

PROBE(jboolean, isMusicAudible) {
    return PLXAudioManager::sharedPLXAudioManager()->getMusicVolume() > 0;
}
