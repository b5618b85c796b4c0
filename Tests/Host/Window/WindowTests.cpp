#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "Host/Controls/Button.h"
#include "Host/Input/Input.h"
#include "Host/Input/KeyboardHandler.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Timers.h"
#include "Host/Window/Window.h"
#include "Tests/Host/Graphics/DrawingTest.h"

namespace host {
namespace {

class WindowTest : public DrawingTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Settings::Override("window.renderer", std::string("software"));
    }
};

TEST_F(WindowTest, AClickReachesTheButtonUnderItInALetterboxedWindow) {
    bool clicked = false;
    Make<Image>({60, 60}, Red, {400, 800}).Object().Add<Button>().OnClick.Add(this, [&] { clicked = true; });
    Window window("Test", "app_icon");
    SDL_SetWindowSize(SDL_GetWindowFromID(1), Width + 400, Height);
    PostToMainThread(this, [&] {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 200 + Width / 2 + 100, .y = 40}};
            SDL_PushEvent(&event);
        }
        PostToMainThread(this, Application::Quit);
    });
    window.Run(*runtime);
    EXPECT_TRUE(clicked);
}

/// Hears what the app hears of its life, and takes the next step when Enter arrives: the app runs no work of its own
/// while it is away, but it still reads its input, so the steps go on in the frames of a paused app too.
class Listener : public Component, public KeyboardHandler {
public:
    Listener(std::string& trace, std::function<void()> next) : _trace(trace), _next(std::move(next)) {}

private:
    void OnApplicationFocus(bool focus) override { _trace += focus ? "focus " : "blur "; }
    void OnApplicationPause(bool pause) override { _trace += pause ? "pause " : "resume "; }
    void OnKey(KeyCode key, KeyModifiers /*modifiers*/) override {
        if (key == KeyCode::Enter) _next();
    }
    void OnTextInput(const std::string& /*text*/) override {}
    void OnTextEditing(const std::string& /*composition*/) override {}
    void OnFocusLost() override {}

    std::string& _trace;
    std::function<void()> _next;
};

/// A window event as a window manager brings it. Hiding and showing are done for real, so that the window's flags
/// change as they do on a desktop; the others only arrive.
void Bring(SDL_WindowEventID event) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (event == SDL_WINDOWEVENT_HIDDEN) return SDL_HideWindow(window);
    if (event == SDL_WINDOWEVENT_SHOWN) return SDL_ShowWindow(window);
    SDL_Event message{.window = {.type = SDL_WINDOWEVENT, .windowID = 1, .event = static_cast<Uint8>(event)}};
    SDL_PushEvent(&message);
}

void PressEnter() {
    SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}};
    SDL_PushEvent(&press);
}

// The sequences that a desktop's window manager sent, each group handled in a frame of its own. A maximise may come
// while the window stays unmapped, so no event alone may bring the app back.
TEST_F(WindowTest, TheAppIsAwayForAsLongAsTheWindowIsMinimisedOrHidden) {
    using Events = std::vector<SDL_WindowEventID>;
    struct Case {
        const char* what;
        std::vector<Events> frames;
        std::string heard;
    };
    const Case cases[] = {
        {"minimised", {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}}, "pause "},
        {"maximised from the taskbar while minimised, and left unmapped",
         {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_MAXIMIZED}},
         "pause "},
        {"minimised while maximised",
         {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED}},
         "pause "},
        {"minimised while maximised, an event a frame",
         {{SDL_WINDOWEVENT_HIDDEN},
          {SDL_WINDOWEVENT_MINIMIZED},
          {SDL_WINDOWEVENT_MAXIMIZED},
          {SDL_WINDOWEVENT_MINIMIZED}},
         "pause "},
        {"left for another desktop",
         {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}},
         "blur pause "},
        {"minimised and restored",
         {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}},
         "pause resume "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Settings::Override("window.renderer", std::string("software"));
        std::string heard;
        size_t frame = 0;
        const auto bringNext = [&] {
            if (frame == c.frames.size()) return Application::Quit();
            for (const SDL_WindowEventID event : c.frames[frame++]) Bring(event);
            PressEnter();
        };
        SceneObject& listener = Scene::Create("Listener");
        Input::SetFocus(&listener.Add<Listener>(heard, bringNext));
        Window window("Test", "app_icon");
        // After the window's own events of its opening.
        PostToMainThread(this, PressEnter);
        window.Run(*runtime);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(frame, c.frames.size());
        listener.Destroy();
        runtime->RunFrame();
    }
}

TEST_F(WindowTest, ATerminationSignalEndsTheLoop) {
    Window window("Test", "app_icon");
    PostToMainThread(this, [] { raise(SIGTERM); });
    window.Run(*runtime);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    try {
        const Window window("Test", "app_icon");
        FAIL() << "a window that nobody can see was opened";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("there is no display")) << error.what();
    }
}

}  // namespace
}  // namespace host
