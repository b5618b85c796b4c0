#pragma once

#include "Platform/Server/LocalServer.h"

/// The privacy, terms and store pages, from assets/Pages.
namespace platform::PageService {

/// `outsideServices` says in words which services the settings have moved off this machine. The privacy page lists
/// them, so that it stays true for whatever build it is shown in.
void AddRoutes(LocalServer& server, const std::vector<std::string>& outsideServices);

}  // namespace platform::PageService
