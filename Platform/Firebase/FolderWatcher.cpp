/*
 * Runs a thread that waits on two descriptors at once, one for changes in the folder and one for
 * the request to stop. The callback runs on that thread.
 */
#include "Platform/Firebase/FolderWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "Host/Base/Log.h"

namespace platform {
namespace {

// Has to get the result straight from the system call, before anything else can change errno.
int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch a folder");
    return result;
}

}  // namespace

FolderWatcher::Descriptor::Descriptor(int opened) : number(Checked(opened)) {}

FolderWatcher::Descriptor::~Descriptor() {
    close(number);
}

FolderWatcher::FolderWatcher(std::filesystem::path folder, std::function<void(const std::filesystem::path&)> onFile)
    : _folder(std::move(folder)),
      _onFile(std::move(onFile)),
      _changes(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
      _stop(eventfd(0, EFD_CLOEXEC)) {
    // A file counts once its writer closes it or it is moved in, not when it is created, so the
    // callback isn't called for a file just begun.
    Checked(inotify_add_watch(_changes.number, _folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO));
    // Started last, because Run uses all the other members.
    _thread = std::thread(&FolderWatcher::Run, this);
}

FolderWatcher::~FolderWatcher() {
    // Wakes the thread from its endless wait. It is joined before the descriptors close, so the
    // callback must not destroy its own watcher.
    eventfd_write(_stop.number, 1);
    _thread.join();
}

void FolderWatcher::Run() const {
    pollfd sources[] = {{.fd = _stop.number, .events = POLLIN}, {.fd = _changes.number, .events = POLLIN}};
    while (poll(sources, std::size(sources), -1) >= 0 || errno == EINTR) {
        // Stopping comes first: changes still waiting are dropped.
        if (sources[0].revents) return;
        ReportChanges();
    }
}

void FolderWatcher::ReportChanges() const {
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(_changes.number, buffer, sizeof buffer);
    for (ssize_t offset = 0; offset < size;) {
        const auto* change = reinterpret_cast<const inotify_event*>(buffer + offset);
        // An event without a name concerns no single file and is skipped.
        if (change->len > 0) host::Guarded("a folder watcher", [&] { _onFile(_folder / change->name); });
        // Records vary in length: "a.json" is padded to 16 bytes, so with the 16 bytes of the
        // header the next record starts 32 further on.
        offset += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
    }
}

}  // namespace platform
