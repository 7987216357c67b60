/*
 * Waits for the provider's account signal, then reads the id once and writes it to the label.
 */
#include "Gatewise/UI/QuorrelUsergameidDisplay.h"

#include <cstdint>
#include <string>

#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Label.h"

namespace Gatewise::UI {

void QuorrelUsergameidDisplay::onStart() {
    if (!_userGameText) _userGameText = sceneObject().getComponent<eng::Label>();
    // Without a provider nothing is connected, so the handler, which uses the provider unchecked,
    // is not reached from here; the label is still hidden below.
    if (_accountProvider != nullptr)
        _accountSelected = _accountProvider->OnAccountSelected().connect(
            eng::bind(this, &QuorrelUsergameidDisplay::HandleAccountSelected));
    if (eng::Label* label = _userGameText.get()) label->setEnabled(false);
}

void QuorrelUsergameidDisplay::HandleAccountSelected() {
    const std::uint32_t id = _accountProvider->GetLocalSaveUserGameID();
    // Dropped before the early return, so an id of 0 also uses up the one notice.
    _accountSelected = eng::Connection();
    eng::Label* label = _userGameText.get();
    if (label == nullptr || id == 0) return;
    label->text = "ID: " + std::to_string(id);
    label->setEnabled(true);
}

}  // namespace Gatewise::UI
