#pragma once
// One how-to page's container: the id a deep link opens it by, and the labels it localises (each a key
// and the label that shows its text), localised when it is made and again on each Init.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "platform/UI/Book/PageContainer.h"

namespace eng {
class RichLabel;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::UI {

struct HowToLabelContainer {
    std::string HowToLabelID;
    eng::Ref<eng::RichLabel> HowToLabel;
};

class PageContainerHowTo : public PageContainer {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    class Factory : public eng::Factory<PageContainerHowTo> {
    public:
        using eng::Factory<PageContainerHowTo>::Create;
        PageContainerHowTo& Create() override { return eng::Factory<PageContainerHowTo>::Create().Setup(); }
    };

    std::string PageID;
    std::vector<HowToLabelContainer> LabelsToLocalise;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>>;
    // Stores the localisation and localises the labels again.
    void Init(ILocalisationProvider* localisation);
    PageContainerHowTo& Setup();
    void LocaliseLabels();

private:
    ILocalisationProvider* _localisation = nullptr;
};

}  // namespace VerrinGamePlatform::UI
