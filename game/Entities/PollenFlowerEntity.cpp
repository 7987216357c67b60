#include "game/Entities/PollenFlowerEntity.h"

namespace Glissom::Entities {

VerrinGamePlatform::Installers::ObjectTemplate PollenFlowerEntity::Template() {
    return {"NectarFlower", [](eng::SceneObject& root) { root.addComponent<PollenFlowerEntity>(); }};
}

eng::Vector3 PollenFlowerEntity::SparklesOffset(int level) {
    switch (level) {
        case 2:
            return {-0.01f, 0.91f, -6.0f};
        case 3:
            return {-0.01f, 0.81f, -6.5f};
        case 4:
            return {-0.08f, 1.01f, -7.0f};
        case 5:
            return {0.04f, 1.01f, -7.5f};
        default:
            return {-0.01f, 0.49f, -5.5f};
    }
}

void PollenFlowerEntity::onStart() {}
void PollenFlowerEntity::LaunchFlowerShift(int, int, int) {}
void PollenFlowerEntity::UpgradeFlowerLevel(int) {}
void PollenFlowerEntity::HurryShift() {}
void PollenFlowerEntity::SkipForwardShift() {}
void PollenFlowerEntity::ScalePollenProduced(int scalar) {
    _pollenProduced *= scalar;
}
float PollenFlowerEntity::GetNextShiftCostMultiplier() const {
    return 1.0f;
}
PollenFlowerEntity::ShiftCallback PollenFlowerEntity::UseTutorialCallback() {
    return {};
}
float PollenFlowerEntity::GetCurrentAnimationProgress() const {
    return 0.0f;
}
float PollenFlowerEntity::GetChargingAnimationLength() const {
    return 1.0f;
}
void PollenFlowerEntity::ChangeFlowerColor() {}
void PollenFlowerEntity::Burst() {}
void PollenFlowerEntity::FakeInitialisePollen(int) {}
void PollenFlowerEntity::OnTimerComplete() {}
void PollenFlowerEntity::OnStatusPanelSpotlight(bool) {}
bool PollenFlowerEntity::OnTouchDown(eng::Vector2) {
    return false;
}
bool PollenFlowerEntity::OnTouchUp(eng::Vector2) {
    return false;
}
void PollenFlowerEntity::HandleBuffActivation(std::string) {}

}  // namespace Glissom::Entities
