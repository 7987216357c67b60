// The collection book's species step of a scripted run: the first species, in the sets' order, with a
// level reached and not claimed has its page opened as its tile opens it; once the page shows its
// markers, each is pressed, from the lowest level up (a higher level's claim counts the lower ones as
// claimed, unpaid); the step ends once the claims, made a second after their presses, are through, and
// the log tells the claimed stage before and after and what was paid.
#include <string>

#include "game/Managers/ScriptedPlayer.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/Book/SectionSpecies.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::Managers::PediaClaimableStates;
using VerrinGamePlatform::Managers::PediaUnlockLevels;
using VerrinGamePlatform::UI::SectionSets;
using VerrinGamePlatform::UI::SectionSpecies;

constexpr int BookLevels = 6;

bool HasClaimableLevel(const VerrinGamePlatform::Managers::CollectionManager& rules, const std::string& id) {
    for (int level = 0; level < BookLevels; ++level)
        if (rules.GetEntityPediaUnlockedState(id, static_cast<PediaUnlockLevels>(level)) ==
            PediaClaimableStates::claimable)
            return true;
    return false;
}

}  // namespace

bool ScriptedPlayer::PlayBookSpecies(VerrinGamePlatform::UI::MenuBookTemplateView& book) {
    auto* sets = dynamic_cast<SectionSets*>(book.GetSection(PediaBookSection::Sets));
    auto* page = dynamic_cast<SectionSpecies*>(book.GetSection(PediaBookSection::Species));
    VerrinGamePlatform::Managers::CollectionManager* rules =
        sets != nullptr ? sets->CollectionRules() : nullptr;
    if (rules == nullptr || page == nullptr) {
        Say("Book: no species page to claim on");
        return true;
    }
    if (_bookClaimSpecies.empty()) {
        for (const auto& [set, species] : sets->Layout().SpeciesCache())
            for (const auto& one : species)
                if (one != nullptr && _bookClaimSpecies.empty() && HasClaimableLevel(*rules, one->id))
                    _bookClaimSpecies = one->id;
        if (_bookClaimSpecies.empty()) {
            Say("Book: no species' level waits to be claimed");
            return true;
        }
        _bookSpeciesStageBefore = page->ClaimedStage(_bookClaimSpecies);
        _bookSpeciesPressed = false;
        book.OnSpeciesPressed(_bookClaimSpecies);
        Say("Book: opened the species page of " + _bookClaimSpecies + " (claimed stage " +
            std::to_string(_bookSpeciesStageBefore) + ")");
        return false;
    }
    if (!_bookSpeciesPressed) {
        if (book.CurrentSection() != page || page->GetSpeciesID() != _bookClaimSpecies) return false;
        std::string pressed;
        for (int level = 0; level < BookLevels; ++level) {
            auto* marker = page->ReticleFor(static_cast<PediaUnlockLevels>(level));
            if (marker == nullptr) continue;
            marker->OnReticlePressed();
            pressed += (pressed.empty() ? "" : ", ") + std::to_string(level + 1);
        }
        // The page shows its markers once its pictures are in.
        if (pressed.empty()) return false;
        _bookSpeciesPressed = true;
        Say("Book: pressed the markers of levels " + pressed + " of " + _bookClaimSpecies);
        return false;
    }
    if (page->PendingClaims() > 0) return false;
    Say("Book: claimed the levels of " + _bookClaimSpecies + ": stage " +
        std::to_string(_bookSpeciesStageBefore) + " -> " +
        std::to_string(page->ClaimedStage(_bookClaimSpecies)));
    _bookClaimSpecies.clear();
    return true;
}

}  // namespace Glissom::Managers
