/*
 * Translates SDL events into calls to Input, and lends Input the clipboard, the text input switch
 * and the caret position while the object lives. Wants picks the events and Deliver passes them
 * on. ToScreen and ShowCaretAt convert in opposite directions between the window, where y grows
 * downwards, and the screen, where it grows upwards; both depend on the viewport set last.
 */
#include "Host/Window/InputFeed.h"

#include "Host/Base/Owned.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Screen.h"

namespace host {
namespace {

// A binding that needs Control is skipped without it, so a plain "a" arrives only as text. The
// others match either way, and Input sees the modifiers.
struct KeyBinding {
    SDL_Keycode key;
    KeyCode code;
    bool needsControl = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_LEFT, KeyCode::Left},           {SDLK_RIGHT, KeyCode::Right},   {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},           {SDLK_HOME, KeyCode::Home},     {SDLK_END, KeyCode::End},
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_DELETE, KeyCode::Delete}, {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_a, KeyCode::SelectAll, true},
    {SDLK_c, KeyCode::Copy, true},        {SDLK_x, KeyCode::Cut, true},   {SDLK_v, KeyCode::Paste, true},
};

void DeliverKey(const SDL_Keysym& pressed) {
    const KeyModifiers modifiers{.shift = (pressed.mod & KMOD_SHIFT) != 0, .control = (pressed.mod & KMOD_CTRL) != 0};
    // On a Cyrillic or Thai layout, the shortcuts are where an English one has them.
    const bool foreignLetter =
        pressed.sym > SDLK_DELETE && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
    // The Cyrillic letter on the C key has a code above SDLK_DELETE, so its position counts:
    // SDLK_a + 2 is SDLK_c, and Control with it copies. A Latin layout that moves letters around
    // keeps its own.
    const SDL_Keycode key = foreignLetter ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A) : pressed.sym;
    for (const KeyBinding& binding : KeyBindings) {
        if (binding.key == key && (modifiers.control || !binding.needsControl)) Input::Key(binding.code, modifiers);
    }
}

std::string TakeText(char* text) {
    // Frees SDL's buffer on return, after the result has been copied from it.
    const Owned<char, SDL_free> owned(text);
    return text ? text : "";
}

}  // namespace

InputFeed::InputFeed() {
    // SDL can start with text input already on; here it stays off until Input asks for it.
    SDL_StopTextInput();
    Input::SetTextServices({
        .readClipboard = [] { return TakeText(SDL_GetClipboardText()); },
        .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        .setTextInputActive = [](bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); },
        .setCaretRect = [this](const Rect& screenRect) { ShowCaretAt(screenRect); },
    });
}

InputFeed::~InputFeed() {
    // The caret service holds `this`, so it must not outlive the object.
    Input::SetTextServices({});
}

bool InputFeed::Wants(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.button == SDL_BUTTON_LEFT;
        // Motion counts only while the left button is held, so mere hovering causes no frames.
        case SDL_MOUSEMOTION: return (event.motion.state & SDL_BUTTON_LMASK) != 0;
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: return true;
        default: return false;
    }
}

// SDL reports the first finger on a touch screen as the mouse.
void InputFeed::Deliver(const SDL_Event& event) const {
    // The button is not checked here: a right click that Wants refuses would press the pointer if
    // it were passed in.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return Input::PointerDown(ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP: return Input::PointerUp(ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return Input::PointerMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Input::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return DeliverKey(event.key.keysym);
        case SDL_TEXTINPUT: return Input::TextInput(event.text.text);
        case SDL_TEXTEDITING: return Input::TextEditing(event.edit.text);
        // SDL leaves freeing this text to the receiver, so such an event must be delivered only
        // once.
        case SDL_TEXTEDITING_EXT: return Input::TextEditing(TakeText(event.editExt.text));
        default: return;
    }
}

Vec2 InputFeed::ToScreen(int x, int y) const {
    // Takes the middle of the pixel. With an 800 by 600 viewport at the origin and a 1600 by 1200
    // screen, pixel (399, 599) becomes (799, 1). Points outside the viewport are not clamped.
    const Vec2 inside = PixelRect{x, y}.Position() + Vec2{0.5f, 0.5f} - _viewport.min;
    return Vec2{inside.x / _viewport.Width(), 1 - inside.y / _viewport.Height()} * Screen::Size();
}

void InputFeed::ShowCaretAt(const Rect& screenRect) const {
    // One scale serves both axes, which presumes that viewport and screen have the same
    // proportions. In the same example it is 0.5, and the screen point (800, 200) lands at (400,
    // 500).
    const float scale = _viewport.Width() / Screen::Size().x;
    const Affine toWindow{{scale, 0}, {0, -scale}, {_viewport.min.x, _viewport.max.y}};
    const PixelRect caret = PixelRect::Around(toWindow.Bounds(screenRect));
    const SDL_Rect rect{caret.x, caret.y, caret.width, caret.height};
    SDL_SetTextInputRect(&rect);
}

}  // namespace host
