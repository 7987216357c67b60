#pragma once
// Forward declarations of the login and account library, for headers that only name it.
namespace Gatewise {}
