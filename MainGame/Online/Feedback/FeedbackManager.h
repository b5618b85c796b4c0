#pragma once

#include <filesystem>
#include <functional>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Online/Feedback/FeedBackData.h"

namespace sumlace {

/// Sends a player's feedback: a token first, then each attachment with it, then the text. Every callback runs on the
/// main thread, unless its owner is gone.
class FeedbackManager : public VelkSingleton<FeedbackManager> {
public:
    /// The text is "" on failure.
    using ResultAction = std::function<void(bool success, const std::string& text)>;

    void RequestToken(host::Lifetime owner, ResultAction callback);
    /// Answers with the uploaded file's address. A missing file fails inside the call.
    void Upload(host::Lifetime owner, const std::string& token, const std::filesystem::path& path,
                ResultAction callback);
    void SendRateFeedBackRequest(host::Lifetime owner, const FeedBackData& data, std::function<void()> success = {},
                                 std::function<void()> failed = {});
};

}  // namespace sumlace
