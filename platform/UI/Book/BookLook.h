#pragma once
// The locked and unlocked looks the book's pages give their pictures: the book's materials and colours,
// a locked picture optionally tinted with the page's own colour. Only the book's page sources include it.
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Easing.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/RewardIconUITemplate.h"

namespace VerrinGamePlatform::UI::BookParts {

// `material` keeps the material the picture shows (pictures carry no material of their own here).
inline void SetLook(eng::Image& image, std::string& material, const MenuBookTemplateView* book, bool unlocked,
                    const eng::Color* lockedColour = nullptr) {
    if (unlocked) {
        material = book != nullptr ? book->UnlockedMaterial : std::string();
        image.color = book != nullptr ? book->UnLockedColour : eng::Color{};
        return;
    }
    material = book != nullptr ? book->LockedMaterial : std::string();
    image.color = lockedColour != nullptr ? *lockedColour
                  : book != nullptr       ? book->LockedColour
                                          : eng::Color{};
}

// A claimed reward's icon flies from the decoration's place straight up by the decoration's height, with
// its label and rays; the pages differ only in the icon's delay and how long the rays stay.
inline void FlyRewardIcon(RewardIconUITemplate& rewardIcon, const eng::Image* decorIcon, float iconDelay,
                          float raysWait) {
    eng::Vector3 start;
    float rise = 0.0f;
    if (decorIcon != nullptr) {
        start = decorIcon->sceneObject().transform().localPosition();
        if (const eng::UiRect* box = decorIcon->sceneObject().getComponent<eng::UiRect>())
            rise = box->sizeDelta().y;
    }
    rewardIcon.AnimateToPoint(start, {start.x, start.y + rise, start.z}, 0.6f, iconDelay, 1.75f, 2.75f, 0.3f,
                              1.75f, 1.0f, 0.6f, 1.75f, raysWait, {}, {}, {}, {}, &Easing::Elastic::Out,
                              &Easing::Sinusoidal::Out);
}

}  // namespace VerrinGamePlatform::UI::BookParts
