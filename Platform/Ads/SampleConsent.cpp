/*
 * Answers whether consent is needed, asks the player and stores the answer in a file. Init must
 * come before ShowDialog, which needs the link for its privacy button.
 */
#include "Platform/Ads/SampleConsent.h"

#include "Host/Base/Files.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "Platform/Ads/AdMessages.h"

namespace platform {
namespace {

std::filesystem::path AnswerFile() {
    return host::Application::DataFolder() / "Services" / "ad-consent.txt";
}

// Reported first, so that a full disk costs no more than being asked again.
void Dismiss(bool consent) {
    SendAdMessage("OnConsentDialogDismiss");
    SampleConsent::SetHasUserConsent(consent);
}

}  // namespace

bool SampleConsent::IsSubjectToGdpr() {
    return host::Settings::Bool("ads.subject_to_consent");
}

void SampleConsent::SetHasUserConsent(bool consent) {
    // ShowDialog checks only that the file can be read, not what it says, so a refusal also stops
    // further questions.
    host::WriteFileAtomically(AnswerFile(), consent ? "given\n" : "refused\n");
}

void SampleConsent::Init(const std::string& privacyPolicyLink) {
    _privacyPolicyLink = privacyPolicyLink;
    SendAdMessage("OnConsentCheckResult", {{"isSubjectToGDPR", IsSubjectToGdpr()}});
}

bool SampleConsent::ShowDialog(bool force) {
    if (!_privacyPolicyLink || !IsSubjectToGdpr() || _dialog.IsOpen()) return false;
    if (!force && host::ReadFile(AnswerFile())) return false;

    // Closing the dialog without consenting counts as a refusal.
    _dialog.OpenModal("AdConsent", [] { Dismiss(false); });
    _dialog.OnTap("BtnAdConsent", [this] {
        // Close does not run the callback above, so consent is not reported as a refusal too.
        _dialog.Close();
        Dismiss(true);
    });
    _dialog.OnTap("BtnAdPrivacy", [this] { host::Application::OpenUrl(*_privacyPolicyLink); });
    return true;
}

}  // namespace platform
