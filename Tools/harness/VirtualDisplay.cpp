/*
 * Runs Xvfb, reads its screen straight from the memory-mapped framebuffer file and moves its mouse
 * through xdotool. The constructor has to learn the display's number before it maps the pixels;
 * from then on Shows and IsBlank read what is on the screen at that moment, without asking the
 * server. Logical points pass through ToWindow, for comparing as well as for pointing.
 */
#include "Tools/harness/VirtualDisplay.h"

#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Host/Base/Strings.h"

namespace sumlace::harness {
namespace {

// The window takes nine tenths of the desktop and stands in its middle.
constexpr int DesktopWidth = 600;
constexpr int DesktopHeight = 1067;
constexpr int WindowLeft = (DesktopWidth - VirtualDisplay::WindowWidth) / 2;
// Half a pixel is dropped: (1067 - 960) / 2 gives 53, while the left edge is at exactly 30.
constexpr int WindowTop = (DesktopHeight - VirtualDisplay::WindowHeight) / 2;
constexpr int BytesPerPixel = 4;

struct Pixel {
    int x;
    int y;
};

// The logical screen has twice the window's resolution and counts y upwards: (100, 1900) becomes
// pixel (50, 10).
Pixel ToWindow(host::Vec2 point) {
    return {static_cast<int>(point.x / 2), VirtualDisplay::WindowHeight - static_cast<int>(point.y / 2)};
}

std::string MoveTo(host::Vec2 point) {
    const Pixel pixel = ToWindow(point);
    return fmt::format(" mousemove {} {} sleep 0.02", WindowLeft + pixel.x, WindowTop + pixel.y);
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", DesktopWidth, DesktopHeight),
               "-fbdir", _folder.Path(), "-br", "-nocursor", "-noreset", "-nolisten", "tcp"}) {
    // Once it is ready, the server prints the number that it found free.
    Await(
        [this] {
            if (!_server.IsRunning()) throw std::runtime_error("Xvfb failed: " + _server.Output());
            for (const std::string& line : host::Split(_server.Output(), "\n")) {
                if (host::ParseNumber<int>(line)) _name = ":" + line;
            }
            return !_name.empty();
        },
        "Xvfb");
    MapPixels();
}

// Waits for the server to end, so that it no longer uses the folder when the members are
// destroyed.
VirtualDisplay::~VirtualDisplay() {
    munmap(_mapping.data(), _mapping.size());
    _server.Signal(SIGTERM);  // lets it remove its socket
    while (_server.IsRunning()) Sleep(0.001);
}

void VirtualDisplay::MapPixels() {
    const std::filesystem::path file = _folder.Path() / "Xvfb_screen0";
    const size_t size = file_size(file);
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    void* start = mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    close(descriptor);
    // A failed open is caught here too, as mmap then refuses the descriptor -1.
    if (start == MAP_FAILED) throw std::runtime_error("can't read the pixels of Xvfb");
    _mapping = {static_cast<unsigned char*>(start), size};
    _pixels = _mapping.last(size_t{DesktopWidth} * DesktopHeight * BytesPerPixel).data();  // after a header
}

host::Color VirtualDisplay::WindowPixel(int x, int y) const {
    const int offset = ((WindowTop + y) * DesktopWidth + WindowLeft + x) * BytesPerPixel;
    const auto channel = [&](int index) { return static_cast<float>(_pixels[offset + index]) / 255; };
    // The bytes of a pixel lie in the order blue, green, red.
    return {channel(2), channel(1), channel(0), 1};
}

bool VirtualDisplay::IsBlank() const {
    return WindowPixel(WindowWidth / 2, WindowHeight - 1) == host::Color{0, 0, 0, 1};
}

bool VirtualDisplay::Shows(const host::Texture& picture, host::Vec2 point) const {
    constexpr int Reach = 14;
    constexpr float MeanTolerance = 0.01f;
    const Pixel center = ToWindow(point);
    float difference = 0;
    for (int y = center.y - Reach; y < center.y + Reach; ++y) {
        for (int x = center.x - Reach; x < center.x + Reach; ++x) {
            const host::Color seen = WindowPixel(x, y);
            const host::Color wanted = picture.Pixel(x, y);
            difference += std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b);
        }
    }
    // The square has 28 x 28 pixels with three channels, 2352 values, so the sum must stay below
    // 23.52: seven pixels turned from black to white pass, eight don't.
    return difference / (3 * 4 * Reach * Reach) < MeanTolerance;
}

std::unique_ptr<ChildProcess> VirtualDisplay::StartGesture(host::Vec2 from, host::Vec2 to) const {
    constexpr int Steps = 8;
    std::string command = "xdotool" + MoveTo(from) + " mousedown 1 sleep 0.04";
    // A tap skips the loop; a drag goes in eight stretches, so that the pointer travels instead of
    // jumping.
    for (int step = 1; step <= Steps && from != to; ++step) {
        command += MoveTo(host::Lerp(from, to, static_cast<float>(step) / Steps));
    }
    return std::make_unique<ChildProcess>(host::Split(command + " mouseup 1", " "), Environment{{"DISPLAY", _name}});
}

}  // namespace sumlace::harness
