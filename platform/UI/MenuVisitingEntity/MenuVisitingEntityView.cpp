/*
 * Fills and runs the pop-up that offers a visiting species for sale. SetUp starts a task that
 * wires the buy button, writes the texts and trait icons, activates the object and only then waits
 * for the large picture. While the view is enabled, onUpdate rewrites the count-down from the
 * visiting manager's time left. Disabling it removes the buy action and stops the ticks, so each
 * new showing needs a SetUp of its own. Services may be null, and the parts that depend on a
 * missing one are skipped or show the bare key.
 */
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Installers/Menus/MenuVisitorEntityInstaller.h"
#include "platform/Managers/VisitingEntityManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

void SetVisitorText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    // A label that is not set is passed over, so callers need no test of their own.
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void ShowVisitorSprite(const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite) {
    // A null sprite leaves the image with the picture it already has instead of emptying it.
    if (eng::Image* shown = image.get(); shown != nullptr && sprite) shown->sprite = std::move(sprite);
}

std::string TwoDigits(std::int64_t value) {
    // The width is a minimum: 7 gives "07" and 123 stays "123". The longest 64-bit number takes 20
    // characters, so 24 hold it with its end mark.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

void MenuVisitingEntityView::Init(StaticInterfaceLayer* staticInterfaceLayer,
                                  ILocalisationProvider* localisation, Data::Reference* reference,
                                  Sprites::AssetLoader* assetLoader,
                                  Managers::VisitingEntityManager* visitingEntityManager) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _localisation = localisation;
    _reference = reference;
    _assetLoader = assetLoader;
    _visitingEntityManager = visitingEntityManager;
    LoadOffScreen();
}

std::string MenuVisitingEntityView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MenuVisitingEntityView::onEnable() {
    UIViewVGP::onEnable();
    // Ticks are asked for only while the view is enabled; onDisable turns them off again. Without
    // them onUpdate would not run and the count-down would stand still.
    setTicks(eng::TickUpdate);
}

void MenuVisitingEntityView::onUpdate() {
    // Once the visit is over the count-down stays as it was.
    if (_visitingEntityManager == nullptr || _visitingEntityManager->GetTimeLeftOnCurrentVisitor() <= 0)
        return;
    // SetUp does not write the timer, so its first text comes from the first update after the view
    // is enabled.
    SetVisitorText(Timer, GetTimeLeftForVisitor());
}

void MenuVisitingEntityView::onDisable() {
    // Drops the action of this showing, so a later showing cannot buy the earlier visitor.
    if (eng::Button* buy = buyButton.get()) buy->onClick.clear();
    setTicks(eng::TickNone);
    UIViewVGP::onDisable();
}

std::string MenuVisitingEntityView::FormatTimeLeft(std::int64_t seconds) {
    // Zero and negative times both read as no time left.
    if (seconds < 1) return "00:00";
    const std::int64_t hours = (seconds / 3600) % 24;
    const std::int64_t minutes = (seconds / 60) % 60;
    const std::int64_t rest = seconds % 60;
    // The hours appear from 3600 seconds on. 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds,
    // so "01:02:05"; 125 stays below the limit and gives "02:05".
    if (seconds >= 3600) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string MenuVisitingEntityView::GetTimeLeftForVisitor() const {
    return FormatTimeLeft(
        _visitingEntityManager != nullptr ? _visitingEntityManager->GetTimeLeftOnCurrentVisitor() : 0);
}

void MenuVisitingEntityView::OnBlockerPressed() {
    // Only passes the press on to the interface layer; the view does not hide itself here.
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->BlockerPressed();
}

void MenuVisitingEntityView::SetUp(const std::string& visitorID, std::function<void()> onBuyClick) {
    // The task gets its own copies of the id and the action, since the caller's string may be gone
    // before the picture has loaded.
    Quorrel::Awaiting::Forget(startTask(SetUpAsync(visitorID, std::move(onBuyClick))));
}

eng::Task<> MenuVisitingEntityView::SetUpAsync(std::string speciesID, std::function<void()> onBuyClick) {
    if (eng::Button* buy = buyButton.get()) {
        // A second SetUp without a disable in between would otherwise leave the old handler beside
        // the new one, and one press would buy twice.
        buy->onClick.clear();
        buy->onClick += [action = std::move(onBuyClick)] {
            if (!action) return;
            // A copy: the purchase may close and set the pop-up up again.
            const std::function<void()> run = action;
            run();
        };
    }
    for (const auto* row : {&RegionObj, &RarityObj, &SizeObj})
        if (eng::SceneObject* shown = row->get()) shown->setActive(true);

    // Null when there is no reference data or it does not know the id. The title is written either
    // way, but description, trait names and icons then keep what they had. Only the unknown id is
    // logged.
    const std::shared_ptr<Data::SpeciesItem> species =
        _reference != nullptr ? _reference->GetSpecies(speciesID) : nullptr;
    SetVisitorText(Title, Text(speciesID));
    if (species != nullptr) {
        // A species without a set still gets its description, with an empty set name put in.
        const std::shared_ptr<Data::SetDetailsItem> set = _reference->GetSet(*species);
        SetVisitorText(Desc,
                       _localisation != nullptr
                           ? _localisation->GetString("VISITOR_DESC", {set ? set->setName : std::string()})
                           : std::string("VISITOR_DESC"));
        SetVisitorText(RegionName, Text(_reference->GetSetIDForSpeciesID(speciesID)));
        SetVisitorText(RarityName, Text(species->rarity));
        SetVisitorText(SizeName, Text(species->size));
    } else if (_reference != nullptr) {
        eng::logError("[MenuVisitingEntityView] No species " + speciesID + " to offer");
    }
    if (_visitingEntityManager != nullptr)
        SetVisitorText(costLabel,
                       std::to_string(_visitingEntityManager->GetSpecialVisitorLayCost(speciesID)));

    // The species came from _reference, so a species that is not null also means that _reference
    // is not null inside this block.
    if (_assetLoader != nullptr && species != nullptr) {
        const std::shared_ptr<Data::SetDetailsItem> details = _reference->GetSetDetails(species->region);
        // The symbols are looked up by the set's trait index written as text, with 0 standing in
        // when the region has no set details. If the result has no "brown" entry, the region icon
        // stays as it is.
        const auto symbols =
            _reference->GetSymbolsForSetFromTrait("set", std::to_string(details ? details->traitIndex : 0));
        if (const auto brown = symbols.find("brown"); brown != symbols.end())
            ShowVisitorSprite(RegionIcon, _assetLoader->GetSetSymbol(brown->second));
        // The symbol's name is the trait value with "Brown" added, so a rarity of "Rare" asks for
        // "RareBrown".
        ShowVisitorSprite(RarityIcon, _assetLoader->GetSetSymbol(species->rarity + "Brown"));
        ShowVisitorSprite(SizeIcon, _assetLoader->GetSetSymbol(species->size + "Brown"));
    }
    // Shown once texts and icons are in place but before the large picture, so a slow load does
    // not hold the pop-up back. The buy handler is already attached at this point.
    sceneObject().setActive(true);

    if (_assetLoader == nullptr) co_return;
    // Asked for by id, so it is tried even when the species was not found above.
    auto load = _assetLoader->GetLargeButterflySprite(speciesID, destroyToken());
    std::shared_ptr<eng::Sprite> picture = co_await load;
    // Picture and shadow share one sprite; if the load gave none, both keep the one they had.
    ShowVisitorSprite(SpeciesImage, picture);
    ShowVisitorSprite(SpeciesShadow, picture);
}

// ---- The scene ----

namespace {

eng::Ref<eng::RichLabel> VisitorLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                                      eng::Vector2 size = {600, 80}) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
}

