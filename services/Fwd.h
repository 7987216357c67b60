#pragma once
// Forward declarations of the small outside-service libraries (age gating, consent), for headers that
// only name them.
namespace Quorrel::AgeGating {}
namespace Quorrel::CMP {}
