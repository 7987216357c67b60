#pragma once
// Swaps the sprite of the interface image on its object for the current language's replacement, named
// by sourceImageName in the language assets, once when it starts (after 0.1 s of game time when delay is
// set). Without a provider or a replacement the image keeps its sprite. The swap runs as its own task
// (canceled when it is destroyed); the provider is injected and must outlive it. Main thread only.
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Localisation {

class LocalisedImage : public eng::Component {
public:
    std::string sourceImageName = "Reedwick-Logo";
    bool delay = false;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    void Init(ILocalisationProvider* provider) { _localisationProvider = provider; }

    // Completes once the replacement (if any) is on the image.
    eng::Task<> ApplyLocalisedImage();

    eng::Image* Image() const;

protected:
    void onCreate() override;
    void onStart() override;

private:
    eng::Task<void> ApplyRoutine();
    eng::Routine DelayedApply();

    ILocalisationProvider* _localisationProvider = nullptr;
    eng::Ref<eng::Image> _image;
};

}  // namespace Quorrel::Groundwell::Localisation
