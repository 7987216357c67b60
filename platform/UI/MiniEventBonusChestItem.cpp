/*
 * Joins a localised chance, an optional amount and a name into one rich-text line for the label;
 * while no localisation is set, the raw keys stand in for the texts.
 */
#include "platform/UI/MiniEventBonusChestItem.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

std::string MiniEventBonusChestItem::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

std::string MiniEventBonusChestItem::GetItemName(const std::string& item) const {
    // The empty name leaves the coloured part of the line with the amount alone, or with nothing.
    if (item.find('0') == std::string::npos) return {};
    const std::string rarity = Text("EVENT");
    return _localisation != nullptr ? _localisation->GetString("WISP_TITLE_RARITY", {rarity})
                                    : "WISP_TITLE_RARITY";
}

void MiniEventBonusChestItem::SetChestItemInfo(int percentage, int amount, const std::string& item) {
    const std::string chance = std::to_string(percentage) + "%";
    std::string text = _localisation != nullptr ? _localisation->GetString("MINI_EVENT_CHANCE", {chance})
                                                : "MINI_EVENT_CHANCE";
    text += " <color=#FF82F7>";
    // Without localisation, an amount of 3 and item "0" colour "3 WISP_TITLE_RARITY"; amount 1
    // colours just the name.
    if (amount >= 2) text += std::to_string(amount) + " ";
    text += GetItemName(item) + "</color>";
    if (eng::RichLabel* label = _itemContent.get()) label->text = text;
}

}  // namespace VerrinGamePlatform::UI
