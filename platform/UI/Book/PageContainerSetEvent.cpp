/*
 * Makes the event set page from a template of its own, while the page's behaviour is inherited
 * from the ordinary set page. The factory creates the object first and then hands it its data and
 * callbacks through Setup.
 */
#include "platform/UI/Book/PageContainerSetEvent.h"

#include <utility>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

PageContainerSetEvent& PageContainerSetEvent::Factory::Create(
    MenuBookTemplateView* menuBookView, Section* section, SetPtr setData, RowLayout updatedRowLookup,
    int pageIndexWithinSet, int totalPagesInSet, OpenSpeciesAction openSpeciesSection, float totalHeight,
    ClaimAction claimCompleteReward, ClaimAction claimMaxReward, ClaimAction claimSpecialReward) {
    PageContainerSetEvent& container = Create();
    // Setup takes the height before the callbacks and the page index and count last, unlike this
    // method's own parameters.
    container.Setup(menuBookView, section, std::move(setData), std::move(updatedRowLookup), totalHeight,
                    std::move(openSpeciesSection), std::move(claimCompleteReward), std::move(claimMaxReward),
                    std::move(claimSpecialReward), pageIndexWithinSet, totalPagesInSet);
    return container;
}

void PageContainerSetEvent::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<PageContainerSetEvent>());
}

}  // namespace VerrinGamePlatform::UI
