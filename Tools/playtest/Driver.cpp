/*
 * Runs the game on a virtual clock and plays it through simulated input. The constructor creates
 * the runtime, Start launches the game in it, and gestures then go through Act, which runs a frame
 * and checks for failures. Targets are names that Find resolves to scene objects and PointOf to a
 * point on the screen. Listeners collect errors, sounds and opened addresses in the Journal, while
 * an exception logged by the game is thrown at the script's next check.
 */
#include "Tools/playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

#include "App/Game.h"
#include "Host/Audio/Audio.h"
#include "Host/Base/Json.h"
#include "Host/Graphics/Renderer.h"
#include "Host/Graphics/Text.h"
#include "Host/Input/Input.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/DrawOrder.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tools/playtest/Board.h"
#include "Tools/playtest/Targets.h"

namespace sumlace::playtest {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

double NoonOf(const std::string& date) {
    // Noon UTC is still the same date in time zones up to eleven hours away on either side.
    std::tm time{.tm_hour = 12};
    const char* end = strptime(date.c_str(), "%Y-%m-%d", &time);
    // Has to be read before timegm, which normalises the fields in place: 30 February turns into a
    // day in March, and the changed day gives the false date away.
    const int day = time.tm_mday;
    const std::time_t unixTime = timegm(&time);
    if (!end || *end != '\0' || time.tm_mday != day) throw Failure("\"" + date + "\" is not a date");
    return static_cast<double>(unixTime);
}

// Hit areas have no colour but are listed all the same: they are what a script taps.
bool IsVisible(const host::DrawItem& item) {
    const host::Rect rect = item.toScreen.Bounds(item.graphic->Object().LocalRect());
    return item.alpha * item.graphic->GetColor().a > 0 && !rect.Intersection(item.clip).IsEmpty();
}

host::Json Describe(const host::SceneObject& object) {
    const host::Rect rect = object.ScreenRect();
    host::Json line{{"path", object.Path()}};
    // The order is left, top, width, height, rounded to whole units.
    for (const float number : {rect.min.x, rect.min.y, rect.Width(), rect.Height()}) {
        line["rect"].push_back(std::lround(number));
    }
    if (const auto* text = object.Get<host::Text>()) line["text"] = text->DrawnText();
    return line;
}

}  // namespace

// Lives on the heap and outlasts the runtimes, so the listeners can hold a reference to it, and
// entries from before a Quit can still be taken.
struct Driver::Journal {
    std::mutex mutex;  // any thread may log
    std::vector<std::string> exceptions;
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;

    void Add(std::vector<std::string>& list, std::string entry) {
        constexpr size_t Kept = 1000;
        const std::lock_guard lock(mutex);
        // At the limit the oldest entry makes room, so the list holds the latest 1000.
        if (list.size() == Kept) list.erase(list.begin());
        list.push_back(std::move(entry));
    }

    std::vector<std::string> Take(std::vector<std::string>& list) {
        const std::lock_guard lock(mutex);
        // Leaves the list empty, so each entry is handed out once.
        return std::exchange(list, {});
    }
};

Driver::Driver(Options options) : _options(std::move(options)), _journal(std::make_unique<Journal>()) {
    // Written back to the options so that the runtime created by Quit opens the same folder and
    // finds what the game saved.
    if (_options.dataFolder.empty()) _options.dataFolder = _scratch.Path();
    CreateRuntime(NoonOf(_options.date));
}

Driver::~Driver() = default;

void Driver::CreateRuntime(double unixTime) {
    _runtime.emplace(host::RuntimeOptions{.dataFolder = _options.dataFolder,
                                          .extraAssets = _options.extraAssets,
                                          .settingsFile = _options.settingsFile,
                                          .screenSize = _options.size,
                                          .culture = _options.culture,
                                          .virtualUnixTime = unixTime});
    Journal& journal = *_journal;
    // Quit builds a new runtime through this method too, so the listeners are registered again for
    // each one.
    host::Log::Listen(host::Lifetime::App(), [&journal](const host::LogEntry& entry) {
        if (entry.type == host::LogType::Error) journal.Add(journal.errors, entry.message);
        if (entry.type == host::LogType::Exception) {
            journal.Add(journal.exceptions, "exception in " + entry.origin + ": " + entry.message);
        }
    });
    host::Audio::OnPlay().Add(host::Lifetime::App(),
                              [&journal](const std::string& name) { journal.Add(journal.sounds, name); });
    host::Application::SetUrlOpener([&journal](const std::string& url) { journal.Add(journal.urls, url); });
}

void Driver::Start() {
    // The flag is set even if the launch below fails; only Quit clears it.
    if (std::exchange(_started, true)) throw Failure("the game has started already");
    if (_options.testBuild) host::Settings::Override("build.test_build", true);
    // This and the override above come before the launch so that they apply from the game's first
    // step.
    host::Http::SetOffline(_options.offline);
    if (_options.beforeStart) _options.beforeStart();
    LaunchGame(*_runtime);
    ThrowIfGameFailed();
}

