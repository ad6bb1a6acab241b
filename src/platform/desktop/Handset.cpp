/*
 * Sets up the simulated device, supplies functions that the Java layer would otherwise offer, and
 * moves the application between launch, foreground and background. The constructor runs the start
 * hook once the screen, device and Java functions are ready; launch() must follow before frames
 * are run. Under the control channel, links and mail do not reach the desktop, though mail
 * requests are still journalled.
 */
#include "platform/desktop/Handset.h"

#include <random>

#include <fmt/core.h>

#include "platform/base/Device.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/desktop/Handlers.h"
#include "platform/input/EventDispatcher.h"
#include "platform/io/FileUtils.h"
#include "platform/java/NativeEntries.h"
#include "platform/java/StartHook.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

using Java::String;

/// Made up once for each writable folder: it tells nothing about the computer.
std::string deviceId() {
    const std::string file = FileUtils::instance().getWritablePath() + "device-id";
    if (const auto stored = FileUtils::instance().read(file)) return *stored;
    std::random_device chance;
    // Two 32-bit numbers, each padded to eight digits, make 16 hex digits: 0xab is written as
    // 000000ab.
    std::string id = fmt::format("{:08x}{:08x}", chance(), chance());
    FileUtils::write(file, id);
    return id;
}

}  // namespace

Handset::Handset(const Options& options) {
    Director::instance().getView().setFrameSize(options.screen);
    Device::describe({options.dpi, options.language, options.control ? nullptr : Handlers::openLink});
    provideJavaLayer(!options.control);
    // The hook runs application code, so everything set above has to be in place by now. It is
    // expected to leave an Application behind, which the next line checks.
    vantry_app_init(nullptr);
    if (!Application::current()) giveUp("the start hook created no application");
}

Handset::~Handset() {
    Director::instance().end();
}

void Handset::provideJavaLayer(bool withDesktopHandlers) {
    // Without the desktop's handlers the request is recorded and reported as a success, so the
    // program carries on as if mail were available.
    Java::sendEmail.provide([=](String to, String subject, String body, String attachment) {
        Journal::record("email",
                        {{"to", to}, {"subject", subject}, {"body", body}, {"attachment", attachment}});
        using std::string;
        return !withDesktopHandlers ||
               Handlers::compose({string(to), string(subject), string(body), string(attachment)});
    });
    // The texts fill Alert's fields in the order of their declaration: title, message, negative,
    // positive, neutral. Reordering that struct would mix them up.
    Java::showNativeAlert.provide([this](auto... texts) { return alerts.show({std::string(texts)...}); });
    Java::switchFlash.provide([](bool on) { Journal::record("torch", {{"on", on}}); });
    Java::getIdDevice.provide(deviceId);
    // Reads through `this` at the time of the call, so a change of `tilt` shows at once.
    Java::getDataX.provide([this] { return tilt.x; });
    Java::getDataY.provide([this] { return tilt.y; });
    Java::getDataZ.provide([this] { return tilt.z; });
    // The rest has nothing to do here: there is no sensor to start or stop.
}

void Handset::launch() {
    if (!Application::current()->didFinishLaunching()) giveUp("the application did not launch");
    // A step of zero length lets the director take up the first scene without any time passing.
    Director::instance().step(0);
}

void Handset::enterBackground() {
    // exchange() makes a repeated call do nothing, so the application gets one notice for each
    // change.
    if (!std::exchange(inForeground, false)) return;
    // Fingers still down are cancelled before the application hears that it is leaving, so no
    // touch stays open across the pause.
    EventDispatcher::instance().cancelTouches();
    Java_org_plx_cpp_PLXAppActivity_setFMODMixerSuspend(nullptr, nullptr);
    Application::current()->didEnterBackground();
}

void Handset::enterForeground() {
    if (std::exchange(inForeground, true)) return;
    // The mirror image of enterBackground(): the application is told first, then the mixer
    // resumes.
    Application::current()->willEnterForeground();
    Java_org_plx_cpp_PLXAppActivity_setFMODMixerResume(nullptr, nullptr);
}

void Handset::draw(Surface& surface) {
    // getView() builds the front alert's view if need be, and gives null when no alert waits.
    Renderer::instance().drawFrame(surface, alerts.getView());
}

}  // namespace vantry
