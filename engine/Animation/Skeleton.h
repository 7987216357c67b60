#pragma once
// The skeletal player on a scene object: the skeleton made from its shared data (slots showing
// attachments, the current skin, the tint colour with alpha over the whole skeleton) and the animation
// state whose tracks it advances each frame by the scaled delta while it is enabled, then applies (the
// pose). No bones are computed: what tests read is which attachment each slot shows, the tint and the
// tracks.
//
// Off screen: with `updateWhenInvisible` set to StateOnly, a skeleton whose bounds (`boundsSize`, centred
// on its object and scaled with it) no enabled camera sees still advances its tracks each frame, so
// they loop, complete and fire their events as on screen, but is not posed; the pose is taken when it
// comes into view, or when its state is read or changed through state(). Full (the default) poses it
// each frame wherever it is.
//
// The data is shared and must not change while a skeleton uses it; the component owns its state and
// its skin. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimationState.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Maths/Vector2.h"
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
    enum class InvisibleUpdate { Full, StateOnly };

    Color color;
    InvisibleUpdate updateWhenInvisible = InvisibleUpdate::Full;
    // The drawn area's width and height in the object's space, centred on it.
    Vector2 boundsSize{1.0f, 1.0f};

    // Takes the data: slots in their setup pose, no skin, a fresh animation state.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    // The state, posed first when an update left it unposed.
    AnimationState& state() {
        poseIfStale();
        return state_;
    }
    const AnimationState& state() const {
        poseIfStale();
        return state_;
    }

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
    // Whether a camera sees the bounds now.
    bool isVisible() const;
    // Whether the last update left the pose for later.
    bool poseDeferred() const { return poseStale_; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    // The attachment the place shows under the current skin, else the default skin, else none.
    std::string resolve(int slotIndex, const std::string& placeName) const;
    void poseIfStale() const {
        if (poseStale_) const_cast<Skeleton*>(this)->applyState();
    }

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Slot> slots_;
    AnimationState state_;
    int appliedCount_ = 0;
    bool poseStale_ = false;
};

}  // namespace eng
