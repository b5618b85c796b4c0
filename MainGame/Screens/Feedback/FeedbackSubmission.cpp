/*
 * Sends the form as a chain of steps in which the current state decides who may go on. BeginStep
 * sets the state and restarts the one timer, and the callbacks of each step do nothing once the
 * state has moved past it, so a reply and a time-out can't both advance the chain. A form without
 * pictures goes straight to the message. Success, failure and time-out all finish in End.
 */
#include "MainGame/Screens/Feedback/FeedbackSubmission.h"

#include "Host/Net/Http.h"
#include "MainGame/Online/Feedback/FeedbackManager.h"
#include "MainGame/Screens/Feedback/PlayerProgressInfo.h"

namespace sumlace {
namespace {

constexpr double StepSeconds = 10;

}  // namespace

FeedbackSubmission::FeedbackSubmission(Form form, std::function<void(bool)> onEnd)
    : _form(std::move(form)), _onEnd(std::move(onEnd)) {}

void FeedbackSubmission::SubmitProcess() {
    if (_form.imagePaths.empty()) return SubmitContent();
    if (host::Http::NetworkReachability() == host::Http::Reachability::NotReachable) return Fail();
    RequestToken();
}

void FeedbackSubmission::BeginStep(FeedbackState state, void (FeedbackSubmission::*onTimeOut)()) {
    _feedbackState = state;
    _stepTimer.Cancel();
    _stepTimer = host::Delay(this, StepSeconds, std::bind_front(onTimeOut, this));
}

void FeedbackSubmission::RequestToken() {
    BeginStep(FeedbackState::RequestToken, &FeedbackSubmission::GoOnWithoutImages);
    FeedbackManager::Instance().RequestToken(this, [this](bool success, const std::string& token) {
        if (_feedbackState != FeedbackState::RequestToken) return;
        success ? UploadImages(token) : GoOnWithoutImages();
    });
}

void FeedbackSubmission::GoOnWithoutImages() {
    // When the pictures were all there was, nothing is left to send.
    _form.content.empty() ? Fail() : SubmitContent();
}

void FeedbackSubmission::UploadImages(const std::string& token) {
    // One time limit covers all the uploads together. When it runs out, the addresses that have
    // arrived by then are used.
    BeginStep(FeedbackState::UploadImage, &FeedbackSubmission::FinishUploads);
    for (const std::string& path : _form.imagePaths) {
        FeedbackManager::Instance().Upload(this, token, path, [this](bool, const auto& url) { OnUploadReply(url); });
    }
}

void FeedbackSubmission::OnUploadReply(const std::string& address) {
    if (_feedbackState != FeedbackState::UploadImage) return;
    if (!address.empty()) _addresses.push_back(address);
    // Failed uploads are counted as well, or the step would wait for its time-out. With three
    // pictures and the replies "a", "" and "b", the third reply moves on with two addresses.
    if (++_uploadReplies == _form.imagePaths.size()) FinishUploads();
}

void FeedbackSubmission::FinishUploads() {
    _addresses.empty() ? Fail() : SubmitContent();
}

void FeedbackSubmission::SubmitContent() {
    BeginStep(FeedbackState::SubmitContent, &FeedbackSubmission::OnInsertTimeOut);
    const FeedBackData record(FeedBackEntry::FeedBack, _form.email, _form.content, _addresses, PlayerProgressInfo());
    FeedbackManager::Instance().SendRateFeedBackRequest(
        this, record, [this] { OnInsertReply(true); }, [this] { OnInsertReply(false); });
}

void FeedbackSubmission::OnInsertReply(bool accepted) {
    if (_feedbackState == FeedbackState::SubmitContent) End(FeedbackState::Finish, accepted);
}

void FeedbackSubmission::End(FeedbackState state, bool accepted) {
    // The state and the timer are settled before the callback, so no late reply or time-out can
    // report a second result.
    _feedbackState = state;
    _stepTimer.Cancel();
    _onEnd(accepted);
}

}  // namespace sumlace
