#pragma once
// The base of the pages the mini-event screens show one at a time. The menu shows and hides a page only
// through ShowPage and HidePage; each page decides in its overrides what they mean for it, and whether
// the base's part runs. A page is hidden until ShowPage runs. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class SceneObject;
}
namespace Quorrel::Audio {
class IAudioController;
}

class MiniEventPage : public eng::Component {
public:
    // The direct children of the page that show while it shows.
    std::vector<eng::Ref<eng::SceneObject>> PageBlocks;
    bool PageShowing = false;
    // Raised at the end of ShowPage.
    eng::Multicast<> OnPageShown;

    using Inject = eng::Deps<eng::Optional<Quorrel::Audio::IAudioController>>;
    void Init(Quorrel::Audio::IAudioController* audioController) { _audioController = audioController; }

    bool Active() const { return _active; }

    // Marks the page shown, shows exactly the children listed in PageBlocks, then raises OnPageShown.
    virtual void ShowPage();
    virtual void HidePage();
    void UpdateButtonVisibility() { CheckActive(); }
    void PlayButtonAudio();

protected:
    // The subclasses decide the visibility of their buttons here.
    virtual void CheckActive() {}
    void SetActive(bool active) { _active = active; }

    // A hard-currency buy button under spend protection: `buy` runs on a confirmed press while the page
    // lives, the press sounds the page's click and the balance is read from the page's `inventory` at
    // each press. The page is held by handle, so a press after it is gone does nothing.
    template <class Page, class Button, class Inventory>
    static void ProtectSpend(Page& page, Button& button, void (Page::*buy)(),
                             const eng::Ref<eng::Button>& cancel, Inventory* Page::*inventory) {
        const eng::Ref<Page> self(&page);
        button.HandleSpendProtection(
            [self, buy] {
                if (Page* held = self.get()) (held->*buy)();
            },
            cancel,
            [self] {
                if (Page* held = self.get()) held->PlayButtonAudio();
            },
            [self, inventory]() -> std::int64_t {
                Page* held = self.get();
                return held != nullptr && held->*inventory != nullptr ? (held->*inventory)->GetHC() : 0;
            });
    }

    Quorrel::Audio::IAudioController* _audioController = nullptr;

private:
    bool _active = false;
};
