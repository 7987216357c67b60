// The scripted player's display name: the editor opened as the social menu's edit button opens it, a
// name typed into its field as the keyboard would, the done button tapped (pressed when no tap reaches
// it), and the server's answer awaited through the account's stored name; the editor then closed. A
// player who has a name already keeps it.
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/TextInput.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::EditDisplayNameView;

// Tries of a step (a step of the play, half a second) before the part gives up, and taps before a press.
constexpr int NameTries = 60;
constexpr int NameTaps = 3;
constexpr const char* ScriptedDisplayName = "Meadow Keeper";

std::string UserNameOf(const VerrinGamePlatform::UI::StaticInterfaceLayer& layer) {
    const auto found = layer.friendsCustomActions.find("getUserName");
    return found != layer.friendsCustomActions.end() && found->second ? found->second("") : std::string();
}

}  // namespace

bool ScriptedPlayer::PlayDisplayName() {
    if (_nameStep == NameStep::Done) return false;
    const double now = eng::engine().time().time;
    if (_nameStep != NameStep::Idle && now < _nameNextAt) return true;
    _nameNextAt = now + StepSeconds;
    auto* layer = eng::engine()
                      .sceneDirector()
                      .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr) return false;
    auto* editor = eng::engine().sceneDirector().findFirstActiveComponent<EditDisplayNameView>();
    const auto giveUp = [this, layer](const std::string& what) {
        Say("Names: could not " + what + "; the editor closed");
        layer->OpenBottomButtons();
        _nameStep = NameStep::Done;
        return true;
    };
    switch (_nameStep) {
        case NameStep::Idle: {
            const std::string name = UserNameOf(*layer);
            if (!name.empty() && name != VerrinGamePlatform::Constants::VerrinConstants::defaultUserName) {
                Say("Names: the display name is \"" + name + "\" already");
                _nameStep = NameStep::Done;
                return false;
            }
            if (!layer->NoMenuShowing() || layer->ChangingLayer() || layer->DialogCount() > 0)
                return ++_nameTries <= NameTries;
            layer->OpenEditDisplayNameMenu();
            _nameStep = NameStep::Opening;
            _nameTries = 0;
            return true;
        }
        case NameStep::Opening: {
            eng::Button* done = editor != nullptr ? editor->doneButton.get() : nullptr;
            eng::TextInput* input = editor != nullptr ? editor->inputField.get() : nullptr;
            if (done == nullptr || input == nullptr || editor->LoadingSwears() || !done->interactable ||
                layer->ChangingLayer())
                return ++_nameTries > NameTries ? giveUp("open the editor online") : true;
            input->setText("");
            input->focus();
            input->typeText(ScriptedDisplayName);
            _nameSentBefore = editor->ChangesSent();
            _nameAvatar = editor->selectedAvatar;
            if (!TapButton(done->sceneObject())) done->invoke();
            _nameStep = NameStep::Tapped;
            _nameTries = 0;
            return true;
        }
        case NameStep::Tapped: {
            // The tap lands a few frames later; the name goes once, so nothing is pressed again before.
            // A closed editor has sent it (the social menu took its place): the server's answer tells.
            if (editor != nullptr && editor->ChangesSent() == _nameSentBefore) {
                if (++_nameTries == NameTaps && editor->doneButton) editor->doneButton->invoke();
                return _nameTries > NameTries ? giveUp("send the name") : true;
            }
            _nameStep = NameStep::Sent;
            _nameTries = 0;
            return true;
        }
        case NameStep::Sent:
            if (UserNameOf(*layer) != ScriptedDisplayName)
                return ++_nameTries > NameTries ? giveUp("see the server take the name") : true;
            Say(std::string("Names: the display name set to \"") + ScriptedDisplayName +
                "\" with the avatar " + _nameAvatar + " through the editor");
            layer->OpenBottomButtons();
            _nameStep = NameStep::Done;
            return true;
        case NameStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
