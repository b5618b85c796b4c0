#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "Host/Base/Json.h"

namespace sumlace {

/// A JSON object on disk, one key to a line, and its copy in memory, which is the authority while the app runs.
/// Every change replaces the file atomically. Trouble with the disk is logged and never stops the game.
class SaveFile {
public:
    /// Called with the cause when a write of the file fails after the last one worked, so that the player hears of it
    /// once and not at every change. The next change tries again all the same.
    using FailureListener = std::function<void(std::error_code)>;

    /// Reads the file and keeps a copy of it as "<name>.good". One that can't be decoded is moved to
    /// "<name>.damaged-N", and that copy takes its place.
    explicit SaveFile(std::filesystem::path path, FailureListener onFailure = {});

    /// Null when the key is absent.
    const host::Json* Find(std::string_view key) const;
    void Set(std::string_view key, host::Json value);
    void Delete(std::string_view key);

    /// Until as many EndBatch calls, changes stay in memory; the last call writes them all in one go.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    /// Writes the changes so far at once, inside a batch too: for a write to another file that must follow them. Says
    /// whether the file holds every change.
    bool WriteNow();

private:
    /// The line is kept so that a write encodes only the value that changed.
    struct Entry {
        host::Json value;
        std::string line;
    };

    bool Read(const std::filesystem::path& path);
    void Recover();
    void Store(std::string key, host::Json value);
    /// Writes the file now, or at the end of the batch.
    void Changed();
    /// The error of a write that failed, which is logged.
    std::optional<std::error_code> WriteTo(const std::filesystem::path& path) const;
    void WriteFile();
    std::filesystem::path GoodCopy() const { return _path.string() + ".good"; }

    std::filesystem::path _path;
    std::map<std::string, Entry, std::less<>> _entries;
    /// False when a damaged file couldn't be moved out of the way.
    bool _mayWrite = true;
    int _batchDepth = 0;
    bool _unwritten = false;
    FailureListener _onFailure;
    bool _lastWriteFailed = false;
};

}  // namespace sumlace
