#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "MainGame/Online/Sdk/FirebaseSdk.h"

namespace platform {

/// Remote config whose "server" is the JSON file named by the setting services.remote_config_file. As with the real
/// service, the values activated last stay in force when a fetch fails, also in later runs.
class FileRemoteConfig : public sumlace::RemoteConfigSdk {
public:
    FileRemoteConfig();

    void SetDefaults(const sumlace::ParamDic& defaults) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchEnd)> onEnd) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    void Activate() override;
    std::vector<std::string> Keys() const override;
    std::optional<sumlace::RemoteValue> GetValue(std::string_view key) const override;

private:
    bool FetchFrom(const std::filesystem::path& file);

    std::atomic<FetchStatus> _status = FetchStatus::Pending;
    mutable std::mutex _mutex;
    sumlace::ParamDic _defaults;
    sumlace::TextDic _active;
    std::optional<sumlace::TextDic> _fetched;
};

}  // namespace platform
