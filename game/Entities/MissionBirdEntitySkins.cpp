// The mission bird's skins (the catalogue, the preview, the buy or equip button) and its animation
// sequences (each request a short list of commands with loop counts, backward plays and sound cues).
#include <algorithm>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "game/Entities/MissionBirdEntity.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Animation::AnimationCommand;

// The order matters: BirdSkinIndex returns positions in this list, SwitchToNextSkin walks it, and
// entry 0 is the skin given to a player who has none. The strings are compared exactly, capitals
// included, so MissionBirdMothers2020 must keep its different spelling.
const std::array<const char*, 11>& MissionBirdEntity::_skinNameArray() {
    static const std::array<const char*, 11> names{
        "MissionbirdBrown",  "MissionbirdBlack",       "MissionbirdBlue",      "MissionbirdGreen",
        "MissionbirdPink",   "MissionbirdGrey",        "MissionbirdHalloween", "MissionbirdKookaburra",
        "MissionbirdMayDay", "MissionBirdMothers2020", "MissionbirdSummer"};
    return names;
}

namespace {

// Returns -1 for a name outside the list. SwitchToNextSkin adds one to that and gets 0, so
// stepping on from an unknown skin starts at the first entry.
int BirdSkinIndex(const std::string& skinName) {
    const auto& names = MissionBirdEntity::_skinNameArray();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (skinName == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---- Skins ----

void MissionBirdEntity::InitialiseSkins() {
    // A missing and an empty saved skin are treated alike: the first entry is used and is added to
    // the owned skins unless it is there already.
    std::string current = _playerInventory->GetCurrentMissionBirdSkin().value_or("");
    if (current.empty()) {
        current = _skinNameArray()[0];
        if (!_playerInventory->IsMissionBirdSkinOwned(current))
            _playerInventory->AddNewOwnedMissionBirdSkin(current);
    }
    _skinsAvailable = _playerInventory->GetAllMissionBirdSkins();
    EquipSkin(current, true);
}

// Makes the skin both the shown one and the saved one, which sets it apart from SwitchToNextSkin.
// BuySkin passes refresh as false because the preview already wears the skin; a redraw would also
// start the current animation sequence over.
void MissionBirdEntity::EquipSkin(const std::string& skinName, bool refresh) {
    _skinName = skinName;
    _currentSkinIndex = BirdSkinIndex(skinName);
    _playerInventory->SetCurrentMissionBirdSkin(skinName);
    if (!refresh) return;
    _gameEntityAnimator->SwitchSkin(*this, skinName, _animationName);
    PlayAnimation(_currentAnim);
}

// Shows the next skin without writing to the inventory, so ownership and the equipped skin stay as
// they are until BuySkin; ResetSkinToEquipedSkin drops the preview. With eleven names, index 10
// steps to 11 and wraps to 0.
void MissionBirdEntity::SwitchToNextSkin() {
    const auto& names = _skinNameArray();
    int index = _currentSkinIndex + 1;
    if (index >= static_cast<int>(names.size()) || index < 0) index = 0;
    _skinName = names[static_cast<std::size_t>(index)];
    _currentSkinIndex = index;
    _gameEntityAnimator->SwitchSkin(*this, _skinName, _animationName);
    PlayAnimation(_currentAnim);
    ShowSpeech(SwitchSkinLine());
    RefreshEquipButton();
}

void MissionBirdEntity::BuySkin() {
    const std::string equipped = _playerInventory->GetCurrentMissionBirdSkin().value_or("");
    if (_skinName == equipped) return;
    const std::string skin = _skinName;
    if (!_playerInventory->IsMissionBirdSkinOwned(skin)) {
        // A balance equal to the price is enough. With too little, the dialog opens and the method
        // ends before anything is charged, owned or equipped; the preview stays on.
        if (_playerInventory->GetHC() < SKIN_PRICE) {
            _dialogManager->OpenBuyHCDialog();
            return;
        }
        _playerInventory->ModifyHC(-SKIN_PRICE, "PurchaseMissionBirdSkin__Name:" + skin, 1);
        _playerInventory->AddNewOwnedMissionBirdSkin(skin);
    }
    // Both an owned skin and one just paid for end here. EquipSkin has to save the skin before
    // RefreshEquipButton, which compares _skinName with the saved one; in the other order the
    // button would not show it as equipped.
    EquipSkin(skin, false);
    RefreshEquipButton();
}

void MissionBirdEntity::ResetSkinToEquipedSkin() {
    EquipSkin(_playerInventory->GetCurrentMissionBirdSkin().value_or(_skinNameArray()[0]), true);
}

void MissionBirdEntity::AssignEquipButton(VerrinGamePlatform::UI::InterfaceButton& button) {
    _buyEquipButton = button;
    RefreshEquipButton();
}

void MissionBirdEntity::RefreshEquipButton() {
    // The button is held by a reference that can come back null, as before AssignEquipButton has
    // run; there is then nothing to draw.
    VerrinGamePlatform::UI::InterfaceButton* button = _buyEquipButton.get();
    if (button == nullptr) return;
    // Three cases come out of these two flags: not owned shows the cost and MISSIONBIRD_BUY, owned
    // but not equipped shows MISSIONBIRD_EQUIP, and equipped shows MISSIONBIRD_EQUIPPED. Ownership
    // is tested first for the label.
    const bool owned = _playerInventory->IsMissionBirdSkinOwned(_skinName);
    const bool equipped = _skinName == _playerInventory->GetCurrentMissionBirdSkin().value_or("");
    button->ChangeBackGroundSprite(equipped ? _backingNormal : _backingDark);
    button->ChangeIconSprite(owned ? _inlayDark : _inlayNormal);
    button->ActivateCostContainer(!owned);
    button->SetCostLabel(owned ? 2147483647 : SKIN_PRICE);
    const char* key = !owned ? "MISSIONBIRD_BUY" : equipped ? "MISSIONBIRD_EQUIPPED" : "MISSIONBIRD_EQUIP";
    button->SetInternalLabel(_localisationProvider->GetString(key));
}

std::string MissionBirdEntity::SwitchSkinLine() {
    int r = eng::Rng::shared().range(1, 5);
    // A repeat of the last line moves on by one, 3 to 4 and 5 round to 1, so the same speech does
    // not come twice in a row.
    if (r == _lastSkinDialogIndex) r = r + 1 > 5 ? 1 : r + 1;
    _lastSkinDialogIndex = r;
    return _localisationProvider->GetString(eng::format("BIRDSPEECH_{0}", r));
}

// ---- Animation ----

namespace {

struct BirdStep {
    const char* action;
    // The sequences below give 0 to a closing step that has no return to idle; the bird leaves
    // such a step by another PlayAnimation call.
    int loop;
    bool backwards;
    // A sound at the step's end, or (with `idleAfter`) the return to idle.
    const char* soundAfter;
    // Takes precedence: a step with both this and a sound returns to idle and plays no sound.
    bool idleAfter;
};

}  // namespace

void MissionBirdEntity::PlayAnimation(MissionBirdAnims anim) {
    // Remembered so that a skin change can start the same sequence again on the new skin.
    _currentAnim = anim;
    const float s = animationSpeedScalar;
    std::vector<BirdStep> steps;
    switch (anim) {
        case MissionBirdAnims::Idle:
            // Sixteen idles, three attentions, then BackToIdle asks for this same sequence again,
            // so idling goes round until another request replaces it.
            steps = {{"Idling_idling", 16, false, nullptr, false},
                     {"attention_attention", 3, false, nullptr, true}};
            break;
        case MissionBirdAnims::Sleep:
            steps = {{"Idling_idling", 10, false, nullptr, false},
                     {"Sleep_idlingtosleep", 1, false, "MissionBird/Bird_Sleep", false},
                     {"Sleep_sleep", 0, false, nullptr, false}};
            break;
        case MissionBirdAnims::Talk: {
            if (_gameEntityAnimator->IsAnimationCurrent(*this, 0, "Sleep_sleep")) {
                steps.push_back({"Sleep_sleeptoidling", 1, false, nullptr, false});
                steps.push_back({"Idling_idling", 1, false, nullptr, true});
            }
            if (_audioController != nullptr) _audioController->PlayAudioEvent("MissionBird/Bird_Talk");
            const bool second = eng::Rng::shared().range(0, 1) == 1;
            const char* into = second ? "Talking03_idlingtotalking03" : "Talking02_idlingtotalking02";
            const char* talk = second ? "Talking03_talking03" : "Talking02_talking02";
            steps.push_back({"Talking01_talking01", 1, false, nullptr, false});
            steps.push_back({into, 1, false, "MissionBird/Bird_Talk", false});
            steps.push_back({talk, 1, false, nullptr, false});
            // The second variant leaves its talk forwards.
            steps.push_back({into, 1, !second, "MissionBird/Bird_Talk", false});
            steps.push_back({"Talking01_talking01", 1, false, nullptr, true});
            break;
        }
        case MissionBirdAnims::StartMission:
            steps = {{"BeginMission_idlingtobeginmission", 1, false, nullptr, false},
                     {"BeginMission_beginmission", 4, false, "MissionBird/Bird_Mission_Begin", false},
                     {"BeginMission_idlingtobeginmission", 1, true, nullptr, true}};
            break;
        case MissionBirdAnims::GetQualifiedExecutor:
            steps = {{"RightButterfly_idlingtorightbutterfly", 1, false, nullptr, false},
                     {"RightButterfly_rightbutterfly", 0, false, nullptr, false}};
            break;
        case MissionBirdAnims::GetUnqualifiedExecutor:
            steps = {{"WrongButterfly_idlingtowrongbutterfly", 1, false, nullptr, false},
                     {"WrongButterfly_wrongbutterfly", 3, false, nullptr, false},
                     {"WrongButterfly_idlingtowrongbutterfly", 1, true, nullptr, true}};
            break;
        case MissionBirdAnims::CompleteMission:
            steps = {
                {"CompleteMission_idlingtocompletemission", 1, false, nullptr, false},
                {"CompleteMission_completemission", 0, false, "MissionBird/Bird_Mission_Complete", false}};
            break;
        case MissionBirdAnims::FailMission:
            steps = {{"FailMission_idlingtofailmission", 1, false, nullptr, false},
                     {"FailMission_failmission", 0, false, nullptr, false}};
            break;
    }
    std::vector<AnimationCommand> commands;
    commands.reserve(steps.size());
    // The sound callback can run after the bird is gone, so it looks the bird up through this
    // handle instead of holding a raw pointer.
    const eng::Ref<MissionBirdEntity> self(this);
    for (const BirdStep& step : steps) {
        eng::Delegate<> onEnd;
        if (step.idleAfter) {
            onEnd = eng::bind(this, &MissionBirdEntity::BackToIdle);
        } else if (step.soundAfter != nullptr) {
            onEnd = [self, sound = std::string(step.soundAfter)] {
                if (MissionBirdEntity* bird = self.get();
                    bird != nullptr && bird->_audioController != nullptr)
                    bird->_audioController->PlayAudioEvent(sound);
            };
        }
        commands.emplace_back(this, _animationName, step.action, step.loop, false, step.backwards ? -s : s,
                              std::move(onEnd));
    }
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void MissionBirdEntity::BackToIdle() {
    PlayAnimation(MissionBirdAnims::Idle);
}

}  // namespace Glissom::Entities
