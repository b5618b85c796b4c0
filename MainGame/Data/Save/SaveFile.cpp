/*
 * Loads a JSON object into a sorted map and writes the whole map back when it changes. Set and
 * Delete alter the map and then call Changed, which writes at once or, in a batch, only marks the
 * change. WriteFile remembers how the last write went, which decides whether the listener is
 * called and whether WriteNow tries again. If the file can't be read at the start, Recover sets it
 * aside and turns to the good copy.
 */
#include "MainGame/Data/Save/SaveFile.h"

#include <utility>

#include <fmt/core.h>

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"

namespace sumlace {
namespace fs = std::filesystem;
namespace {

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path UnusedNameForDamaged(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
        if (!Exists(name)) return name;
    }
}

}  // namespace

SaveFile::SaveFile(fs::path path, FailureListener onFailure)
    : _path(std::move(path)), _onFailure(std::move(onFailure)) {
    // A missing file means an empty start, even if a good copy lies beside it.
    if (!Exists(_path)) return;
    if (!Read(_path)) Recover();
    // With no entries WriteTo would delete the good copy, hence the check. After a recovery this
    // creates the copy anew, since the old one was renamed to the save file.
    if (!_entries.empty()) WriteTo(GoodCopy());
}

const host::Json* SaveFile::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second.value;
}

void SaveFile::Set(std::string_view key, host::Json value) {
    Store(std::string(key), std::move(value));
    Changed();
}

void SaveFile::Delete(std::string_view key) {
    _entries.erase(std::string(key));
    Changed();
}

void SaveFile::EndBatch() {
    // Only the outermost end gets past the count. Clearing the mark means that a batch without
    // changes writes nothing.
    if (--_batchDepth > 0 || !std::exchange(_unwritten, false)) return;
    WriteFile();
}

bool SaveFile::WriteNow() {
    // A failed write is tried again even without a new change. Clearing the mark spares the end of
    // the batch a second write, unless more changes follow.
    if (std::exchange(_unwritten, false) || _lastWriteFailed) WriteFile();
    // Where writing is barred, WriteTo reports no error, so _mayWrite has to be asked separately.
    return _mayWrite && !_lastWriteFailed;
}

void SaveFile::Changed() {
    if (_batchDepth > 0) {
        _unwritten = true;
    } else {
        WriteFile();
    }
}

void SaveFile::WriteFile() {
    const std::optional<std::error_code> error = WriteTo(_path);
    // Must be worked out before the next line overwrites the last result. Three failures in a row
    // call the listener once, and a success in between arms it again.
    const bool failedAfterAWrite = error && !_lastWriteFailed;
    _lastWriteFailed = error.has_value();
    if (failedAfterAWrite && _onFailure) _onFailure(*error);
}

bool SaveFile::Read(const fs::path& path) {
    const std::optional<host::Json> object = host::ParseJson(host::ReadFile(path).value_or(""));
    // Entries are stored only after this check, so a failed read leaves the map as it was and
    // Recover can read the good copy into it.
    if (!object || !object->is_object()) return false;
    for (const auto& [key, value] : object->items()) Store(key, value);
    return true;
}

void SaveFile::Recover() {
    const fs::path aside = UnusedNameForDamaged(_path);
    std::error_code error;
    // A second name keeps the damaged file while the save file's own name stays taken until the good copy replaces
    // it, so a start that is cut short in between finds the damaged file again, never an empty slate.
    fs::create_hard_link(_path, aside, error);
    if (error) {
        error.clear();
        fs::rename(_path, aside, error);  // where the file system has no links
    }
    // If neither the link nor the rename worked, the damaged file is the only one of its content,
    // and barring writes keeps it from being replaced.
    _mayWrite = !error;

    const bool restored = Read(GoodCopy());
    // Renaming needs no free space, and a full disk is a likely cause of the damage.
    if (_mayWrite && restored) fs::rename(GoodCopy(), _path, error);
    // The content lives on under the other name, so the save file's name is freed and the next
    // start doesn't recover the same damage again.
    if (_mayWrite && !restored) fs::remove(_path, error);

    host::Log::Error(fmt::format(
        "{} is damaged and {}. Going on with {}.", _path.string(),
        _mayWrite ? "was moved to " + aside.filename().string() : "can't be moved, so nothing will be saved",
        restored ? "the copy from the last good start" : "the defaults"));
}

void SaveFile::Store(std::string key, host::Json value) {
    std::string line = "  " + host::DumpJson(key) + ": " + host::DumpJson(value);
    _entries.insert_or_assign(std::move(key), Entry{std::move(value), std::move(line)});
}

std::optional<std::error_code> SaveFile::WriteTo(const fs::path& path) const {
    if (!_mayWrite) return std::nullopt;
    std::string text;
    for (const auto& [key, entry] : _entries) text.append(text.empty() ? "{\n" : ",\n").append(entry.line);
    try {
        // An empty map has no line to bring the opening brace, so the file is removed instead,
        // which the next start reads as no entries.
        if (_entries.empty()) {
            fs::remove(path);
        } else {
            host::WriteFileAtomically(path, text.append("\n}\n"));
        }
    } catch (const std::system_error& error) {
        host::Log::Error(fmt::format("Progress was not saved: {}", error.what()));
        return error.code();
    }
    return std::nullopt;
}

}  // namespace sumlace
