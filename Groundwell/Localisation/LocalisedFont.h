#pragma once
// Swaps the font of the label on its object (the legacy Label first, else the RichLabel, with the
// provider's style sheet and optionally the material) for the current language, once in its life:
// when it starts, on a language switch when DetectLanguageChanges is set, or once the core string tables
// are ready when it was given its provider before they were. Its subscriptions are scoped connections
// and its swaps run as its own tasks (canceled when it is destroyed). Main thread only.
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"

namespace eng {
class Label;
class RichLabel;
}  // namespace eng

namespace Quorrel::Groundwell::Localisation {

class LocalisedFont : public eng::Component {
public:
    eng::Ref<eng::RichLabel> _meshText;
    eng::Ref<eng::Label> _text;
    bool _includeMaterial = false;
    bool DetectLanguageChanges = false;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    // The provider must outlive the component; none leaves the font as it is.
    void Init(ILocalisationProvider* provider) { SetupManagers(provider, false); }
    void SetupManagers(ILocalisationProvider* provider, bool forceUpdate = false);
    void UpdateAndForget();
    eng::Task<> UpdateLanguageAsync();

    bool LanguageSettingsProcessed() const { return _languageSettingsProcessed; }
    bool IsWaitingForLocalisation() const { return _isWaitingForLocalisation; }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    eng::Task<> UpdateLanguageRoutine();
    void HandleOnLanguageChanged(eng::SystemLanguage language);
    void HandleCoreLocalisationReady();

    bool _languageSettingsProcessed = false;
    ILocalisationProvider* _localisationProvider = nullptr;
    bool _isWaitingForLocalisation = false;
    eng::Connection _languageChanged;
    eng::Connection _coreReady;
};

}  // namespace Quorrel::Groundwell::Localisation
