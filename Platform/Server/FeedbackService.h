#pragma once

#include <filesystem>

#include "Platform/Server/LocalServer.h"

/// The file service and the feedback service. They check signatures with the key and salt of the settings.
namespace platform::FeedbackService {

void AddRoutes(LocalServer& server);

/// Where feedback and attachments are kept, under names that the sender has no say in.
std::filesystem::path Folder();

}  // namespace platform::FeedbackService
