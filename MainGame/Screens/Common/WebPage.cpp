/*
 * Sets LeaveAppByUser first, so that the flag already stands when the address is opened.
 */
#include "MainGame/Screens/Common/WebPage.h"

#include "Host/Runtime/Application.h"
#include "MainGame/Core/Launch/LaunchManager.h"

namespace sumlace {

void OpenWebPage(const std::string& url) {
    LaunchManager::Instance().LeaveAppByUser = true;
    host::Application::OpenUrl(url);
}

}  // namespace sumlace
