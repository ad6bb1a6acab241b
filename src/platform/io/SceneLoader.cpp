#include "platform/io/SceneLoader.h"

#include "platform/base/Immortal.h"
#include "platform/base/Journal.h"
#include "platform/io/BuiltInReaders.h"
#include "platform/io/FileUtils.h"
#include "platform/io/NodeOptions.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutPass.h"

namespace vantry {
namespace {

using scene_file::NodeRecord;

const NodeRecord* verifiedRoot(const std::string& bytes) {
    if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) return nullptr;
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return scene_file::VerifyNodeRecordBuffer(verifier) ? scene_file::GetNodeRecord(bytes.data()) : nullptr;
}

}  // namespace

SceneLoader& SceneLoader::instance() {
    static Immortal<SceneLoader> loader;
    return *loader;
}

SceneLoader::SceneLoader() {
    registerBuiltInReaders(*this);
}

Node* SceneLoader::load(const std::string& file) {
    const std::optional<std::string> bytes = FileUtils::instance().read(file);
    const NodeRecord* record = bytes ? verifiedRoot(*bytes) : nullptr;
    if (!record) {
        reportMissing(file);
        return nullptr;
    }

    const NodeOptions options{*record, file};
    Node* root = createNode(options);
    if (!root) return nullptr;
    addChildren(*root, options);
    ui::layOut(*root);
    return root;
}

Node* SceneLoader::createNode(const NodeOptions& options) {
    const std::string className = options.record.class_name() ? options.record.class_name()->str() : "Node";
    const auto reader = readers.find(className + "Reader");
    Node* node = reader == readers.end() ? nullptr : reader->second()->createNodeWithFlatBuffers(&options);
    if (!node) reportMissing("class " + className + " in " + options.file);
    return node;
}

void SceneLoader::addChildren(Node& parent, const NodeOptions& options) {
    if (!options.record.children()) return;
    for (const NodeRecord* record : *options.record.children()) {
        const NodeOptions childOptions{*record, options.file};
        Node* child = createNode(childOptions);
        if (!child) child = NodeReader().createNodeWithFlatBuffers(&childOptions);
        addChildren(*child, childOptions);
        parent.addChild(child);
    }
}

}  // namespace vantry
