/*
 * Fills and switches the two faces of the hire panel, information and discounted offer, and keeps
 * the hire button in step with the connection. Init sets the button's first state from the server
 * client; onStart then subscribes the view, and GoOnline and GoOffline update the button from
 * there until Dispose unsubscribes. SetUpInfo and SetUpDiscount each write their texts and finish
 * in ShowBlocks, which leaves one block visible. BuildScene creates the objects and references all
 * of this works on.
 */
#include "platform/UI/Shop/MenuHCEntityView.h"

#include <memory>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Extensions/MathExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuHCEntityViewInstaller.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace {

// A label that is not there is skipped, so the set-up methods can write every text without
// checking first.
void SetHCEntityText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void ShowHCEntityPart(const eng::Ref<eng::SceneObject>& part, bool shown) {
    if (eng::SceneObject* object = part.get()) object->setActive(shown);
}

}  // namespace

void MenuHCEntityView::Init(ILocalisationProvider* localisation, Stagehold::IPlatformServer* platformServer) {
    _localisation = localisation;
    _platformServer = platformServer;
    // As the view is made: off screen unless its animator places it, and the hire as the connection
    // stands.
    if (!Animator) LoadOffScreen();
    // All three conditions must hold: without a server client the button starts unpressable, and a
    // network alone is not enough while the client is offline.
    SetUpHireButtonOnlineStatus(_platformServer != nullptr &&
                                _platformServer->IsDeviceConnectedToANetwork() &&
                                _platformServer->IsOnline());
}

void MenuHCEntityView::onStart() {
    UIViewVGP::onStart();
    // The flag keeps a repeated start from subscribing twice, and tells Dispose whether there is
    // anything to undo.
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
}

void MenuHCEntityView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

// May run twice, once as the container goes and again from onDestroy; the second pass finds the
// flag and pointers cleared. Unsubscribing has to come before the pointer is dropped. Texts asked
// for afterwards come back as their keys.
void MenuHCEntityView::Dispose() {
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
    _localisation = nullptr;
}

std::string MenuHCEntityView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

// Without localisation the argument is still shown after the key, as in "PERCENT_OFF 25".
std::string MenuHCEntityView::Text(const std::string& key, const std::string& argument) const {
    return _localisation != nullptr ? _localisation->GetString(key, std::vector<std::string>{argument})
                                    : key + " " + argument;
}

void MenuHCEntityView::SetUpHireButtonOnlineStatus(bool isOnline) {
    if (eng::Button* hire = HireButton.get()) hire->interactable = isOnline;
}

int MenuHCEntityView::PercentOff(float discountedPrice, float fullPrice) {
    return Quorrel::Extensions::MathExtensions::PercentOff(discountedPrice, fullPrice);
}

void MenuHCEntityView::SetUpInfo() {
    SetHCEntityText(Header, Text("HCENT_INFO_HEADER"));
    SetHCEntityText(InfoTitle, Text("HCENT_INFO_TITLE"));
    SetHCEntityText(InfoDesc, Text("HCENT_INFO_DESC"));
    ShowBlocks(true);
}

// The items and the action are kept in the fields, because the button may be pressed long after
// this call returns.
void MenuHCEntityView::SetUpDiscount(ShopItem discount, ShopItem original,
                                     std::function<void()> OnHireClick) {
    shopItemDiscount = std::move(discount);
    shopItemOriginal = std::move(original);
    onHireClick = std::move(OnHireClick);
    SetHCEntityText(Header, Text("HCENT_DISCOUNT_HEADER"));
    SetHCEntityText(DiscountTitle, Text("HCENT_DISCOUNT_TITLE"));
    SetHCEntityText(DiscountDesc, Text("HCENT_DISCOUNT_DESC"));
    if (eng::Button* hire = HireButton.get()) {
        // The panel can be set up repeatedly; without the clear, each earlier handler would stay
        // and one press would run the action several times.
        hire->onClick.clear();
        // The handler holds a reference instead of this, so a press after the view is gone finds
        // null and does nothing. It reads onHireClick at the press, not now.
        const eng::Ref<MenuHCEntityView> self(this);
        hire->onClick += [self] {
            MenuHCEntityView* view = self.get();
            if (view == nullptr || !view->onHireClick) return;
            // A copy: the action may set the panel up again.
            const std::function<void()> action = view->onHireClick;
            action();
        };
    }
    // A worth is not a former price, so the line through it is hidden; a real full price gets the
    // line. Without an original item the full-price parts are left untouched.
    if (shopItemOriginal) {
        if (shopItemOriginal->ShowValueText) {
            ShowHCEntityPart(FullPriceCrossOut, false);
            SetHCEntityText(FullPriceLabel, Text("BUNDLE_VALUE", shopItemOriginal->GetFormattedValuePrice()));
        } else {
            ShowHCEntityPart(FullPriceCrossOut, true);
            SetHCEntityText(FullPriceLabel, shopItemOriginal->GetTagFormattedRealPrice());
        }
    }
    if (shopItemDiscount) SetHCEntityText(RealPriceLabel, shopItemDiscount->GetTagFormattedRealPrice());
    // Both items are needed for a comparison: 3.00 against 4.00 gives 25, while a missing item
    // gives 0, and the label is written either way.
    const int percent = shopItemDiscount && shopItemOriginal ? PercentOff(shopItemDiscount->RealLocalCurrency,
                                                                          shopItemOriginal->RealLocalCurrency)
                                                             : 0;
    SetHCEntityText(PercentLabel, Text("PERCENT_OFF", std::to_string(percent)));
    ShowBlocks(false);
}

