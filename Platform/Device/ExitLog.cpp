/*
 * Keeps a short history of how runs ended in one JSON file, together with a "running" mark. The
 * constructor turns a mark left by the last run into an exit entry, sets the mark for this run and
 * registers the handler that clears it at shutdown. Report combines that history with facts about
 * the machine.
 */
#include "Platform/Device/ExitLog.h"

#include <fmt/core.h>
#include <sys/sysinfo.h>

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/SystemInfo.h"
#include "Host/Runtime/Time.h"

namespace platform {
namespace {

// The phone's numbers for these two reasons.
constexpr int ExitedByItself = 1;
constexpr int Signalled = 2;

constexpr size_t MostExits = 16;

std::string DescribeMemory() {
    struct sysinfo info {};
    sysinfo(&info);
    // The sizes are counted in units of mem_unit bytes, and the shift applies to the product:
    // 4194304 units of 4096 bytes give 16384 MB.
    return fmt::format("{} MB, {} MB free", info.totalram * info.mem_unit >> 20, info.freeram * info.mem_unit >> 20);
}

}  // namespace

ExitLog::ExitLog() : _file(host::Application::DataFolder() / "exits.json") {
    // A missing or unreadable file gives a null value here, and the history then starts empty.
    host::Json saved = host::ParseJson(host::ReadFile(_file).value_or("")).value_or(host::Json());
    if (saved.is_object() && saved["exits"].is_array()) {
        _exits = saved["exits"];
        // Nobody saw when that run ended, so it is dated now.
        if (saved["running"] == true) Record(Signalled, "crashed or was killed");
    }
    // Saved at once, with any crash just recorded, so that the mark is on disk should this run end
    // abruptly.
    Save(/*running=*/true);
    host::Application::AtShutdown([this] {
        Record(ExitedByItself, "quit normally");
        Save(/*running=*/false);
    });
}

std::string ExitLog::Report() const {
    return host::DumpJson({{"mobileName", host::SystemInfo::DeviceModel()},
                           {"mobileMomory", DescribeMemory()},
                           {"mobileSystemVersion", host::SystemInfo::OperatingSystem()},
                           {"exitHistorys", _exits}});
}

void ExitLog::Record(int exitType, const char* description) {
    const auto milliseconds = static_cast<int64_t>(host::Time::UnixTime() * 1000);
    const host::Json exit{
        {"timeStamp", std::to_string(milliseconds)}, {"exitType", exitType}, {"exitDes", description}};
    // The newest exit goes to the front, so the one cut off at index 16 is the oldest.
    _exits.insert(_exits.begin(), exit);
    while (_exits.size() > MostExits) _exits.erase(MostExits);
}

void ExitLog::Save(bool running) const {
    try {
        host::WriteFileAtomically(_file, host::DumpJson({{"running", running}, {"exits", _exits}}, 2));
    } catch (const std::system_error& error) {
        host::Log::Error(error.what());
    }
}

}  // namespace platform
