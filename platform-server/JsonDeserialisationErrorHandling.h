#pragma once
// How a read of a server answer treats JSON errors (see JsonErrorHandler).
namespace Stagehold {

enum class JsonDeserialisationErrorHandling : int {
    SwallowAllErrors = 0,
    AlwaysError = 1,
    ErrorWhenTruncated = 2,
    AllowSchemaChanges = 3,
};

}  // namespace Stagehold
