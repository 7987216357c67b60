#include "engine/Injection/ObjectInjector.h"

namespace eng {

void ObjectInjector::inject(SceneObject& object) const {
    for (const auto& [type, injector] : injectors_) injector(*container_, object);
    // Indexed: an Init may add children, which are injected with the rest.
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) inject(*children[i]);
}

}  // namespace eng
