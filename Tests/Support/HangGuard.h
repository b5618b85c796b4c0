#pragma once

#include <cstring>

#include <signal.h>
#include <unistd.h>

namespace host {

/// Ends the test program with a line on stderr if the code in its scope is still running after that many seconds: a
/// regression that loops for ever fails at once instead of at the runner's timeout. The bound is far above what the
/// code needs, so it says nothing about speed. One at a time: it takes the process's alarm.
class HangGuard {
public:
    HangGuard(const char* what, unsigned seconds) {
        Message() = what;
        struct sigaction action {};
        action.sa_handler = &Expire;
        sigaction(SIGALRM, &action, &_before);
        alarm(seconds);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard() {
        alarm(0);
        sigaction(SIGALRM, &_before, nullptr);
    }

private:
    static const char*& Message() {
        static const char* message = "";
        return message;
    }

    // Only what is safe in a signal handler: the test can't be unwound from inside the loop that hangs.
    static void Expire(int) {
        constexpr char Prefix[] = "Still running at the end of its bound, so taken as hanging: ";
        (void)!write(STDERR_FILENO, Prefix, sizeof Prefix - 1);
        (void)!write(STDERR_FILENO, Message(), std::strlen(Message()));
        (void)!write(STDERR_FILENO, "\n", 1);
        _exit(1);
    }

    struct sigaction _before {};
};

}  // namespace host
