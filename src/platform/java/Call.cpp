#include "platform/java/Call.h"

#include <map>
#include <tuple>

#include "platform/base/Immortal.h"
#include "platform/java/Jvm.h"

namespace vantry::Java {
namespace {

using Key = std::tuple<std::string_view, std::string_view, std::string_view>;

Key keyOf(const MethodName& method) {
    return {method.className, method.name, method.signature};
}

std::map<Key, StandIn>& standIns() {
    static Immortal<std::map<Key, StandIn>> standIns;
    return *standIns;
}

}  // namespace

Result call(const MethodName& method, std::span<const Argument> arguments) {
    if (JNIEnv* environment = currentEnvironment()) return callInJvm(*environment, method, arguments);
    const auto found = standIns().find(keyOf(method));
    return found != standIns().end() ? found->second(arguments) : Result{};
}

void provide(const MethodName& method, StandIn standIn) {
    standIns()[keyOf(method)] = std::move(standIn);
}

}  // namespace vantry::Java
