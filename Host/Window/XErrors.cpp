#include "Host/Window/XErrors.h"

#include <atomic>
#include <string>

#include <X11/Xlib.h>

#include "Host/Base/Log.h"

namespace host {
namespace {

/// A server that refuses request after request would fill the log: past these, refusals are only passed over.
constexpr int MostLogged = 20;
std::atomic<int> refusals = 0;

int LogRefusal(Display* display, XErrorEvent* error) {
    const int count = ++refusals;
    if (count > MostLogged) return 0;
    const std::string code = std::to_string(error->request_code);
    char request[64] = {};
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
    char reason[128] = {};
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    Log::Warning(std::string("the X server refused ") + request + ": " + reason +
                 (count == MostLogged ? " (further refusals are not logged)" : ""));
    return 0;
}

}  // namespace

void KeepXRefusalsFromEndingTheApp() {
    XSetErrorHandler(LogRefusal);
}

}  // namespace host
