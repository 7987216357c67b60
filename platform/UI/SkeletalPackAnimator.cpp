/*
 * Maps each pack step to an animation name and plays it on track 0 of the referenced skeleton.
 * Play first makes sure the list has been copied into _animDict, then looks the name up and starts
 * it only when the skeleton's data holds it. The skin setters pass their own name straight to the
 * skeleton. After the first use, changes to AnimationNameList count only once SetUp is called
 * again.
 */
#include "platform/UI/SkeletalPackAnimator.h"

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"

namespace VerrinGamePlatform::UI {

std::shared_ptr<const eng::SkeletonData> SkeletalPackAnimator::DefaultSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->slots = {{"pack", "pack", {}}, {"flap", "flap", {}}};
    data->animations = {{"pack_idle_closed", 1.0f}, {"pack_open", 1.0f}, {"pack_idle_open", 1.5f}};
    for (const char* skin : {"seedPackA", "seedPackB"}) {
        eng::Skin& made = data->skins.emplace_back(skin);
        // Slot indexes follow the order of data->slots, 0 for pack and 1 for flap, so reordering
        // the slots means changing these; seedPackA gets seedPackA_pack and seedPackA_flap.
        made.setAttachment(0, "pack", std::string(skin) + "_pack");
        made.setAttachment(1, "flap", std::string(skin) + "_flap");
    }
    return data;
}

std::vector<SkeletalPackAnimator::PackAnims> SkeletalPackAnimator::DefaultAnimationNames() {
    return {{PackAnimations::PreOpenIdle, "pack_idle_closed"},
            {PackAnimations::Open, "pack_open"},
            {PackAnimations::PostOpenIdle, "pack_idle_open"}};
}

void SkeletalPackAnimator::SetUp() {
    for (const PackAnims& entry : AnimationNameList)
        _animDict[entry.PackAnimationType] = entry.PackAnimationName;
    _initialised = true;
}

void SkeletalPackAnimator::CheckInitialisation() {
    if (!_initialised) SetUp();
}

void SkeletalPackAnimator::SetBasicPackSkin() {
    if (eng::Skeleton* skeleton = skeletonAnimation.get()) skeleton->setSkin(basicPackSkinName);
}

void SkeletalPackAnimator::SetPremiumPackSkin() {
    CheckInitialisation();
    if (eng::Skeleton* skeleton = skeletonAnimation.get()) skeleton->setSkin(premiumPackSkinName);
}

void SkeletalPackAnimator::PlayPreOpenIdleAnimation() {
    Play(PackAnimations::PreOpenIdle, true);
}

void SkeletalPackAnimator::PlayOpenAnimation() {
    Play(PackAnimations::Open, false);
    eng::Skeleton* skeleton = skeletonAnimation.get();
    // Looked up after Play, which fills the map on first use; earlier the name would be missing
    // and nothing would follow the opening.
    const std::string* idle = Name(PackAnimations::PostOpenIdle);
    if (skeleton != nullptr && idle != nullptr && skeleton->data()->findAnimation(*idle) != nullptr)
        skeleton->state().addAnimation(0, *idle, true, 0.0f);
}

void SkeletalPackAnimator::PlayPostOpenIdleAnimation() {
    Play(PackAnimations::PostOpenIdle, false);
}

// Null for a step with no entry or with an empty name, so callers test one thing. The pointer
// leads into the map and is not a copy.
const std::string* SkeletalPackAnimator::Name(PackAnimations type) const {
    const auto found = _animDict.find(type);
    return found != _animDict.end() && !found->second.empty() ? &found->second : nullptr;
}

void SkeletalPackAnimator::Play(PackAnimations type, bool loop) {
    CheckInitialisation();
    eng::Skeleton* skeleton = skeletonAnimation.get();
    const std::string* name = Name(type);
    // A name the skeleton lacks would throw in the player: the art is wrong, the screen goes on.
    if (skeleton == nullptr || name == nullptr || skeleton->data() == nullptr ||
        skeleton->data()->findAnimation(*name) == nullptr)
        return;
    skeleton->state().setAnimation(0, *name, loop);
}

}  // namespace VerrinGamePlatform::UI
