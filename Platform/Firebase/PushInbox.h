#pragma once

#include <mutex>

#include "MainGame/Online/Sdk/FirebaseSdk.h"
#include "Platform/Firebase/FolderWatcher.h"

namespace platform {

/// Cloud Messaging whose messages are *.json files in a folder: {"from", "notification": {"title", "body"}, "data"}.
/// A file is deleted as it is delivered, so no message comes twice. One that is no message is renamed to *.rejected.
class PushInbox : public sumlace::CloudMessagingSdk {
public:
    static std::filesystem::path Folder();
    /// The text of one file; nothing when it is no message.
    static std::optional<sumlace::FirebaseMessage> ParseMessage(std::string_view text);

    void Subscribe(std::function<void(const std::string& token)> onToken,
                   std::function<void(const sumlace::FirebaseMessage&)> onMessage) override;
    void GetToken(sumlace::TextResultCallBack onToken) override;

    /// Delivers what lies in the folder now, in the order of the names. A script calls this instead of waiting for
    /// the watcher, which knows nothing of the virtual clock.
    void Collect();

private:
    void Watch();
    void Deliver(const std::filesystem::path& file);

    std::mutex _mutex;
    std::function<void(const sumlace::FirebaseMessage&)> _onMessage;
    std::optional<FolderWatcher> _watcher;
};

}  // namespace platform
