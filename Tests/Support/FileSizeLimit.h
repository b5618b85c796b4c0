#pragma once

#include <csignal>

#include <sys/resource.h>

namespace host {

/// While it lives, no file of this process grows beyond a few bytes, and a write past them fails with EFBIG: a real
/// refusal of every write of the save file, without a small disk to fill.
class TinyFileSizeLimit {
public:
    TinyFileSizeLimit() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tiny{8, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    TinyFileSizeLimit(const TinyFileSizeLimit&) = delete;
    TinyFileSizeLimit& operator=(const TinyFileSizeLimit&) = delete;
    ~TinyFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _usual{};
    void (*_handler)(int);
};

}  // namespace host
