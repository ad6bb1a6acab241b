#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantry {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A node of a property list. Reading never fails: what is absent or of another kind reads as empty or 0,
/// so `plist["Settings"]["BookName"].asString()` needs no checks on the way.
class Value {
public:
    enum class Type { null, boolean, integer, real, string, vector, map };

    Value() = default;
    Value(bool value) : content(value) {}
    Value(int value) : content(value) {}
    Value(double value) : content(value) {}
    Value(const char* value) : content(std::string(value)) {}
    Value(std::string_view value) : content(std::string(value)) {}
    Value(std::string value) : content(std::move(value)) {}
    Value(ValueVector value) : content(std::move(value)) {}
    Value(ValueMap value) : content(std::move(value)) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type getType() const { return static_cast<Type>(content.index()); }
    bool isNull() const { return getType() == Type::null; }
    bool isNumber() const { return getType() == Type::integer || getType() == Type::real; }
    bool isString() const { return getType() == Type::string; }
    bool isVector() const { return getType() == Type::vector; }
    bool isMap() const { return getType() == Type::map; }

    /// Booleans, numbers and strings convert into each other.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The member of a map or the element of a vector; a null value when there is none.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> content;
};

}  // namespace vantry
