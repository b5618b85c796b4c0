#pragma once

namespace host {

/// X refuses a request that comes too late, such as the focus for a window that a window manager which is still
/// starting has not yet shown, and Xlib's own answer to any refusal is to end the program. From this call on a refused
/// request is logged and the app goes on; a lost connection still ends it. Call it before SDL opens its display, so
/// that SDL's own handler, which sets the desktop's resolution back first, hands the refusal on to this one.
void KeepXRefusalsFromEndingTheApp();

}  // namespace host
