#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "platform/java/Call.h"

namespace vantry::Java {

/// A `java.lang.String` going in. One coming back is a `std::string`.
using String = std::string_view;

/// How JNI spells a type in a signature.
template <class T>
constexpr std::string_view spellingOf() {
    if (std::is_void_v<T>) return "V";
    if (std::is_same_v<T, bool>) return "Z";
    if (std::is_same_v<T, float>) return "F";
    return "Ljava/lang/String;";
}

template <class Function>
class StaticMethod;

/// A static Java method, called like a function; its JNI signature follows from its type:
///
///     constexpr Java::StaticMethod<float()> getDataX{"org/plx/cpp/PLXGyroscope", "getDataX"};
///
/// One that cannot be found, or throws, gives false, 0 or "".
template <class Returned, class... Arguments>
class StaticMethod<Returned(Arguments...)> {
public:
    constexpr StaticMethod(const char* className, const char* name)
        : method{className, name, signature.data()} {}

    Returned operator()(Arguments... arguments) const {
        [[maybe_unused]] Result result =
            call(method, std::array<Argument, sizeof...(Arguments)>{arguments...});
        if constexpr (!std::is_void_v<Returned>) {
            Returned* value = std::get_if<Returned>(&result);
            return value ? std::move(*value) : Returned{};
        }
    }

    /// Makes `standIn` answer for the method while there is no JVM.
    void provide(std::function<Returned(Arguments...)> standIn) const {
        Java::provide(method, [standIn = std::move(standIn)](std::span<const Argument> arguments) {
            return answer(standIn, arguments, std::index_sequence_for<Arguments...>{});
        });
    }

private:
    template <std::size_t... index>
    static Result answer(const std::function<Returned(Arguments...)>& standIn,
                         [[maybe_unused]] std::span<const Argument> arguments,
                         std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Returned>) {
            standIn(std::get<Arguments>(arguments[index])...);
            return {};
        } else {
            return standIn(std::get<Arguments>(arguments[index])...);
        }
    }

    static constexpr auto signature = [] {
        constexpr std::array<std::string_view, sizeof...(Arguments) + 3> parts{
            "(", spellingOf<Arguments>()..., ")", spellingOf<Returned>()};
        std::array<char, (spellingOf<Arguments>().size() + ... + spellingOf<Returned>().size()) + sizeof "()">
            text{};
        char* end = text.data();
        for (const std::string_view part : parts) end += part.copy(end, part.size());
        return text;
    }();

    MethodName method;
};

}  // namespace vantry::Java
