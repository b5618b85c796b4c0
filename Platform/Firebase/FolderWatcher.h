#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace platform {

/// Reports each file that is written or moved into a folder, on a thread that sleeps in between.
class FolderWatcher {
public:
    /// Throws std::system_error when the folder can't be watched.
    FolderWatcher(std::filesystem::path folder, std::function<void(const std::filesystem::path&)> onFile);
    ~FolderWatcher();

private:
    struct Descriptor {
        explicit Descriptor(int opened);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int number;
    };

    void Run() const;
    void ReportChanges() const;

    const std::filesystem::path _folder;
    const std::function<void(const std::filesystem::path&)> _onFile;
    Descriptor _changes;
    Descriptor _stop;
    std::thread _thread;
};

}  // namespace platform
