/*
 * Converts between JSON text and Value trees by way of rapidjson. Reading parses into a rapidjson
 * document first and then copies that recursively, counting the depth on the way; any failure
 * gives a null value, never a partial tree. Writing walks the Value tree and emits compact text
 * straight into a buffer.
 */
#include "platform/io/Json.h"

#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace vantry::Json {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string textOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

/// Copies a parsed document, unless it is too deep.
struct Converter {
    bool tooDeep = false;

    Value convert(const rapidjson::Value& node, int depth) {
        if (node.IsBool()) return node.GetBool();
        // Asked before the general number case, so that 7 stays an integer. 3000000000 does not
        // fit an int and becomes a real, as does 2.0.
        if (node.IsInt()) return node.GetInt();
        if (node.IsNumber()) return node.GetDouble();
        if (node.IsString()) return textOf(node);
        if (node.IsNull()) return {};
        // The root has depth 0, so 64 nested containers pass and the 65th sets the flag. Scalars
        // have returned above and never count. Once the flag is set no further container is
        // entered, as the result will be discarded anyway.
        tooDeep |= depth == maxDepth;
        if (tooDeep) return {};
        return node.IsArray() ? Value(elementsOf(node, depth + 1)) : Value(membersOf(node, depth + 1));
    }

    ValueVector elementsOf(const rapidjson::Value& array, int depth) {
        ValueVector elements;
        elements.reserve(array.Size());
        for (const auto& element : array.GetArray()) elements.push_back(convert(element, depth));
        return elements;
    }

    ValueMap membersOf(const rapidjson::Value& object, int depth) {
        ValueMap members;
        // emplace keeps the first of several members with the same name: {"a":1,"a":2} gives 1.
        for (const auto& [name, member] : object.GetObject())
            members.emplace(textOf(name), convert(member, depth));
        return members;
    }
};

bool write(Writer& writer, const Value& value);

bool writeString(Writer& writer, const std::string& text) {
    return writer.String(text.data(), text.size());
}

bool writeArray(Writer& writer, const ValueVector& elements) {
    writer.StartArray();
    for (const Value& element : elements) write(writer, element);
    return writer.EndArray();
}

bool writeObject(Writer& writer, const ValueMap& members) {
    writer.StartObject();
    for (const auto& [key, member] : members) {
        writeString(writer, key);
        write(writer, member);
    }
    return writer.EndObject();
}

bool write(Writer& writer, const Value& value) {
    switch (value.getType()) {
        case Value::Type::boolean: return writer.Bool(value.asBool());
        case Value::Type::integer: return writer.Int(value.asInt());
        case Value::Type::real:
            // The writer refuses NaN and infinity and writes nothing for them, which would leave a
            // member without its value.
            return std::isfinite(value.asDouble()) ? writer.Double(value.asDouble()) : writer.Null();
        case Value::Type::string: return writeString(writer, value.asString());
        case Value::Type::vector: return writeArray(writer, value.asVector());
        case Value::Type::map: return writeObject(writer, value.asMap());
        default: return writer.Null();
    }
}

}  // namespace

Value parse(std::string_view text) {
    // The parser takes a NUL for the end of the text.
    if (text.empty() || text.find('\0') != text.npos) return {};
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack before the converter checks the depth.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                           text.size());
    if (document.HasParseError()) return {};
    Converter converter;
    Value value = converter.convert(document, 0);
    // The move matters: the conditional expression would otherwise copy the whole tree.
    return converter.tooDeep ? Value() : std::move(value);
}

std::string toText(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace vantry::Json
