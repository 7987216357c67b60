#pragma once
// A stored scene name, {"sceneName": text}. A plain value; where one may be absent it is held by pointer.
#include <string>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Extensions {

class SceneNameReference {
public:
    SceneNameReference() = default;
    explicit SceneNameReference(std::string name) : sceneName(std::move(name)) {}

    const std::string& Name() const { return sceneName; }

    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    // The name of the reference, or the empty text when there is none.
    static std::string ToString(const SceneNameReference* reference) {
        return reference ? reference->sceneName : std::string();
    }

    std::string sceneName;

    template <class = void>
    static void describe(eng::json::Members<SceneNameReference>& m) {
        m.member("sceneName", &SceneNameReference::sceneName);
    }
};

}  // namespace VerrinGamePlatform::Extensions
