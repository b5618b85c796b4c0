/*
 * Appends calls and events to a file for each service, one JSON object per line. Each Write builds
 * its line first, then opens the file if needed and starts a new one when the size limit would be
 * passed.
 */
#include "Platform/Analytics/Journal.h"

#include "Host/Base/Json.h"
#include "Host/Runtime/Time.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

size_t SizeOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A missing file counts as empty, which is how the constructor recognises a first run.
    return error ? 0 : size;
}

}  // namespace

Journal::Journal(std::string_view service) : _path(FileOf(service)), _firstRun(SizeOf(_path) == 0) {}

fs::path Journal::FileOf(std::string_view service) {
    return ServiceData::Folder() / "Journals" / (std::string(service) + ".jsonl");
}

void Journal::Write(std::string_view call) {
    Write(call, host::Json::object());
}

void Journal::WriteEvent(const std::string& name, const std::optional<sumlace::ParamDic>& parameters) {
    Write("event", {{"name", name}, {"params", parameters ? sumlace::ToJsonObject(*parameters) : host::Json()}});
}

// A disk that is full or read-only loses the line and nothing else: analytics must never get in the way of play.
void Journal::Write(std::string_view call, host::Json details) {
    host::Json entry = {{"time", static_cast<int64_t>(host::Time::UnixTime())}, {"call", call}};
    for (auto& [name, value] : details.items()) entry[name] = std::move(value);
    const std::string line = host::DumpJson(entry) + '\n';
    // Such a line would not fit even into a new file.
    if (line.size() > MaxBytes) return;

    // Covers opening, the size check and writing, so lines from several threads do not mix.
    const std::lock_guard lock(_mutex);
    if (!_file.is_open()) Open();
    if (_size + line.size() > MaxBytes) StartNewFile();
    _file << line << std::flush;
    _size += line.size();
}

void Journal::Open() {
    std::error_code ignored;
    fs::create_directories(_path.parent_path(), ignored);
    _file = std::ofstream(_path, std::ios::app);
    // Counts what earlier runs wrote, so the limit holds across restarts.
    _size = SizeOf(_path);
}

void Journal::StartNewFile() {
    std::error_code ignored;
    // Turns "x.jsonl" into "x.old.jsonl" and replaces an older one, so one previous file is kept.
    fs::rename(_path, fs::path(_path).replace_extension(".old.jsonl"), ignored);
    _file = std::ofstream(_path, std::ios::trunc);
    _size = 0;
}

}  // namespace platform
