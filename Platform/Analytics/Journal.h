#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "MainGame/Online/Sdk/ParamValue.h"

namespace platform {

/// What one service was told, as a file of JSON lines in Services/Journals: {"time", "call", details...}. A full file
/// replaces the one older file, so a service never takes more than twice MaxBytes. Any thread may write.
class Journal {
public:
    static constexpr size_t MaxBytes = 512 << 10;
    /// Written in place of a token.
    static constexpr char Masked[] = "***";

    explicit Journal(std::string_view service);

    static std::filesystem::path FileOf(std::string_view service);
    /// Whether the service had never been told anything before this run.
    bool IsFirstRun() const { return _firstRun; }

    void Write(std::string_view call);
    /// Details are an object, taken over so that a large one is never copied.
    void Write(std::string_view call, host::Json details);
    void WriteEvent(const std::string& name, const std::optional<sumlace::ParamDic>& parameters);

private:
    void Open();
    void StartNewFile();

    const std::filesystem::path _path;
    const bool _firstRun;
    std::mutex _mutex;
    std::ofstream _file;
    size_t _size = 0;
};

}  // namespace platform
