/*
 * Keeps the one focused component and passes keys, typed text and compositions to it. Input events
 * go through Deliver, which drops them when nobody can take them. SetFocus also switches the
 * window's text input, and the clipboard uses the window's functions where they are set, or else a
 * string of its own.
 */
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Input/Input.h"
#include "Host/Scene/Component.h"

namespace host::Input {
namespace {

struct Keyboard {
    Handle<Component> focus;
    TextServices services;
    std::string ownClipboard;
};

Keyboard& State() {
    return AppStatic<Keyboard>();
}

template <class Action>
void Deliver(Component* component, Action action) {
    // The cast gives null both for no component and for one that isn't a KeyboardHandler, so
    // callers needn't check.
    if (auto* handler = dynamic_cast<KeyboardHandler*>(component))
        Guarded("keyboard handler", [&] { action(*handler); });
}

}  // namespace

void Key(KeyCode key, KeyModifiers modifiers) {
    Deliver(Focus(), [&](KeyboardHandler& handler) { handler.OnKey(key, modifiers); });
}

void TextInput(const std::string& text) {
    Deliver(Focus(), [&](KeyboardHandler& handler) { handler.OnTextInput(text); });
}

void TextEditing(const std::string& composition) {
    Deliver(Focus(), [&](KeyboardHandler& handler) { handler.OnTextEditing(composition); });
}

void SetFocus(Component* handler) {
    Keyboard& keyboard = State();
    Component* previous = keyboard.focus;
    if (previous == handler) return;
    // Changed before anyone is told, so that Focus() already gives the new component inside
    // OnFocusLost, and a SetFocus made there starts from the new state.
    keyboard.focus = handler;
    if (const auto& setActive = keyboard.services.setTextInputActive) {
        // Stopping in between makes the input method drop what it was composing for the last field.
        if (previous) setActive(false);
        if (handler) setActive(true);
    }
    Deliver(previous, [](KeyboardHandler& lost) { lost.OnFocusLost(); });
}

Component* Focus() {
    return State().focus;
}

void SetCaretRect(const Rect& screenRect) {
    if (State().services.setCaretRect) State().services.setCaretRect(screenRect);
}

std::string Clipboard() {
    // Reading and writing choose separately, so a service that sets one clipboard function should
    // set the other as well.
    return State().services.readClipboard ? State().services.readClipboard() : State().ownClipboard;
}

void SetClipboard(const std::string& text) {
    if (State().services.writeClipboard) {
        State().services.writeClipboard(text);
    } else {
        State().ownClipboard = text;
    }
}

void SetTextServices(TextServices services) {
    State().services = std::move(services);
}

}  // namespace host::Input
