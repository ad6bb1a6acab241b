#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Calls into the Java layer: through JNI when a JVM loaded us, else to whatever stands in for it.
/// `StaticMethod` is the typed way in.
namespace vantry::Java {

struct MethodName {
    const char* className;
    const char* name;
    /// As JNI writes it, such as "(Z)V".
    const char* signature;
};

using Argument = std::variant<bool, std::string_view>;
/// Empty for a method that returns nothing, cannot be found or throws.
using Result = std::variant<std::monostate, bool, float, std::string>;
using StandIn = std::function<Result(std::span<const Argument>)>;

Result call(const MethodName& method, std::span<const Argument> arguments);
/// Makes `standIn` answer for the method while there is no JVM. The names must outlive the calls.
void provide(const MethodName& method, StandIn standIn);

}  // namespace vantry::Java
