/*
 * Runs a Runtime for the test and keeps what it logs in a journal behind a mutex, from which tests
 * read or take messages. Exceptions still in the journal when the fixture is destroyed become test
 * failures.
 */
#include "Tests/Support/HostTest.h"

#include <algorithm>
#include <mutex>

namespace host {

struct HostTest::Journal {
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

HostTest::HostTest() : _journal(std::make_unique<Journal>()) {
    options.dataFolder = folder.Path() / "data";
    options.extraAssets = ProgramFolder().parent_path() / "fixtures";
    options.virtualUnixTime = 1749988800;
    Restart();
}

HostTest::~HostTest() {
    // Members are destroyed in reverse order, so without this the journal would be gone before the
    // runtime whose messages are written to it.
    runtime.reset();
    for (const std::string& message : TakeLog(LogType::Exception)) ADD_FAILURE() << "exception: " << message;
}

void HostTest::Restart() {
    runtime.reset();
    runtime.emplace(options);
    Log::Listen(Lifetime::App(), [this](const LogEntry& entry) {
        const std::lock_guard lock(_journal->mutex);
        _journal->entries.push_back(entry);
    });
}

std::vector<std::string> HostTest::TakeLog(LogType type) {
    const std::lock_guard lock(_journal->mutex);
    std::vector<std::string> messages;
    // The predicate also collects: it sees each entry once, and entries of other types stay.
    std::erase_if(_journal->entries, [&](const LogEntry& entry) {
        if (entry.type == type) messages.push_back(entry.message);
        return entry.type == type;
    });
    return messages;
}

bool HostTest::Logged(std::string_view text) const {
    const std::lock_guard lock(_journal->mutex);
    return std::ranges::any_of(_journal->entries,
                               [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

}  // namespace host
