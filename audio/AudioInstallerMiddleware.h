#pragma once
#include "audio/AudioControllerMiddleware.h"
#include "audio/AudioInstallerBase.h"

namespace Quorrel::Audio {

// The installer of the middleware controller (or of a class derived from it, bound as this type).
class AudioInstallerMiddleware : public AudioInstallerBase<AudioControllerMiddleware> {};

}  // namespace Quorrel::Audio
