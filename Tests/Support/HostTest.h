#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Runtime.h"

namespace host {

/// A runtime on the virtual clock (2025-06-15 12:00 UTC) with a data folder of its own and Tests/Fixtures as extra
/// assets. An exception out of game code fails the test unless the test takes it from the log.
class HostTest : public ::testing::Test, public Trackable {
protected:
    HostTest();
    ~HostTest() override;

    /// Quits the app and starts it again on the same data folder, with `options` as they are now.
    void Restart();
    void Advance(double seconds) { runtime->Advance(seconds); }

    /// Removes the messages of that type from the log and returns them.
    std::vector<std::string> TakeLog(LogType type);
    /// Whether any message so far contains the text.
    bool Logged(std::string_view text) const;

    TemporaryFolder folder;
    RuntimeOptions options;
    std::optional<Runtime> runtime;

private:
    struct Journal;
    std::unique_ptr<Journal> _journal;
};

}  // namespace host