eng::Ref<eng::Image> VisitorImage(eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                                  eng::Vector2 size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::Image>();
    // Images made here take no presses, so the currency icon on the buy button does not block it.
    image.raycastTarget = false;
    return image;
}

// One row of the trait rows: its icon and its name.
eng::SceneObject& VisitorRow(eng::SceneObject& parent, const char* name, float y, eng::Ref<eng::Image>& icon,
                             eng::Ref<eng::RichLabel>& label) {
    eng::SceneObject& row = eng::UiBuilder::makeRect(parent, name, {0.5f, y}, {700, 80});
    // The icon and the label are handed back through the reference parameters, which BuildScene
    // binds to the view's own fields; the returned row is what SetUpAsync activates.
    icon = VisitorImage(row, "Icon", {0.1f, 0.5f}, {70, 70});
    label = VisitorLabel(row, "Name", {0.6f, 0.5f}, {500, 70});
    return row;
}

}  // namespace

MenuVisitingEntityView& MenuVisitingEntityView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuVisitingEntityView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1300});
    view.rootContainer = content;
    VisitorImage(content, "Background", {0.5f, 0.5f}, {900, 1300});
    view.Title = VisitorLabel(content, "Title", {0.5f, 0.93f});
    view.Timer = VisitorLabel(content, "Timer", {0.5f, 0.86f}, {300, 70});
    // The shadow is created before the picture so that it lies behind it. Its anchor differs by
    // 0.01 each way, which on the 900 by 1300 content is a shift of 9 and 13 units.
    view.SpeciesShadow = VisitorImage(content, "SpeciesShadow", {0.51f, 0.64f}, {420, 420});
    view.SpeciesImage = VisitorImage(content, "SpeciesImage", {0.5f, 0.65f}, {420, 420});
    view.Desc = VisitorLabel(content, "Desc", {0.5f, 0.45f}, {760, 120});
    view.RegionObj = VisitorRow(content, "Region", 0.36f, view.RegionIcon, view.RegionName);
    view.RarityObj = VisitorRow(content, "Rarity", 0.3f, view.RarityIcon, view.RarityName);
    view.SizeObj = VisitorRow(content, "Size", 0.24f, view.SizeIcon, view.SizeName);
    eng::SceneObject& buy = eng::UiBuilder::makeRect(content, "BuyButton", {0.5f, 0.1f}, {400, 140});
    // Added directly and not through VisitorImage, which would turn its raycasts off and leave the
    // button without a surface to press.
    buy.addComponent<eng::Image>();
    view.buyButton = buy.addComponent<eng::Button>();
    VisitorImage(buy, "CurrencyIcon", {0.25f, 0.5f}, {60, 60});
    view.costLabel = VisitorLabel(buy, "Cost", {0.6f, 0.5f}, {200, 80});

    // Installed last, so the container finds a view whose parts and rootContainer are already set.
    auto installer = std::make_unique<Installers::MenuVisitorEntityInstaller>();
    installer->menuVisitingEntityView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
