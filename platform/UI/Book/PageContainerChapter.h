#pragma once
// A chapter's title page, the first page of every chapter but the contents: the chapter's number, title,
// description and art, and its completion figure ("completed/total", hidden for a chapter that has none,
// (-1, -1)). Made on first need by its factory under the section's chapter-page holder and kept.
#include <memory>
#include <string>
#include <utility>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/Book/PageContainer.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

class Section;

class PageContainerChapter : public PageContainer {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using CompletionTuple = std::pair<int, int>;

    static constexpr const char* TemplateName = "PageContainerChapter";
    static constexpr const char* CHAPTER_KEY = "GLISSOMPEDIA_CHAPTER";
    static void BuildTemplate(eng::SceneObject& object);

    class Factory : public eng::Factory<PageContainerChapter> {
    public:
        using eng::Factory<PageContainerChapter>::Create;
        // Makes the page, localises it and draws it for the section.
        PageContainerChapter& Create(Section& section, CompletionTuple completionTuple);
    };

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    void Init(ILocalisationProvider* localisation) { _localisation = localisation; }

    // ---- The template's parts ----
    eng::Ref<eng::Image> BackingPage;
    eng::Ref<eng::RichLabel> ChapterLabel, TitleLabel, CompletionLabel, DescriptionLabel;
    eng::Ref<eng::Button> InfoButton;
    eng::Ref<eng::SceneObject> InfoBacking;
    eng::Ref<eng::Image> DecorTop, DecorLeft, DecorRight;

    // Draws the page for the section with the figure; returns itself.
    PageContainerChapter& Setup(Section& section, CompletionTuple completionTuple);
    void UpdateCompletionTuple(CompletionTuple completionTuple);
    void UpdateCompletionLabel();
    void CreateChapterPage(Section& section);
    CompletionTuple GetCompletionTuple() const { return _completionTuple; }

private:
    std::string Localised(const std::string& key) const;

    CompletionTuple _completionTuple{-1, -1};
    ILocalisationProvider* _localisation = nullptr;
};

}  // namespace VerrinGamePlatform::UI
