#pragma once

#include "Platform/Server/LocalServer.h"

/// The game server and the attribution log. What they are told goes into the journal "server".
namespace platform::GameService {

void AddRoutes(LocalServer& server);

/// Answers 403 unless the request carries a session token that this data folder's server has issued.
RouteHandler RequireSession(RouteHandler handler);

}  // namespace platform::GameService
