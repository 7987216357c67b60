/*
 * Stores skin attachments under a pair of slot index and place name, and finds animations and
 * skins by linear search in list order. The pointers returned point into those containers, so they
 * last only as long as the element does.
 */
#include "engine/Animation/SkeletonData.h"

namespace eng {

void Skin::setAttachment(int slotIndex, const std::string& placeName, std::string attachment) {
    attachments_[{slotIndex, placeName}] = std::move(attachment);
}

const std::string* Skin::attachment(int slotIndex, std::string_view placeName) const {
    const auto found = attachments_.find(std::pair<int, std::string>{slotIndex, std::string(placeName)});
    return found == attachments_.end() ? nullptr : &found->second;
}

void Skin::addSkin(const Skin& other) {
    // This skin keeps its own name and the places the other does not fill.
    for (const auto& [place, attachment] : other.attachments_) attachments_[place] = attachment;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& skin : skins)
        if (skin.name() == name) return &skin;
    return nullptr;
}

}  // namespace eng
