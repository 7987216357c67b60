#pragma once
// Shows the text of a localisation key on the label of its object (the legacy Label first, else the
// RichLabel), with composite-format arguments, and follows language switches when DetectLanguageChanges
// is set when it is given its provider. It keeps the labels by handle and its language subscription as a
// scoped connection, so nothing outlives it. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/Color.h"

namespace eng {
class Label;
class RichLabel;
}  // namespace eng

namespace Quorrel::Groundwell::Localisation {

class LocalisedText : public eng::Component {
public:
    // One format argument, held by value.
    using Argument = std::variant<std::int64_t, double, bool, std::string>;

    std::string Key;
    bool IsDynamic = false;
    bool ShouldStripNewlines = false;
    bool DetectLanguageChanges = false;
    eng::Ref<eng::RichLabel> _meshText;
    eng::Ref<eng::Label> _text;

    // After every change of the label's text, also when no label took it.
    eng::Multicast<> OnTextUpdated;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    // The provider must outlive the component; none leaves the labels as they are.
    void Init(ILocalisationProvider* provider) { SetupManagers(provider); }
    void SetupManagers(ILocalisationProvider* provider);

    void SetKeyAndUpdate(std::string key, std::optional<std::vector<Argument>> args = std::nullopt);
    void SetTextExplicit(const std::string& message);
    // A format failure (eng::FormatException) is warned about and passed on; the label keeps its text.
    void LocalizeLabel();
    void UpdateLabel() { LocalizeLabel(); }
    void HandleLocalizedStringsLoaded() { LocalizeLabel(); }
    void HandleOnLanguageChanged(eng::SystemLanguage) { LocalizeLabel(); }
    // The first text is the key; each further one is a key's text when the table holds that key, else
    // itself.
    void FormatLabel(const std::vector<std::string>& vs);

    virtual void SetLabelText(const std::string& finalText);
    std::string GetCurrentText() const;
    void SetColour(eng::Color color);
    eng::Color GetColour() const;
    bool DoesKeyExist(const std::string& key) const;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    ILocalisationProvider* _localisationProvider = nullptr;
    bool _disableLocalisation = false;
    std::optional<std::vector<Argument>> _args;
    eng::Connection _languageChanged;
};

}  // namespace Quorrel::Groundwell::Localisation
