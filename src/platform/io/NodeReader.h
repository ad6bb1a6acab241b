#pragma once

namespace vantry {

class Node;

/// What a scene file stores for one node. Readers only pass it on.
struct NodeOptions;

/// Builds the nodes of one class for the scene loader. This one builds plain nodes.
class NodeReader {
public:
    virtual ~NodeReader() = default;

    /// An override creates its own class and hands it to `withProperties`. The loader adds the children.
    virtual Node* createNodeWithFlatBuffers(const NodeOptions* options);

protected:
    /// Gives the node its name, placement, appearance and `CustomData`, and returns it. Null stays null.
    static Node* withProperties(Node* node, const NodeOptions* options);
};

}  // namespace vantry
