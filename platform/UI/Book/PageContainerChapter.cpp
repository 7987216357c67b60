/*
 * Builds a chapter's title page and fills it from a Section. BuildTemplate lays out the parts and
 * stores references to them, and the drawing methods later write through those references,
 * skipping a part that is not there. The factory's Create runs Setup, which draws the whole page;
 * after that UpdateCompletionTuple redraws the figure alone.
 */
#include "platform/UI/Book/PageContainerChapter.h"

#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::UI {

using Quorrel::Extensions::StringExtensions;

PageContainerChapter& PageContainerChapter::Factory::Create(Section& section,
                                                            CompletionTuple completionTuple) {
    // Setup draws text at once, so Init has to have supplied the localisation by then; otherwise
    // the page shows the bare keys.
    return eng::Factory<PageContainerChapter>::Create().Setup(section, completionTuple);
}

void PageContainerChapter::BuildTemplate(eng::SceneObject& object) {
    eng::SceneObject& page = object;
    page.addComponent<eng::UiRect>().setSizeDelta({1200.0f, 1600.0f});
    auto& chapter = page.addComponent<PageContainerChapter>();
    auto image = [&page](const char* name, eng::Vector2 anchor, eng::Vector2 size) -> eng::Image& {
        return eng::UiBuilder::makeRect(page, name, anchor, size).addComponent<eng::Image>();
    };
    auto label = [&page](const char* name, eng::Vector2 anchor, eng::Vector2 size) -> eng::RichLabel& {
        return eng::UiBuilder::makeRect(page, name, anchor, size).addComponent<eng::RichLabel>();
    };
    chapter.BackingPage = image("BackingPage", {0.5f, 0.5f}, {1200.0f, 1600.0f});
    chapter.DecorTop = image("DecorTop", {0.5f, 0.9f}, {900.0f, 200.0f});
    chapter.DecorLeft = image("DecorLeft", {0.1f, 0.5f}, {150.0f, 900.0f});
    chapter.DecorRight = image("DecorRight", {0.9f, 0.5f}, {150.0f, 900.0f});
    chapter.ChapterLabel = label("ChapterLabel", {0.5f, 0.75f}, {900.0f, 100.0f});
    chapter.TitleLabel = label("TitleLabel", {0.5f, 0.65f}, {900.0f, 140.0f});
    chapter.CompletionLabel = label("CompletionLabel", {0.5f, 0.55f}, {400.0f, 80.0f});
    chapter.DescriptionLabel = label("DescriptionLabel", {0.5f, 0.35f}, {900.0f, 400.0f});
    // The info button is a child of its backing, so hiding the backing hides the button with it.
    eng::SceneObject& backing =
        eng::UiBuilder::makeRect(page, "InfoBacking", {0.85f, 0.1f}, {160.0f, 160.0f});
    chapter.InfoBacking = backing;
    eng::SceneObject& info = eng::UiBuilder::makeRect(backing, "InfoButton", {0.5f, 0.5f}, {120.0f, 120.0f});
    info.addComponent<eng::Image>();
    chapter.InfoButton = info.addComponent<eng::Button>();
}

PageContainerChapter& PageContainerChapter::Setup(Section& section, CompletionTuple completionTuple) {
    // Stored before the page is drawn, because CreateChapterPage takes the figure from this field
    // and not from a parameter.
    _completionTuple = completionTuple;
    CreateChapterPage(section);
    return *this;
}

void PageContainerChapter::UpdateCompletionTuple(CompletionTuple completionTuple) {
    _completionTuple = completionTuple;
    UpdateCompletionLabel();
}

void PageContainerChapter::UpdateCompletionLabel() {
    eng::RichLabel* label = CompletionLabel.get();
    if (label == nullptr) return;
    // Only the first value is tested. (-1, -1) hides the label, while (3, 12) gives "3/12".
    if (_completionTuple.first == -1) {
        label->sceneObject().setActive(false);
        return;
    }
    // A label hidden once stays hidden: a chapter does not gain a figure.
    label->text = std::to_string(_completionTuple.first) + "/" + std::to_string(_completionTuple.second);
}

std::string PageContainerChapter::Localised(const std::string& key) const {
    // Without a provider the key itself is returned, so a label shows its key rather than staying
    // empty.
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void PageContainerChapter::CreateChapterPage(Section& section) {
    // The number goes in place of "{0}" in the localised text: "Chapter {0}" with a SectionCount
    // of 3 becomes "Chapter 3". A text without "{0}" is shown unchanged, with no number.
    if (eng::RichLabel* label = ChapterLabel.get())
        label->text =
            StringExtensions::ReplaceAll(Localised(CHAPTER_KEY), "{0}", std::to_string(section.SectionCount));
    UpdateCompletionLabel();
    if (eng::Image* image = BackingPage.get()) image->sprite = section.BackingPage;
    if (eng::RichLabel* label = TitleLabel.get()) label->text = Localised(section.SectionTitleText);
    if (eng::RichLabel* label = DescriptionLabel.get()) label->text = Localised(section.SectionDescText);
    if (eng::Image* image = DecorTop.get()) image->sprite = section.DecorTop;
    if (eng::Image* image = DecorLeft.get()) image->sprite = section.DecorSide;
    if (eng::Image* image = DecorRight.get()) {
        image->sprite = section.DecorSide;
        // Both sides share the one DecorSide sprite; a scale of -1 on x mirrors it for the right
        // edge.
        image->sceneObject().transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    }
}

}  // namespace VerrinGamePlatform::UI
