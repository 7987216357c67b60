// The collection book's part of a scripted run: once the life cycle is through, the book is opened from
// the interface root as the bottom bar's book button opens it, its pages are read (the census prints
// them), a page is turned by the pagination bar's +1 button, another by a swipe over the page area, and
// the chapters are changed by their tabs; the first finished set whose completion reward waits has its
// page opened and its claim marker pressed (the log tells what was claimed and paid); then the book is
// closed with its own close button. Between the tabs and the claim, the sets chapter is leafed through by
// the next-page button from its first set page to its last, each page told with the sets it shows and
// their looks. Each step is told with the page before and after it. Once a run.
#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/ScriptedPlayer.h"
#include "game/Managers/ShownMenu.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/UI/Book/PageContainerSet.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SectionSets.h"
#include "platform/UI/ReticleUITemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::PageContainerSet;
using VerrinGamePlatform::UI::SectionSets;

// A step that has not landed after this many frames is given up: the book is closed and the part told.
constexpr int BookTries = 600;

// Where the book stands: "Sets page 3 (book page 4)".
std::string BookPlace(const MenuBookTemplateView& book) {
    const VerrinGamePlatform::UI::Section* section = book.CurrentSection();
    if (section == nullptr) return "no page";
    const auto* info = book.GetSectionInfo(section->BookSectionType);
    return std::string(MenuBookTemplateView::SectionName(section->BookSectionType)) + " page " +
           std::to_string(info != nullptr ? info->CurrentIndex : 0) + " (book page " +
           std::to_string(book.BookPageIndex()) + ")";
}

// Frames a set page is given to draw its sets (their pictures load over a few frames) before it is told.
constexpr int LeafFrames = 20;

// The sets a page shows, top to bottom, each with its look: "Woodland (1/2), locked until a score of 400".
std::string SetsShown(const SectionSets& sets) {
    const auto shown = [](const eng::Ref<eng::SceneObject>& object) {
        return object.get() != nullptr && object->activeSelf();
    };
    std::string told;
    for (const auto& ref : sets.PageContainerSets()) {
        const PageContainerSet* page = ref.get();
        if (page == nullptr || !page->sceneObject().activeInHierarchy()) continue;
        std::string look = "open";
        if (shown(page->lockedSetContainer))
            look = "locked until a score of " + ScriptedPlayer::LabelText(page->lockedSetScoreLabel);
        else if (shown(page->lockedEventSetContainer))
            look = "locked: \"" + ScriptedPlayer::LabelText(page->lockedEventSetLabel) + "\"";
        told += (told.empty() ? "" : "; ") + ScriptedPlayer::LabelText(page->titleLabel) + ", " + look;
    }
    return told.empty() ? "no set" : told;
}

}  // namespace

std::string ScriptedPlayer::BookStepAwaited(bool lifeCycleThrough) const {
    if (!playsBook || !lifeCycleThrough || _bookStep == BookStep::Done) return {};
    return "the collection book's pages";
}

