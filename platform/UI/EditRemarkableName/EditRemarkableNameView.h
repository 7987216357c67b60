#pragma once
// The remarkable-name editor (key "EDIT_REMARKABLENAME", scene "MenuEditRemarkableName"): the bonded-name
// editor with the remarkable texts.
#include "platform/UI/EditBondedName/EditBondedNameView.h"

namespace VerrinGamePlatform::UI {

class EditRemarkableNameView : public EditBondedNameView {
public:
    static constexpr const char* SceneName = "MenuEditRemarkableName";

    const Keys& NameKeys() const override;
    static EditRemarkableNameView& BuildScene(eng::Scene& scene);
};

}  // namespace VerrinGamePlatform::UI
