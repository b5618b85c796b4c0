#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Base/Lifetime.h"
#include "Host/Runtime/Timers.h"

namespace sumlace {

enum class FeedbackState { NotStarted, RequestToken, UploadImage, SubmitContent, OutOfTime, Finish };

/// One attempt to send the feedback form: an upload token, all pictures at once, then the message. Each step has ten
/// seconds. Replies belong to the attempt that asked for them, so a late one can't be taken for the next attempt's.
class FeedbackSubmission : public host::Trackable {
public:
    struct Form {
        std::string content;
        std::string email;
        std::vector<std::string> imagePaths;
    };

    FeedbackSubmission(Form form, std::function<void(bool accepted)> onEnd);

    /// `onEnd` runs once, perhaps inside this call. It must not destroy the submission.
    void SubmitProcess();

private:
    void BeginStep(FeedbackState state, void (FeedbackSubmission::*onTimeOut)());
    void RequestToken();
    void GoOnWithoutImages();
    void UploadImages(const std::string& token);
    void OnUploadReply(const std::string& address);
    void FinishUploads();
    void SubmitContent();
    void OnInsertTimeOut() { End(FeedbackState::OutOfTime, /*accepted=*/false); }
    void OnInsertReply(bool accepted);
    void Fail() { End(FeedbackState::Finish, /*accepted=*/false); }
    void End(FeedbackState state, bool accepted);

    Form _form;
    std::function<void(bool)> _onEnd;
    FeedbackState _feedbackState = FeedbackState::NotStarted;
    host::Timer _stepTimer;
    size_t _uploadReplies = 0;
    std::vector<std::string> _addresses;
};

}  // namespace sumlace
