/*
 * Delivers push messages that are dropped as files into a folder. Subscribe stores the handler,
 * starts a FolderWatcher for new files and has Collect pick up those already there. Both ways end
 * in Deliver, where one mutex makes sure that a file is handled by one thread at a time.
 */
#include "Platform/Firebase/PushInbox.h"

#include <set>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Background.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

using namespace sumlace;

constexpr uintmax_t MaxMessageBytes = 64 << 10;

bool IsOffline() {
    return host::Http::NetworkReachability() == host::Http::Reachability::NotReachable;
}

std::string RegistrationToken() {
    return ServiceData::Seal("push registration");
}

std::optional<FirebaseMessage> ReadMessage(const fs::path& file) {
    std::error_code error;
    // If the size can't be read, file_size returns the largest possible number, so such a file is
    // turned down as too large.
    if (fs::file_size(file, error) > MaxMessageBytes) return std::nullopt;
    return PushInbox::ParseMessage(host::ReadFile(file).value_or(""));
}

}  // namespace

std::optional<FirebaseMessage> PushInbox::ParseMessage(std::string_view text) {
    const std::optional<host::Json> json = host::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;

    const auto textOf = [](const host::Json& object, const char* name) {
        return ParamValue::FromJson(object.value(name, host::Json())).ToText();
    };
    // Missing data counts as empty, but data of another type makes the whole text no message. A
    // notification that is no object is merely left out.
    const host::Json data = json->value("data", host::Json::object());
    if (!data.is_object()) return std::nullopt;
    FirebaseMessage message{.from = textOf(*json, "from"), .data = TextsOfJsonObject(data)};
    if (const host::Json shown = json->value("notification", host::Json()); shown.is_object()) {
        message.notification = {textOf(shown, "title"), textOf(shown, "body")};
    }
    return message;
}

fs::path PushInbox::Folder() {
    return ServiceData::Folder() / "PushInbox";
}

void PushInbox::Subscribe(std::function<void(const std::string&)> onToken,
                          std::function<void(const FirebaseMessage&)> onMessage) {
    // Offline, neither callback is kept and no watcher starts, so the game has to subscribe again
    // later.
    if (IsOffline()) return;
    {
        // The handler is in place before the watcher starts, as its thread may deliver at once. A
        // later Subscribe replaces the handler and keeps a running watcher.
        const std::lock_guard lock(_mutex);
        _onMessage = std::move(onMessage);
    }
    if (!_watcher) Watch();
    host::RunInBackground([this, onToken] {
        onToken(RegistrationToken());
        Collect();
    });
}

void PushInbox::GetToken(TextResultCallBack onToken) {
    host::RunInBackground([onToken] { onToken(IsOffline() ? std::nullopt : std::optional(RegistrationToken())); });
}

void PushInbox::Watch() {
    try {
        fs::create_directories(Folder());
        _watcher.emplace(Folder(), [this](const fs::path& file) { Deliver(file); });
        // Resetting the watcher joins its thread, so no delivery from it can run after this
        // handler.
        host::Application::AtShutdown([this] { _watcher.reset(); });
    } catch (const std::system_error& error) {
        host::Log::Warning(std::string("Push messages are only read at the start: ") + error.what());
    }
}

void PushInbox::Collect() {
    std::error_code ignored;
    // The set sorts the files by name. If the folder can't be read, it stays empty.
    const std::set<fs::path> files(fs::directory_iterator(Folder(), ignored), fs::directory_iterator());
    for (const fs::path& file : files) Deliver(file);
    // The watcher may have taken a file out of the folder and still be delivering it.
    const std::lock_guard lock(_mutex);
}

void PushInbox::Deliver(const fs::path& file) {
    // Held while the handler runs, so the handler must not call Subscribe or Collect itself.
    // Whoever comes second for the same file finds it gone and returns.
    const std::lock_guard lock(_mutex);
    std::error_code error;
    if (!_onMessage || file.extension() != ".json" || !fs::is_regular_file(file, error)) return;
    if (const std::optional<FirebaseMessage> message = ReadMessage(file)) {
        // Deleted first: a file that can't be deleted is not delivered, since it would come again.
        if (fs::remove(file, error)) _onMessage(*message);
    } else {
        host::Log::Warning(file.string() + " is no push message");
        // "a.json" becomes "a.rejected". The watcher reports this rename as well, but the
        // extension test above ignores it.
        fs::rename(file, fs::path(file).replace_extension(".rejected"), error);
    }
}

}  // namespace platform
