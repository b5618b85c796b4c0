#pragma once

#include "Platform/Server/LocalServer.h"

/// The timed events: a list that holds this month's event, the packs and the badges. Each is made when it is first
/// asked for, and kept.
namespace platform::ActivityService {

void AddRoutes(LocalServer& server);

}  // namespace platform::ActivityService