bool ScriptedPlayer::PlayBook(bool lifeCycleThrough) {
    auto* book = ShownMenu<MenuBookTemplateView>(eng::engine().sceneDirector());
    // The interface is looked for only when there is something to do with it: most frames have none.
    const bool awaited = !BookStepAwaited(lifeCycleThrough).empty();
    auto* layer = book != nullptr || awaited
                      ? eng::engine()
                            .sceneDirector()
                            .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>()
                      : nullptr;
    const bool shown = layer != nullptr && book != nullptr && !layer->ChangingLayer() &&
                       layer->CurrentLayer() == &book->sceneObject() && book->CurrentSection() != nullptr;
    // A book the game opened by itself (a new species' emergence shows its set's page) is read and closed,
    // as a person would, before anything else is tapped.
    if (shown && (_bookStep == BookStep::Idle || _bookStep == BookStep::Done)) {
        Say("Book: shown at " + BookPlace(*book) + "; closed with its close button");
        book->OnBackButtonPressed();
        return true;
    }
    if (!awaited) return false;
    if (layer == nullptr) {
        _bookStep = BookStep::Done;
        return false;
    }
    const auto tried = [this, layer](bool landed, BookStep next, const std::string& what) {
        if (landed) {
            _bookStep = next;
            _bookTries = 0;
        } else if (++_bookTries > BookTries) {
            Say("Book: could not " + what + "; the book closed");
            layer->OpenBottomButtons();
            _bookStep = BookStep::Done;
        }
        return true;
    };
    // Every move is told with where it started and where it ended.
    const auto moved = [this, book](const std::string& how) {
        const std::string now = BookPlace(*book);
        Say("Book: " + how + ": " + _bookBefore + " -> " + now);
        _bookBefore = now;
    };
    switch (_bookStep) {
        case BookStep::Idle:
            layer->OpenBook(0.0f);
            Say("Book: opened from the bottom bar");
            _bookStep = BookStep::Opening;
            return true;
        case BookStep::Opening: {
            if (!shown) return tried(false, BookStep::Opening, "open the book");
            _bookPages.clear();
            for (PediaBookSection kind :
                 {PediaBookSection::Contents, PediaBookSection::Sets, PediaBookSection::EventSets,
                  PediaBookSection::Creatures, PediaBookSection::Decorations, PediaBookSection::Missions,
                  PediaBookSection::Goals, PediaBookSection::HowToPlay})
                if (const auto* info = book->GetSectionInfo(kind))
                    _bookPages.emplace_back(MenuBookTemplateView::SectionName(kind), info->PageCount);
            std::string chapters;
            for (const auto& [chapter, pages] : _bookPages)
                chapters += (chapters.empty() ? "" : ", ") + chapter + " " + std::to_string(pages);
            _bookBefore = BookPlace(*book);
            Say("Book: " + std::to_string(book->BookPageCount()) + " pages (" + chapters + "), open at " +
                _bookBefore);
            return tried(true, BookStep::ByButton, "");
        }
        case BookStep::ByButton: {
            // The next-page button, or on a section's last page (but the book's first) the previous-page
            // one: the book's own arithmetic may keep a move past a section's end on the same page.
            const auto* info =
                shown ? book->GetSectionInfo(book->CurrentSection()->BookSectionType) : nullptr;
            const bool forward =
                info != nullptr && (info->CurrentIndex < info->PageCount || book->BookPageIndex() == 1);
            const std::size_t index = forward ? 3 : 2;
            eng::Button* press = book != nullptr && book->PaginationButtons.size() > index
                                     ? book->PaginationButtons[index].get()
                                     : nullptr;
            if (!shown || press == nullptr || !press->sceneObject().activeInHierarchy())
                return tried(false, BookStep::ByButton, "press a page button");
            press->invoke();
            moved(forward ? "the next-page button" : "the previous-page button");
            return tried(true, BookStep::BySwipe, "");
        }
        case BookStep::BySwipe: {
            if (!shown) return tried(false, BookStep::BySwipe, "swipe the page");
            if (!eng::input().script().empty()) return true;
            if (book->SwipesHeard() > _bookSwipes) {
                moved(_bookSwipedBack ? "a swipe to the right" : "a swipe to the left");
                return tried(true, BookStep::ByTab, "");
            }
            if (_bookTries == 0) _bookSwipes = book->SwipesHeard();
            if (_bookTries % 60 == 0) {
                // Across the middle of the page area: to the right (the previous page) unless the book is
                // on its first page, else to the left (the next page).
                const auto w = static_cast<float>(eng::display().width());
                const auto h = static_cast<float>(eng::display().height());
                _bookSwipedBack = book->BookPageIndex() > 1;
                const float from = _bookSwipedBack ? 0.3f : 0.7f;
                const float to = _bookSwipedBack ? 0.7f : 0.3f;
                eng::input().script().drag(
                    {{w * from, h * 0.5f}, {w * (from + to) * 0.5f, h * 0.5f}, {w * to, h * 0.5f}});
            }
            return tried(false, BookStep::BySwipe, "turn a page by a swipe");
        }
        case BookStep::ByTab: {
            if (!shown) return tried(false, BookStep::ByTab, "press a tab");
            // The contents' tab, then each other chapter's tab the book shows, in page order.
            const std::pair<const char*, eng::Button*> tabs[] = {
                {"contents", book->contentsTabButton.get()},
                {"sets", book->setsTabButton.get()},
                {"event sets", book->_eventSetsTabButton.get()}};
            for (const auto& [name, tab] : tabs) {
                if (tab == nullptr || !tab->sceneObject().activeInHierarchy()) continue;
                tab->invoke();
                moved(std::string("the ") + name + " tab");
            }
            return tried(true, BookStep::Leafing, "");
        }
        case BookStep::Leafing: {
            if (!shown) return tried(false, BookStep::Leafing, "leaf through the sets' pages");
            auto* sets = dynamic_cast<SectionSets*>(book->GetSection(PediaBookSection::Sets));
            const auto* info = book->GetSectionInfo(PediaBookSection::Sets);
            if (sets == nullptr || info == nullptr) return tried(true, BookStep::Claiming, "");
            // The sets' tab opens the chapter at its first set page.
            if (book->CurrentSection()->BookSectionType != PediaBookSection::Sets) {
                eng::Button* tab = book->setsTabButton.get();
                if (tab == nullptr || !tab->sceneObject().activeInHierarchy())
                    return tried(true, BookStep::Claiming, "");
                tab->invoke();
                moved("the sets tab");
                return tried(false, BookStep::Leafing, "leaf through the sets' pages");
            }
            if (_bookTries < LeafFrames)
                return tried(false, BookStep::Leafing, "leaf through the sets' pages");
            Say("Book: " + BookPlace(*book) + " shows " + SetsShown(*sets));
            if (info->CurrentIndex >= info->PageCount) return tried(true, BookStep::Claiming, "");
            eng::Button* next =
                book->PaginationButtons.size() > 3 ? book->PaginationButtons[3].get() : nullptr;
            if (next == nullptr || !next->sceneObject().activeInHierarchy())
                return tried(true, BookStep::Claiming, "");
            next->invoke();
            moved("the next-page button");
            return tried(true, BookStep::Leafing, "");
        }
        case BookStep::Claiming: {
            if (!shown) return tried(false, BookStep::Claiming, "claim a finished set's reward");
            auto* sets = dynamic_cast<SectionSets*>(book->GetSection(PediaBookSection::Sets));
            VerrinGamePlatform::Managers::CollectionManager* rules =
                sets != nullptr ? sets->CollectionRules() : nullptr;
            if (rules == nullptr) return tried(true, BookStep::Closing, "");
            if (_bookClaimSet.empty()) {
                // The first set, in the book's order, that is complete and whose reward waits.
                for (const auto& [set, species] : sets->Layout().SpeciesCache())
                    if (rules->IsSetCompleted(set->setID) && !rules->IsSetCompleteRewardClaimed(set->setID)) {
                        _bookClaimSet = set->setID;
                        break;
                    }
                if (_bookClaimSet.empty()) {
                    Say("Book: no finished set's reward waits to be claimed");
                    return tried(true, BookStep::Species, "");
                }
                book->OpenSection(PediaBookSection::Sets, sets->GetPageNumberForID(_bookClaimSet));
                moved("the page of the finished set " + _bookClaimSet);
                return true;
            }
            // The set's page shows a pulsing marker on its completion reward once its picture is in.
            for (const auto& ref : sets->PageContainerSets()) {
                PageContainerSet* page = ref.get();
                if (page == nullptr || !page->sceneObject().activeInHierarchy() || !page->SetData() ||
                    page->SetData()->setID != _bookClaimSet)
                    continue;
                VerrinGamePlatform::UI::ReticleUITemplate* marker =
                    page->SlotReticle(VerrinGamePlatform::UI::DecorationRewardTypes::Complete);
                if (marker == nullptr) break;
                const std::string setID = _bookClaimSet;
                const std::string reward = page->SetData()->completeReward;
                marker->OnReticlePressed();
                Say("Book: claimed the completion reward of set " + setID + " (" + reward + "): " +
                    (rules->IsSetCompleteRewardClaimed(setID) ? "recorded and paid" : "refused"));
                _bookClaimSet.clear();
                return tried(true, BookStep::Species, "");
            }
            return tried(false, BookStep::Claiming, "find the claim marker of set " + _bookClaimSet);
        }
        case BookStep::Species:
            if (!shown) return tried(false, BookStep::Species, "claim a species' levels");
            return tried(PlayBookSpecies(*book), BookStep::Closing, "claim a species' levels");
        case BookStep::Closing:
            if (shown && PlayBookSections(*book)) return true;
            if (shown && PlayBookGoals(*book))
                return tried(false, BookStep::Closing, "claim an announced goal");
            if (book != nullptr && layer->CurrentLayer() == &book->sceneObject()) {
                if (layer->ChangingLayer()) return tried(false, BookStep::Closing, "close the book");
                book->OnBackButtonPressed();
                Say("Book: closed with its close button");
                return true;
            }
            if (layer->ChangingLayer()) return tried(false, BookStep::Closing, "close the book");
            _bookStep = BookStep::Done;
            return true;
        case BookStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
