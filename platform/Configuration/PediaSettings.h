/*
 * Groups the switches for the book's tabs and unlocks, plus one score key, and names them for the
 * JSON side. The class only stores the values: no setter looks at another field, and the behaviour
 * behind each switch belongs to the code that reads it. Every switch starts out false and the key
 * starts out empty.
 */
#pragma once
// The encyclopedia (book) settings of the per-game configuration.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class PediaSettings {
public:
    bool SeparateEventSets() const { return _separateEventSets; }
    void SetSeparateEventSets(bool value) { _separateEventSets = value; }
    bool CountCreaturesTabAttention() const { return _countCreaturesTabAttention; }
    void SetCountCreaturesTabAttention(bool value) { _countCreaturesTabAttention = value; }
    // The lock switch and CreatureTabUnlockScoreKey are stored apart. Turning the lock on does not
    // require a key, so a caller that needs both has to set both.
    bool LockCreaturesTabUntilScore() const { return _lockCreaturesTabUntilScore; }
    void SetLockCreaturesTabUntilScore(bool value) { _lockCreaturesTabUntilScore = value; }
    // Returns a reference to the stored key, so it follows later calls to the setter. The key can
    // be present while the lock is off.
    const std::string& CreatureTabUnlockScoreKey() const { return _creatureTabUnlockScoreKey; }
    void SetCreatureTabUnlockScoreKey(std::string value) { _creatureTabUnlockScoreKey = std::move(value); }
    bool ManualUnlockCreatures() const { return _manualUnlockCreatures; }
    void SetManualUnlockCreatures(bool value) { _manualUnlockCreatures = value; }
    bool CountDecorationsTabAttention() const { return _countDecorationsTabAttention; }
    void SetCountDecorationsTabAttention(bool value) { _countDecorationsTabAttention = value; }
    // Separate from ManualUnlockCreatures: setting one leaves the other unchanged.
    bool ManualUnlockDecorationDescriptions() const { return _manualUnlockDecorationDescriptions; }
    void SetManualUnlockDecorationDescriptions(bool value) { _manualUnlockDecorationDescriptions = value; }
    bool HideUnownedPreorderDecorations() const { return _hideUnownedPreorderDecorations; }
    void SetHideUnownedPreorderDecorations(bool value) { _hideUnownedPreorderDecorations = value; }
    bool CountMissionsTabAttention() const { return _countMissionsTabAttention; }
    void SetCountMissionsTabAttention(bool value) { _countMissionsTabAttention = value; }

    template <class = void>
    static void describe(eng::json::Members<PediaSettings>& m) {
        // The JSON names are the field names with their underscore. A field left out of this chain
        // would still work through its accessors but would not be known to the JSON side.
        m.member("_separateEventSets", &PediaSettings::_separateEventSets)
            .member("_countCreaturesTabAttention", &PediaSettings::_countCreaturesTabAttention)
            .member("_lockCreaturesTabUntilScore", &PediaSettings::_lockCreaturesTabUntilScore)
            .member("_creatureTabUnlockScoreKey", &PediaSettings::_creatureTabUnlockScoreKey)
            .member("_manualUnlockCreatures", &PediaSettings::_manualUnlockCreatures)
            .member("_countDecorationsTabAttention", &PediaSettings::_countDecorationsTabAttention)
            .member("_manualUnlockDecorationDescriptions",
                    &PediaSettings::_manualUnlockDecorationDescriptions)
            .member("_hideUnownedPreorderDecorations", &PediaSettings::_hideUnownedPreorderDecorations)
            .member("_countMissionsTabAttention", &PediaSettings::_countMissionsTabAttention);
    }

private:
    // The initialisers matter for the bool fields, which would otherwise hold indeterminate values
    // in a default-initialised object.
    bool _separateEventSets = false;
    bool _countCreaturesTabAttention = false;
    bool _lockCreaturesTabUntilScore = false;
    std::string _creatureTabUnlockScoreKey;
    bool _manualUnlockCreatures = false;
    bool _countDecorationsTabAttention = false;
    bool _manualUnlockDecorationDescriptions = false;
    bool _hideUnownedPreorderDecorations = false;
    bool _countMissionsTabAttention = false;
};

}  // namespace VerrinGamePlatform::Configuration
