#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace vantry {

bool Layer::init() {
    setContentSize(Director::instance().getView().getDesignSize());
    return Node::init();
}

void Scene::step(float dt) {
    // By index: a step may add components.
    for (std::size_t i = 0; i < getComponents().size(); ++i) RefPtr(getComponents()[i])->stepScene(dt);
}

}  // namespace vantry
