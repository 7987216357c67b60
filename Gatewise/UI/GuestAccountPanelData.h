#pragma once
// One account of the recovery list, as its entry shows it and as the choice reports it.
#include <cstdint>
#include <string>

namespace Gatewise::UI {

struct GuestAccountPanelData {
    std::string name;
    std::string accountID;
    std::uint32_t userGameID = 0;
    std::uint32_t date_created = 0;   // epoch seconds
    std::uint32_t date_modified = 0;  // epoch seconds
    std::uint32_t level = 0;
    std::string profile_image;

    bool operator==(const GuestAccountPanelData&) const = default;
};

}  // namespace Gatewise::UI
