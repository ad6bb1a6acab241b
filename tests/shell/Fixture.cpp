// A small program for the shell to run in place of the book. It prints on stdout whatever reaches it.
//
// Its design area is 400 x 600. A red square follows the finger. Lifting the finger in the top left corner
// opens a link, in the top right one writes a mail, in the bottom left one shows an alert, and in the bottom
// right one lights the torch.

#include <cstdio>

#include <fmt/core.h>

#include "platform/base/Device.h"
#include "platform/base/Immortal.h"
#include "platform/base/Random.h"
#include "platform/io/HttpClient.h"
#include "platform/java/AppLayer.h"
#include "platform/java/Jvm.h"
#include "platform/java/NativeEntries.h"
#include "platform/java/StartHook.h"
#include "platform/plugins/Push.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Label.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

// Flushes after every line, because stdout into a pipe is buffered in blocks and a reader waiting
// for a line would not see it in time.
template <class... Arguments>
void say(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    std::puts(fmt::format(format, std::forward<Arguments>(arguments)...).c_str());
    std::fflush(stdout);
}

// Prints phase, touch id and position rounded to whole units, for example `began 0 120 300`.
void sayTouch(const char* phase, const Touch* touch) {
    say("{} {} {:.0f} {:.0f}", phase, touch->getId(), touch->getLocation().x, touch->getLocation().y);
}

// Turns touches and sensor values into output lines. Its anchor is its middle, so following the
// finger centres it on the touch.
class Square : public DrawNode {
public:
    Square() {
        setName("square");
        setContentSize({40, 40});
        setAnchorPoint({0.5f, 0.5f});
        setPosition({100, 400});
        drawSolidRect({}, {40, 40}, {1, 0, 0, 1});
        addTouchListener(touchHandlersOf(this));
        scheduleUpdate();
    }

    void update(float dt) override {
        // True only on the second update, so the line appears once and not before a first update
        // has gone through.
        if (frames++ == 1) say("running");
        // Z is taken as a turning rate and summed up over time, whereas X and Y are printed as
        // they are.
        setRotation(getRotation() + dt * Java::getDataZ());
        const Vec2 tilt{Java::getDataX(), Java::getDataY()};
        // `exchange` stores the new tilt while handing back the previous one, so a steady device
        // prints nothing.
        if (tilt != std::exchange(lastTilt, tilt)) say("tilt {} {}", tilt.x, tilt.y);
    }

    // Claims a touch wherever it lands, not just on the square; the corners depend on that.
    bool onTouchBegan(Touch* touch, Event*) {
        sayTouch("began", touch);
        return true;
    }
    void onTouchMoved(Touch* touch, Event*) {
        sayTouch("moved", touch);
        setPosition(touch->getLocation());
    }
    void onTouchCancelled(Touch* touch, Event*) { sayTouch("cancelled", touch); }
    void onTouchEnded(Touch* touch, Event*) {
        sayTouch("ended", touch);
        const auto [x, y] = touch->getLocation();
        // Y grows upwards, so above 550 of 600 is the top. The URL holds characters that a command
        // line would treat specially, and the mail below has a semicolon, an empty text and a path
        // with a space, so the receiving end can show whether they arrive unchanged.
        if (x < 50 && y > 550) Device::openURL("https://example.org/?a=$(id)&b='c d'");
        if (x > 350 && y > 550) Java::sendEmail("us@example.org", "Dear; all", "", "/a b.jpg");
        // The alert is opened first and the value it returns is printed after it.
        if (x < 50 && y < 50) say("alert {}", Java::showNativeAlert("Title", "Message", "No", "Yes", ""));
        if (x > 350 && y < 50) Java::switchFlash(true);
    }

private:
    int frames = 0;
    Vec2 lastTilt;
};

// Builds the scene at launch and prints lifecycle events and notifications as they come.
class Fixture : public Application, public Push::Listener {
public:
    bool didFinishLaunching() override {
        View& view = Director::instance().getView();
        // Reports the frame size before the design resolution is set.
        say("device {}x{}@{} {}", view.getFrameSize().width, view.getFrameSize().height, Device::getDPI(),
            Device::getLanguageCode());
        say("id {}", Java::getIdDevice());
        say("random {}", randomUnit());
        view.setDesignResolution({400, 600}, ResolutionPolicy::showAll);

        // Puts the caption at the bottom centre at double size, by way of its parent's position
        // and scale.
        Node* shelf = Node::create();
        shelf->setPosition({200, 10});
        shelf->setScale(2);
        shelf->addChild(Label::create("caption"));
        Scene* scene = Scene::create();
        scene->addChild(make<Square>());
        scene->addChild(shelf);
        Director::instance().runWithScene(scene);
        // Registers a plain pointer to this object, which therefore has to outlive the
        // notifications.
        Push::setListener(this);
        return true;
    }

    void didEnterBackground() override { say("background"); }
    void willEnterForeground() override { say("foreground"); }

    void onNotification(bool isActive, const std::string& message, const std::string& data) override {
        say("push {} {} {}", isActive, message, data);
        // The notification's data serves as the URL here. The reply is printed from a callback, so
        // `fetched` comes on a later line than `push`.
        if (message == "fetch")
            HttpClient::instance().send({data}, [](auto& reply) { say("fetched {}", reply.body); });
    }
};

}  // namespace
}  // namespace vantry

using namespace vantry;

void vantry_app_init(JNIEnv*) {
    // Built on the first call only; further calls leave the same object in place.
    static Immortal<Fixture> fixture;
}

// JNI finds a native method by package, class and method name, so these functions cannot be
// renamed on their own.
void Java_org_plx_cpp_PLXAppActivity_setFMODMixerSuspend(JNIEnv*, jclass) {
    say("suspend");
}

void Java_org_plx_cpp_PLXAppActivity_setFMODMixerResume(JNIEnv*, jclass) {
    say("resume");
}

void Java_org_plx_cpp_PLXNativeAlert_alertDidDismiss(JNIEnv* environment, jclass, jstring id, jint button) {
    // The id is a reference that holds only for this call, so it is turned into text here.
    say("dismissed {} {}", Java::toString(*environment, id), button);
}
