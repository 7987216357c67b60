#include "platform/UI/Book/PageContainerChapter.h"

#include "engine/Scene/SceneObject.h"
#include "platform/UI/Book/Section.h"

namespace VerrinGamePlatform::UI {

PageContainerChapter& PageContainerChapter::Factory::Create(Section& section,
                                                            CompletionTuple completionTuple) {
    return eng::Factory<PageContainerChapter>::Create().Setup(section, completionTuple);
}

void PageContainerChapter::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<PageContainerChapter>();
}

PageContainerChapter& PageContainerChapter::Setup(Section& section, CompletionTuple completionTuple) {
    _completionTuple = completionTuple;
    CreateChapterPage(section);
    return *this;
}

void PageContainerChapter::UpdateCompletionTuple(CompletionTuple completionTuple) {
    _completionTuple = completionTuple;
    UpdateCompletionLabel();
}

void PageContainerChapter::UpdateCompletionLabel() {}

void PageContainerChapter::CreateChapterPage(Section& section) {
    (void)section;
}

}  // namespace VerrinGamePlatform::UI
