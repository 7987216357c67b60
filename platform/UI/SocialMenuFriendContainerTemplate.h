#pragma once
// One row of the social menu's friends list: the friend's avatar, name and level, the gift icon that
// tells the state of the last gift (none pending, processing, on cooldown, opened, not received), the
// cooldown's countdown, and the social point that flies to the level bar when a gift went out. The
// player's own row shows its "me" mark instead of the icon.
//
// A component on the row's object; the countdown and the flying point are its routines, so they end
// with the row. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class SocialMenuFriendContainerTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<SocialMenuFriendContainerTemplate> {};
    static constexpr const char* TemplateName = "SocialMenuFriendContainer";
    // Rows made from the template as the menu's installer makes them, without a container: for a view
    // built outside a menu scene (tests, fuzzing, benchmarks).
    class TemplateMaker : public Factory {
    public:
        SocialMenuFriendContainerTemplate& Create() override;
    };

    enum class GiftState { none = 0, processing = 1, onCooldown = 2, notReceived = 3, noPendingGift = 4 };

    eng::Ref<eng::SceneObject> backingSelected, backingNotSelected;
    eng::Ref<eng::Image> avatar, avatarBacking, avatarFrame;
    eng::Ref<eng::Image> nutImage, nutImageOpened;
    eng::Ref<eng::SceneObject> giftAnimation, giftParticles;
    eng::Ref<eng::SceneObject> nutContainer, nutContainerOpened;
    eng::Ref<eng::RichLabel> cooldownTimer;
    eng::Ref<eng::SceneObject> meContainer;
    eng::Ref<eng::RichLabel> friendName, friendScore;
    eng::Ref<eng::SceneObject> rewardPointContainer;
    eng::Ref<eng::RichLabel> rewardPointLabel;
    float rewardPointFlyDuration = 2.0f;
    eng::Ref<eng::SceneObject> buttonRoot;
    eng::Ref<eng::Button> button;

    GiftState CurrentGiftState = GiftState::none;
    std::string userID;
    eng::Multicast<const std::string&> onButtonPressed;

    void SetName(const std::string& name, const std::string& score);
    void SetPicture(std::shared_ptr<eng::Sprite> avatarBack, std::shared_ptr<eng::Sprite> avatarFront);
    void SetSelected(bool selected);
    void OnButtonPressed();

    void SetAsMe();
    void SetAsProcessing();
    void SetAsOnCooldown();
    void SetAsGiftOpened();
    void SetAsNotReceived();
    void SetAsNoPendingGift();

    void SetCooldownActive(bool active);
    void SetCooldownTimer(const std::string& text);
    // Counts down once a second from the given seconds, the first second taken at once; the label goes
    // at 0. Only while the row is active and has its label.
    void StartCooldownCountdown(std::int64_t cooldownTime);
    void StopCooldownCountdown();
    bool HasOpenedGiftImage() const;
    void PlayGiftEffect();
    bool CheckHasRewardPointEffect() const;
    // Shows the amount on the point and flies it to the destination; onArrival runs once it is there,
    // never when the row has no point or goes first.
    void PlayRewardPointEffect(eng::Vector3 destination, int pointAmount, bool addPlusToRewardPoints,
                               std::function<void()> onArrival);

    // The row as the menu's list shows it: backings, avatar parts, gift icons, countdown, "me" mark,
    // name, level, the flying point, and a button over them bound to OnButtonPressed.
    static void BuildTemplate(eng::SceneObject& object);

protected:
    void onEnable() override;

private:
    void ShowIcon(bool shown, float alpha);
    void ShowOpenedIcon(bool shown);
    void HideMarks();
    eng::Routine Countdown(std::int64_t remaining);
    eng::Routine FlyPoint(eng::Vector3 destination, std::function<void()> onArrival);

    std::optional<eng::RoutineHandle> _countdown;
};

}  // namespace VerrinGamePlatform::UI
