/*
 * Turns the reading log into JSON text and back. Reading is all or nothing: one missing or
 * mistyped member and there is no log, so no half-filled one gets through. Writing adds the
 * members in a fixed order.
 */
#include "book/model/StackedLog.h"

#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

// A `Value` would neither hold the 64-bit user code nor keep the members in their order.

namespace vantry {

std::optional<StackedLog> StackedLog::parse(std::string_view text) {
    rapidjson::Document log;
    // The iterative parser keeps its stack on the heap, so deeply nested text cannot exhaust the
    // call stack.
    log.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (log.HasParseError() || !log.IsObject()) return {};

    using Member = rapidjson::Value;
    const auto has = [&](const char* name, bool (Member::*isOfType)() const) {
        return log.HasMember(name) && (log[name].*isOfType)();
    };
    // Has to come before the getters below, which RapidJSON allows only on a value of the matching
    // type. `IsInt` also turns down 3.0 and numbers beyond 32 bits.
    const bool whole = has("userCode", &Member::IsUint64) && has("sections", &Member::IsInt) &&
                       has("seconds", &Member::IsNumber) && has("idBook", &Member::IsInt) &&
                       has("bio", &Member::IsInt);
    if (!whole || !std::isfinite(log["seconds"].GetDouble())) return {};
    return StackedLog{.userCode = log["userCode"].GetUint64(),
                      .sections = log["sections"].GetInt(),
                      .seconds = log["seconds"].GetDouble(),
                      .idBook = log["idBook"].GetInt(),
                      .bio = log["bio"].GetInt()};
}

std::string StackedLog::toText() const {
    rapidjson::Document log(rapidjson::kObjectType);
    auto& allocator = log.GetAllocator();
    // An empty `seconds` does not survive the round trip: it is written as 0, which `parse`
    // accepts as a number and returns as 0.0.
    log.AddMember("userCode", userCode, allocator)
        .AddMember("sections", sections, allocator)
        .AddMember("seconds", seconds ? rapidjson::Value(*seconds) : rapidjson::Value(0), allocator)
        .AddMember("idBook", idBook, allocator)
        .AddMember("bio", bio, allocator);

    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    log.Accept(writer);
    return text.GetString();
}

}  // namespace vantry
