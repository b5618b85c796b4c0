#include "Host/Window/Window.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <SDL.h>
#include <malloc.h>

#include "Host/Audio/Audio.h"
#include "Host/Base/Log.h"
#include "Host/Base/Owned.h"
#include "Host/Graphics/Painter.h"
#include "Host/Graphics/Type/Typesetter.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Runtime.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Settings.h"
#include "Host/Window/InputFeed.h"
#include "Host/Window/Presenter.h"
#include "Host/Window/Sight.h"
#include "Host/Window/XErrors.h"

namespace host {
namespace {

/// Pictures and their drawings come and go in blocks of megabytes. By default the allocator moves blocks of a size
/// that has once been freed into its heap, where freed ones stay resident between live ones; a fixed threshold hands
/// each large block back to the system when it is freed.
void ReturnLargeBlocksAtOnce() {
    constexpr int LargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using NativeWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// Of the desktop's free height; the rest is for the title bar and some air.
constexpr float HeightShare = 0.9f;
constexpr int SmallestWidth = 216;
constexpr int IconSide = 128;
/// A signal that reaches another thread doesn't end the sleep, so the loop looks for one this often.
constexpr Seconds LongestSleep{0.5};
/// A window manager may hide the window without a word to it, so the loop asks the X server this often whether it is
/// still shown: as often as it wakes when idle, and few enough round trips to cost nothing while frames run.
constexpr Seconds LookInterval{0.5};

/// SDL's video system, for as long as it lives.
class Video {
public:
    explicit Video(const std::string& appName) {
        SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without this list SDL falls back to a window that nobody can see. SDL_VIDEODRIVER still overrides it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        KeepXRefusalsFromEndingTheApp();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

NativeWindow OpenWindow(const std::string& title, Uint32 flags) {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 screen = Screen::Size();
    const Vec2 room = PixelRect{0, 0, desktop.w, desktop.h}.Size() * HeightShare;
    const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
    NativeWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         PixelRect::Round(size.x), PixelRect::Round(size.y),
                                         flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        SDL_SetWindowMinimumSize(window.get(), SmallestWidth, PixelRect::Round(SmallestWidth * size.y / size.x));
    return window;
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    const Texture icon = sprite.Rasterize(IconSide, IconSide);
    std::vector<SDL_Color> pixels;
    for (int i = 0; i < IconSide * IconSide; ++i) {
        const Color color = icon.Pixel(i % IconSide, i / IconSide) * 255;
        const auto byte = [](float value) { return static_cast<Uint8>(PixelRect::Round(value)); };
        pixels.push_back({byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    }
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), IconSide, IconSide, 32, IconSide * sizeof(SDL_Color), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

class Window::Loop {
public:
    Loop(const std::string& title, const std::string& iconSprite) : _video(title), _icon(Sprite::Load(iconSprite)) {
        Open(title);
        Frame::SetWaker([] {
            SDL_Event event{.type = SDL_USEREVENT};
            if (!SDL_HasEvent(SDL_USEREVENT)) SDL_PushEvent(&event);
        });
    }

    ~Loop() {
        Frame::SetWaker({});
        Audio::CloseDevice();
    }

    void Run(Runtime& runtime) {
        RunFrame(runtime);
        // Nothing that can wait delays the first frame.
        SetIcon(_window.get(), _icon);
        Audio::OpenDevice();
        while (!Application::IsQuitRequested() && WaitForWork(runtime)) RunFrame(runtime);
        SDL_HideWindow(_window.get());
    }

private:
    void Open(const std::string& title) {
        const std::string choice = Settings::String("window.renderer");
        if (choice != "auto" && choice != "gpu" && choice != "software") {
            throw std::runtime_error("the setting window.renderer must be \"auto\", \"gpu\" or \"software\"");
        }
        if (choice == "gpu" || (choice == "auto" && MayHaveGpu())) {
            _window = OpenWindow(title, SDL_WINDOW_OPENGL);
            if (_window) _presenter = MakeGpuPresenter(_window.get(), /*acceptEmulation=*/choice == "gpu");
        }
        Log::Info(_presenter ? "Drawing with the GPU" : "Drawing in software");
        if (!_presenter) {
            _window = OpenWindow(title, 0);
            if (!_window) throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
            _presenter = MakeSoftwarePresenter(_window.get());
        }
        SDL_ShowWindow(_window.get());
        _sight = std::make_unique<Sight>(_window.get());
    }

    /// Sleeps until a frame is due. Returns false when the app is to end instead.
    bool WaitForWork(const Runtime& runtime) {
        for (;;) {
            const bool urgent = !_events.empty() || (_redraw && !_away);
            const Seconds idle = urgent ? Seconds{} : Seconds(runtime.SecondsUntilNextFrame().value_or(1e9));
            const Seconds wait = std::min(std::max<Seconds>(idle, _nextFrame - SteadyClock::now()), LongestSleep);

            SDL_Event event;
            const auto milliseconds = static_cast<int>(std::ceil(wait.count() * 1000));
            for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) return false;
                Take(event);
            }
            // Being hidden brings no event, and the app must stand still without waiting for input.
            if (SteadyClock::now() >= _nextLook && Look()) return true;
            if (milliseconds == 0) return true;
        }
    }

    void Take(const SDL_Event& event) {
        const bool lost = event.type == SDL_RENDER_DEVICE_RESET ||
                          (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
        if (lost) {
            _presenter->Forget();
            _redraw = true;
        } else if (event.type == SDL_WINDOWEVENT || InputFeed::Wants(event)) {
            // Of several moves in one frame, only the last matters.
            if (event.type == SDL_MOUSEMOTION && !_events.empty() && _events.back().type == event.type) {
                _events.pop_back();
            }
            _events.push_back(event);
        }
    }

    void RunFrame(Runtime& runtime) {
        const int rate = Application::Display().targetFrameRate;
        const auto interval = std::chrono::duration_cast<SteadyClock::duration>(Seconds(1.0 / (rate > 0 ? rate : 60)));
        // Counting from when the frame was due keeps the pace even, though a sleep ends a little late.
        const SteadyClock::time_point now = SteadyClock::now();
        _nextFrame = (now - _nextFrame < interval / 2 ? _nextFrame : now) + interval;

        runtime.RunFrame([&] {
            // Whatever the window manager did, the X server may now tell another story.
            if (std::ranges::any_of(_events, [](const SDL_Event& event) { return event.type == SDL_WINDOWEVENT; })) {
                Look();
            }
            for (const SDL_Event& event : _events) {
                if (event.type == SDL_WINDOWEVENT) OnWindowEvent(runtime, event.window);
                _input.Deliver(event);
            }
            if (std::exchange(_sightChanged, false)) SetAway(runtime);
        });
        _events.clear();
        ApplyDisplayOptions();
        _redraw = Frame::TakeRedraw() || _redraw;
        if (_redraw && !_away) Draw();
    }

    void OnWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                return runtime.SetFocus(_focused);
            default: return SetAway(runtime);
        }
    }

    /// Asks the X server whether it shows the window. Returns whether that changed since the last look.
    bool Look() {
        _nextLook = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(LookInterval);
        const bool outOfSight = _sight->IsOutOfSight();
        const bool changed = std::exchange(_outOfSight, outOfSight) != outOfSight;
        _sightChanged = _sightChanged || changed;
        return changed;
    }

    // A window manager may maximise a minimised window without mapping it, and minimising a maximised one brings a
    // maximise between two minimises: no event tells by itself whether the window can be seen, so its flags, which
    // SDL has brought up to date by the time the events are handled, decide, with what the X server said at the last
    // look.
    void SetAway(Runtime& runtime) {
        const bool hidden = (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        const bool away = hidden || _outOfSight;
        if (std::exchange(_away, away) != away) runtime.SetPaused(away);
    }

    void ApplyDisplayOptions() {
        const Application::DisplayOptions& options = Application::Display();
        if (_verticalSync != options.verticalSync) _presenter->SetVerticalSync(options.verticalSync);
        _verticalSync = options.verticalSync;
        options.keepScreenAwake&& _focused ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    void Draw() {
        const PixelRect bounds = _presenter->Bounds();
        if (bounds.IsEmpty()) return;
        _presenter->Present(_painter.PaintScene(bounds.width, bounds.height));
        _redraw = !_painter.IsSettled();

        // On a high-density screen, events count in units of several pixels.
        int widthInUnits = 0;
        SDL_GetWindowSize(_window.get(), &widthInUnits, nullptr);
        const float units = static_cast<float>(widthInUnits) / bounds.Size().x;
        const PixelRect viewport = Painter::Viewport(bounds.width, bounds.height);
        _input.SetViewport({viewport.Position() * units, (viewport.Position() + viewport.Size()) * units});
    }

    Video _video;
    Sprite _icon;
    NativeWindow _window;
    std::unique_ptr<Presenter> _presenter;
    std::unique_ptr<Sight> _sight;
    Painter _painter;
    InputFeed _input;
    std::vector<SDL_Event> _events;
    SteadyClock::time_point _nextFrame;
    SteadyClock::time_point _nextLook;
    bool _redraw = true;
    bool _away = false;
    bool _outOfSight = false;
    bool _sightChanged = false;
    bool _focused = true;
    bool _verticalSync = false;
};

Window::Window(const std::string& title, const std::string& iconSprite) {
    ReturnLargeBlocksAtOnce();
    Typesetter::Instance().WarmUp();
    _loop = std::make_unique<Loop>(title, iconSprite);
}

Window::~Window() = default;

void Window::Run(Runtime& runtime) {
    _loop->Run(runtime);
}

}  // namespace host
