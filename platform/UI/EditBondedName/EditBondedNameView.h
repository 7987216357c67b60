#pragma once
// The bonded-name editor (key "EDIT_BONDEDNAME", scene "MenuEditBondedName"): a text field prefilled with
// the creature's current name or, at a first naming, with a name drawn from the packaged list
// ("bondedNamesList") that no butterfly carries yet (any listed name once every one is taken), and the
// congratulations panel of a first naming. Done hands a valid entry to the caller's action and keeps the
// editor open; a refused one shows its reason in the title for 5 s. Hiding the editor always hands back
// a name: the entry when valid, else the default (the current name, or the suggestion). An empty or
// missing list at a first naming suggests nothing, so the default is empty.
//
// The remarkable-name editor is the same with its own texts (NameKeys). The view of its menu scene
// (BuildScene), injected by the scene's installer; both services are optional. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class TextInput;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class EntityManager;
}

namespace VerrinGamePlatform::UI {

class EditBondedNameView : public UIViewVGP {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using NameAction = std::function<void(const std::string&)>;

    // The localisation keys of one editor.
    struct Keys {
        const char* placeholder;
        const char* instruction;
        const char* congratulationsTitle;
        const char* congratulationsDesc;
        const char* invalid;
        const char* tooShort;
        const char* tooLong;
        const char* markup;
    };

    static constexpr const char* SceneName = "MenuEditBondedName";
    static constexpr float ErrorSeconds = 5.0f;

    std::string _defaultBondedName;
    std::optional<std::vector<std::string>> _defaultBondedNames;
    NameAction _onDoneButton;
    int _minNameLength = 1;
    int _maxNameLength = 15;

    eng::Ref<eng::RichLabel> _placeholderText, _titleText, _congratulationsTitle, _congratulationsDesc;
    eng::Ref<eng::TextInput> _inputField;
    eng::Ref<eng::SceneObject> _congratulationsContainer;

    using Inject = eng::Deps<eng::Optional<Managers::EntityManager>, eng::Optional<ILocalisationProvider>>;
    void Init(Managers::EntityManager* entityManager, ILocalisationProvider* localisationProvider) {
        _entityManager = entityManager;
        _localisationProvider = localisationProvider;
    }

    // Prepares the editor for one opening; a first naming (no current name) loads the list and suggests
    // a name once it has come (SettingUp() until then).
    void SetUp(NameAction onDoneButton, const std::string& bondedName);
    void OnDoneButtonPressed();
    void SetDefaultBondedName();
    void OnHideSelf() override;
    // Whether the name is refused, with the key of the message: too short, too long or markup, the last
    // that holds; the general key when none does.
    bool IsBondedNameInvalid(std::string_view name, std::string& errorMessage) const;
    // The listed names no registered butterfly carries, in list order.
    std::vector<std::string> GetFreeBondedNames() const;
    eng::Task<> LoadBondedNames();

    bool SettingUp() const { return _settingUp; }
    virtual const Keys& NameKeys() const;

    static EditBondedNameView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;
    // The editor's layout under the scene's root, shared by both editors' scenes.
    static void BuildLayout(EditBondedNameView& view, eng::SceneObject& root);

private:
    std::string Text(const char* key) const;
    void SetBondedName(const std::function<void(const std::string&)>& onInvalid);
    eng::Task<> SuggestName(int opening);
    eng::Routine PutInstructionBack();

    Managers::EntityManager* _entityManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    std::optional<eng::RoutineHandle> _errorRoutine;
    bool _settingUp = false;
    int _openings = 0;
};

}  // namespace VerrinGamePlatform::UI
