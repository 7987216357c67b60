#pragma once
// What the world asks of the dialog manager: the not-enough-currency dialog. The interface's dialog
// manager implements it; main thread only.

namespace VerrinGamePlatform::Managers {

class IDialogManager {
public:
    virtual ~IDialogManager() = default;
    // The dialog that offers hard currency when the player holds too little for a purchase or hurry.
    virtual void OpenBuyHCDialog() = 0;
};

}  // namespace VerrinGamePlatform::Managers
