/*
 * Serves remote config values from a JSON file in three layers: defaults, fetched values and
 * active values. Fetch reads the file in the background and only sets the result aside; Activate
 * makes it the active layer and saves it for later runs. Lookups see the active values and the
 * defaults, so a fetch changes nothing for readers until Activate is called. One mutex guards all
 * three layers.
 */
#include "Platform/Firebase/FileRemoteConfig.h"

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Resources.h"
#include "Host/Runtime/Settings.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace {

using namespace sumlace;

std::filesystem::path ActiveValuesFile() {
    return ServiceData::Folder() / "remote_config_active.json";
}

// Nothing means that the file is unusable, while an empty object is a valid answer: fetching and
// activating {} removes all active values.
std::optional<TextDic> ReadValues(const std::filesystem::path& file) {
    const std::optional<host::Json> json = host::ParseJson(host::ReadFile(file).value_or(""));
    if (!json || !json->is_object()) return std::nullopt;
    return TextsOfJsonObject(*json);
}

}  // namespace

// The values of an earlier run are in force from the start, before any fetch.
FileRemoteConfig::FileRemoteConfig() : _active(ReadValues(ActiveValuesFile()).value_or(TextDic{})) {}

void FileRemoteConfig::SetDefaults(const ParamDic& defaults) {
    const std::lock_guard lock(_mutex);
    _defaults = defaults;
}

void FileRemoteConfig::Fetch(double, std::function<void(FetchEnd)> onEnd) {
    // An absolute path replaces the root.
    const auto file = host::Resources::Root() / host::Settings::String("services.remote_config_file");
    host::RunInBackground([this, file, onEnd] {
        const bool fetched = FetchFrom(file);
        // Set before onEnd, so that the callback already finds the new status.
        _status = fetched ? FetchStatus::Success : FetchStatus::Failure;
        onEnd(fetched ? FetchEnd::Completed : FetchEnd::Faulted);
    });
}

bool FileRemoteConfig::FetchFrom(const std::filesystem::path& file) {
    // The file is local, but a fetch still fails without a network, as it would with a server.
    if (host::Http::NetworkReachability() == host::Http::Reachability::NotReachable) return false;
    std::optional<TextDic> values = ReadValues(file);
    if (!values) {
        host::Log::Warning("The remote config " + file.string() + " is missing or is not a JSON object");
        return false;
    }
    // The lock is taken after the file has been read, so readers don't wait for the disk. A failed
    // fetch returns earlier and leaves the previously fetched values in place.
    const std::lock_guard lock(_mutex);
    _fetched = std::move(values);
    return true;
}

void FileRemoteConfig::Activate() {
    std::unique_lock lock(_mutex);
    // Activating the same values again costs no write.
    if (!_fetched || *_fetched == _active) return;
    _active = *_fetched;
    const std::string text = host::DumpJson(ToJsonObject(_active), 2);
    // The text is complete by now, so other threads needn't wait while it is written.
    lock.unlock();
    try {
        host::WriteFileAtomically(ActiveValuesFile(), text);
    } catch (const std::system_error& error) {
        host::Log::Warning(std::string("The remote config holds for this run only: ") + error.what());
    }
}

std::vector<std::string> FileRemoteConfig::Keys() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.push_back(key);
    for (const auto& [key, value] : _active) {
        // Keeps a key from being listed twice: defaults a and b with active b and c give a, b, c.
        if (!FindParam(_defaults, key)) keys.push_back(key);
    }
    return keys;
}

std::optional<RemoteValue> FileRemoteConfig::GetValue(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    // An active value hides the default of the same key.
    if (const std::string* text = FindParam(_active, key)) return RemoteValue{*text};
    if (const ParamValue* value = FindParam(_defaults, key)) return RemoteValue{value->ToText()};
    return std::nullopt;
}

}  // namespace platform
