#pragma once
// The skeletal player on a scene object: the skeleton made from its shared data (slots showing
// attachments, the current skin, the tint colour with alpha over the whole skeleton) and the animation
// state whose tracks it advances each frame by the scaled delta while it is enabled, then applies. No
// pose is computed: what tests read is which attachment each slot shows, the tint and the tracks.
//
// The data is shared and must not change while a skeleton uses it; the component owns its state and
// its skin. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimationState.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

struct Slot {
    const SlotData* data = nullptr;
    // The attachment shown; empty shows nothing.
    std::string attachment;
    Color color;
};

class Skeleton : public Component {
public:
    Color color;

    // Takes the data: slots in their setup pose, no skin, a fresh animation state.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    const std::vector<Slot>& slots() const { return slots_; }
    const Slot* findSlot(std::string_view name) const;

    // The data's skin of the name; false (nothing changes) when it has none.
    bool setSkin(std::string_view skinName);
    // A skin of the skeleton's own, such as one merged from others.
    void setSkin(const Skin& skin);
    // Null before a skin is set.
    const Skin* skin() const { return skin_.get(); }

    // Every slot shows its setup attachment (through the skin, then the data's default skin) and colour.
    void setSlotsToSetupPose();
    void setToSetupPose() { setSlotsToSetupPose(); }

    // How many times the state was applied to the skeleton.
    int appliedCount() const { return appliedCount_; }
    void applyState();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    // The attachment the place shows under the current skin, else the default skin, else none.
    std::string resolve(int slotIndex, const std::string& placeName) const;

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Slot> slots_;
    AnimationState state_;
    int appliedCount_ = 0;
};

}  // namespace eng
