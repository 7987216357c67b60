#pragma once
// The book's creatures chapter: one page per special creature, in the template's order, after the
// chapter page. A creature still locked shows a sketch and how to get it; an unlocked one its name,
// texts and coloured pictures. Where the game's book settings ask for it, an unlocked creature waits
// behind a claim marker until the player claims it; the claim is recorded once by the creature rules,
// lowers the tab's badge and plays the book's particles over the page's targets, one after another.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Managers/CreatureDetail.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerCreature.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/ReticleUITemplate.h"

namespace eng {
class Sprite;
class Transform;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class CreatureManager;
}

namespace VerrinGamePlatform::UI {

class SectionCreatures : public Section {
public:
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;

    class Factory : public eng::Factory<SectionCreatures> {
    public:
        using eng::Factory<SectionCreatures>::Create;
        SectionCreatures& Create(MenuBookTemplateView& menuBookView,
                                 DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "SectionCreatures";
    // The chapter's objects with one page per creature the game's book shows.
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* INFO_ARTICLE = "CREATURES";

    // ---- The template's parts and settings ----
    eng::Ref<eng::RichLabel> TitleLabel, ScientificLabel, CreatureDescriptionLabel, GameplayDescriptionLabel,
        HowToGetLabel;
    eng::Ref<eng::SceneObject> ScribbleSketch;
    eng::Ref<eng::Image> CreatureSketch;
    eng::Ref<eng::SceneObject> _reticleTarget;
    std::vector<eng::Ref<eng::SceneObject>> _particleTargets;
    std::vector<eng::Ref<PageContainerCreature>> Creatures;
    std::vector<std::shared_ptr<eng::Sprite>> CreatureSketches;
    bool _localiseSciName = false;
    float _particleDelay = 0.2f;
    std::string _lockedMaterial;
    std::string _undiscoveredKey = "UNKNOWN";

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<Managers::CreatureManager>, eng::Optional<ReticleUITemplate::Factory>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              Managers::CreatureManager* creatureManager, ReticleUITemplate::Factory* reticleFactory);

    SectionCreatures& Setup(MenuBookTemplateView& menuBookView,
                            DecrementAttentionBadgeAction decrementAttentionBadge);

    // The page's pictures and labels stay between pages.
    void ClearPage() override {}
    void ReloadPage() override;

    // The claim marker of the page shown, nullptr when the creature waits for no claim.
    ReticleUITemplate* Reticle() const { return _reticle.get(); }
    const Managers::CreatureDetail* CurrentCreature() const { return _currentCreature; }
    // The marker's press: the claim recorded (once), the badge lowered, the page shown again.
    void ClaimCurrentCreature();

private:
    std::string Localised(const std::string& key) const;
    void DestroyReticle();
    void PlaceReticle();
    eng::Routine PlayClaimParticles();

    Managers::CreatureManager* _creatureManager = nullptr;
    ReticleUITemplate::Factory* _reticleFactory = nullptr;
    const Managers::CreatureDetail* _currentCreature = nullptr;
    eng::Ref<ReticleUITemplate> _reticle;
    std::vector<DecrementAttentionBadgeAction> _decrementAttentionBadge;
};

}  // namespace VerrinGamePlatform::UI
