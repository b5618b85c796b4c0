#pragma once

#include <string>

namespace host {

/// The keys that edit text. The window translates shortcuts, such as Ctrl+V, into the last four.
enum class KeyCode { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape, SelectAll, Copy, Cut, Paste };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

/// A component that can hold the keyboard focus (Input::SetFocus).
class KeyboardHandler {
public:
    virtual void OnKey(KeyCode key, KeyModifiers modifiers) = 0;
    virtual void OnTextInput(const std::string& text) = 0;
    /// What an input method has composed so far; empty when it has finished or given up.
    virtual void OnTextEditing(const std::string& composition) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

}  // namespace host
