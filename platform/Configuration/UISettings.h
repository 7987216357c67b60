/*
 * Stores how the currency display shrinks and grows back, and the duration and keys for entity
 * unlock hints. Values arrive through the JSON binding or the setters, which store what they are
 * given, and the getters hand them back as they are. The class runs no animation and shows no hint
 * itself.
 */
#pragma once
// The interface settings of the per-game configuration.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Maths/Vector3.h"
#include "platform/Configuration/Ease.h"
#include "platform/Configuration/VectorJson.h"

namespace VerrinGamePlatform::Configuration {

class UISettings {
public:
    bool ShrinkCurrencyDisplayInMenus() const { return _shrinkCurrencyDisplayInMenus; }
    void SetShrinkCurrencyDisplayInMenus(bool value) { _shrinkCurrencyDisplayInMenus = value; }
    // Returned by value, so changing the result leaves the settings alone; a new scale has to go
    // back through the setter.
    eng::Vector3 CurrencyDisplayShrunkenScale() const { return _currencyDisplayShrunkenScale; }
    void SetCurrencyDisplayShrunkenScale(eng::Vector3 value) { _currencyDisplayShrunkenScale = value; }
    float CurrencyDisplayShrinkSpeed() const { return _currencyDisplayShrinkSpeed; }
    void SetCurrencyDisplayShrinkSpeed(float value) { _currencyDisplayShrinkSpeed = value; }
    Ease CurrencyDisplayShrinkEase() const { return _currencyDisplayShrinkEase; }
    void SetCurrencyDisplayShrinkEase(Ease value) { _currencyDisplayShrinkEase = value; }
    // Growing back has its own ease but no speed of its own: the class has one speed field beside
    // two eases.
    Ease CurrencyDisplayUnshrinkEase() const { return _currencyDisplayUnshrinkEase; }
    void SetCurrencyDisplayUnshrinkEase(Ease value) { _currencyDisplayUnshrinkEase = value; }
    float EntityUnlockHintDuration() const { return _entityUnlockHintDuration; }
    void SetEntityUnlockHintDuration(float value) { _entityUnlockHintDuration = value; }
    // Refers to this object's own string, so copy the text if it must survive a later set or the
    // object.
    const std::string& VideoEntityUnlockHintKey() const { return _videoEntityUnlockHintKey; }
    // Taken by value and then moved: a temporary is not copied, and a named string passed in keeps
    // its contents.
    void SetVideoEntityUnlockHintKey(std::string value) { _videoEntityUnlockHintKey = std::move(value); }
    const std::string& GachaEntityUnlockHintKey() const { return _gachaEntityUnlockHintKey; }
    void SetGachaEntityUnlockHintKey(std::string value) { _gachaEntityUnlockHintKey = std::move(value); }
    const std::string& MissionEntityUnlockHintKey() const { return _missionEntityUnlockHintKey; }
    void SetMissionEntityUnlockHintKey(std::string value) { _missionEntityUnlockHintKey = std::move(value); }
    const std::string& MiniEventEntityUnlockHintKey() const { return _miniEventEntityUnlockHintKey; }
    void SetMiniEventEntityUnlockHintKey(std::string value) {
        _miniEventEntityUnlockHintKey = std::move(value);
    }

    // The defaulted template parameter lets callers omit it, and the body is instantiated only
    // where it is used.
    template <class = void>
    static void describe(eng::json::Members<UISettings>& m) {
        // The quoted name is the JSON key and the pointer is its target. Renaming a field is free,
        // but changing the string cuts off data authored under the old key.
        m.member("_shrinkCurrencyDisplayInMenus", &UISettings::_shrinkCurrencyDisplayInMenus)
            .member("_currencyDisplayShrunkenScale", &UISettings::_currencyDisplayShrunkenScale)
            .member("_currencyDisplayShrinkSpeed", &UISettings::_currencyDisplayShrinkSpeed)
            .member("_currencyDisplayShrinkEase", &UISettings::_currencyDisplayShrinkEase)
            .member("_currencyDisplayUnshrinkEase", &UISettings::_currencyDisplayUnshrinkEase)
            .member("_entityUnlockHintDuration", &UISettings::_entityUnlockHintDuration)
            .member("_videoEntityUnlockHintKey", &UISettings::_videoEntityUnlockHintKey)
            .member("_gachaEntityUnlockHintKey", &UISettings::_gachaEntityUnlockHintKey)
            .member("_missionEntityUnlockHintKey", &UISettings::_missionEntityUnlockHintKey)
            .member("_miniEventEntityUnlockHintKey", &UISettings::_miniEventEntityUnlockHintKey);
    }

private:
    bool _shrinkCurrencyDisplayInMenus = false;
    // Has no initialiser here, so it starts as whatever Vector3's default constructor gives.
    eng::Vector3 _currencyDisplayShrunkenScale;
    float _currencyDisplayShrinkSpeed = 0.0f;
    Ease _currencyDisplayShrinkEase = Ease::Linear;
    Ease _currencyDisplayUnshrinkEase = Ease::Linear;
    float _entityUnlockHintDuration = 0.0f;
    std::string _videoEntityUnlockHintKey;
    std::string _gachaEntityUnlockHintKey;
    std::string _missionEntityUnlockHintKey;
    std::string _miniEventEntityUnlockHintKey;
};

}  // namespace VerrinGamePlatform::Configuration
