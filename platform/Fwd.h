#pragma once
// Forward declarations of the shared game platform, for headers that only name it.
namespace VerrinGamePlatform {}
