#pragma once
// The two JSON forms driven by the member tables.
//  - Json: the general form. Save files and server payloads. An opt-in record writes and reads only its
//    members marked Include; other records write every member that is not ignored, computed properties
//    included. Nulls are allowed.
//  - Field: the engine's field form for static data, string tables and downloaded data. Every listed
//    field (never computed properties), before-store and after-fill hooks, nested records never null.

namespace eng::json {

enum class Form { Json, Field };

}  // namespace eng::json
