#pragma once
// The snail's entry in the shop menu (made without a record): its go button pans the camera to the
// garden's first snail and opens the prize wheel's menu; with no snail in the garden it does nothing.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class EntityManager;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class ShopSnailBlock : public eng::Component {
public:
    class Factory : public eng::Factory<ShopSnailBlock> {};
    static constexpr const char* TemplateName = "ShopSnailBlock";
    static void BuildTemplate(eng::SceneObject& object);

    eng::Ref<eng::Button> GoButton;

    using Inject = eng::Deps<eng::Optional<StaticInterfaceLayer>, eng::Optional<Managers::EntityManager>>;
    void Init(StaticInterfaceLayer* staticInterfaceLayer, Managers::EntityManager* entityManager);

    void OnGoButtonPressed();

private:
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::EntityManager* _entityManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
