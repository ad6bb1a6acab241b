/*
 * Applies the parts of a scene record that every class of node shares. withProperties runs on a
 * node that has already been created, by this reader or an override, and sets identity, placement,
 * pinning and appearance in turn before attaching the custom data. Optional parts that are absent
 * leave the node as its builder made it.
 */
#include "platform/io/NodeReader.h"

#include "platform/io/NodeOptions.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutPass.h"

namespace vantry {
namespace {

using scene_file::NodeRecord;

Vec2 toVec2(const scene_file::Pair* pair) {
    return pair ? Vec2{pair->x(), pair->y()} : Vec2{};
}

void place(Node& node, const NodeRecord& record) {
    if (const auto* size = record.size()) node.setContentSize({size->x(), size->y()});
    if (const auto* scale = record.scale()) node.setScale(scale->x(), scale->y());
    if (record.anchor()) node.setAnchorPoint(toVec2(record.anchor()));
    if (record.position()) node.setPosition(toVec2(record.position()));
    // Plain numbers in a FlatBuffers record always read as something, the schema's default if not
    // stored, so they are set without a check.
    node.setRotation(record.rotation());
    node.setLocalZOrder(record.z());
}

void pin(Node& node, const NodeRecord& record) {
    // A node that is neither pinned nor stretched gets no Pin component at all.
    if (!record.pin() && !record.stretch()) return;
    auto* pin = make<ui::Pin>();
    // Each half is filled only if the record has it. A missing position or size counts as a
    // default Vec2.
    if (record.pin()) pin->position = {toVec2(record.pin()), toVec2(record.position())};
    if (record.stretch()) pin->size = {toVec2(record.stretch()), toVec2(record.size())};
    node.addComponent(pin);
}

void paint(Node& node, const NodeRecord& record) {
    if (record.color()) node.setColor(colorOf(*record.color()));
    node.setOpacity(record.opacity());
    node.setVisible(record.visible());
    node.setCascading(true);
}

}  // namespace

Node* NodeReader::createNodeWithFlatBuffers(const NodeOptions* options) {
    return withProperties(Node::create(), options);
}

Node* NodeReader::withProperties(Node* node, const NodeOptions* options) {
    if (!node) return nullptr;
    const NodeRecord& record = options->record;
    node->setName(textOf(record.name()));
    node->setTag(record.tag());
    place(*node, record);
    pin(*node, record);
    paint(*node, record);
    // Attached even when the custom property is empty, so the action tag and the file name are
    // there for every node.
    node->addComponent(
        make<CustomData>(textOf(record.custom_property()), record.action_tag(), options->file));
    return node;
}

}  // namespace vantry
