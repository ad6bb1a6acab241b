/*
 * Reads a property-list value as whichever type the caller asks for, converting where it can and
 * falling back to 0 or empty where it can't. The numeric reads and asBool() all go through
 * asDouble(). Container reads return references into the value or to shared empty objects, so a
 * chain of lookups through absent keys stays valid.
 */
#include "platform/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace vantry {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& content) {
    static const T empty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

const Value& nullValue() {
    static const Value null;
    return null;
}

double leadingNumber(std::string_view text) {
    // from_chars() accepts neither leading blanks nor a plus sign, so they go first; min() covers
    // text made of nothing else. "+12 pt" gives 12, while "pt" leaves the 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

// Defaulted here and not in the class, where the containers in `content` would still hold an
// incomplete Value.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    return asDouble() != 0 || heldOrEmpty<std::string>(content) == "true";
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = asDouble();
    // Converting NaN or an out-of-range double to int is undefined, hence the test and the clamp:
    // "3000000000" gives 2147483647.
    return std::isnan(number) ? 0
                              : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    // getType() is the variant's index, so the enumerators and the variant's alternatives must
    // keep the same order.
    switch (getType()) {
        case Type::boolean: return std::get<bool>(content) ? 1 : 0;
        case Type::integer: return std::get<int>(content);
        case Type::real: return std::get<double>(content);
        case Type::string: return leadingNumber(std::get<std::string>(content));
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::boolean: return asBool() ? "true" : "false";
        case Type::integer: return std::to_string(asInt());
        case Type::real: return fmt::format("{}", asDouble());
        case Type::string: return std::get<std::string>(content);
        default: return {};
    }
}

const ValueVector& Value::asVector() const {
    return heldOrEmpty<ValueVector>(content);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(content);
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = asMap().find(key);
    return found == asMap().end() ? nullValue() : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    return index < asVector().size() ? asVector()[index] : nullValue();
}

bool Value::operator==(const Value& other) const {
    // Variants of different kinds are unequal, so the integer 1 does not equal the real 1.0.
    return content == other.content;
}

}  // namespace vantry
