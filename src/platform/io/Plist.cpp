/*
 * Converts between XML property lists and Value trees with libplist, and loads and saves them
 * through FileUtils. parse scans the raw text for completeness and depth before the library may
 * build a tree, then copies that tree into Values and frees it. toText goes the other way,
 * building a library tree from the Values and printing it. The conversions in both directions are
 * recursive.
 */
#include "platform/io/Plist.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include <plist/plist.h>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace vantry::Plist {
namespace {

constexpr int maxDepth = 200;

using Tree = std::unique_ptr<void, decltype([](plist_t node) { plist_free(node); })>;
// For memory that the library allocates and leaves to the caller to free.
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

/// The library frees its trees by recursion, so the depth has to be known before it builds one.
bool nestsTooDeeply(std::string_view text) {
    // Drops everything before the next mark, or all of the text when there is none, which ends the
    // loop below. The text is a by-value view, so the caller's stays whole.
    const auto skipTo = [&](std::string_view mark) {
        text.remove_prefix(std::min(text.find(mark), text.size()));
    };
    int depth = 0;
    for (skipTo("<"); !text.empty() && depth <= maxDepth; skipTo("<")) {
        const std::string_view tag = text.substr(0, text.find('>'));
        // The tag was cut before its '>', so "<dict/>" shows up as "<dict/" and adds nothing,
        // while "<dict>" adds a level.
        if (tag.starts_with("<array") || tag.starts_with("<dict")) depth += tag.ends_with('/') ? 0 : 1;
        // Held at zero, so that stray closing tags cannot hide levels opened later.
        if (tag.starts_with("</array") || tag.starts_with("</dict")) depth = std::max(depth - 1, 0);
        // Comments and CDATA run to their own end marks: an "<array>" inside them is text, not a
        // tag.
        skipTo(tag.starts_with("<!--") ? "-->" : tag.starts_with("<![CDATA[") ? "]]>" : ">");
    }
    return depth > maxDepth;
}

// Adapts getters that answer through a pointer. The result starts as zero or null and stays so if
// the getter writes nothing.
template <class T>
T get(void (*getter)(plist_t, T*), plist_t node) {
    T result{};
    getter(node, &result);
    return result;
}

std::string bytesOf(const char* (*getter)(plist_t, std::uint64_t*), plist_t node) {
    std::uint64_t length = 0;
    const char* bytes = getter(node, &length);
    // Built with the length, since raw data may contain NUL bytes.
    return bytes ? std::string(bytes, length) : "";
}

Value toValue(plist_t node);

Value toInteger(plist_t node) {
    // The getter is unsigned: -5 arrives as 2^64 - 5, and the cast restores it. What does not fit
    // an int, such as 3000000000, becomes a real.
    const auto number = static_cast<std::int64_t>(get(plist_get_uint_val, node));
    return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(static_cast<double>(number));
}

ValueVector toVector(plist_t array) {
    ValueVector elements(plist_array_get_size(array));
    for (std::uint32_t i = 0; i < elements.size(); ++i) elements[i] = toValue(plist_array_get_item(array, i));
    return elements;
}

ValueMap toMap(plist_t dictionary) {
    ValueMap members;
    const Allocated<void> iterator(get(plist_dict_new_iter, dictionary));
    while (true) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, iterator.get(), &key, &member);
        // The key is a copy that we must free in every round; the member still belongs to the
        // dictionary. A null key or member marks the end.
        const Allocated<char> ownedKey(key);
        if (!key || !member) return members;
        members[key] = toValue(member);
    }
}

Value toValue(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return get(plist_get_bool_val, node) != 0;
        case PLIST_UINT: return toInteger(node);
        case PLIST_REAL: return get(plist_get_real_val, node);
        case PLIST_STRING: return bytesOf(plist_get_string_ptr, node);
        case PLIST_DATA: return bytesOf(plist_get_data_ptr, node);
        case PLIST_ARRAY: return toVector(node);
        case PLIST_DICT: return toMap(node);
        // Kinds of node without a case, such as dates, read as null.
        default: return {};
    }
}

plist_t toNode(const Value& value);

plist_t toArray(const ValueVector& elements) {
    plist_t array = plist_new_array();
    for (const Value& element : elements) {
        // Property lists have no null, so null elements are left out and later ones move up: [1,
        // null, 2] is written as [1, 2]. The array takes over the nodes appended to it.
        if (!element.isNull()) plist_array_append_item(array, toNode(element));
    }
    return array;
}

plist_t toDictionary(const ValueMap& members) {
    plist_t dictionary = plist_new_dict();
    for (const auto& [key, member] : members) {
        if (!member.isNull()) plist_dict_set_item(dictionary, key.c_str(), toNode(member));
    }
    return dictionary;
}

plist_t toNode(const Value& value) {
    switch (value.getType()) {
        case Value::Type::boolean: return plist_new_bool(value.asBool());
        case Value::Type::integer: return plist_new_uint(value.asInt());
        case Value::Type::real: return plist_new_real(value.asDouble());
        case Value::Type::string: return plist_new_string(value.asString().c_str());
        case Value::Type::vector: return toArray(value.asVector());
        // Maps come here, and so does a null root; containers have already dropped their own
        // nulls.
        default: return toDictionary(value.asMap());
    }
}

}  // namespace

Value parse(std::string_view text) {
    // Given a file that was cut between two tags, the library would return the part that is there.
    if (text.rfind("</plist>") == text.npos || nestsTooDeeply(text)) return {};
    plist_t root = nullptr;
    plist_from_xml(text.data(), text.size(), &root);
    // The temporary Tree lives until the end of the expression, so the nodes are freed only after
    // they have been copied.
    return root ? toValue(Tree(root).get()) : Value();
}

std::string toText(const Value& value) {
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(Tree(toNode(value)).get(), &text, &length);
    // The string is built before the temporary frees the library's buffer.
    return {Allocated<char>(text).get(), length};
}

Value read(std::string_view name) {
    const auto text = FileUtils::instance().read(name);
    // A missing file gives null without a log line; only a file that was read but not understood
    // is logged as damaged.
    if (!text) return {};
    Value value = parse(*text);
    if (value.isNull()) logLine("Damaged property list: %s", std::string(name).c_str());
    return value;
}

bool write(const std::string& path, const Value& value) {
    return FileUtils::write(path, toText(value));
}

}  // namespace vantry::Plist
