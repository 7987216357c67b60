#pragma once
// The server error codes the local server answers with, numbered as the client's code list.
namespace glissom::server {

enum ErrorCode : int {
    kErrorUnknown = 0,
    kErrorSessionRegained = 1,
    kErrorMailItemNotFound = 5,
    kErrorMailRecipientNotFound = 8,
    kErrorParamsIncorrect = 16,
    kErrorBankTransNotSaved = 28,
    kErrorIncorrectSequence = 29,
    kErrorSocialAccountExistsUnmovable = 36,
    kErrorFriendLimitExceeded = 45,
    kErrorDuplicatedFriend = 46,
    kErrorInvalidFriendCode = 47,
    kErrorCouponInvalid = 49,
    kErrorCouponExpired = 50,
    kErrorCouponExhausted = 51,
    kErrorQuorrelLoginFailed = 53,
    // The purchase service's codes.
    kErrorBankParamsNotFound = 800,
    kErrorBankTransNotFound = 801,
    kErrorBankTransAlreadyConsumed = 802,
    kErrorBankTransConfirmFailed = 803,
    kErrorBankTransAlreadyClaimed = 804,
};

}  // namespace glissom::server
