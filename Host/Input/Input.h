#pragma once

#include <functional>
#include <string>

#include "Host/Base/Geometry.h"
#include "Host/Input/KeyboardHandler.h"

namespace host {

class Component;
class SceneObject;

/// Routes the one pointer and the keyboard to components. Points are in screen pixels, y up. Main thread only.
namespace Input {

/// How far a pressed pointer moves before that counts as a drag.
inline constexpr float DragThreshold = 10;

// Raw events, from the window or a script, inside Runtime::RunFrame.

void PointerDown(Vec2 point);
void PointerMove(Vec2 point);
void PointerUp(Vec2 point);
/// Ends a press without a release or a click. Runtime::SetFocus calls it when the focus goes.
void CancelPointer();
/// Positive notches ask to see what lies above or to the right.
void Wheel(Vec2 point, Vec2 notches);
void Key(KeyCode key, KeyModifiers modifiers = {});
void TextInput(const std::string& text);
void TextEditing(const std::string& composition);

Vec2 PointerPosition();
bool IsPointerDown();
/// The object of the topmost graphic that stops the pointer there, or null.
SceneObject* HitTest(Vec2 point);

/// Sends the keyboard to a component that is a KeyboardHandler, or to nobody. A press elsewhere takes it away.
void SetFocus(Component* handler);
Component* Focus();
/// Tells the input method where to show its candidates.
void SetCaretRect(const Rect& screenRect);

std::string Clipboard();
void SetClipboard(const std::string& text);

/// What the window does for text entry. Any may be empty; without a window the clipboard is the app's own.
struct TextServices {
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
    /// Text input starts when a handler gets the focus and stops when it loses it.
    std::function<void(bool active)> setTextInputActive;
    std::function<void(const Rect& screenRect)> setCaretRect;
};
void SetTextServices(TextServices services);

}  // namespace Input
}  // namespace host
