/*
 * Fills the book's contents page: one row per listed chapter with its title, completion and
 * starting page, and the player's score below. The template builds the labels once, and each
 * reload only rewrites their text from the book, the localisation and the inventory. Rows are
 * handled by index through parallel tables, so the same position must mean the same chapter in all
 * of them.
 */
#include "platform/UI/Book/SectionContents.h"

#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/Book/MenuBookTemplateView.h"

namespace VerrinGamePlatform::UI {

using Quorrel::Extensions::StringExtensions;

namespace {

// Follows the order of RowChapters, which ReloadPage reads with the same row index; reordering one
// alone would put a title beside another chapter's figures.
constexpr const char* RowTitleKeys[SectionContents::ROW_COUNT] = {
    "CORE_ENTITIES", "GLISSOMPEDIA_TITLE_CREATURES", "GLISSOMPEDIA_TITLE_DECORATIONS",
    "GLISSOMPEDIA_TITLE_MISSIONS", "GLISSOMPEDIA_TITLE_GOALS"};

using Row = eng::Ref<eng::RichLabel> SectionContents::*;
// Pointers to members let one loop reach the separately named labels of each row.
constexpr Row ChapterLabels[SectionContents::ROW_COUNT] = {
    &SectionContents::C1ChapterLabel, &SectionContents::C2ChapterLabel, &SectionContents::C3ChapterLabel,
    &SectionContents::C4ChapterLabel, &SectionContents::C5ChapterLabel};
constexpr Row CompletionLabels[SectionContents::ROW_COUNT] = {
    &SectionContents::C1CompletionLabel, &SectionContents::C2CompletionLabel,
    &SectionContents::C3CompletionLabel, &SectionContents::C4CompletionLabel,
    &SectionContents::C5CompletionLabel};
constexpr Row PageNumbers[SectionContents::ROW_COUNT] = {
    &SectionContents::C1SectionPageNumber, &SectionContents::C2SectionPageNumber,
    &SectionContents::C3SectionPageNumber, &SectionContents::C4SectionPageNumber,
    &SectionContents::C5SectionPageNumber};

// Hiding also empties the text, so a stale figure cannot remain in the label. The caller's text is
// built even when it is not shown.
void Show(const eng::Ref<eng::RichLabel>& label, bool shown, const std::string& text) {
    eng::RichLabel* shownLabel = label.get();
    if (shownLabel == nullptr) return;
    shownLabel->sceneObject().setActive(shown);
    shownLabel->text = shown ? text : std::string{};
}

}  // namespace

SectionContents& SectionContents::Factory::Create(MenuBookTemplateView& menuBookView) {
    return eng::Factory<SectionContents>::Create().Setup(menuBookView);
}

// Sets neither a chapter page holder nor a VerticalLayout, so the base's clearing and title page
// steps find nothing to act on and the labels survive each reload.
void SectionContents::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({1200.0f, 1600.0f});
    auto& section = object.addComponent<SectionContents>();
    section.SectionTitleText = "CONTENTS";
    auto label = [&object](const std::string& name, eng::Vector2 anchor,
                           eng::Vector2 size) -> eng::RichLabel& {
        return eng::UiBuilder::makeRect(object, name, anchor, size).addComponent<eng::RichLabel>();
    };
    section.PageNumLabel = label("PageNumLabel", {0.95f, 0.03f}, {100.0f, 60.0f});
    section.TitleLabel = label("TitleLabel", {0.5f, 0.92f}, {900.0f, 120.0f});
    section.ContentsLabel = label("ContentsLabel", {0.5f, 0.82f}, {600.0f, 90.0f});
    for (int row = 0; row < ROW_COUNT; ++row) {
        // Rows step down by 0.11 of the height: the first sits at 0.7 and the fifth at 0.7 - 0.44
        // = 0.26, above the score line at 0.12.
        const float y = 0.7f - 0.11f * static_cast<float>(row);
        const std::string n = std::to_string(row + 1);
        section.*ChapterLabels[row] = label("C" + n + "ChapterLabel", {0.35f, y}, {700.0f, 80.0f});
        section.*CompletionLabels[row] = label("C" + n + "CompletionLabel", {0.75f, y}, {200.0f, 80.0f});
        section.*PageNumbers[row] = label("C" + n + "SectionPageNumber", {0.9f, y}, {120.0f, 80.0f});
    }
    section.ScoreLabel = label("ScoreLabel", {0.4f, 0.12f}, {500.0f, 80.0f});
    section.ScoreAmount = label("ScoreAmount", {0.75f, 0.12f}, {300.0f, 80.0f});
}

