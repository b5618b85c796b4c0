#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Runtime.h"
#include "Host/Scene/SceneObject.h"

namespace sumlace::playtest {

/// A command could not be carried out, or game code threw while it ran.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The second kind: game code threw.
struct GameException : Failure {
    using Failure::Failure;
};

struct Options {
    host::Vec2 size{1080, 1920};
    std::string culture = "en-US";
    std::string date = "2025-06-15";
    /// A new temporary folder when empty.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::filesystem::path extraAssets;
    bool testBuild = false;
    bool offline = false;
    /// Runs before each start, when the settings can be overridden.
    std::function<void()> beforeStart;
};

/// Plays the real game without a window, on the virtual clock, through real pointer and text events.
///
/// A target is an object's name, names joined by "/" to narrow it down, "cell:ROW,COLUMN" or "tile:SLOT".
class Driver {
public:
    /// Saved values can be written from here on; the game itself waits for Start.
    explicit Driver(Options options = {});
    ~Driver();

    /// The switches count from the next Start; size, culture and folders only after a Quit.
    Options& LaunchOptions() { return _options; }
    host::Runtime& Runtime() { return *_runtime; }

    void Start();
    /// Quits the game but keeps its data and the calendar; Start launches it again.
    void Quit();
    void Restart();
    /// Moves the calendar to noon of that day, written "2025-06-15".
    void SetDate(const std::string& date);

    void Wait(double seconds);
    /// Waits for an active object of that name.
    host::SceneObject& Until(const std::string& name);
    void Until(const std::function<bool()>& done, const std::string& what);

    /// A covered or hidden target is a failure.
    void Tap(const std::string& target);
    void Drag(const std::string& from, const std::string& to);
    void Type(const std::string& text);
    /// Plays the stored answer of the open board (more in Board.h).
    void Solve();
    /// Opens a panel by its class name, with its sample data. Any other template is laid over the screen as it is.
    void Open(const std::string& panelName);

    void TapAt(host::Vec2 point);
    void DragBetween(host::Vec2 from, host::Vec2 to);
    // The parts of a gesture, each in a frame of its own.
    void Press(host::Vec2 point);
    void MoveTo(host::Vec2 point);
    void Release(host::Vec2 point);
    /// Runs one frame, with `action` in the place of its input.
    void Act(const std::function<void()>& action);

    bool Has(const std::string& target) const;
    bool CanTap(const std::string& target) const;
    /// Of several objects that match, one that can be tapped is preferred.
    host::SceneObject& Find(const std::string& target) const;
    /// Where a tap on the target lands.
    host::Vec2 PointOf(const std::string& target) const;
    /// The text on the object or the first one shown below it, as it is drawn.
    std::string TextOf(const std::string& target) const;

    /// One JSON line for each visible object.
    std::string Dump() const;
    void Shot(const std::filesystem::path& file) const;

    /// The errors that the game logged, the sounds it played and the pages it opened since each was last taken.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeOpenedUrls();

private:
    struct Journal;

    void CreateRuntime(double unixTime);
    void ThrowIfGameFailed();

    Options _options;
    host::TemporaryFolder _scratch;
    std::unique_ptr<Journal> _journal;
    std::optional<host::Runtime> _runtime;
    bool _started = false;
};

}  // namespace sumlace::playtest
