/*
 * Fills a panel with one buff's icon, name and text, and builds the scene that holds it. SetUp
 * stores the buff and then runs the image and text steps, which both read the stored copy. The
 * text is set at once, while the icon arrives later from a coroutine that checks the stored buff
 * again before it touches the image.
 */
#include "platform/UI/MenuBuff/MenuBuffView.h"

#include <memory>
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Installers/Menus/MenuBuffViewInstaller.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/SpinnerUI.h"

namespace VerrinGamePlatform::UI {

// Either service may be null: without the loader no icon is requested, and without the
// localisation the raw keys are shown.
void MenuBuffView::Init(ILocalisationProvider* localisation, Sprites::AssetLoader* assetLoader) {
    _localisation = localisation;
    _assetLoader = assetLoader;
    if (!Animator) LoadOffScreen();
}

void MenuBuffView::SetUp(const Data::BuffItem& buffItem) {
    _currentBuffItem = buffItem;
    SetBuffImage();
    SetBuffText();
}

void MenuBuffView::SetBuffImage() {
    // An earlier load still under way cannot fill in for an empty name: its own name no longer
    // matches the stored one, so its picture is dropped.
    if (_currentBuffItem.iconName.empty() || _assetLoader == nullptr) return;
    Quorrel::Awaiting::Forget(startTask(LoadBuffImage(_currentBuffItem.iconName)));
}

// The name is taken by value on purpose. SetUp may overwrite _currentBuffItem during the wait, and
// a reference to its iconName would then be compared with itself and let an outdated picture
// through.
eng::Task<> MenuBuffView::LoadBuffImage(std::string iconName) {
    auto load = _assetLoader->GetBuffSprite(iconName, destroyToken());
    std::shared_ptr<eng::Sprite> sprite = co_await load;
    // A later opening's buff wins over a load that comes late.
    if (!sprite || _currentBuffItem.iconName != iconName) co_return;
    if (eng::Image* image = buffImage.get()) image->sprite = std::move(sprite);
}

void MenuBuffView::SetBuffText() {
    auto text = [this](const std::string& key) {
        // An empty key clears the label, so the text of the buff shown before does not stay.
        if (key.empty()) return std::string();
        return _localisation != nullptr ? _localisation->GetString(key) : key;
    };
    if (eng::RichLabel* title = buffTitleLabel.get()) title->text = text(_currentBuffItem.name);
    if (eng::RichLabel* body = buffTextLabel.get()) body->text = text(_currentBuffItem.desc);
}

MenuBuffView& MenuBuffView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuBuffView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {800, 900});
    view.rootContainer = content;
    eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {800, 900})
        .addComponent<eng::Image>()
        .raycastTarget = false;
    auto& icon =
        eng::UiBuilder::makeRect(content, "BuffImage", {0.5f, 0.72f}, {260, 260}).addComponent<eng::Image>();
    icon.raycastTarget = false;
    view.buffImage = icon;
    view.buffTitleLabel = eng::UiBuilder::makeRect(content, "BuffTitle", {0.5f, 0.45f}, {700, 90})
                              .addComponent<eng::RichLabel>();
    view.buffTextLabel = eng::UiBuilder::makeRect(content, "BuffText", {0.5f, 0.25f}, {700, 220})
                             .addComponent<eng::RichLabel>();
    view.loadingSpinner = eng::UiBuilder::makeRect(content, "LoadingSpinner", {0.5f, 0.72f}, {80, 80})
                              .addComponent<SpinnerUI>();

    // Installed once the view's references are filled in, so that whatever the install sets off in
    // the view finds them in place.
    auto installer = std::make_unique<Installers::MenuBuffViewInstaller>();
    installer->menuBuffView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
