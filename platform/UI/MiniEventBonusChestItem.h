#pragma once
// One line of the mini event's bonus chest: its chance, then the amount and the item's name highlighted.
// Main thread only.
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class RichLabel;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class MiniEventBonusChestItem : public eng::Component {
public:
    eng::Ref<eng::RichLabel> _itemContent;

    void Initialize(Quorrel::Groundwell::Localisation::ILocalisationProvider* localisation) {
        _localisation = localisation;
    }
    // "MINI_EVENT_CHANCE" with the percentage and "%", then " <color=#FF82F7>", the amount and a blank
    // from an amount of 2, the item's name and "</color>".
    void SetChestItemInfo(int percentage, int amount, const std::string& item);
    // Only a wisp's item string (one holding "0") has a name here, the event's rarity title.
    std::string GetItemName(const std::string& item) const;

private:
    std::string Text(const std::string& key) const;

    Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisation = nullptr;
};

}  // namespace VerrinGamePlatform::UI
