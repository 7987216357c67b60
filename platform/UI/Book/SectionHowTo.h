#pragma once
// The how-to chapter: after its chapter page, one content page per entry of its details (a title, a
// description and a tip key) shown with that page's container; a deep link finds a page by the id of
// its container. The pages are the template's to give: a section needs one container and one entry per
// content page.
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/Book/PageContainerHowTo.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::UI {

class SectionHowTo : public Section {
public:
    struct HowToDetails {
        std::string Title;
        std::string Desc;
        std::string Tip;
    };

    class Factory : public eng::Factory<SectionHowTo> {
    public:
        using eng::Factory<SectionHowTo>::Create;
        SectionHowTo& Create(MenuBookTemplateView& menuBookView);
    };

    // ---- The template's parts ----
    eng::Ref<eng::RichLabel> TitleLabel, DescriptionLabel, TipDescriptionLabel;
    eng::Ref<eng::SceneObject> titleBanner1, titleBanner2;
    std::vector<eng::Ref<PageContainerHowTo>> HowToPageContainers;
    std::vector<HowToDetails> _howToDetailLookup;

    // The book stored, one page per detail entry after the chapter page, kind HowToPlay, the pages'
    // lookup from the containers' ids.
    SectionHowTo& Setup(MenuBookTemplateView& menuBookView);
    void ReloadPage() override;

private:
    std::string Localised(const std::string& key) const;
};

}  // namespace VerrinGamePlatform::UI
