#pragma once
// Binds the scene's audio controller: the AudioSources component as a single T (given its
// dependencies when it is first resolved), IAudioController as that same object, and a new
// PlayerAudioConfig. The component stays its scene object's; the binding holds a handle to it.
#include <stdexcept>

#include "audio/IAudioController.h"
#include "audio/PlayerAudioConfig.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"

namespace Quorrel::Audio {

template <class T>
class AudioInstallerBase : public eng::Installer {
public:
    // Required: the scene's controller component.
    eng::Ref<T> AudioSources;

    void InstallBindings(eng::Container& container) override {
        if (!AudioSources) throw std::logic_error("AudioInstallerBase: AudioSources is not set");
        container.bind<T>().fromFactory([sources = AudioSources](eng::Container&) {
            T* controller = sources.get();
            if (!controller) throw std::logic_error("AudioInstallerBase: the audio controller was destroyed");
            return eng::Made<T>(controller, {});
        });
        container.alias<IAudioController, T>();
        container.bind<PlayerAudioConfig>();
    }
};

}  // namespace Quorrel::Audio
