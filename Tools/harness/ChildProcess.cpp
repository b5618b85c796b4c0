/*
 * Starts a program, collects its output in a file and follows it until its exit status is known.
 * IsRunning is the centre: it alone records the status, and Signal, Wait and the destructor go
 * through it, so the process id is not used once the system may have given it to another program.
 */
#include "Tools/harness/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sumlace::harness {
namespace {

// The pointers lead into texts, which must outlive them unchanged. The closing null marks the end
// of the list for the system.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

void Await(const std::function<bool()>& condition, const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        // Time is checked only after the condition has failed, so one that already holds returns
        // at once.
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("waited in vain for " + what);
        Sleep(0.001);
    }
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment) {
    std::vector<std::string> variables;
    variables.reserve(environment.size());
    for (const auto& [name, value] : environment) variables.push_back(std::string(name).append("=").append(value));

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, OutputFile().c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening above, so that both streams share one file and one write position.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Keeps this process's other open files from the program.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // A shell starts background jobs with SIGINT ignored, and their children would inherit that.
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // Without this flag the set of signals would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&_pid, command.front().c_str(), &files, &attributes, Pointers(command).data(),
                                   Pointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // The call returns its error instead of setting errno. Both helpers are already released when
    // this throws.
    if (error != 0) throw std::system_error(error, std::generic_category(), "can't start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (!IsRunning()) return;
    Signal(SIGKILL);
    // Collects the killed program, which would otherwise stay behind as a zombie.
    waitpid(_pid, nullptr, 0);
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !_status && waitpid(_pid, &status, WNOHANG) == _pid) {
        // A program ended by SIGTERM, number 15, gives 143.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_status;
}

void ChildProcess::Signal(int number) {
    if (IsRunning()) kill(_pid, number);
}

int ChildProcess::Wait() {
    // Inherits the limit of Await, so a program that doesn't end in half a minute makes this
    // throw.
    Await([this] { return !IsRunning(); }, "a program to end");
    return *_status;
}

std::string ChildProcess::Output() const {
    return host::ReadFile(OutputFile()).value_or("");
}

double ChildProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (_status || clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended: " + Output());
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace sumlace::harness
