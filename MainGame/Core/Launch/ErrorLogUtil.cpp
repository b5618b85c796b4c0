#include "MainGame/Core/Launch/ErrorLogUtil.h"

#include "Host/Base/Log.h"
#include "Host/Controls/Button.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Timers.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Launch/TestManager.h"

namespace sumlace {

void ErrorLogUtil::OnEnable() {
    // Any thread may be the writer, so the listener touches nothing of this component.
    host::Log::Listen(this, [this, owner = host::Lifetime(this)](const host::LogEntry& entry) {
        if (entry.type < host::LogType::Error) return;
        host::PostToMainThread(owner, [this, message = entry.message + "\n" + entry.origin] {
            try {
                if (TestManager::Instance().ShowLog()) Show(message);
            } catch (const std::exception& failure) {
                host::Log::Warning(failure.what());  // As an error it would come back here for ever.
            }
        });
    });
}

void ErrorLogUtil::OnDisable() {
    host::Log::StopListening(this);
}

void ErrorLogUtil::Show(const std::string& errorMessage) {
    if (!_window) {
        Object().FillParent();
        _window = host::Templates::Instantiate("ErrorWindow", &Object());
        _window->GetInChildren<host::Button>()->OnClick.Add(this, [this] { _window->SetActive(false); });
    }
    _window->FindDescendant("TextError")->Get<host::Text>()->SetText(errorMessage);
    _window->SetActive(true);
}

}  // namespace sumlace
