#pragma once
// The collection book as far as its openers reach it: the species-section actions it is handed, a
// refresh, and the page it opens. The book's pages grow around it.
#include <functional>
#include <string>

#include "engine/Maths/Vector3.h"
#include "engine/Scene/Transform.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuBookTemplateView : public BasicView {
public:
    using CreateEggAction = std::function<void(const std::string& speciesID)>;
    using ParticleEffectAction = std::function<void(eng::Transform& parent, eng::Vector3 position)>;

    CreateEggAction createEggAction;
    ParticleEffectAction particleEffectAction;
    // The page last opened ("" for the book's front after a refresh).
    std::string openPage;

    void SetUpSpeciesSectionActions(CreateEggAction createEgg, ParticleEffectAction particleEffect) {
        createEggAction = std::move(createEgg);
        particleEffectAction = std::move(particleEffect);
    }
    void RefreshMenuBook() { openPage.clear(); }
    void OpenSetsPageByID(const std::string& setOrSpeciesID) { openPage = "sets:" + setOrSpeciesID; }
    void OpenSpeciesPageBySpeciesID(const std::string& speciesID) { openPage = "species:" + speciesID; }
    void OpenMissionPageByMissionID(const std::string& missionID) { openPage = "mission:" + missionID; }
    void OpenHowToPageByPageID(const std::string& pageID) { openPage = "howto:" + pageID; }
};

}  // namespace VerrinGamePlatform::UI
