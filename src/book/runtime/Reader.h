#pragma once

#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/io/SceneLoader.h"

/// In the public part of a class that scene files can name: gives it `create()` and that name.
#define PLX_SCENE_CLASS(Class)                       \
    static constexpr const char* className = #Class; \
    static Class* create() {                         \
        return make<Class>();                        \
    }

namespace vantry {

/// Builds the nodes of one scene class for the scene loader.
template <class T>
class Reader final : public NodeReader {
public:
    static Reader* getInstance() {
        if (!instance) instance = std::make_unique<Reader>();
        return instance.get();
    }

    static void purge() { instance.reset(); }
    static std::string name() { return T::className + std::string("Reader"); }

    Node* createNodeWithFlatBuffers(const NodeOptions* options) override {
        return withProperties(T::create(), options);
    }

private:
    static inline std::unique_ptr<Reader> instance;
};

/// A reader must be registered before the loader meets its class. Registering again changes nothing.
template <class... Readers>
void registerReaders() {
    (SceneLoader::instance().registerReader<Readers>(Readers::name()), ...);
}

}  // namespace vantry
