/*
 * Runs one naming from opening to hand-back. SetUp stores the caller's action and either shows the
 * current name or starts SuggestName, which waits for the list and picks a default. Done and
 * hiding both go through SetBondedName and differ only in what they do with a refused entry: Done
 * shows the reason, hiding falls back to the default. The counter _openings ties a pending
 * suggestion to the opening that asked for it.
 */
#include "platform/UI/EditBondedName/EditBondedNameView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Text/NameText.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/UI/NameListReader.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Quorrel::Extensions::NameText;

const EditBondedNameView::Keys& EditBondedNameView::NameKeys() const {
    // The strings fill Keys by position and all have the same type, so a swapped pair would still
    // compile and show the wrong text. Being static, the object outlives the returned reference.
    static constexpr Keys keys{"ENTER_BONDED_NAME",
                               "EDIT_BONDED_INSTRUCTION",
                               "EDIT_BONDED_CONGRATULATIONS_TITLE",
                               "EDIT_BONDED_CONGRATULATIONS_DESC",
                               "EDIT_BONDED_INVALID",
                               "EDIT_BONDED_INVALID_SHORT",
                               "EDIT_BONDED_INVALID_LONG",
                               "EDIT_BONDED_INVALID_SPECIAL"};
    return keys;
}

void EditBondedNameView::onStart() {
    UIViewVGP::onStart();
    LoadOffScreen();
}

void EditBondedNameView::onDestroy() {
    _entityManager = nullptr;
    _localisationProvider = nullptr;
    UIViewVGP::onDestroy();
}

std::string EditBondedNameView::Text(const char* key) const {
    // Without a localisation provider the key itself is shown.
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : std::string(key);
}

namespace {

void ShowText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace

void EditBondedNameView::SetUp(NameAction onDoneButton, const std::string& bondedName) {
    _onDoneButton = std::move(onDoneButton);
    const Keys& keys = NameKeys();
    ShowText(_placeholderText, Text(keys.placeholder));
    ShowText(_titleText, Text(keys.instruction));
    // Counted on both paths, so opening with a current name also outdates a suggestion still
    // loading from an earlier opening.
    const int opening = ++_openings;
    if (!bondedName.empty()) {
        _settingUp = false;
        _defaultBondedName = bondedName;
        if (eng::SceneObject* panel = _congratulationsContainer.get()) panel->setActive(false);
        // Set without notifying, so filling the field from code does not raise its change event.
        if (eng::TextInput* input = _inputField.get()) input->setTextWithoutNotify(_defaultBondedName);
        return;
    }
    // Until the list has come there is nothing to suggest.
    _defaultBondedName.clear();
    if (eng::TextInput* input = _inputField.get()) input->setTextWithoutNotify("");
    if (eng::SceneObject* panel = _congratulationsContainer.get()) panel->setActive(true);
    ShowText(_congratulationsTitle, Text(keys.congratulationsTitle));
    ShowText(_congratulationsDesc, Text(keys.congratulationsDesc));
    _settingUp = true;
    Quorrel::Awaiting::Forget(startTask(SuggestName(opening)));
}

eng::Task<> EditBondedNameView::SuggestName(int opening) {
    try {
        co_await LoadBondedNames();
    } catch (const eng::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // A failed load is only logged and the method goes on: a list kept from an earlier opening
        // can still supply a name. Cancellation is rethrown instead, which ends the task.
        eng::logError(std::string("[EditBondedNameView] The name list did not load: ") + error.what());
    }
    // A later opening has set the editor up again meanwhile.
    if (opening != _openings) co_return;
    _settingUp = false;
    const std::vector<std::string> free = GetFreeBondedNames();
    // Falls back to the whole list when every listed name is taken. The pointer refers to the
    // local vector or to the member, so no list is copied.
    const std::vector<std::string>* pool =
        !free.empty() ? &free : (_defaultBondedNames ? &*_defaultBondedNames : nullptr);
    if (pool == nullptr || pool->empty()) {
        eng::logWarning("[EditBondedNameView] No listed names; nothing is suggested");
        co_return;
    }
    _defaultBondedName =
        (*pool)[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(pool->size())))];
    if (eng::TextInput* input = _inputField.get()) input->setTextWithoutNotify(_defaultBondedName);
}

