// The book's creatures, decorations and missions chapters in a scripted run, before the book closes: each
// chapter's tab pressed (a tab opens what waits to be claimed there first), a mission group's reward
// claimed by its marker when one waits (the log tells whether it was recorded and paid), and the tabs'
// badges read for the census. Once a run.
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/MissionManager.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SectionMissions.h"
#include "platform/UI/ReticleUITemplate.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;

// Frames a mission page's markers may take to appear (their pictures load first).
constexpr int MarkerFrames = 120;

// Names the chapter now showing and its stored CurrentIndex, as it stands, for the log. With no
// current section it gives "no page", and a section without info reads as page 0.
std::string ChapterPlace(const MenuBookTemplateView& book) {
    const VerrinGamePlatform::UI::Section* section = book.CurrentSection();
    if (section == nullptr) return "no page";
    const auto* info = book.GetSectionInfo(section->BookSectionType);
    return std::string(MenuBookTemplateView::SectionName(section->BookSectionType)) + " page " +
           std::to_string(info != nullptr ? info->CurrentIndex : 0);
}

}  // namespace

// Runs one step a call, kept in _bookSectionsStep: 0 presses the tabs, 1 claims, 2 reads the
// badges. True means call again; false comes once the badges are read, and on each call after
// that.
bool ScriptedPlayer::PlayBookSections(MenuBookTemplateView& book) {
    switch (_bookSectionsStep) {
        case 0: {
            // Missions must stay last: step 1 looks only at the book's current section, so another
            // tab pressed after it would leave nothing to claim on.
            const std::pair<const char*, eng::Button*> tabs[] = {
                {"creatures", book.creaturesTabButton.get()},
                {"decorations", book.decorationsTabButton.get()},
                {"missions", book.missionsTabButton.get()}};
            for (const auto& [name, tab] : tabs) {
                // A missing or hidden tab is passed over and the others are still pressed.
                if (tab == nullptr || !tab->sceneObject().activeInHierarchy()) continue;
                tab->invoke();
                Say(std::string("Book: the ") + name + " tab opens " + ChapterPlace(book));
            }
            _bookSectionsStep = 1;
            _bookSectionsTries = 0;
            return true;
        }
        case 1: {
            auto* missions = dynamic_cast<VerrinGamePlatform::UI::SectionMissions*>(book.CurrentSection());
            // Null unless the current section is the missions chapter, so a rules pointer that is
            // set also proves missions is set; the lines below rely on that.
            VerrinGamePlatform::Managers::MissionManager* rules =
                missions != nullptr ? missions->MissionRules() : nullptr;
            // Pages 0 and 1 do not count as group pages; the first that does has index 2.
            const bool onGroup = rules != nullptr && missions->SectionActivePageIndex() >= 2;
            const std::vector<VerrinGamePlatform::UI::ReticleUITemplate*> markers =
                onGroup ? missions->Reticles() : std::vector<VerrinGamePlatform::UI::ReticleUITemplate*>{};
            if (markers.empty()) {
                // On a group page the first 119 calls without markers wait and the 120th gives up.
                // Off a group page there is no wait, and the count stays as it was.
                if (onGroup && ++_bookSectionsTries < MarkerFrames) return true;
                Say("Book: no mission group's reward waits to be claimed");
                _bookSectionsStep = 2;
                return true;
            }
            const int group = missions->MissionGroupID();
            // Both flags are read before the press, so that only one turning from false to true
            // counts as a claim. With completion already claimed and perfection newly claimed,
            // complete is false and perfect is true, and the log names the perfection reward.
            const bool completeBefore = rules->IsGroupCompleteRewardClaimed(group);
            const bool perfectBefore = rules->IsGroupPerfectRewardClaimed(group);
            // Only the first marker is pressed; the step then moves on whether or not a flag
            // changed.
            markers.front()->OnReticlePressed();
            const bool complete = !completeBefore && rules->IsGroupCompleteRewardClaimed(group);
            const bool perfect = !perfectBefore && rules->IsGroupPerfectRewardClaimed(group);
            // When neither flag changed, the line reads "completion" and "refused".
            Say("Book: claimed the " + std::string(perfect ? "perfection" : "completion") +
                " reward of mission group " + std::to_string(group) + ": " +
                (complete || perfect ? "recorded and paid" : "refused"));
            _bookSectionsStep = 2;
            return true;
        }
        case 2: {
            // Emptied first, so the census holds this reading alone. Chapters the book has no info
            // for are left out, while a count of zero is kept.
            _bookBadges.clear();
            for (PediaBookSection kind :
                 {PediaBookSection::Sets, PediaBookSection::EventSets, PediaBookSection::Creatures,
                  PediaBookSection::Decorations, PediaBookSection::Missions, PediaBookSection::Goals})
                if (book.GetSectionInfo(kind) != nullptr)
                    _bookBadges.emplace_back(MenuBookTemplateView::SectionName(kind),
                                             book.GetSectionAttentionBadge(kind));
            std::string badges;
            for (const auto& [chapter, count] : _bookBadges)
                badges += (badges.empty() ? "" : ", ") + chapter + " " + std::to_string(count);
            Say("Book: badges " + badges);
            // Step 3 has no case of its own, so later calls fall to the default and do nothing.
            _bookSectionsStep = 3;
            return false;
        }
        default:
            return false;
    }
}

}  // namespace Glissom::Managers
