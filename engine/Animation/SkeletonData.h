#pragma once
// What a skeletal animation is made of, as authored: its slots (the places parts hang in, each with the
// attachment it shows in the setup pose), its animations (name and duration in seconds) and its skins
// (which attachment each slot shows under a skin). Plain data, shared by every skeleton made from it;
// nothing here changes once a skeleton uses it. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/UI/Color.h"

namespace eng {

struct SkeletonAnimation {
    std::string name;
    float duration = 0.0f;
};

struct SlotData {
    std::string name;
    // The attachment's place name the slot shows in the setup pose; empty shows nothing.
    std::string attachmentName;
    Color color;
};

// A skin: per slot (by index) and place name, the attachment shown. A later entry of the same place
// replaces the earlier one.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setAttachment(int slotIndex, const std::string& placeName, std::string attachment);
    // Null when the skin fills no such place.
    const std::string* attachment(int slotIndex, std::string_view placeName) const;
    // Takes every place of the other skin; the other's attachment wins where both fill one.
    void addSkin(const Skin& other);
    const std::map<std::pair<int, std::string>, std::string, std::less<>>& attachments() const {
        return attachments_;
    }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::string, std::less<>> attachments_;
};

class SkeletonData {
public:
    std::vector<SlotData> slots;
    std::vector<SkeletonAnimation> animations;
    // The first skin named "default" serves places the current skin leaves empty.
    std::vector<Skin> skins;

    // The first of the name, or null.
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return findSkin("default"); }
};

}  // namespace eng
