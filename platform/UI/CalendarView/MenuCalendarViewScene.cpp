// The calendar menu's scene, built by code: the reward panel, the month grid, the social panel, the
// claim's overlay and the coins' container; the scene's own container binds the view and the factories
// of the event cards and the zodiac markers.
#include <memory>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuCalendarViewInstaller.h"
#include "platform/UI/CalendarView/MenuCalendarDateView.h"
#include "platform/UI/CalendarView/MenuCalendarOverPanelAnim.h"
#include "platform/UI/CalendarView/MenuCalendarRewardView.h"
#include "platform/UI/CalendarView/MenuCalendarSocialMediaView.h"
#include "platform/UI/CalendarView/MenuCalendarView.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace {

// The flying coin: a picture the menu gives the coin sprite.
void CalendarCoinTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({80.0f, 80.0f});
    object.addComponent<eng::Image>().raycastTarget = false;
}

// The coin's picture, as the menu's art would give it.
std::shared_ptr<eng::Sprite> CalendarCoinSprite() {
    eng::SpriteDefinition definition;
    definition.name = "HardCurrency";
    definition.rect = {0, 0, 80, 80};
    return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Calendar", 80, 80));
}

}  // namespace

MenuCalendarView& MenuCalendarView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuCalendarView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000.0f, 1800.0f});
    view.rootContainer = content;
    eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {1000.0f, 1800.0f})
        .addComponent<eng::Image>()
        .raycastTarget = false;
    MenuCalendarRewardView& reward = MenuCalendarRewardView::BuildPanel(content);
    MenuCalendarDateView& grid = MenuCalendarDateView::BuildPanel(content);
    MenuCalendarSocialMediaView::BuildPanel(content);
    view._animTarget = reward.BeetleBankButton->sceneObject();
    view._currencyParticleContainer =
        eng::UiBuilder::makeRect(content, "CurrencyParticles", {0.5f, 0.5f}, {10, 10});
    view.OverPanelAnim = MenuCalendarOverPanelAnim::BuildPanel(root);
    view._animatedHCPrefab = Installers::ObjectTemplate{COIN_TEMPLATE, &CalendarCoinTemplate};
    view._hardCurrencySprite = CalendarCoinSprite();

    auto installer = std::make_unique<Installers::MenuCalendarViewInstaller>();
    installer->view = root;
    installer->dateView = grid.sceneObject();
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