eng::Task<> EditBondedNameView::LoadBondedNames() {
    std::optional<std::vector<std::string>> names =
        co_await NameListReader::Load("bondedNamesList", destroyToken());
    // A load that returns no list keeps the one loaded before.
    if (names) _defaultBondedNames = std::move(*names);
}

// Names are compared exactly, including case. With the list A, B, C and a butterfly named B, the
// result is A, C; with no list loaded it is empty, and with no entity manager it is the whole
// list.
std::vector<std::string> EditBondedNameView::GetFreeBondedNames() const {
    std::vector<std::string> free;
    if (!_defaultBondedNames) return free;
    std::vector<std::string> taken;
    if (_entityManager != nullptr)
        for (const Entities::GameEntity* entity : _entityManager->GetEntitiesOfTypeList(
                 VerrinConstants::entityTypes().at("TYPE_BUTTERFLY"), false))
            if (entity != nullptr && entity->data.bondedName && !entity->data.bondedName->empty())
                taken.push_back(*entity->data.bondedName);
    for (const std::string& name : *_defaultBondedNames)
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) free.push_back(name);
    return free;
}

bool EditBondedNameView::IsBondedNameInvalid(std::string_view name, std::string& errorMessage) const {
    const Keys& keys = NameKeys();
    errorMessage = keys.invalid;
    // The bounds are compared as signed numbers, so a negative limit does not turn into a huge
    // unsigned one. The lower bound is exclusive: with the defaults 1 and 15, lengths 2 to 15
    // pass, while 1 and 16 are refused.
    const std::size_t length = NameText::Length(name);
    const bool tooShort = static_cast<long long>(length) <= _minNameLength;
    const bool tooLong = static_cast<long long>(length) > _maxNameLength;
    const bool markup = NameText::HasMarkupTag(name);
    if (tooShort) errorMessage = keys.tooShort;
    if (tooLong) errorMessage = keys.tooLong;
    if (markup) errorMessage = keys.markup;
    return tooShort || tooLong || markup;
}

void EditBondedNameView::SetBondedName(const std::function<void(const std::string&)>& onInvalid) {
    const eng::TextInput* input = _inputField.get();
    // A missing input field counts as an empty entry, which is refused as too short under the
    // default limits.
    const std::string name = input != nullptr ? input->text() : std::string();
    std::string message;
    if (IsBondedNameInvalid(name, message)) {
        onInvalid(message);
        return;
    }
    if (_onDoneButton) _onDoneButton(name);
}

void EditBondedNameView::OnDoneButtonPressed() {
    SetBondedName([this](const std::string& message) {
        // Stops the earlier countdown, which would otherwise cut the new message short: refusals
        // at 0 s and 3 s bring the instruction back at 8 s, not at 5 s.
        if (_errorRoutine) stopRoutine(*_errorRoutine);
        ShowText(_titleText, Text(message.c_str()));
        _errorRoutine = startRoutine(PutInstructionBack());
    });
}

eng::Routine EditBondedNameView::PutInstructionBack() {
    eng::WaitForSeconds wait{ErrorSeconds};
    co_yield std::move(wait);
    // Drops the handle as the wait is over, so a later refusal does not try to stop this routine.
    _errorRoutine.reset();
    ShowText(_titleText, Text(NameKeys().instruction));
}

void EditBondedNameView::SetDefaultBondedName() {
    if (_onDoneButton) _onDoneButton(_defaultBondedName);
}

void EditBondedNameView::OnHideSelf() {
    UIViewVGP::OnHideSelf();
    // Runs even when Done has already handed over the name, so the caller's action can be called
    // more than once for one opening and has to accept a repeat.
    SetBondedName([this](const std::string&) { SetDefaultBondedName(); });
}

}  // namespace VerrinGamePlatform::UI
