/*
 * Asks for a picture through an external chooser program and passes its path to a callback once
 * that program exits. On the virtual clock the scripted picture answers at once instead.
 */
#include "Platform/Device/Gallery.h"

#include "Host/Base/Log.h"
#include "Host/Runtime/Process.h"
#include "Host/Runtime/Time.h"

namespace platform {

void Gallery::Pick(const std::function<void(const std::string&)>& onPicked, const std::function<void()>& onNoChooser) {
    if (host::Time::IsVirtual()) {
        if (!scriptedPicture.empty()) onPicked(scriptedPicture);
        return;
    }
    if (_isChooserOpen) return;

    const auto onExit = [this, onPicked](const host::ProcessResult& result) {
        // Cleared before onPicked runs, so the callback may itself open another chooser.
        _isChooserOpen = false;
        std::string path = result.output;
        // The choosers end the printed path with a line break, which is not part of the file name.
        if (path.ends_with('\n')) path.pop_back();
        if (result.exitCode == 0 && !path.empty()) onPicked(path);
    };
    const std::string pictures = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    // kdialog is tried only if zenity couldn't be started.
    _isChooserOpen = host::StartProcess({"zenity", "--file-selection", "--file-filter=" + pictures}, this, onExit) ||
                     host::StartProcess({"kdialog", "--getopenfilename", ".", pictures}, this, onExit);
    if (_isChooserOpen) return;
    host::Log::Error("Picking a picture needs zenity or kdialog, and neither is installed");
    onNoChooser();
}

}  // namespace platform
