#pragma once
// The animated seed pack of the reveal panel: one skeleton with a basic and a premium skin that waits
// in a looping idle, opens once and then idles open. The animation names per step come from the list
// set on the component (a later entry of a step replaces an earlier one), read once on the first use.
// A step without a name plays nothing. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class Skeleton;
class SkeletonData;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class SkeletalPackAnimator : public eng::Component {
public:
    enum class PackAnimations { PreOpenIdle = 0, Open = 1, PostOpenIdle = 2 };
    struct PackAnims {
        PackAnimations PackAnimationType = PackAnimations::PreOpenIdle;
        std::string PackAnimationName;
    };

    eng::Ref<eng::Skeleton> skeletonAnimation;
    std::vector<PackAnims> AnimationNameList;
    std::string basicPackSkinName = "seedPackA";
    std::string premiumPackSkinName = "seedPackB";

    // The pack's skeleton as the interface builds it: both skins and the three animations named as the
    // default list names them.
    static std::shared_ptr<const eng::SkeletonData> DefaultSkeleton();
    static std::vector<PackAnims> DefaultAnimationNames();

    void SetUp();
    void CheckInitialisation();
    void SetBasicPackSkin();
    void SetPremiumPackSkin();
    void PlayPreOpenIdleAnimation();
    // The opening once, then the open idle looping after it.
    void PlayOpenAnimation();
    // The open idle once, on its own.
    void PlayPostOpenIdleAnimation();

    bool Initialised() const { return _initialised; }

private:
    const std::string* Name(PackAnimations type) const;
    void Play(PackAnimations type, bool loop);

    bool _initialised = false;
    std::map<PackAnimations, std::string> _animDict;
};

}  // namespace VerrinGamePlatform::UI
