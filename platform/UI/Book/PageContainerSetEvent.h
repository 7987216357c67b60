#pragma once
// The set page of the event sets section: the set page itself, made from a template of its own so the
// event sets can look apart. Main thread only.
#include "platform/UI/Book/PageContainerSet.h"

namespace VerrinGamePlatform::UI {

class PageContainerSetEvent : public PageContainerSet {
public:
    class Factory : public eng::Factory<PageContainerSetEvent> {
    public:
        using eng::Factory<PageContainerSetEvent>::Create;
        PageContainerSetEvent& Create(MenuBookTemplateView* menuBookView, Section* section, SetPtr setData,
                                      RowLayout updatedRowLookup, int pageIndexWithinSet, int totalPagesInSet,
                                      OpenSpeciesAction openSpeciesSection, float totalHeight,
                                      ClaimAction claimCompleteReward, ClaimAction claimMaxReward,
                                      ClaimAction claimSpecialReward);
    };
    static constexpr const char* TemplateName = "PageContainerSetEvent";
    static void BuildTemplate(eng::SceneObject& object);
};

}  // namespace VerrinGamePlatform::UI
