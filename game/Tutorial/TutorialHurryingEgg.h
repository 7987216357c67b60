#pragma once
// Hurrying an egg with one free hurry, once the player has made six random summons: the first egg not
// yet ready pointed at, its hurry button offered for nothing (an egg not yet started waits five minutes
// first), until an egg is ready. An egg that readies without the free hurry takes the hurry back, so
// the free hurry is given once whichever way the wait ends.
#include <string>

#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialHurryingEgg : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr int NUM_SUMMONS_TIL_HURRYEGG = 6;
    int _eggWaitDuration = 300;
    const std::string& HurriedEntityGUID() const { return _hurriedEntityGUID; }

protected:
    void onStart() override;

private:
    bool IsPrerequisiteMet();
    void TutorialStart();
    void OnEggSummoned(std::string eggID);
    void OnEntityHurried(std::string entityID);
    void OnEggReadyToBeHatched(std::string eggID);

    std::string _hurriedEntityGUID;
    bool _begun = false;
};

}  // namespace Glissom::Tutorial
