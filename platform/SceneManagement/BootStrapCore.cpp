/*
 * Stores the injected core, then kicks off its manual start at once and does not wait for it.
 */
#include "platform/SceneManagement/BootStrapCore.h"

#include "platform/SceneManagement/VerrinGameCore.h"

namespace VerrinGamePlatform::SceneManagement {

void BootStrapCore::Init(VerrinGameCore& gameCore) {
    _verrinGameCore = &gameCore;
    VerrinGameCore::StartUnawaited(_verrinGameCore->ManualStart());
}

}  // namespace VerrinGamePlatform::SceneManagement
