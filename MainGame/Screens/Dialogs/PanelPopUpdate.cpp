#include "MainGame/Screens/Dialogs/PanelPopUpdate.h"

#include <algorithm>

#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Screens/Common/WebPage.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

// The room that the card gives the note: its width, and the most height before the text shrinks.
constexpr float ContentWidth = 788;
constexpr float MaxContentHeight = 300;

PanelPopUpdateData SampleData() {
    return {.FirebaseUpdateInfo = {.UpdateText = "A new version is here, with more puzzles and a new event.",
                                   .CanClose = true,
                                   .UpgdateVersion = "1.3.0"}};
}

}  // namespace

SUMLACE_PANEL(PanelPopUpdate, SampleData);

void PanelPopUpdate::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("RTContent", _rtContent);
    bind("TextContent", _textContent);
    bind("BtnUpdate", _btnUpdate);
}

void PanelPopUpdate::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopUpdate::OnBtnCloseClick);
    _btnUpdate->OnClick.Add(this, &PanelPopUpdate::OnVersionUpgradeClick);
}

void PanelPopUpdate::OnOpen() {
    const auto& update = Data().FirebaseUpdateInfo;
    _textContent->RefreshTextContent(update.UpdateText);
    // A short note sits close under the picture, as the texts of the other popups do; a long one gets the whole box.
    const float needed = _textContent->Measure(update.UpdateText, _textContent->FontSize(), ContentWidth).y;
    _rtContent->SetSize(host::Vertical, std::min(needed, MaxContentHeight));
    PopBase().BtnClose->SetActive(update.CanClose);
}

void PanelPopUpdate::OnBtnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

void PanelPopUpdate::OnVersionUpgradeClick() {
    SoundManager::PlaySound("click");
    OpenWebPage(GameConfig::URL_Store());
}

}  // namespace sumlace
