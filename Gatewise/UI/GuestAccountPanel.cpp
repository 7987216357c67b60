/*
 * Builds one account entry, fills its labels and carries its button press to the account provider.
 * The factory runs the template first, which creates the rows and wires the button, and then hands
 * over the record and services through Init. The labels are written later, in onStart, from that
 * stored record. Rows and labels are found by child name, so the names BuildTemplate gives and
 * those onStart asks for must stay the same.
 */
#include "Gatewise/UI/GuestAccountPanel.h"

#include <utility>

#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"
#include "platform-server/Constants.h"

namespace Gatewise::UI {

namespace {

// Does nothing when the handle is empty, the child is absent or it has no label, so a template may
// leave out a row or a label without breaking the rest.
void SetChildLabel(const eng::Ref<eng::SceneObject>& node, const char* child, const std::string& text) {
    eng::SceneObject* object = node.get();
    if (object == nullptr) return;
    if (eng::SceneObject* found = object->findChild(child))
        if (auto* label = found->getComponent<eng::Label>()) label->text = text;
}

}  // namespace

GuestAccountPanel& GuestAccountPanel::Factory::Create(const GuestAccountPanelData& data) {
    eng::SceneObject& object = eng::engine().createObject("GuestAccountPanel");
    GuestAccountPanel& panel = _prefab(object);
    panel.Init(data, *_localisationManager, *_accountProvider);
    return panel;
}

void GuestAccountPanel::Init(const GuestAccountPanelData& data, ILocalisationProvider& localisationManager,
                             IAccountProvider& accountProvider) {
    _data = data;
    _localisationManager = &localisationManager;
    _accountProvider = &accountProvider;
}

// Before Init there is no provider and the key itself comes back, so a label would read "RECOVER"
// rather than the call failing on a null pointer.
std::string GuestAccountPanel::Text(const std::string& key) const {
    return _localisationManager ? _localisationManager->GetString(key) : key;
}

void GuestAccountPanel::onStart() {
    SetChildLabel(button, "Text", Text("RECOVER"));
    // Only an empty name or exactly one space counts as a guest; a name of two spaces is shown as
    // it stands.
    const std::string name = _data.name.empty() || _data.name == " " ? Text("ACCOUNT_GUEST") : _data.name;
    struct Row {
        // The handle is a reference to the panel's own member, which is fine because the rows do
        // not outlive this call. The value is held as a string of its own, since several are
        // temporaries.
        const eng::Ref<eng::SceneObject>& node;
        const char* key;
        std::string value;
    };
    const Row rows[] = {
        {nameNode, "ACCOUNT_NAME", name},
        {userGameIDNode, "ACCOUNT_USERID", std::to_string(_data.userGameID)},
        {accountUINode, "ACCOUNT_ACCOUNTID", _data.accountID},
        {dateCreatedNode, "ACCOUNT_STARTED", LoginGuestAccountPanel::FormatDay(_data.date_created, "D")},
        {dateModifiedNode, "ACCOUNT_UPDATED", LoginGuestAccountPanel::FormatDay(_data.date_modified, "D")},
    };
    for (const Row& row : rows) {
        SetChildLabel(row.node, "Key", Text(row.key));
        SetChildLabel(row.node, "Value", row.value);
    }
}

void GuestAccountPanel::ButtonPressed() {
    if (_accountProvider != nullptr) {
        // SetAccount takes no arguments, so the account id with its guest type and the user game
        // id must be given to the provider before it is called.
        _accountProvider->SetLocalSaveAccountID(
            _data.accountID, static_cast<std::int32_t>(Stagehold::Constants::AccountTypes::GUEST));
        _accountProvider->SetLocalSaveUserGameID(_data.userGameID);
        _accountProvider->SetAccount();
    }
    // Raised even when there is no provider, and after the provider calls, so subscribers run with
    // the choice already handed over.
    OnAccountSelected();
    OnAccountSelected.clear();
}

GuestAccountPanel& GuestAccountPanel::BuildTemplate(eng::SceneObject& object) {
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setSizeDelta({900, 400});
    auto& panel = object.addComponent<GuestAccountPanel>();
    // The rows are 60 high and their anchors step by 0.18 of the panel's 400, which is 72, so
    // neighbours stay 12 apart.
    auto row = [&](const char* name, float y) {
        eng::SceneObject& node = LoginScreenBuilder::MakeRect(object, name, {0.4f, y}, {700, 60});
        LoginScreenBuilder::MakeLabel(node, "Key", {0.25f, 0.5f});
        LoginScreenBuilder::MakeLabel(node, "Value", {0.75f, 0.5f});
        return eng::Ref<eng::SceneObject>(&node);
    };
    panel.nameNode = row("Name", 0.9f);
    panel.userGameIDNode = row("UserGameID", 0.72f);
    panel.accountUINode = row("AccountID", 0.54f);
    panel.dateCreatedNode = row("DateCreated", 0.36f);
    panel.dateModifiedNode = row("DateModified", 0.18f);
    eng::SceneObject& buttonObject =
        LoginScreenBuilder::MakeRect(object, "Button", {0.85f, 0.5f}, {200, 100});
    buttonObject.addComponent<eng::Image>();
    auto& press = buttonObject.addComponent<eng::Button>();
    LoginScreenBuilder::MakeLabel(buttonObject, "Text", {0.5f, 0.5f});
    press.onClick.add(eng::bind(&panel, &GuestAccountPanel::ButtonPressed));
    // The field keeps the button's scene object, not its Button component, because onStart looks
    // for the "Text" child beneath it.
    panel.button = &buttonObject;
    return panel;
}

}  // namespace Gatewise::UI
