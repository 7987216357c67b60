/*
 * Fills part of the configuration from the game's constants. Fields that are not assigned here,
 * such as the camera start position, keep the value they had.
 */
#include "platform/Configuration/VGPGameConfiguration.h"

#include <string>

#include "engine/Runtime/InvalidOperationException.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Configuration {

void VGPGameConfiguration::ImportValuesFromVerrinConstants() {
    using C = Constants::VerrinConstants;
    // Assigned ahead of the check, so a throw leaves the new game beside the old values; there is
    // no rollback.
    _game = C::GAME_TYPE;
    if (!_addresses)
        throw eng::InvalidOperationException("[VGPGameConfiguration] The Addresses settings are missing.");
    _addresses->ImportValuesFromVerrinConstants();
    // Builds a string owned by the configuration, independent of the constant's storage.
    _sortingLayerID = std::string(C::sortingLayer);
    _roomLinkThreshold = C::roomLinkThreshold;
    _debugEnabled = C::DEBUG;
    _hiddenGameLayers = C::hiddenGameLayers();
    _minimumZoom = C::minZoomLevel;
    _maximumZoom = C::maxZoomLevel;
    _animationControllerName = std::string(C::animationControllerName);
    _animationSpeedMultiplierName = std::string(C::animationSpeedMultiplierName);
    _legacyAnimationScaleFactor = C::legacyAnimationScaleFactor;
    _legacyAnimationViewDelimiter = C::legacyAnimationViewDelimiter;
    _touchPriorityDraggableEntity = C::touchPriorityDraggableEntity;
    _touchPriorityEntity = C::touchPriorityEntity;
    _miniEventCharacterZoom = C::miniEventCharacterZoomLevel;
    _entityZoom = C::entityZoomLevel;
    _debugMarkers = C::debugMarkers;
    _touchPriorityIncubator = C::touchPriorityIncubator;
    _roomSize = C::roomSize;
    // The radius comes from its own function in the constants and is not computed here from the
    // room size just stored.
    _roomRadius = C::roomRadius();
    _chopsToOpen = C::MAX_CHOPS;
    _startZoom = C::CAMERA_START_ZOOM;
    _sequenceCameraMovementDuration = C::SEQUENCE_CAMERA_MOVEMENT_DURATION;
}

}  // namespace VerrinGamePlatform::Configuration
