#pragma once

#include <string>
#include <unordered_map>

#include "platform/io/NodeReader.h"

namespace vantry {

/// Builds node trees from scene files; see docs/formats/scene.md.
class SceneLoader {
public:
    using ReaderFactory = NodeReader* (*)();

    static SceneLoader& instance();
    SceneLoader();

    /// Nodes of class X are built by the reader registered as "XReader". It is asked for at each use.
    void registerReader(const std::string& name, ReaderFactory factory) { readers[name] = factory; }
    /// For a `getInstance` that returns its own class.
    template <class Reader>
    void registerReader(const std::string& name) {
        registerReader(name, []() -> NodeReader* { return Reader::getInstance(); });
    }

    /// The root, autoreleased. Null when the file is missing or damaged, or its root cannot be built.
    Node* load(const std::string& file);

private:
    Node* createNode(const NodeOptions& options);
    void addChildren(Node& parent, const NodeOptions& options);

    std::unordered_map<std::string, ReaderFactory> readers;
};

}  // namespace vantry
