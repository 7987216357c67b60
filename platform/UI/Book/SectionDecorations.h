#pragma once
// The book's decorations chapter: the decoration groups (pieces sharing their id's three digits, in the
// order the decoration table first names them) three to a page after the chapter page, each in a reused
// PageContainerDecoration. Where the game's book settings say so, an unowned pre-order group is left out.
#include <array>
#include <memory>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerDecoration.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::Managers {
class DecorationManager;
}

namespace VerrinGamePlatform::UI {

class SectionDecorations : public Section {
public:
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;
    using DecorList = PageContainerDecoration::DecorList;
    static constexpr int CONTAINERS_PER_PAGE = 3;

    class Factory : public eng::Factory<SectionDecorations> {
    public:
        using eng::Factory<SectionDecorations>::Create;
        SectionDecorations& Create(MenuBookTemplateView& menuBookView,
                                   DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "SectionDecorations";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* INFO_ARTICLE = "DECORATIONS";

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<PageContainerDecoration::Factory>,
                  eng::Optional<Managers::DecorationManager>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              PageContainerDecoration::Factory* containerFactory,
              Managers::DecorationManager* decorationManager);

    SectionDecorations& Setup(MenuBookTemplateView& menuBookView,
                              DecrementAttentionBadgeAction decrementAttentionBadge);
    void ReloadPage() override;

    // The groups shown, in page order.
    const std::vector<std::shared_ptr<const DecorList>>& DecoList() const { return _decoList; }
    // The container of a slot of the page, nullptr before the first content page made it.
    PageContainerDecoration* Container(int slot) const;

private:
    void GeneratePageLookup();

    PageContainerDecoration::Factory* _containerFactory = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    std::vector<std::shared_ptr<const DecorList>> _decoList;
    std::array<eng::Ref<PageContainerDecoration>, CONTAINERS_PER_PAGE> _pageContainerDecorations;
    DecrementAttentionBadgeAction _decrementAttentionBadge;
};

}  // namespace VerrinGamePlatform::UI
