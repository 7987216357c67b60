/*
 * Fills one recovery-list entry from an account record and sends that record out again when the
 * button is pressed. Create runs the template, gives the name text its localisation and only then
 * passes the record in, because the guest title is read back from that text. SetAccount keeps a
 * copy of the record, writes the labels and picture from it and connects the button. Part handles
 * are checked before use, so a template may leave parts out.
 */
#include "Gatewise/UI/LoginGuestAccountPanel.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Time/DateTime.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Gatewise::UI {

namespace {

// An empty string counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char can hold.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetLabel(const eng::Ref<eng::Label>& label, const std::string& text) {
    if (eng::Label* l = label.get()) l->text = text;
}

}  // namespace

LoginGuestAccountPanel& LoginGuestAccountPanel::Factory::Create(const GuestAccountPanelData& account) {
    eng::SceneObject& object = eng::engine().createObject("LoginGuestAccountPanel");
    LoginGuestAccountPanel& panel = _prefab(object);
    // Must come before Initialise, which may ask this text for the localised guest name.
    if (auto* name = panel._nameText.get(); name != nullptr && _localisation != nullptr)
        name->SetupManagers(_localisation);
    panel.Initialise(account);
    return panel;
}

std::string LoginGuestAccountPanel::FormatDay(std::uint32_t stamp, const char* form) {
    const eng::DateTime day = eng::DateTime::FromUnixSeconds(stamp).Date();
    return day.ToLocalTime().ToString(form);
}

void LoginGuestAccountPanel::SetAccount(const GuestAccountPanelData& account) {
    _account = account;
    // The same test as in GuestAccountPanel: empty or a single space means a guest, and other
    // whitespace is kept as a name.
    if (_account.name.empty() || _account.name == " ") {
        if (auto* name = _nameText.get()) {
            // The key is applied first so that GetCurrentText returns the guest text for the
            // title. Without a name text the title keeps what it had.
            name->SetKeyAndUpdate("ACCOUNT_GUEST");
            SetLabel(_titleText, name->GetCurrentText());
        }
    } else {
        SetLabel(_titleText, _account.name);
        if (auto* name = _nameText.get()) name->SetTextExplicit(_account.name);
    }
    SetLabel(_userIDText, std::to_string(_account.userGameID));
    // Despite its name, _accountScoreText shows the account's level.
    SetLabel(_accountScoreText, std::to_string(_account.level));
    SetLabel(_createdText, FormatDay(_account.date_created, "d"));
    SetLabel(_updatedText, FormatDay(_account.date_modified, "d"));
    SetProfileImage(_account.profile_image);
    if (auto* button = _recoverButton.get())
        button->onClick.add(eng::bind(this, &LoginGuestAccountPanel::RaiseSelected));
}

// Subscribers get a reference to the panel's own record, so one that needs it after the panel is
// gone must take a copy.
void LoginGuestAccountPanel::RaiseSelected() {
    OnAccountSelected(_account);
}

// With no image, no atlas or a blank name the picture stays as it was, so the atlas has to be set
// before SetAccount for the picture to appear.
void LoginGuestAccountPanel::SetProfileImage(const std::string& spriteName) {
    eng::Image* image = _profileImage.get();
    if (image == nullptr || !_profileSpriteAtlas || IsBlankText(spriteName)) return;
    std::string looked = spriteName;
    std::shared_ptr<eng::Sprite> sprite = _profileSpriteAtlas->getSprite(looked);
    if (_useProfileImageBacking) TrySetProfileImageBacking(spriteName);
    // The full name is tried first and then the part after the last slash: "avatars/fox" falls
    // back to "fox". The variable looked follows along so that the log names the last one tried.
    const std::size_t slash = spriteName.rfind('/');
    if (!sprite && slash != std::string::npos) {
        looked = spriteName.substr(slash + 1);
        sprite = _profileSpriteAtlas->getSprite(looked);
    }
    // If the atlas has no "DefaultUser" either, the image ends up with a null sprite.
    if (!sprite) {
        eng::logInfo("Sprite not found: " + looked + "; defaulting to 'DefaultUser'.");
        sprite = _profileSpriteAtlas->getSprite("DefaultUser");
    }
    image->sprite = sprite;
}

// The backing is chosen by what precedes the first underscore: "fox_red_01" splits into "fox",
// "red" and "01" and looks up "fox_displayBackground". A name with no underscore gives one part,
// so nothing is looked up and the backing is hidden.
void LoginGuestAccountPanel::TrySetProfileImageBacking(const std::string& profileSpriteName) {
    eng::Image* backing = _profileImageBacking.get();
    if (backing == nullptr) return;
    // Starts with one empty part so that back() is valid for the first character.
    std::vector<std::string> parts(1);
    for (char c : profileSpriteName) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    std::shared_ptr<eng::Sprite> sprite;
    if (parts.size() >= 2 && _profileSpriteAtlas)
        sprite = _profileSpriteAtlas->getSprite(parts[0] + "_displayBackground");
    // When no backing is found the old sprite stays on the image, but its object is switched off,
    // so a previous account's backing is not seen.
    if (sprite) backing->sprite = sprite;
    backing->sceneObject().setActive(sprite != nullptr);
}

// Leaves the recover button unconnected, as SetAccount adds its handler. The name alone is a
// localised text, since it may show either a key's text or a literal name; the other texts are
// plain labels.
LoginGuestAccountPanel& LoginGuestAccountPanel::BuildTemplate(eng::SceneObject& object) {
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setSizeDelta({900, 300});
    auto& panel = object.addComponent<LoginGuestAccountPanel>();
    auto label = [&](const char* name, eng::Vector2 anchor) {
        return eng::Ref<eng::Label>(&LoginScreenBuilder::MakeLabel(object, name, anchor));
    };
    panel._nameText = &LoginScreenBuilder::MakeText(object, "Name", "ACCOUNT_GUEST", {0.3f, 0.85f});
    panel._titleText = label("Title", {0.5f, 0.95f});
    panel._userIDText = label("UserID", {0.3f, 0.65f});
    panel._accountScoreText = label("Level", {0.3f, 0.5f});
    panel._createdText = label("Created", {0.3f, 0.35f});
    panel._updatedText = label("Updated", {0.3f, 0.2f});
    eng::SceneObject& picture =
        LoginScreenBuilder::MakeRect(object, "ProfileImage", {0.1f, 0.5f}, {120, 120});
    panel._profileImage = &picture.addComponent<eng::Image>();
    eng::SceneObject& backing =
        LoginScreenBuilder::MakeRect(object, "ProfileImageBacking", {0.1f, 0.5f}, {140, 140});
    panel._profileImageBacking = &backing.addComponent<eng::Image>();
    panel._recoverButton = &LoginScreenBuilder::MakeButton(object, "RecoverButton", "RECOVER", {0.8f, 0.5f});
    return panel;
}

}  // namespace Gatewise::UI
