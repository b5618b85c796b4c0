#pragma once

#include <string>

namespace sumlace {

/// Opens the address in the browser or the store, and notes that the player left the app on purpose.
void OpenWebPage(const std::string& url);

}  // namespace sumlace
