/*
 * Shows a page by marking it, matching its direct children against PageBlocks and telling
 * listeners; hiding only clears the mark.
 */
#include "platform/UI/MiniEventPage.h"

#include <algorithm>

#include "audio/IAudioController.h"
#include "engine/Scene/SceneObject.h"

void MiniEventPage::ShowPage() {
    PageShowing = true;
    for (const auto& child : sceneObject().children()) {
        eng::SceneObject* object = child.get();
        const bool listed =
            std::any_of(PageBlocks.begin(), PageBlocks.end(),
                        [object](const eng::Ref<eng::SceneObject>& block) { return block.get() == object; });
        // A child that is not listed is switched off, so an empty list hides them all.
        object->setActive(listed);
    }
    OnPageShown();
}

void MiniEventPage::HidePage() {
    PageShowing = false;
}

void MiniEventPage::PlayButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("GUI/Button_Activate");
}
