#include <csignal>

#include <SDL.h>

#include "Host/Controls/Button.h"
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
