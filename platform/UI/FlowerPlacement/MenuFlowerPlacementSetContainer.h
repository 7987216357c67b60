#pragma once
// One row of the flower placement menu: the flowers of one flower set, one button per strength tier, with
// the set's title, its symbol and, on a special set's row, the button that opens the help article on
// special flowers. SetData fills the row and completes once every button has its icon; the icon loads are
// the row's own, so they end when the row goes. Made by its factory from the template the menu's
// installer binds (BuildTemplate). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Data {
class SummonFlowerItem;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class GridMenuButton;

class MenuFlowerPlacementSetContainer : public eng::Component {
public:
    using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    static constexpr const char* TemplateName = "MenuFlowerPlacementSetContainer";
    // One button per strength tier of the shipped flowers.
    static constexpr int ButtonsPerRow = 4;

    class Factory : public eng::Factory<MenuFlowerPlacementSetContainer> {};

    using Inject = eng::Deps<eng::Optional<Sprites::AssetLoader>, eng::Optional<ZendeskManager>>;
    void Init(Sprites::AssetLoader* assetLoader, ZendeskManager* zendeskManager);

    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::Image> setIcon;
    eng::Ref<eng::Button> infoButton;
    std::vector<eng::Ref<GridMenuButton>> flowerButtons;
    std::vector<FlowerPtr> flowerData;
    eng::Color disabledColor{0.5f, 0.5f, 0.5f, 0.8f};

    // Fills the row: title, symbol, one flower per button (a press runs onButtonPressed with it), the info
    // button only on a special set's row, 30 units right of the title's text. Surplus buttons are hidden;
    // flowers beyond the buttons are left out, logged.
    eng::Task<> SetData(std::string setName, std::vector<FlowerPtr> flowers,
                        std::function<void(const FlowerPtr&)> onButtonPressed, bool specialSet);
    void OnFlowerSetInfoButtonClick();

    // The row's button of the flower, or null.
    GridMenuButton* ButtonOf(const std::string& flowerID) const;

    static void BuildTemplate(eng::SceneObject& object);

private:
    eng::Task<> LoadIcon(eng::Ref<GridMenuButton> button, std::string flowerID);

    Sprites::AssetLoader* _assetLoader = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
