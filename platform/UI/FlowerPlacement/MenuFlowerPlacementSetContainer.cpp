/*
 * Builds the template of a flower row and fills a row with the flowers of one set. BuildTemplate
 * lays out the title, symbol, info button and slots, and SetData later pairs flower i with button
 * i. Each used button gets its own LoadIcon task, and SetData waits for them all after the last
 * has been started. flowerData and flowerButtons share their indices, which ButtonOf relies on to
 * find a button by flower ID.
 */
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/GridMenuButton.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

namespace {

// Space between the end of the title's text and the info button's anchored position, used by
// SetData on a special set's row.
constexpr float kFlowerInfoGap = 30.0f;

void RowTint(const eng::Ref<eng::Image>& image, eng::Color colour) {
    if (eng::Image* shown = image.get()) shown->color = colour;
}

// Adds a centred child with an image that ignores raycasts, so the slot's layers do not take
// presses. A caller that needs presses turns raycastTarget back on, as the slot's background does.
eng::Image& FlowerSlotImage(eng::SceneObject& parent, const char* name, bool shown) {
    eng::SceneObject& child = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.5f}, {150.0f, 150.0f});
    child.setActive(shown);
    auto& image = child.addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

// One slot of the row, as the grid menus draw it.
void BuildFlowerSlot(eng::SceneObject& row, int index) {
    // Slots are spaced by a fifth of the row's width: indices 0 to 3 are anchored at 0.2, 0.4, 0.6
    // and 0.8.
    eng::SceneObject& object =
        eng::UiBuilder::makeRect(row, "FlowerButton" + std::to_string(index),
                                 {0.2f + 0.2f * static_cast<float>(index), 0.4f}, {160.0f, 160.0f});
    auto& background = FlowerSlotImage(object, "Background", true);
    // The background is the one image of the slot that receives raycasts, so it is what makes the
    // slot pressable.
    background.raycastTarget = true;
    auto& icon = FlowerSlotImage(object, "Icon", true);
    auto& selection = FlowerSlotImage(object, "Selection", false);
    auto& reticle = FlowerSlotImage(object, "Reticle", false);
    eng::SceneObject& attention = eng::UiBuilder::makeRect(object, "Attention", {1.0f, 1.0f}, {48.0f, 48.0f});
    auto& backing = FlowerSlotImage(attention, "AttentionBacking", true);
    auto& count = eng::UiBuilder::makeRect(attention, "Count", {0.5f, 0.5f}, {48.0f, 48.0f})
                      .addComponent<eng::RichLabel>();
    count.raycastTarget = false;
    // The whole badge starts hidden, although its backing is active inside it; showing the
    // container brings up backing and count together.
    attention.setActive(false);
    auto& button = object.addComponent<GridMenuButton>();
    button.ignoreConfig = true;
    button.background = background;
    button.icon = icon;
    button.selection = selection;
    button.reticle = reticle;
    button.attentionBacking = backing;
    button.attentionContainer = attention;
    button.attnLabel = count;
}

}  // namespace

void MenuFlowerPlacementSetContainer::Init(Sprites::AssetLoader* assetLoader,
                                           ZendeskManager* zendeskManager) {
    // Both pointers may be null: without a loader the row has no symbol or flower icons, and
    // without the Zendesk manager the info button does nothing.
    _assetLoader = assetLoader;
    _zendeskManager = zendeskManager;
}

void MenuFlowerPlacementSetContainer::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({900.0f, 260.0f});
    auto& row = object.addComponent<MenuFlowerPlacementSetContainer>();
    auto& title = eng::UiBuilder::makeRect(object, "Title", {0.3f, 0.9f}, {500.0f, 60.0f})
                      .addComponent<eng::RichLabel>();
    title.raycastTarget = false;
    row.title = title;
    row.setIcon = FlowerSlotImage(object, "SetIcon", true);
    // FlowerSlotImage makes every image 150 units square, so the set symbol is shrunk to 60 here
    // to match the height of the title.
    row.setIcon->sceneObject().getComponent<eng::UiRect>()->setSizeDelta({60.0f, 60.0f});
    eng::SceneObject& info = eng::UiBuilder::makeRect(object, "InfoButton", {0.3f, 0.9f}, {60.0f, 60.0f});
    info.addComponent<eng::Image>();
    row.infoButton = info.addComponent<eng::Button>();
    const eng::Ref<MenuFlowerPlacementSetContainer> held(&row);
    row.infoButton->onClick += [held] {
        if (MenuFlowerPlacementSetContainer* shown = held.get()) shown->OnFlowerSetInfoButtonClick();
    };
    info.setActive(false);
    for (int i = 0; i < ButtonsPerRow; ++i) {
        BuildFlowerSlot(object, i);
        // Takes the slot just built as the row's last child, so nothing else may be added to the
        // row between these two calls. The order of flowerButtons is then the order of the slots.
        row.flowerButtons.emplace_back(*object.children().back()->getComponent<GridMenuButton>());
    }
}

