/*
 * Gives a label the font the localisation provider has for the current language, and a rich label
 * its style sheet and, if asked, its material too. Setup, start and the provider's signals all
 * lead to one coroutine, which does nothing without a provider, while the core strings are pending
 * or once the processed flag is set. Labels are fetched again after each awaited load, as they may
 * be gone by then.
 */
#include "Groundwell/Localisation/LocalisedFont.h"

#include <memory>
#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Content/Asset.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/RichLabelSubMesh.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace Quorrel::Groundwell::Localisation {

void LocalisedFont::SetupManagers(ILocalisationProvider* provider, bool forceUpdate) {
    _localisationProvider = provider;
    // Dropping both connections first keeps a repeated call from leaving handlers attached to the
    // earlier provider.
    _languageChanged = eng::Connection();
    _coreReady = eng::Connection();
    _isWaitingForLocalisation = false;
    if (_localisationProvider) {
        if (DetectLanguageChanges) {
            _languageChanged = _localisationProvider->OnLanguageChanged.connect(
                [this](eng::SystemLanguage language) { HandleOnLanguageChanged(language); });
        }
        // While this wait lasts the routine returns at its first check, so even a forced update
        // below changes nothing until the ready handler runs.
        if (!_localisationProvider->IsCoreLocalisationReady()) {
            _isWaitingForLocalisation = true;
            _coreReady = _localisationProvider->OnCoreLocalisationReady.connect(
                [this] { HandleCoreLocalisationReady(); });
        }
    }
    if (forceUpdate) UpdateAndForget();
}

void LocalisedFont::HandleCoreLocalisationReady() {
    // Must come before the update, which would otherwise return at once.
    _isWaitingForLocalisation = false;
    // Ending the connection inside its own fire is safe: the fire already holds its handler list.
    _coreReady = eng::Connection();
    UpdateAndForget();
}

void LocalisedFont::HandleOnLanguageChanged(eng::SystemLanguage) {
    UpdateAndForget();
}

void LocalisedFont::onStart() {
    UpdateAndForget();
}

void LocalisedFont::onDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    _languageChanged = eng::Connection();
    _coreReady = eng::Connection();
}

void LocalisedFont::UpdateAndForget() {
    Quorrel::Awaiting::Forget(UpdateLanguageAsync());
}

eng::Task<> LocalisedFont::UpdateLanguageAsync() {
    return startTask(UpdateLanguageRoutine());
}

eng::Task<> LocalisedFont::UpdateLanguageRoutine() {
    if (!_localisationProvider || _languageSettingsProcessed || _isWaitingForLocalisation) co_return;
    ILocalisationProvider& provider = *_localisationProvider;
    const eng::SystemLanguage language = provider.Language();
    const eng::CancelToken token = destroyToken();

    // A plain label wins: when one is set, the rich label is left alone.
    if (eng::Label* text = _text.get()) {
        std::shared_ptr<eng::LegacyFont> font =
            co_await provider.GetFontForLanguageAsync(language, text->font, token);
        // A null font keeps the current one, yet the work still counts as processed.
        if (eng::Label* still = _text.get(); still && font) still->font = std::move(font);
        _languageSettingsProcessed = true;
        co_return;
    }
    eng::RichLabel* mesh = _meshText.get();
    if (!mesh) co_return;
    mesh->styleSheet = provider.TextStyleSheet();
    std::shared_ptr<eng::FontAsset> font =
        co_await provider.GetFontForLanguageAsync(language, mesh->font, token);
    mesh = _meshText.get();
    if (!font || !mesh) {
        _languageSettingsProcessed = true;
        co_return;
    }
    // Read before setFont, so the replacement lookup goes by the name the label had with its old
    // font.
    const std::string rememberedMaterial = mesh->sharedMaterial;
    mesh->setFont(font);
    if (_includeMaterial) {
        std::shared_ptr<eng::Asset> material = co_await provider.GetObjectForLanguageAsync(
            language, rememberedMaterial, eng::AssetType::Material, token);
        mesh = _meshText.get();
        if (mesh && material) mesh->sharedMaterial = material->name();
    }
    // The fallback glyphs' mesh draws with the new font's material too.
    if (mesh) {
        if (auto* subMesh = mesh->sceneObject().getComponentInChildren<eng::RichLabelSubMesh>(true))
            subMesh->sharedMaterial = eng::RichLabel::materialOf(font.get());
    }
    _languageSettingsProcessed = true;
}

}  // namespace Quorrel::Groundwell::Localisation
