/*
 * Builds effect objects in code: a template pairs a name with a function that fills an empty root
 * object with the effect's component and the parts it draws with. Small helpers make the recurring
 * pieces, such as a child with one component, a one-second particle system, an icon with its
 * label, or a row of interface sparkles. The functions run when a copy is made, not when the
 * template is asked for. Within them the order matters where a component starts working as soon as
 * it is enabled.
 */
#include "game/Effects/EffectTemplates.h"

#include <string>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/WorldText.h"
#include "game/Effects/AoeBurstEffect.h"
#include "game/Effects/BlackOut.h"
#include "game/Effects/BurstEffect.h"
#include "game/Effects/CloudEffect.h"
#include "game/Effects/CurrencyParticleUI.h"
#include "game/Effects/DustParticle.h"
#include "game/Effects/EventPointsParticle.h"
#include "game/Effects/ExpansionParticle.h"
#include "game/Effects/FireworkSparkle.h"
#include "game/Effects/FlareEffect.h"
#include "game/Effects/FlashSparkle.h"
#include "game/Effects/FuseEffect.h"
#include "game/Effects/GemParticle.h"
#include "game/Effects/GenericSparkle.h"
#include "game/Effects/LabelParticle.h"
#include "game/Effects/LeafBurstEffect.h"
#include "game/Effects/LeafParticle.h"
#include "game/Effects/LightRay.h"
#include "game/Effects/PulsingLight.h"
#include "game/Effects/SpeciesLight.h"
#include "game/Effects/UIParticle.h"
#include "game/Effects/UISpiralParticle.h"

