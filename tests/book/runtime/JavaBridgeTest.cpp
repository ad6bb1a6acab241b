/*
 * Checks what the bridge classes give back when a Java method has no provider, and how they treat
 * the answers of one that has. A test installs a lambda with provide and then calls the C++ side.
 */
#include "book/runtime/PLXNativeAlert.h"
#include "book/runtime/PLXNativeServices.h"
#include "platform/java/AppLayer.h"
#include "support/Allocations.h"
#include "support/Matchers.h"

// With no JVM. tests/jvm has the bridge in a real one.
namespace vantry {
namespace {

TEST(JavaBridge, AServiceThatIsNotThereGivesNothing) {
    PLXFlashlight::switchFlash(false);
    EXPECT_FALSE(PLXNativeEmail::sendEmail("to", "subject", "body", ""));
    EXPECT_EQ(PLXNativeUtils::getIdDevice(), "");
    EXPECT_EQ(PLXGyroscope::getData(), Vec2{});
}

TEST(JavaBridge, ReadingTheGyroscopeSwapsItsAxesAndAllocatesNothing) {
    Java::getDataX.provide([] { return 1.0f; });
    Java::getDataY.provide([] { return 2.0f; });
    Vec2 reading;
    // The providers are installed before the count starts, so their own storage is left out of it.
    EXPECT_EQ(countAllocations([&] { reading = PLXGyroscope::getData(); }), 0);
    EXPECT_THAT(reading, IsAt(2, 1));
}

TEST(JavaBridge, AnAnswerMayShowTheNextAlertEvenUnderTheSameId) {
    Java::showNativeAlert.provide([](auto...) { return "id"; });
    std::vector<int> answered;
    const auto note = [&](int tag, auto) { answered.push_back(tag); };
    PLXNativeAlert::showWithCallback("", "", "", "", "", 1, [&](int tag, auto button) {
        PLXNativeAlert::showWithCallback("", "", "", "", "", 2, note);
        note(tag, button);
    });
    // The first dismissal answers alert 1, whose callback registers alert 2 under the same id; the
    // second answers that one, and the third finds nothing. Clearing the id after the callback
    // would lose alert 2.
    for (int i = 0; i < 3; ++i) PLXNativeAlert::alertDidDismiss("id", -1);
    EXPECT_THAT(answered, ElementsAre(1, 2));
}

}  // namespace
}  // namespace vantry
