#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Host/Controls/Button.h"
#include "Host/Input/Input.h"
#include "Host/Input/KeyboardHandler.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Timers.h"
#include "Host/Window/Window.h"
#include "Tests/Host/Graphics/DrawingTest.h"
#include "Tests/Support/HangGuard.h"

// Last, since X's own names are macros that would mangle the headers above.
#include <SDL_syswm.h>

namespace host {
namespace {

class WindowTest : public DrawingTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        Settings::Override("window.renderer", std::string("software"));
    }

    /// A new app for each case of a table, drawing as the fixture's first did.
    void RestartDrawingInSoftware() {
        Restart();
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
        RestartDrawingInSoftware();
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

/// An X server of the test's own, with no window manager: the test does to the game's window what one would, through a
/// connection of its own.
class XServer {
public:
    XServer() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
        _pid = fork();
        if (_pid == 0) {
            // The server ends with the test program, even one that a hang guard ends, and holds none of its output.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            dup2(ends[1], 3);
            const char* command[] = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", nullptr};
            execvp(command[0], const_cast<char* const*>(command));
            _exit(127);
        }
        close(ends[1]);
        // Once it is ready, the server writes the number that it found free and a line's end.
        std::string number;
        char letter = 0;
        while (_pid > 0 && read(ends[0], &letter, 1) == 1 && letter != '\n') number += letter;
        close(ends[0]);
        if (number.empty()) throw std::runtime_error("Xvfb didn't start");
        _name = ":" + number;
        _display = XOpenDisplay(_name.c_str());
        if (!_display) throw std::runtime_error("can't reach Xvfb");
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() {
        XCloseDisplay(_display);
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    const std::string& Name() const { return _name; }
    Display* Connection() const { return _display; }

    Atom Intern(const char* name) const { return XInternAtom(_display, name, False); }

    /// The state list that a window manager gives a window, or none.
    void SetStates(::Window window, const std::vector<const char*>& names) const {
        std::vector<Atom> atoms;
        for (const char* name : names) atoms.push_back(Intern(name));
        const Atom state = Intern("_NET_WM_STATE");
        XChangeProperty(_display, window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
        XSync(_display, False);
    }

private:
    pid_t _pid = 0;
    std::string _name;
    Display* _display = nullptr;
};

/// Hears the app pause and resume, and takes the next step each time.
class PauseListener : public Component {
public:
    PauseListener(std::string& trace, std::function<void()> next) : _trace(trace), _next(std::move(next)) {}

private:
    void OnApplicationPause(bool pause) override {
        _trace += pause ? "pause " : "resume ";
        _next();
    }

    std::string& _trace;
    std::function<void()> _next;
};

// A window manager may keep the window mapped where nobody sees it, on another workspace or in a frame it has unmapped,
// or shade it to its title bar, and SDL tells of neither. No input comes meanwhile: the app must notice by itself.
TEST_F(WindowTest, TheAppIsAwayWhileTheXServerOrTheWindowManagerHidesTheWindow) {
    const HangGuard guard("a window hidden from X's view that the app didn't notice", 30);
    const XServer server;
    const char* desktopDisplay = getenv("DISPLAY");
    const std::optional<std::string> desktop = desktopDisplay ? std::optional(desktopDisplay) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("DISPLAY", server.Name().c_str(), true);
    Display* x = server.Connection();
    using Step = std::function<void(::Window)>;
    // As a tiling window manager puts the window in a frame of its own, and unmaps the frame to leave the workspace.
    ::Window frame = 0;
    const Step intoHiddenFrame = [&](::Window game) {
        frame = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1000, 1000, 0, 0, 0);
        XReparentWindow(x, game, frame, 0, 0);
        XSync(x, False);
    };
    const Step showFrame = [&](::Window /*game*/) {
        XMapWindow(x, frame);
        XSync(x, False);
    };
    const auto states = [&server](std::vector<const char*> names) {
        return Step([&server, names](::Window game) { server.SetStates(game, names); });
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"on another workspace", {intoHiddenFrame, showFrame}},
        {"shaded", {states({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_SHADED"}), states({})}},
        {"shaded, then no longer but maximised",
         {states({"_NET_WM_STATE_SHADED"}), states({"_NET_WM_STATE_MAXIMIZED_HORZ"})}},
        {"hidden by the window manager", {states({"_NET_WM_STATE_HIDDEN"}), states({})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartDrawingInSoftware();
        std::string heard;
        size_t step = 0;
        const auto takeNext = [&] {
            if (step == c.steps.size()) return Application::Quit();
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &info));
            c.steps[step++](info.info.x11.window);
        };
        SceneObject& listener = Scene::Create("Listener");
        listener.Add<PauseListener>(heard, takeNext);
        Window window("Test", "app_icon");
        PostToMainThread(this, takeNext);
        window.Run(*runtime);
        EXPECT_EQ(heard, "pause resume ");
        listener.Destroy();
        runtime->RunFrame();
    }
    if (desktop)
        setenv("DISPLAY", desktop->c_str(), true);
    else
        unsetenv("DISPLAY");
}

// X refuses a request that comes too late, as it did SDL's focus for a window that a window manager still starting up
// hadn't shown yet, and Xlib's own answer to a refusal is to end the program: the game died as it opened. A request
// that no window can take is refused the same way, on the connection of the game's own window.
TEST_F(WindowTest, ARequestThatTheXServerRefusesEndsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const HangGuard guard("a refused X request that the loop didn't come back from", 30);
            const XServer server;
            setenv("SDL_VIDEODRIVER", "x11", true);
            setenv("DISPLAY", server.Name().c_str(), true);
            bool wentOn = false;
            PostToMainThread(this, [&] {
                SDL_SysWMinfo info;
                SDL_VERSION(&info.version);
                if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &info)) _exit(3);
                Display* game = info.info.x11.display;
                const ::Window unseen = XCreateSimpleWindow(game, DefaultRootWindow(game), 0, 0, 8, 8, 0, 0, 0);
                XSetInputFocus(game, unseen, RevertToNone, CurrentTime);
                XSync(game, False);
                wentOn = true;
                Application::Quit();
            });
            Window window("Test", "app_icon");
            window.Run(*runtime);
            _exit(wentOn && Logged("refused X_SetInputFocus: BadMatch") ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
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
