/*
 * Supplies the keys under which EventBus files its handler lists.
 */
#pragma once

namespace Quorrel::Groundwell::Core::Events {

// App-wide notifications without payload, numbered from 0.
enum class GlobalEventType : int {
    Generic = 0,
    BackgroundTap = 1,
    ObjectInteraction = 2,
    UIOpen = 3,
    // A fire carries no data, so whether the restart logs the player out has to be told by two
    // separate events.
    RestartWithLogout = 4,
    RestartWithoutLogout = 5,
    ResetSaveData = 6,
    LoadingSpinnerOn = 7,
    LoadingSpinnerOff = 8,
    DLCDownloaded = 9,
    DLCAssetsLoaded = 10,
    ButtonClicked = 11,
    IncrementLoadingProgress = 12,
    LoginUIActive = 13,
    ErrorDialogueActive = 14,
    GDPRConsentGiven = 15,
    FoundAccountID = 16,
    DataSharingConsentGiven = 17,
    DataSharingConsentRevoked = 18,
};

}  // namespace Quorrel::Groundwell::Core::Events
