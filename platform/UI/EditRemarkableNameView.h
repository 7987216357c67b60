#pragma once
// The remarkable-name editor: the bonded-name editor's set-up on a menu of its own.
#include "platform/UI/EditBondedNameView.h"

namespace VerrinGamePlatform::UI {

class EditRemarkableNameView : public EditBondedNameView {};

}  // namespace VerrinGamePlatform::UI