// Both blocks are set on each call, so they are never visible together. The header lies outside
// them, which is why both set-up methods write it.
void MenuHCEntityView::ShowBlocks(bool info) {
    ShowHCEntityPart(InfoBlock, info);
    ShowHCEntityPart(DiscountBlock, !info);
}

namespace {

eng::RichLabel& HCEntityLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    return eng::UiBuilder::makeRect(parent, name, anchor, {700, 80}).addComponent<eng::RichLabel>();
}

}  // namespace

// The references are filled as the parts are made; a part added here needs its reference set
// before the installer runs at the end.
MenuHCEntityView& MenuHCEntityView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuHCEntityView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1200});
    view.rootContainer = content;
    content.addComponent<eng::Image>().raycastTarget = false;
    view.Header = HCEntityLabel(content, "Header", {0.5f, 0.92f});

    eng::SceneObject& info = eng::UiBuilder::makeRect(content, "InfoBlock", {0.5f, 0.5f}, {900, 900});
    view.InfoBlock = info;
    view.InfoTitle = HCEntityLabel(info, "InfoTitle", {0.5f, 0.8f});
    view.InfoDesc = HCEntityLabel(info, "InfoDesc", {0.5f, 0.5f});

    eng::SceneObject& discount = eng::UiBuilder::makeRect(content, "DiscountBlock", {0.5f, 0.5f}, {900, 900});
    view.DiscountBlock = discount;
    view.DiscountTitle = HCEntityLabel(discount, "DiscountTitle", {0.5f, 0.8f});
    view.DiscountDesc = HCEntityLabel(discount, "DiscountDesc", {0.5f, 0.6f});
    eng::SceneObject& full = eng::UiBuilder::makeRect(discount, "FullPrice", {0.3f, 0.35f}, {300, 80});
    view.FullPriceLabel = full.addComponent<eng::RichLabel>();
    // Made as a child of the full price, so the line sits on that label and can be hidden without
    // hiding the price.
    view.FullPriceCrossOut = eng::UiBuilder::makeRect(full, "CrossOut", {0.5f, 0.5f}, {300, 10});
    view.FullPriceCrossOut.get()->addComponent<eng::Image>().raycastTarget = false;
    eng::SceneObject& percent =
        eng::UiBuilder::makeRect(discount, "PercentContainer", {0.8f, 0.75f}, {160, 160});
    view.PercentContainer = percent;
    view.PercentIcon = percent.addComponent<eng::Image>();
    view.PercentIcon.get()->raycastTarget = false;
    view.PercentLabel = HCEntityLabel(percent, "PercentLabel", {0.5f, 0.5f});
    eng::SceneObject& hire = eng::UiBuilder::makeRect(discount, "HireButton", {0.5f, 0.15f}, {400, 140});
    // The one image here whose raycastTarget is left alone: the others are decoration and must not
    // catch presses, while the button needs a surface to be pressed on.
    hire.addComponent<eng::Image>();
    view.HireButton = hire.addComponent<eng::Button>();
    view.RealPriceLabel = HCEntityLabel(hire, "RealPrice", {0.5f, 0.5f});
    // Starts with the information block showing, until SetUpDiscount swaps them.
    discount.setActive(false);

    // Comes last because the injected Init reaches for HireButton, which must exist by then for
    // its first state to be set. Install takes ownership of the installer.
    auto installer = std::make_unique<Installers::MenuHCEntityViewInstaller>();
    installer->menuHCEntityView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
