#pragma once

// The bus records of the panel framework.
namespace sumlace {

/// Sent after the texts of another language were loaded.
struct GEvent_Language_Change {};

/// Sent when a screen gets the focus.
struct GEvent_TabBar_Change {
    bool Show = false;
};

/// Sent when any panel gets the focus.
struct GEvent_BtnCoin_Change {
    bool Show = false;
};

}  // namespace sumlace
