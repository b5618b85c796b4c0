#pragma once

#include "Platform/Server/LocalServer.h"

/// The timed events: a list that holds this month's event, the packs and the badges. Each is made when it is first
/// asked for, and kept.
namespace platform::ActivityService {

void AddRoutes(LocalServer& server);

/// For tests: how many packs have been built in this process. Each is a drawing, which a request must not repeat.
size_t PackBuilds();

}  // namespace platform::ActivityService