namespace Glissom::Effects {

namespace {

using ObjectTemplate = EffectTemplates::ObjectTemplate;

// Makes a new child and returns the component put on it, so a caller can wire a field in one
// statement. Each part gets a transform of its own and can be moved, scaled or switched off
// without touching the root.
template <class T>
T& Part(eng::SceneObject& parent, const char* name) {
    return parent.createChild(name).addComponent<T>();
}

// A system that plays once for a second and reports nothing until told to.
eng::ParticleSystem& OneShot(eng::ParticleSystem& system) {
    system.main.duration = 1.0f;
    system.main.loop = false;
    system.main.startLifetime = 1.0f;
    return system;
}

// A one-shot effect: the emitter beside the component on the root, playing from the copy's making.
template <class T>
ObjectTemplate Emitted(const char* name, bool loops = false) {
    // The flag is captured by value, because the function runs long after this call has returned.
    return {name, [loops](eng::SceneObject& root) {
                eng::ParticleSystem& system = OneShot(root.addComponent<eng::ParticleSystem>());
                // Has to follow OneShot, which sets loop to false.
                system.main.loop = loops;
                root.addComponent<T>();
                // Played last, once the looping is settled and the effect's component is in place.
                system.play();
            }};
}

// Gives the children sparkle0 to sparkle7.
const int SparkleCount = 8;

}  // namespace

ObjectTemplate EffectTemplates::GenericSparkle() {
    // The Effects:: prefix is needed here and below: inside the class the bare name means this
    // method, not the effect type of the same name.
    return Emitted<Effects::GenericSparkle>("GenericSparkle");
}
ObjectTemplate EffectTemplates::FlashSparkle() {
    return Emitted<Effects::FlashSparkle>("FlashSparkle");
}
ObjectTemplate EffectTemplates::ExpansionParticle() {
    return Emitted<Effects::ExpansionParticle>("ExpansionParticle");
}
// The garden's leaves and dust drift on for the whole scene.
ObjectTemplate EffectTemplates::LeafParticle() {
    // With looping on, the one-second cycle starts over instead of ending.
    return Emitted<Effects::LeafParticle>("LeafParticle", true);
}
ObjectTemplate EffectTemplates::DustParticle() {
    return Emitted<Effects::DustParticle>("DustParticle", true);
}

namespace {

// A template rather than a base-class parameter: it accepts a type that has members named icon and
// label. The component must already be on the root, since its fields are filled here.
template <class T>
void ValueParts(T& particle, eng::SceneObject& root) {
    particle.icon = Part<eng::SpriteRenderer>(root, "icon");
    particle.label = Part<eng::WorldText>(root, "label");
}

}  // namespace

ObjectTemplate EffectTemplates::CurrencyParticle() {
    // The component is added before its parts exist. That works because the particle first uses
    // them when the engine starts it, on its first update.
    return {"CurrencyParticle",
            [](eng::SceneObject& root) { ValueParts(root.addComponent<Effects::CurrencyParticle>(), root); }};
}

ObjectTemplate EffectTemplates::CurrencyParticleUI() {
    return {"CurrencyParticleUI", [](eng::SceneObject& root) {
                root.addComponent<eng::UiRect>();
                auto& particle = root.addComponent<Effects::CurrencyParticleUI>();
                // Also makes the sprite renderer child. The interface particle's setters and fade
                // work on currencyImage, so this icon gets no sprite from them.
                ValueParts(particle, root);
                particle.currencyImage = Part<eng::Image>(root, "currencyImage");
            }};
}

ObjectTemplate EffectTemplates::GemParticle() {
    return {"GemParticle",
            [](eng::SceneObject& root) { ValueParts(root.addComponent<Effects::GemParticle>(), root); }};
}

ObjectTemplate EffectTemplates::EventPointsParticle() {
    return {"EventPointsParticle", [](eng::SceneObject& root) {
                auto& particle = root.addComponent<Effects::EventPointsParticle>();
                ValueParts(particle, root);
                // Has to follow ValueParts, or it would copy a reference that is still empty. Both
                // fields then name the same text, which lets SetToInterfaceLayer move the label
                // together with the icon.
                particle.labelSortingGroup = particle.label;
            }};
}

ObjectTemplate EffectTemplates::LabelParticle() {
    return {"LabelParticle", [](eng::SceneObject& root) {
                root.addComponent<Effects::LabelParticle>().label = Part<eng::WorldText>(root, "label");
            }};
}

namespace {

// Interface sparkles: each a rectangle with its image on a child, so a bob adds to the flight.
template <class T>
void Sparkles(T& effect, eng::SceneObject& root) {
    for (int i = 0; i < SparkleCount; ++i) {
        eng::SceneObject& sparkle = root.createChild("sparkle" + std::to_string(i));
        // The effect keeps the outer rectangle, which it can fly along a path; the image on the
        // child below is not recorded in the list.
        effect.sparkles.push_back(sparkle.addComponent<eng::UiRect>());
        Part<eng::Image>(sparkle, "image");
    }
}

}  // namespace

ObjectTemplate EffectTemplates::UIParticle() {
    return {"UIParticle", [](eng::SceneObject& root) {
                root.addComponent<eng::UiRect>();
                auto& burst = root.addComponent<Effects::UIParticle>();
                Sparkles(burst, root);
                eng::Image& flash = Part<eng::Image>(root, "burstImage");
                // Starts switched off, so the flash is not drawn until its object is activated.
                flash.sceneObject().setActive(false);
                burst.burstImage = flash;
            }};
}

ObjectTemplate EffectTemplates::UISpiralParticle() {
    return {"UISpiralParticle", [](eng::SceneObject& root) {
                root.addComponent<eng::UiRect>();
                // The same eight sparkles as UIParticle, without the flash image.
                Sparkles(root.addComponent<Effects::UISpiralParticle>(), root);
            }};
}

ObjectTemplate EffectTemplates::SpeciesLight() {
    return {"SpeciesLight", [](eng::SceneObject& root) {
                auto& light = root.addComponent<Effects::SpeciesLight>();
                // Glow and rays sit on separate children, so one can turn or fade without the
                // other.
                light.glow = Part<eng::SpriteRenderer>(root, "glow");
                light.rays = Part<eng::SpriteRenderer>(root, "rays");
            }};
}

ObjectTemplate EffectTemplates::FuseEffect() {
    return {"FuseEffect", [](eng::SceneObject& root) {
                auto& fuse = root.addComponent<Effects::FuseEffect>();
                // Not passed through OneShot, so the duration, looping and lifetime stay at the
                // particle system's own defaults.
                fuse.particleSystem = Part<eng::ParticleSystem>(root, "particles");
            }};
}

ObjectTemplate EffectTemplates::BurstEffect() {
    return {"BurstEffect", [](eng::SceneObject& root) {
                auto& burst = root.addComponent<Effects::BurstEffect>();
                burst.rays = Part<eng::SpriteRenderer>(root, "rays");
                // OneShot sets the system up but does not play it, and unlike Emitted nothing here
                // calls play; starting the burst is left to the component.
                burst.sparkles = OneShot(Part<eng::ParticleSystem>(root, "sparkles"));
            }};
}

ObjectTemplate EffectTemplates::AoeBurstEffect() {
    return {"AoeBurstEffect", [](eng::SceneObject& root) {
                auto& burst = root.addComponent<Effects::AoeBurstEffect>();
                burst.rays = Part<eng::SpriteRenderer>(root, "rays");
                burst.sparkles = OneShot(Part<eng::ParticleSystem>(root, "sparkles"));
            }};
}

ObjectTemplate EffectTemplates::BlackOut() {
    return {"BlackOut", [](eng::SceneObject& root) {
                root.addComponent<Effects::BlackOut>().sprite = Part<eng::SpriteRenderer>(root, "sprite");
            }};
}

ObjectTemplate EffectTemplates::LightRay() {
    return {"LightRay", [](eng::SceneObject& root) {
                // The right side of an assignment is evaluated first, so the renderer is on the
                // root before LightRay is added. It sits on the root itself, so moving or scaling
                // the effect acts directly on the drawn sprite.
                root.addComponent<Effects::LightRay>().spriteRenderer =
                    root.addComponent<eng::SpriteRenderer>();
            }};
}

ObjectTemplate EffectTemplates::FlareEffect() {
    return {"FlareEffect", [](eng::SceneObject& root) {
                auto& flare = root.addComponent<Effects::FlareEffect>();
                flare.spriteRenderer = Part<eng::SpriteRenderer>(root, "flare");
                // The three systems are on children of their own because EffectSteps::Switch
                // activates or deactivates the system's whole object: on the root, switching one
                // off would take the entire effect with it.
                flare.flareSparkles = OneShot(Part<eng::ParticleSystem>(root, "flareSparkles"));
                flare.reverseFlareSparkles = OneShot(Part<eng::ParticleSystem>(root, "reverseFlareSparkles"));
                flare.burstSparkles = OneShot(Part<eng::ParticleSystem>(root, "burstSparkles"));
            }};
}

ObjectTemplate EffectTemplates::PulsingLight() {
    // Wired while switched off, so the pulse starts (on enabling) with its renderer in place.
    return {"PulsingLight", [](eng::SceneObject& root) {
                root.setActive(false);
                auto& light = root.addComponent<Effects::PulsingLight>();
                light.spriteRenderer = Part<eng::SpriteRenderer>(root, "light");
                // Has to stay the last step: a part wired after it would be missing when the pulse
                // starts.
                root.setActive(true);
            }};
}

ObjectTemplate EffectTemplates::LeafBurstEffect() {
    return {"LeafBurstEffect", [](eng::SceneObject& root) {
                auto& burst = root.addComponent<Effects::LeafBurstEffect>();
                // The system goes on a child, which leaves the root with nothing but the effect's
                // component.
                burst.burstSparkles = OneShot(Part<eng::ParticleSystem>(root, "burstSparkles"));
            }};
}

ObjectTemplate EffectTemplates::FireworkSparkle() {
    return {"FireworkSparkle", [](eng::SceneObject& root) {
                auto& firework = root.addComponent<Effects::FireworkSparkle>();
                firework.fireworkSparkles = OneShot(Part<eng::ParticleSystem>(root, "fireworkSparkles"));
            }};
}

ObjectTemplate EffectTemplates::CloudEffect() {
    return {"CloudEffect", [](eng::SceneObject& root) {
                auto& clouds = root.addComponent<Effects::CloudEffect>();
                // Makes cloud0 to cloud2 and keeps their scene objects rather than the renderers.
                // The temporary string behind c_str() lives until the end of the statement, which
                // covers the call that reads it.
                for (int i = 0; i < 3; ++i)
                    clouds.clouds.push_back(
                        Part<eng::SpriteRenderer>(root, ("cloud" + std::to_string(i)).c_str()).sceneObject());
            }};
}

}  // namespace Glissom::Effects
