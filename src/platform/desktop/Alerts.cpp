/*
 * Queues alerts, hands out their ids and reports the answers through the same native entry that
 * Java would call. show() appends, getView() builds a view for the front alert on demand, and
 * answer() removes that alert and passes its id on. The id travels as a fake Java string with a
 * small function table to read it.
 */
#include "platform/desktop/Alerts.h"

#include "platform/base/Journal.h"
#include "platform/base/Unicode.h"
#include "platform/java/NativeEntries.h"

namespace vantry {
namespace {

/// A Java string, and just enough of a JNI environment for a native entry to read it with no JVM.
class LoneString : public _jstring {
public:
    explicit LoneString(std::string_view text) : units(toUtf16(text)) {}

    static JNIEnv environment() {
        // Just these two functions are set and the rest are null, so the entry called with this
        // environment may use no others. The table is static because the environment keeps a
        // pointer to it.
        static constexpr JNINativeInterface_ functions{.GetStringLength = length, .GetStringRegion = copy};
        return {&functions};
    }

private:
    static const std::u16string& unitsOf(jstring text) { return static_cast<LoneString*>(text)->units; }
    static jsize length(JNIEnv*, jstring text) { return static_cast<jsize>(unitsOf(text).size()); }
    static void copy(JNIEnv*, jstring text, jsize start, jsize count, jchar* target) {
        unitsOf(text).copy(reinterpret_cast<char16_t*>(target), count, start);
    }

    std::u16string units;
};

}  // namespace

std::string Alerts::show(Alert alert) {
    Journal::record("alert", {{"title", alert.title},
                              {"message", alert.message},
                              {"negative", alert.negative},
                              {"positive", alert.positive},
                              {"neutral", alert.neutral}});
    waiting.push_back(std::move(alert));
    // With 2 answered and 1 already waiting, the new alert makes 2 waiting and gets id 2 + 2 - 1 =
    // 3.
    return std::to_string(answered + waiting.size() - 1);
}

AlertView* Alerts::getView() {
    if (!view && !isEmpty()) view = makeRef<AlertView>(waiting.front());
    return view;
}

void Alerts::answer(Java::AlertButton button) {
    // The queue, the view and the count are all updated before the native call, so an alert shown
    // from within that call gets the right id and its own view.
    waiting.pop_front();
    view = nullptr;
    LoneString id(std::to_string(answered++));
    JNIEnv environment = LoneString::environment();
    Java_org_plx_cpp_PLXNativeAlert_alertDidDismiss(&environment, nullptr, &id, static_cast<jint>(button));
}

}  // namespace vantry
