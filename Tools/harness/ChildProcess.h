#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Host/Base/Files.h"

namespace sumlace::harness {

using Environment = std::map<std::string, std::string>;

/// Looks every millisecond until the condition holds, and throws "waited in vain for `what`" after half a minute.
void Await(const std::function<bool()>& condition, const std::string& what);
void Sleep(double seconds);

/// Another program, watched from outside. It ends with this object.
class ChildProcess {
public:
    /// The program gets no variables but those given. Throws when it can't be started.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool IsRunning();
    void Signal(int number);
    /// Waits for the exit status; as in a shell, that is 128 + the number of a signal that ended it.
    int Wait();
    /// What it has written to standard output and standard error.
    std::string Output() const;
    /// Of all its threads together.
    double CpuSeconds() const;

private:
    std::filesystem::path OutputFile() const { return _folder.Path() / "output"; }

    host::TemporaryFolder _folder;
    int _pid = 0;
    std::optional<int> _status;
};

}  // namespace sumlace::harness
