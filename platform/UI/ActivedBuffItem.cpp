/*
 * Fills and runs one buff's item. Setup places it, stores the buff and starts RefreshInfo, which
 * writes the texts first and sets the icon once its sprite has loaded. From then on
 * RefreshCountingDownTimer drives showing and hiding, while the pointer handlers depend on the
 * isWeekendBonus flag that RefreshInfo sets.
 */
#include "platform/UI/ActivedBuffItem.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

}  // namespace

ActivedBuffItem& ActivedBuffItem::Setup(eng::SceneObject& parentTrans, std::shared_ptr<Data::BuffItem> detail) {
    eng::Transform& place = sceneObject().transform();
    // Read before the parent changes, since a new parent can move the object, and written back
    // afterwards.
    const eng::Vector3 world = place.position();
    sceneObject().setParent(&parentTrans);
    place.setPosition(world);
    place.setLocalScale({1.0f, 1.0f, 1.0f});
    Show(DescObject, false);
    buffDetail = std::move(detail);
    // RefreshInfo returns at once without a buff, so buffDetail has to be set before this.
    Quorrel::Awaiting::Forget(startTask(RefreshInfo()));
    return *this;
}

std::string ActivedBuffItem::Text(const std::string& key) const {
    // Without a localisation provider the key itself is shown.
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

std::string ActivedBuffItem::MultiplierText() const {
    if (!buffDetail || buffDetail->Multipliers.empty()) return {};
    const auto& multipliers = buffDetail->Multipliers;
    // One coefficient shared by every multiplier that counts; none (-1) when they differ.
    float common = -1.0f;
    for (const Data::BuffMultiplier& multiplier : multipliers) {
        // Negative coefficients do not count, which keeps -1 free to mean that none has been found
        // yet.
        if (multiplier.coefficient < 0.0f) continue;
        if (eng::approxEqual(common, -1.0f)) {
            common = multiplier.coefficient;
        } else if (!eng::approxEqual(multiplier.coefficient, common)) {
            common = -1.0f;
            break;
        }
    }
    const float first = multipliers.front().coefficient;
    // Coefficients 0.5 and 2 differ, so they give no text, and neither does a shared 1. A shared
    // 0.75 gives (1 - 0.75) * 100, a 25 percent cut, and a shared 2 takes the x form.
    if (common < 0.0f || common == 1.0f) return {};
    if (common == 0.0f) return Text("FREE");
    if (common < 1.0f) return eng::format("-{0}%", (1.0f - first) * 100.0f);
    return eng::format("x{0}", first);
}

eng::Task<> ActivedBuffItem::RefreshInfo() {
    if (!buffDetail) co_return;
    if (eng::RichLabel* coefficient = CoeffecientLabel.get()) coefficient->text = MultiplierText();
    if (eng::RichLabel* description = DescLabel.get()) description->text = Text(buffDetail->desc);
    isWeekendBonus = !eng::trim(buffDetail->weekendBonusURL).empty();
    Show(BonusLabel, isWeekendBonus);
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetBuffSprite(buffDetail->iconName, destroyToken());
    // A failed load keeps the icon the item already has. The image is looked up only after the
    // wait, as it may have gone meanwhile.
    if (sprite == nullptr) co_return;
    if (eng::Image* icon = BuffIcon.get()) icon->sprite = std::move(sprite);
}

void ActivedBuffItem::RefreshCountingDownTimer(std::int64_t secondsRemaining) {
    if (!isActive && secondsRemaining >= 1) {
        isActive = true;
        sceneObject().setActive(true);
    } else if (isActive && secondsRemaining < 1) {
        // Cleared before the broadcast, so a handler that calls back in here cannot announce the
        // end twice. Times of 5, 0, 0 show the item, hide it, then do nothing.
        isActive = false;
        Managers::MessagePost<std::string>::Instance().Broadcast(Managers::MessageIDs::OnBuffActivityChanged,
                                                                 buffDetail ? buffDetail->id : std::string());
        sceneObject().setActive(false);
    }
}

void ActivedBuffItem::onPointerDown(const eng::PointerEventData&) {
    if (!isWeekendBonus && VerrinConstants::GAME_TYPE != QuorrelGame::Nocterra) Show(DescObject, true);
}

void ActivedBuffItem::onPointerUp(const eng::PointerEventData&) {
    // Pressing a weekend bonus opens no description, so there is none to hide here.
    if (isWeekendBonus) {
        if (IconWeekendBonusClickAction) IconWeekendBonusClickAction();
        return;
    }
    if (IconBuffAbilityClickAction) IconBuffAbilityClickAction();
    if (VerrinConstants::GAME_TYPE != QuorrelGame::Nocterra) Show(DescObject, false);
}

void ActivedBuffItem::OnWeekendBonusClickIcon() {
    if (IconWeekendBonusClickAction) IconWeekendBonusClickAction();
}

void ActivedBuffItem::OnBuffAbilityClickIcon() {
    if (IconBuffAbilityClickAction) IconBuffAbilityClickAction();
}

}  // namespace VerrinGamePlatform::UI
