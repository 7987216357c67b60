#include "platform/UI/GraphicFader.h"

#include "engine/Tween/Tween.h"

namespace VerrinGamePlatform::UI {

namespace {
void SetAlpha(const eng::Ref<eng::Graphic>& graphic, float alpha) {
    if (eng::Graphic* shown = graphic.get()) shown->color.a = alpha;
}
}  // namespace

void GraphicFader::onStart() {
    // The alpha as edited is the one faded to; the graphic starts hidden.
    if (const eng::Graphic* shown = graphic.get()) startAlpha = shown->color.a;
    SetAlpha(graphic, 0.0f);
    _started = true;
    BeginFade();
}

void GraphicFader::onEnable() {
    // The first enable comes before the fields are read; the first frame begins that fade.
    if (_started) BeginFade();
}

void GraphicFader::BeginFade() {
    if (onlyFadeOnce && hasFaded) return;
    tween.kill();
    eng::Sequence sequence = eng::Sequence::create();
    sequence.setTarget(*this);
    sequence.appendInterval(fadeDelay);
    if (eng::Graphic* shown = graphic.get()) {
        sequence.append(eng::Tween::fade(eng::Ref<eng::Graphic>(*shown), startAlpha, fadeDuration));
        if (fadeOutDelay > 0.0f) {
            sequence.appendInterval(fadeOutDelay);
            sequence.append(eng::Tween::fade(eng::Ref<eng::Graphic>(*shown), 0.0f, fadeDuration));
        }
    }
    sequence.appendCallback([this] { hasFaded = true; });
    tween = sequence;
}

void GraphicFader::onDisable() {
    tween.kill();
    if (!onlyFadeOnce) SetAlpha(graphic, 0.0f);
}

}  // namespace VerrinGamePlatform::UI
