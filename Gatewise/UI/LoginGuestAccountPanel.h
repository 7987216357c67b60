#pragma once
// One entry of the recovery list: the account's name (or the guest text), user game id, level, the
// creation and last-update days in the device's short date form, its profile picture with an optional
// backing, and a recover button that raises OnAccountSelected with the record. Its factory makes each
// entry on a fresh object from a template, which builds the entry's parts by code unless another is
// given.
#include <functional>
#include <memory>
#include <string>

#include "Gatewise/UI/GuestAccountPanelData.h"
#include "Groundwell/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class SpriteAtlas;
}  // namespace eng

namespace Gatewise::UI {

class LoginGuestAccountPanel : public eng::Component {
public:
    // Makes panels on new objects in the active scene.
    class Factory {
    public:
        // Puts a panel, with its parts, on the object given.
        using Template = std::function<LoginGuestAccountPanel&(eng::SceneObject&)>;
        Factory() : Factory(&LoginGuestAccountPanel::BuildTemplate) {}
        explicit Factory(Template prefab) : _prefab(std::move(prefab)) {}
        virtual ~Factory() = default;
        Factory(const Factory&) = delete;
        Factory& operator=(const Factory&) = delete;

        // What the entries' localised texts read; it outlives them. None leaves them unlocalised.
        void SetLocalisation(Quorrel::Groundwell::Localisation::ILocalisationProvider* provider) {
            _localisation = provider;
        }
        virtual LoginGuestAccountPanel& Create(const GuestAccountPanelData& account);

    private:
        Template _prefab;
        Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisation = nullptr;
    };

    eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText> _nameText;
    eng::Ref<eng::Label> _titleText;
    eng::Ref<eng::Label> _userIDText;
    eng::Ref<eng::Label> _accountScoreText;
    eng::Ref<eng::Label> _createdText;
    eng::Ref<eng::Label> _updatedText;
    eng::Ref<eng::Image> _profileImage;
    std::shared_ptr<eng::SpriteAtlas> _profileSpriteAtlas;
    eng::Ref<eng::Button> _recoverButton;
    eng::Ref<eng::Image> _profileImageBacking;
    bool _useProfileImageBacking = false;

    eng::Multicast<const GuestAccountPanelData&> OnAccountSelected;

    const GuestAccountPanelData& Account() const { return _account; }

    void Initialise(const GuestAccountPanelData& account) { SetAccount(account); }
    void SetAccount(const GuestAccountPanelData& account);
    void SetProfileImage(const std::string& spriteName);
    void TrySetProfileImageBacking(const std::string& profileSpriteName);

    // The day of a stamp as shown: its UTC calendar day at midnight, moved into local time, in the
    // culture's short ("d") or long ("D") date form.
    static std::string FormatDay(std::uint32_t stamp, const char* form);

    // The default template: the labels, images and recover button as children of object.
    static LoginGuestAccountPanel& BuildTemplate(eng::SceneObject& object);

private:
    void RaiseSelected();

    GuestAccountPanelData _account;
};

}  // namespace Gatewise::UI