void Driver::Quit() {
    // Read while the old runtime still exists, and handed to the new one so that the game's clock
    // goes on instead of jumping back to the date in the options.
    const double unixTime = host::Time::UnixTime();
    _runtime.reset();
    _started = false;
    CreateRuntime(unixTime);
    ThrowIfGameFailed();
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::SetDate(const std::string& date) {
    // Runs no frame by itself; the game gets to react with the next Wait or action.
    host::Time::SetUnixTime(NoonOf(date));
}

void Driver::Wait(double seconds) {
    _runtime->Advance(seconds);
    ThrowIfGameFailed();
}

host::SceneObject& Driver::Until(const std::string& name) {
    Until([&] { return Has(name); }, name);
    return Find(name);
}

void Driver::Until(const std::function<bool()>& done, const std::string& what) {
    const bool happened = _runtime->AdvanceUntil(done);
    // Checked before the timeout, because an exception in the game is often why the wait was in
    // vain, and it tells more.
    ThrowIfGameFailed();
    if (!happened) throw Failure("waited in vain for " + what);
}

void Driver::Tap(const std::string& target) {
    TapAt(PointOf(target));
}

void Driver::Drag(const std::string& from, const std::string& to) {
    // Both ends are resolved before the press, so the destination has to be reachable before the
    // drag begins.
    const host::Vec2 start = PointOf(from);
    DragBetween(start, PointOf(to));
}

void Driver::Type(const std::string& text) {
    if (!host::Input::Focus()) throw Failure("no input field has the focus");
    Act([&] { host::Input::TextInput(text); });
}

void Driver::Open(const std::string& panelName) {
    if (!_started) throw Failure("the game has not been started");
    Act([&] {
        // Names that start with "Panel" go through the catalogue. Any other name is taken as a
        // template, placed under the UI root with a canvas of its own at the base order of
        // pop-ups.
        if (panelName.starts_with("Panel")) {
            PanelCatalog::OpenSample(panelName);
        } else {
            host::SceneObject& view = host::Templates::Instantiate(panelName, &UIKit::Root().Object());
            view.GetOrAdd<host::Canvas>().SetSortingOrder(SortingBase(UILevel::PopUI));
        }
    });
}

void Driver::Solve() {
    playtest::Solve(*this);
}

void Driver::TapAt(host::Vec2 point) {
    Press(point);
    Release(point);
}

void Driver::DragBetween(host::Vec2 from, host::Vec2 to) {
    // About as long as a quick hand takes.
    constexpr int Steps = 14;
    Press(from);
    // The cast keeps the division from being one of integers. The last step is 14 / 14 = 1, so the
    // pointer is exactly at the end before it is released.
    for (int step = 1; step <= Steps; ++step) MoveTo(host::Lerp(from, to, static_cast<float>(step) / Steps));
    Release(to);
}

void Driver::Press(host::Vec2 point) {
    Act([point] { host::Input::PointerDown(point); });
}

void Driver::MoveTo(host::Vec2 point) {
    Act([point] { host::Input::PointerMove(point); });
}

void Driver::Release(host::Vec2 point) {
    Act([point] { host::Input::PointerUp(point); });
}

// The action runs as part of one frame, and a further sixtieth of a second lets the game respond.
// The Wait also throws if the action made the game fail.
void Driver::Act(const std::function<void()>& action) {
    _runtime->RunFrame(action);
    Wait(FrameSeconds);
}

bool Driver::Has(const std::string& target) const {
    return !FindTargets(target).empty();
}

bool Driver::CanTap(const std::string& target) const {
    // Find throws for a missing target, so Has must come first.
    return Has(target) && IsReachable(Find(target));
}

host::SceneObject& Driver::Find(const std::string& target) const {
    const std::vector<host::SceneObject*> matches = FindTargets(target);
    if (matches.empty()) throw Failure(target + " is hidden or doesn't exist");
    if (matches.size() == 1) return *matches.front();
    // Among several matches the first one that can be reached wins. If none can, the first match
    // is returned, and PointOf then explains what is in the way.
    const auto reachable = std::ranges::find_if(matches, [](const auto* match) { return IsReachable(*match); });
    return reachable == matches.end() ? *matches.front() : **reachable;
}

host::Vec2 Driver::PointOf(const std::string& target) const {
    const host::SceneObject& object = Find(target);
    const host::Vec2 point = object.ScreenRect().Center();
    // Without this check a tap would land on whatever covers the target, and the script would go
    // on as if it had worked.
    if (IsReachable(object)) return point;
    const host::SceneObject* cover = host::Input::HitTest(point);
    throw Failure(target + (cover ? " is covered by " + cover->Path() : " is out of reach"));
}

std::string Driver::TextOf(const std::string& target) const {
    // Takes the first running text at or below the target and skips those that are switched off.
    for (const host::Text* text : Find(target).GetAllInChildren<host::Text>()) {
        if (text->IsRunning()) return text->DrawnText();
    }
    throw Failure(target + " shows no text");
}

std::string Driver::Dump() const {
    std::string lines;
    const host::SceneObject* previous = nullptr;
    for (const host::DrawItem& item : host::CollectDrawOrder()) {
        const host::SceneObject& object = item.graphic->Object();
        // An object may be drawn in several items; a run of them gives one line. Invisible items
        // are skipped before the comparison and don't break a run.
        if (!IsVisible(item) || std::exchange(previous, &object) == &object) continue;
        lines += host::DumpJson(Describe(object)) + '\n';
    }
    return lines;
}

void Driver::Shot(const std::filesystem::path& file) const {
    const host::Vec2 size = host::Screen::Size();
    host::Renderer(static_cast<int>(size.x), static_cast<int>(size.y)).SavePng(file);
}

std::vector<std::string> Driver::TakeErrors() {
    return _journal->Take(_journal->errors);
}

std::vector<std::string> Driver::TakeSounds() {
    return _journal->Take(_journal->sounds);
}

std::vector<std::string> Driver::TakeOpenedUrls() {
    return _journal->Take(_journal->urls);
}

void Driver::ThrowIfGameFailed() {
    // Taking empties the list. Only the first exception is thrown and the others are dropped, so
    // they can't turn up at a later, unrelated step.
    const std::vector<std::string> exceptions = _journal->Take(_journal->exceptions);
    if (!exceptions.empty()) throw GameException(exceptions.front());
}

}  // namespace sumlace::playtest
