#pragma once

#include <memory>
#include <string>

namespace host {

class Runtime;

/// The desktop window that shows the screen and brings the player's input. Lives within the life of a Runtime.
class Window {
public:
    /// Throws std::runtime_error, with one line that names the cause, when there is no display.
    Window(const std::string& title, const std::string& iconSprite);
    ~Window();

    /// Runs frames, and sleeps between them, until the window is closed, SIGINT or SIGTERM arrives or the game quits.
    void Run(Runtime& runtime);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace host
