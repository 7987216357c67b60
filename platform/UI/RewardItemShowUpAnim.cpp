/*
 * Fills an item image and name label, then plays the first clip of a separate animated part and
 * hides that part again. Both public entry points set the content first and end in Show, which
 * activates the object and starts the timed routine.
 */
#include "platform/UI/RewardItemShowUpAnim.h"

#include "engine/Scene/SceneObject.h"
#include "platform/Data/Reference.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr float ShowUpDelay = 0.5f;

void SetObjectActive(const eng::Ref<eng::ClipPlayer>& part, bool active) {
    if (eng::ClipPlayer* player = part.get()) player->sceneObject().setActive(active);
}

}  // namespace

// Hides the animated part until a show's delay has passed. Before this call, ShowReward leaves the
// image alone and blanks the name.
void RewardItemShowUpAnim::Init(Sprites::AssetLoader& assetLoader, Data::Reference& reference) {
    _assetLoader = &assetLoader;
    _reference = &reference;
    SetObjectActive(RewardAnimation, false);
}

void RewardItemShowUpAnim::ShowReward(const std::string& rewardString) {
    if (_assetLoader != nullptr) _assetLoader->SetItemSprite(ItemImage, rewardString, destroyToken());
    if (eng::RichLabel* name = ItemName.get())
        name->text = _reference != nullptr ? _reference->GetLocalisedNameForItem(rewardString) : std::string();
    Show();
}

void RewardItemShowUpAnim::ShowRewardBySprite(std::shared_ptr<eng::Sprite> rewardSprite) {
    if (eng::Image* image = ItemImage.get()) image->sprite = std::move(rewardSprite);
    // No item string comes with a bare sprite, so a name from an earlier show is cleared.
    if (eng::RichLabel* name = ItemName.get()) name->text.clear();
    Show();
}

void RewardItemShowUpAnim::Show() {
    sceneObject().setActive(true);
    startRoutine(RewardRoutine());
}

eng::Routine RewardItemShowUpAnim::RewardRoutine() {
    co_yield eng::WaitForSeconds{ShowUpDelay};
    eng::ClipPlayer* player = RewardAnimation.get();
    // Without a clip the part is not activated, though the image and label stay set.
    if (player == nullptr || player->clips().empty()) co_return;
    const std::string clip = player->clips().front().name;
    const float length = player->clips().front().length;
    player->sceneObject().setActive(true);
    // From its start each time, also after an earlier show played it to its end.
    if (eng::ClipPlayerState* state = player->state(clip)) state->time = 0.0f;
    player->play(clip);
    // Waits the clip's own length: a 1.2 s clip hides the part about 1.7 s after Show.
    co_yield eng::WaitForSeconds{length};
    SetObjectActive(RewardAnimation, false);
}

}  // namespace VerrinGamePlatform::UI
