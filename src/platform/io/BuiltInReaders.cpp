/*
 * Builds the live node for one record of a scene file. A build function creates the node and sets
 * what only its class needs; BuiltInReader then hands the result to withProperties, which applies
 * the name, placement and appearance shared by all classes. registerBuiltInReaders ties each
 * builder to the reader name it is registered under.
 */
#include "platform/io/BuiltInReaders.h"

#include "platform/base/Journal.h"
#include "platform/io/NodeOptions.h"
#include "platform/io/SceneLoader.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace vantry {
namespace {

using scene_file::Blend;
using scene_file::NodeRecord;

// Multiply leaves the destination alone where the source is fully transparent black: 0 * d + d *
// (1 - 0) = d. Screen only brightens: 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. A value
// without a case is drawn as normal.
BlendFunc blendFuncOf(Blend blend) {
    switch (blend) {
        case Blend::Add: return BlendFunc::additive();
        case Blend::Multiply: return {BlendFactor::destinationColor, BlendFactor::oneMinusSourceAlpha};
        case Blend::Screen: return {BlendFactor::one, BlendFactor::oneMinusSourceColor};
        default: return BlendFunc::normal();
    }
}

void loadImage(const NodeRecord& record, auto load) {
    // A record without an image is legal and reports nothing; only a named file that fails to load
    // is reported.
    if (const std::string file = textOf(record.image()); !file.empty() && !load(file)) reportMissing(file);
}

void write(ui::Text& text, const NodeRecord& record) {
    text.setFont(textOf(record.font()), record.font_size());
    text.setString(textOf(record.text()));
    // Without a colour in the record the text keeps the one it has.
    if (record.text_color()) text.setTextColor(colorOf(*record.text_color()));
}

Node* buildNode(const NodeRecord&) {
    return Node::create();
}

Node* buildSprite(const NodeRecord& record) {
    Sprite* sprite = Sprite::create();
    loadImage(record, [sprite](const std::string& file) { return sprite->setFile(file); });
    sprite->setBlendFunc(blendFuncOf(record.blend()));
    sprite->setFlippedX(record.flip_x());
    sprite->setFlippedY(record.flip_y());
    return sprite;
}

Node* buildParticleSystem(const NodeRecord& record) {
    Node* system = ParticleSystem::create(textOf(record.particles()));
    // A plain node stands in for a system that could not be created, so the record still yields a
    // node that can carry its properties and children.
    return system ? system : Node::create();
}

Node* buildLayout(const NodeRecord& record) {
    auto* layout = ui::Layout::create();
    layout->setClippingEnabled(record.clips());
    return layout;
}

Node* buildButton(const NodeRecord& record) {
    auto* button = ui::Button::create();
    loadImage(record, [button](const std::string& file) { return button->loadImage(file); });
    write(button->getTitle(), record);
    return button;
}

Node* buildText(const NodeRecord& record) {
    auto* text = ui::Text::create();
    write(*text, record);
    return text;
}

// The builder is a template argument, so each one makes a class of its own, and with it a separate
// static reader in getInstance.
template <Node* (*build)(const NodeRecord&)>
class BuiltInReader : public NodeReader {
public:
    static NodeReader* getInstance() {
        static BuiltInReader reader;
        return &reader;
    }

    Node* createNodeWithFlatBuffers(const NodeOptions* options) override {
        return withProperties(build(options->record), options);
    }
};

}  // namespace

void registerBuiltInReaders(SceneLoader& loader) {
    loader.registerReader<BuiltInReader<buildNode>>("NodeReader");
    loader.registerReader<BuiltInReader<buildSprite>>("SpriteReader");
    loader.registerReader<BuiltInReader<buildParticleSystem>>("ParticleSystemReader");
    loader.registerReader<BuiltInReader<buildLayout>>("LayoutReader");
    loader.registerReader<BuiltInReader<buildButton>>("ButtonReader");
    loader.registerReader<BuiltInReader<buildText>>("TextReader");
}

}  // namespace vantry