eng::Task<> MenuFlowerPlacementSetContainer::SetData(std::string setName, std::vector<FlowerPtr> flowers,
                                                     std::function<void(const FlowerPtr&)> onButtonPressed,
                                                     bool specialSet) {
    if (eng::RichLabel* label = title.get()) label->text = setName;
    // The symbol comes from the first flower's trait, which stands for the whole set; with no
    // flowers or a null first one the old sprite stays.
    if (eng::Image* icon = setIcon.get();
        icon != nullptr && _assetLoader != nullptr && !flowers.empty() && flowers.front())
        icon->sprite = _assetLoader->GetSetSymbol(flowers.front()->traitString + "Brown");
    if (flowers.size() > flowerButtons.size())
        eng::logWarning("[MenuFlowerPlacementSetContainer] The row of " + setName + " has " +
                        std::to_string(flowerButtons.size()) + " buttons for " +
                        std::to_string(flowers.size()) + " flowers: the rest are left out");
    // Kept whole, even when there are more flowers than buttons, so readers of flowerData must
    // also stop at flowerButtons.size().
    flowerData = flowers;
    std::vector<eng::Task<>> loads;
    for (std::size_t i = 0; i < flowerButtons.size(); ++i) {
        GridMenuButton* button = flowerButtons[i].get();
        if (button == nullptr) continue;
        // A null flower hides its button but keeps its place, so later flowers still match their
        // index.
        const bool used = i < flowers.size() && flowers[i] != nullptr;
        button->sceneObject().setActive(used);
        if (!used) continue;
        button->SetChildIndex(static_cast<int>(i));
        // Slots start dimmed; the menu's UpdateButton later sets the colours by what the player
        // owns, has selected or has placed.
        RowTint(button->background, disabledColor);
        RowTint(button->icon, disabledColor);
        // The press handler holds its own shared pointer, so the flower stays alive as long as the
        // handler does.
        const FlowerPtr flower = flowers[i];
        button->SetOnButtonPressed([onButtonPressed, flower] {
            if (onButtonPressed) onButtonPressed(flower);
        });
        // Started here but awaited after the loop, so one slow icon does not hold back the start
        // of the next.
        loads.push_back(startTask(LoadIcon(flowerButtons[i], flower->flowerID)));
    }
    if (eng::Button* info = infoButton.get()) {
        info->sceneObject().setActive(specialSet);
        if (specialSet)
            if (eng::RichLabel* label = title.get())
                if (auto* rect = info->sceneObject().getComponent<eng::UiRect>()) {
                    const eng::Vector2 at = rect->anchoredPosition();
                    // Must follow the setting of the title's text, since its width is measured
                    // here: a text 200 units wide puts the button at x 230. The height is kept.
                    rect->setAnchoredPosition({label->preferredWidth() + kFlowerInfoGap, at.y});
                }
    }
    for (eng::Task<>& load : loads) co_await load;
}

// Takes the button as a Ref and the ID by value, because both must stay usable across the wait for
// the sprite.
eng::Task<> MenuFlowerPlacementSetContainer::LoadIcon(eng::Ref<GridMenuButton> held, std::string flowerID) {
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) sprite = co_await _assetLoader->GetItemSprite(flowerID, destroyToken());
    // Resolved only after the wait, since the button may have gone in the meantime.
    GridMenuButton* button = held.get();
    if (button == nullptr) co_return;
    button->SetSelected(false);
    button->SetReticle(false);
    button->SetIcon(std::move(sprite));
    button->SetAttentionQuantity(0, false);
}

void MenuFlowerPlacementSetContainer::OnFlowerSetInfoButtonClick() {
    if (_zendeskManager != nullptr) _zendeskManager->OpenArticleByKey("GLIS_SOCIAL_FLOWERS");
}

GridMenuButton* MenuFlowerPlacementSetContainer::ButtonOf(const std::string& flowerID) const {
    // Checks both sizes, as flowers beyond the last button have no button to return. The first
    // match wins, and null flowers are passed over.
    for (std::size_t i = 0; i < flowerData.size() && i < flowerButtons.size(); ++i)
        if (flowerData[i] && flowerData[i]->flowerID == flowerID) return flowerButtons[i].get();
    return nullptr;
}

}  // namespace VerrinGamePlatform::UI
