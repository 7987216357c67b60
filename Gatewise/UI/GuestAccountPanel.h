#pragma once
// The older entry of an account list: rows of key and value labels (name, user game id, account id,
// started and updated days in the long date form) and a recover button. A press makes the account the
// local save's and selects it on the account provider, raises OnAccountSelected once, and then drops
// its subscribers, so a second press selects the account again but tells no one. Each row is an
// interface object with child labels "Key" and "Value"; the button's label is its child "Text".
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class SceneObject;
}

namespace Gatewise::UI {

class GuestAccountPanel : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    struct GuestAccountPanelData {
        std::string name;
        std::string accountID;
        std::uint32_t userGameID = 0;
        std::uint32_t date_created = 0;   // epoch seconds
        std::uint32_t date_modified = 0;  // epoch seconds
    };

    // Makes panels on new objects in the active scene from a template, and gives each its record and
    // services; they outlive the panels.
    class Factory {
    public:
        using Template = std::function<GuestAccountPanel&(eng::SceneObject&)>;
        Factory(ILocalisationProvider& localisationManager, IAccountProvider& accountProvider,
                Template prefab = &GuestAccountPanel::BuildTemplate)
            : _localisationManager(&localisationManager),
              _accountProvider(&accountProvider),
              _prefab(std::move(prefab)) {}
        Factory(const Factory&) = delete;
        Factory& operator=(const Factory&) = delete;

        GuestAccountPanel& Create(const GuestAccountPanelData& data);

    private:
        ILocalisationProvider* _localisationManager;
        IAccountProvider* _accountProvider;
        Template _prefab;
    };

    eng::Ref<eng::SceneObject> nameNode;
    eng::Ref<eng::SceneObject> userGameIDNode;
    eng::Ref<eng::SceneObject> accountUINode;
    eng::Ref<eng::SceneObject> dateCreatedNode;
    eng::Ref<eng::SceneObject> dateModifiedNode;
    eng::Ref<eng::SceneObject> button;

    eng::Multicast<> OnAccountSelected;

    // The services outlive the panel.
    void Init(const GuestAccountPanelData& data, ILocalisationProvider& localisationManager,
              IAccountProvider& accountProvider);
    void ButtonPressed();

    const GuestAccountPanelData& Data() const { return _data; }

    // The default template: the five rows and the button as children of object, the button pressing
    // ButtonPressed.
    static GuestAccountPanel& BuildTemplate(eng::SceneObject& object);

protected:
    void onStart() override;

private:
    std::string Text(const std::string& key) const;

    GuestAccountPanelData _data;
    ILocalisationProvider* _localisationManager = nullptr;
    IAccountProvider* _accountProvider = nullptr;
};

}  // namespace Gatewise::UI
