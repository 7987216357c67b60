#pragma once
// A page of one book section, by the section's own numbering (1 is its chapter title page).
#include <cstdint>

#include "platform/Enumerations/PediaBookSection.h"

namespace VerrinGamePlatform::UI {

struct SectionPage {
    Enumerations::PediaBookSection Section = Enumerations::PediaBookSection::Contents;
    std::int32_t Page = 0;

    SectionPage() = default;
    SectionPage(Enumerations::PediaBookSection section, std::int32_t page) : Section(section), Page(page) {}
    bool operator==(const SectionPage&) const = default;
};

}  // namespace VerrinGamePlatform::UI
