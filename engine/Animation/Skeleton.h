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
// at each of its updates wherever it is.
//
// Asleep: a Full skeleton whose update found its state unread since the one before, and whose every
// track (at most two) only moves its entry on within the current pass with nothing queued to take
// over before then, parks in the frame's updates (`SkeletonSleep` moves its track times on, the same
// sums) until its next pass end or take-over is one move away, or until its state is read or changed
// through state(), which wakes it with its times as its updates would have left them and poses it.
// Nothing it fires or shows differs; only the poses no one read are left out.
//
// The data is shared and must not change while a skeleton uses it; the component owns its state and
// its skin. Main thread only.
#include <cstddef>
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

    ~Skeleton() override;

    Color color;
    InvisibleUpdate updateWhenInvisible = InvisibleUpdate::Full;
    // The drawn area's width and height in the object's space, centred on it.
    Vector2 boundsSize{1.0f, 1.0f};

    // Takes the data: slots in their setup pose, no skin, a fresh animation state.
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    // The state, woken and posed first when an update left it asleep or unposed.
    AnimationState& state() {
        touch();
        return state_;
    }
    const AnimationState& state() const {
        const_cast<Skeleton*>(this)->touch();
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
    // Whether the last update left the pose for later (also while asleep).
    bool poseDeferred() const { return poseStale_; }
    // Whether it sleeps out of the frame's updates.
    bool asleep() const { return sleepIndex_ >= 0; }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class SkeletonSleep;

    void touch() {
        read_ = true;
        if (sleepIndex_ >= 0) wake();
        poseIfStale();
    }
    // Leaves the sleep with its times written back, and rejoins the updates.
    void wake();
    // Rejoins the updates, its times already written back.
    void awaken();
    // Falls asleep when its tracks allow.
    void trySleep();
    // Leaves the sleepers without waking (it goes).
    void leaveSleep();
    // The attachment the place shows under the current skin, else the default skin, else none.
    std::string resolve(int slotIndex, const std::string& placeName) const;
    void poseIfStale() const {
        if (poseStale_) const_cast<Skeleton*>(this)->applyState();
    }

    // What a frame's update and its owner's reads of the state take first, beside the public fields
    // above and the component's own; the data, skin and slots follow.
    AnimationState state_;
    int appliedCount_ = 0;
    bool poseStale_ = false;
    bool read_ = false;               // state() was asked for since the last update
    std::ptrdiff_t sleepIndex_ = -1;  // its place among the sleepers, -1 awake
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Slot> slots_;
};

}  // namespace eng
