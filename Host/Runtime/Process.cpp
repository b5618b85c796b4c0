/*
 * Starts programs with posix_spawn. When the caller wants the result, a watcher thread reads the
 * output and posts it to the main thread, which takes the process off the WatchList before it
 * calls onExit. Processes still listed at shutdown are killed and reaped.
 */
#include "Host/Runtime/Process.h"

#include <array>
#include <csignal>
#include <list>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Timers.h"

namespace host {
namespace {

// The program leads a process group of its own, so that ending it also ends whatever it started.
std::optional<pid_t> Spawn(std::vector<std::string> command, std::optional<int> output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The arguments must be writable, so they point into this function's own copy of the command.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    // The actions run in the order they were added: the pipe has to become standard output before
    // everything above standard error is closed, the pipe's original descriptor included.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With the group left at its default of 0, the program's pid is also its group's number, which
    // the kill in ~WatchedProcess relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(pid) : std::nullopt;
}

// Leaves the ended process unreaped, so its number can't be given to another before WatchedProcess is done with it.
ProcessResult AwaitResult(pid_t pid, int output) {
    std::string text;
    std::array<char, 4096> chunk;
    // The output ends only when every holder of the pipe's write end has closed it, including
    // programs that this one started.
    for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(output, chunk.data(), chunk.size()))) > 0;) {
        text.append(chunk.data(), static_cast<size_t>(count));
    }
    close(output);
    siginfo_t info{};
    TEMP_FAILURE_RETRY(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT));
    // Exit code 3 gives 3; a program ended by a signal gives -1.
    return {info.si_code == CLD_EXITED ? info.si_status : -1, std::move(text)};
}

class WatchedProcess {
public:
    WatchedProcess(pid_t pid, std::function<void()> watch) : _pid(pid), _watcher(std::move(watch)) {}
    ~WatchedProcess() {
        // The order matters: the kill ends the output the watcher may still be reading, the join
        // waits until it is done with the pid, and only then does waitpid free that number.
        kill(-_pid, SIGKILL);
        _watcher.join();
        waitpid(_pid, nullptr, 0);
    }

    pid_t Pid() const { return _pid; }

private:
    pid_t _pid;
    std::thread _watcher;
};

struct WatchList {
    WatchList() {
        Application::AtShutdown([this] { processes.clear(); });
    }

    std::list<WatchedProcess> processes;
};

bool StartUnwatched(const std::vector<std::string>& command) {
    const std::optional<pid_t> pid = Spawn(command, std::nullopt);
    // Somebody has to wait for the program, or it would stay a zombie after its end for as long as
    // the app runs.
    if (pid) std::thread(waitpid, *pid, nullptr, 0).detach();
    return pid.has_value();
}

}  // namespace

bool StartProcess(const std::vector<std::string>& command, Lifetime owner,
                  std::function<void(const ProcessResult&)> onExit) {
    if (command.empty()) return false;
    if (!onExit) return StartUnwatched(command);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    const std::optional<pid_t> started = Spawn(command, ends[1]);
    // While the app held its own copy of the write end, the watcher's read would never come to an
    // end.
    close(ends[1]);
    if (!started) {
        close(ends[0]);
        return false;
    }

    const auto watch = [owner = std::move(owner), onExit = std::move(onExit), pid = *started, output = ends[0]] {
        // AwaitResult runs while the capture is built, so it blocks the watcher thread and not the
        // main one. The job belongs to the app, so the process leaves the list even if the
        // caller's owner is gone.
        PostToMainThread(Lifetime::App(), [owner, onExit, pid, result = AwaitResult(pid, output)] {
            AppStatic<WatchList>().processes.remove_if([pid](const auto& process) { return process.Pid() == pid; });
            if (owner.IsAlive()) onExit(result);
        });
    };
    AppStatic<WatchList>().processes.emplace_back(*started, watch);
    return true;
}

}  // namespace host