void SectionContents::Init(VGPGameConfiguration* gameConfig,
                           PageContainerChapter::Factory* pageContainerChapterFactory,
                           ILocalisationProvider* localisation, Data::Reference* reference,
                           Managers::PlayerInventory* playerInventory) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _playerInventory = playerInventory;
}

// Must run before the first reload: without the book every row would stay hidden. The single page
// is content, and the Contents kind keeps the base from asking for a title page on it.
SectionContents& SectionContents::Setup(MenuBookTemplateView& menuBookView) {
    SetMenuBookView(&menuBookView);
    BookSectionType = PediaBookSection::Contents;
    SetSectionPageCount(1);
    // The contents page lays itself out with its labels; it waits for no frame.
    _refreshLayoutOnStart = false;
    return *this;
}

// Without a provider the key itself is shown, so the label is not left blank.
std::string SectionContents::Localised(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void SectionContents::ReloadPage() {
    // The base step comes first because it may disable the content, which EnableElements then
    // turns back on.
    Section::ReloadPage();
    EnableElements();
    if (eng::RichLabel* label = TitleLabel.get()) label->text = Localised("GLISSOMPEDIA_MY_GLISSOMPEDIA");
    if (eng::RichLabel* label = ContentsLabel.get()) label->text = Localised("CONTENTS");
    MenuBookTemplateView* book = MenuBookView();
    for (int row = 0; row < ROW_COUNT; ++row) {
        const PediaBookSection chapter = RowChapters[static_cast<std::size_t>(row)];
        // A chapter the book did not make has no page to point at: its row stays empty.
        const bool made = book != nullptr && book->GetSectionInfo(chapter) != nullptr;
        // The number goes in after both texts are joined, so a "{0}" in either one is filled. If
        // the chapter text were "Chapter {0}" and the title "Goals", row 4 would read "Chapter 5 :
        // Goals".
        const std::string title = StringExtensions::ReplaceAll(
            Localised(PageContainerChapter::CHAPTER_KEY) + " : " + Localised(RowTitleKeys[row]), "{0}",
            std::to_string(row + 1));
        Show(this->*ChapterLabels[row], made, title);
        // The book is asked only when the chapter was made, which also covers a null book. A pair
        // of 3 and 10 shows "3/10", and 0 and 10 still shows "0/10"; only a first value of -1
        // hides the label.
        const PageContainerChapter::CompletionTuple completion =
            made ? book->GetCompletionStageForSection(chapter)
                 : PageContainerChapter::CompletionTuple{-1, -1};
        // A chapter without a figure shows none rather than "-1/-1".
        Show(this->*CompletionLabels[row], made && completion.first != -1,
             std::to_string(completion.first) + "/" + std::to_string(completion.second));
        Show(this->*PageNumbers[row], made,
             made ? std::to_string(book->GetStartIndexForSection(chapter)) : "");
    }
    if (eng::RichLabel* label = ScoreLabel.get()) label->text = Localised("GLISSOMPEDIA_SCORE");
    // Without an inventory the score reads 0.
    if (eng::RichLabel* label = ScoreAmount.get())
        label->text = std::to_string(_playerInventory != nullptr ? _playerInventory->GetPlayerScore() : 0);
}

}  // namespace VerrinGamePlatform::UI
