#pragma once
// The book's contents page: its one page lists five chapters (the sets, creatures, decorations, missions
// and goals) with their number, title, completion figure and first book page, and the player's score.
// A chapter the book did not make leaves its row empty and hidden.
#include <array>
#include <cstdint>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::Managers {
class PlayerInventory;
}

namespace VerrinGamePlatform::UI {

class SectionContents : public Section {
public:
    static constexpr const char* TemplateName = "SectionContents";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr int ROW_COUNT = 5;

    class Factory : public eng::Factory<SectionContents> {
    public:
        using eng::Factory<SectionContents>::Create;
        SectionContents& Create(MenuBookTemplateView& menuBookView);
    };

    // ---- The template's parts ----
    eng::Ref<eng::RichLabel> TitleLabel, ContentsLabel;
    eng::Ref<eng::RichLabel> C1ChapterLabel, C2ChapterLabel, C3ChapterLabel, C4ChapterLabel, C5ChapterLabel;
    eng::Ref<eng::RichLabel> C1CompletionLabel, C2CompletionLabel, C3CompletionLabel, C4CompletionLabel,
        C5CompletionLabel;
    eng::Ref<eng::RichLabel> C1SectionPageNumber, C2SectionPageNumber, C3SectionPageNumber,
        C4SectionPageNumber, C5SectionPageNumber;
    eng::Ref<eng::RichLabel> ScoreLabel, ScoreAmount;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<Managers::PlayerInventory>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              Managers::PlayerInventory* playerInventory);

    // Kind Contents, one page, the book stored.
    SectionContents& Setup(MenuBookTemplateView& menuBookView);

    // The chapter each row shows, in row order.
    static constexpr std::array<PediaBookSection, ROW_COUNT> RowChapters{
        PediaBookSection::Sets, PediaBookSection::Creatures, PediaBookSection::Decorations,
        PediaBookSection::Missions, PediaBookSection::Goals};

    // Nothing to clear: the page's labels stay.
    void ClearPage() override {}
    void ReloadPage() override;

private:
    std::string Localised(const std::string& key) const;

    Managers::PlayerInventory* _playerInventory = nullptr;
};

}  // namespace VerrinGamePlatform::UI
