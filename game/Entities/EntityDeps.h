#pragma once
// The dependency list of an entity that needs more than the entity base: its own collaborators first,
// then the base's, so its Init takes its own and hands the rest on to the base's Init:
//
//   using Inject = EntityDeps<Managers::GameMarkerManager&>;
//   template <class... Base>
//   void Init(Managers::GameMarkerManager& markers, Base&&... base) {
//       _gameMarkerManager = &markers;
//       GameEntity::Init(std::forward<Base>(base)...);
//   }
#include <utility>

#include "platform/Entities/GameEntityDeps.h"

namespace Glissom::Entities {

template <class... Own>
using EntityDeps = VerrinGamePlatform::Entities::GameEntityDeps<Own...>;

using VerrinGamePlatform::Entities::LookUpOrNone;

}  // namespace Glissom::Entities
