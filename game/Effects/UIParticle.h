#pragma once
// The collection book's sparkle burst: when it starts, the flash image (when there is one) fades out over
// 1 s, and each sparkle turns to a random angle and flies out from the centre to a random distance while
// it shrinks to nothing and its image bobs up and down; 2 s after the start the burst takes its object
// away, and switching it off does the same at once. Each sparkle's image is on a child of its rectangle,
// so the bob adds to the flight. Main thread only.
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"

namespace Glissom::Effects {

class UIParticle : public eng::Component {
public:
    class Factory : public eng::Factory<UIParticle> {};

    static constexpr float Lifetime = 2.0f;

    std::vector<eng::Ref<eng::UiRect>> sparkles;
    eng::Ref<eng::Image> burstImage;

    // The image a sparkle shows: on a child of its rectangle, else on the rectangle itself.
    static eng::Image* ImageOf(eng::UiRect& sparkle);

protected:
    void onStart() override;
    void onDisable() override;

private:
    void Animate(eng::UiRect& sparkle);
};

}  // namespace Glissom::Effects
