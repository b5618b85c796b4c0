/*
 * Lays out a dialog from its data record at each opening, then turns each click into one answer.
 * All the ways to answer meet in Answer, which runs the chosen action and, if asked, closes the
 * dialog after a short delay. That delay also serves as a lock against further clicks, and opening
 * the dialog again lifts it.
 */
#include "MainGame/Screens/Dialogs/PanelPopCommon.h"

#include "Host/Layout/GridLayoutGroup.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr double CloseDelay = 0.1;
constexpr float TitleRowHeight = 130;
constexpr float EmptyTitleRowHeight = 50;
constexpr float StackedButtonWidth = 637;
constexpr float PairedButtonWidth = 408;

/// Returns whether the button shows.
bool ShowButton(BtnCommon& button, bool hasAction, const std::string& key, const char* defaultKey) {
    // An action without a text is enough to show the button, which then takes the default label.
    const bool shows = hasAction || !key.empty();
    button.SetActive(shows);
    button.TextTitle->RefreshLocalizationText(key.empty() ? defaultKey : key);
    return shows;
}

void ShowText(TextCommon& text, const std::string& key) {
    text.SetActive(!key.empty());
    // The text is emptied as well as hidden, so that nothing from an earlier question stays in it.
    if (key.empty()) return text.RefreshTextContent("");
    text.RefreshLocalizationText(key);
}

PanelPopCommonData SampleData() {
    PanelPopCommonData data;
    data.TitleLocalizationText = GLanguageKey::common_new_game;
    data.ContentLocalizationText = GLanguageKey::game_change_level_confirm;
    data.SureLocalizationText = GLanguageKey::common_yes;
    data.CancelLocalizationText = GLanguageKey::common_no;
    data.BtnAxis = PanelPopCommonData::Axis::Horizontal;
    return data;
}

}  // namespace

SUMLACE_PANEL(PanelPopCommon, SampleData);

void PanelPopCommon::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ImgContent", _imgContent);
    bind("TextContent", _textContent);
    bind("LayoutBtnGroup", _layoutBtnGroup);
    bind("BtnCancel", _btnCancel);
    bind("BtnSure", BtnSure);
}

void PanelPopCommon::OnInit() {
    BtnSure->OnClick.Add(this, &PanelPopCommon::OnBtnSureClick);
    _btnCancel->OnClick.Add(this, &PanelPopCommon::OnBtnCancelClick);
    PopBase().BtnClose->OnClick.Add(this, &PanelPopCommon::OnBtnCloseClick);
}

void PanelPopCommon::OnOpen() {
    // An answer may have asked the next question in this same dialog.
    _closing.Cancel();
    ShowTitle();
    ShowContent();
    ShowButtons();
}

void PanelPopCommon::ShowTitle() {
    const std::string& key = Data().TitleLocalizationText;
    ShowText(*PopBase().TextTitle, key);
    PopBase().RTTitleBg->SetSize(host::Axis::Vertical, key.empty() ? EmptyTitleRowHeight : TitleRowHeight);
    PopBase().BtnClose->SetActive(Data().ShowBtnClose);
}

void PanelPopCommon::ShowContent() {
    const PanelPopCommonData& data = Data();
    // With arguments, the translated text is fetched first and its placeholders are filled
    // afterwards, so the key alone is not enough for the label to show it.
    if (data.ContentArguments.empty()) {
        ShowText(*_textContent, data.ContentLocalizationText);
    } else {
        _textContent->SetActive(true);
        _textContent->RefreshTextContent(Util::FormatTexts(
            LanguageService::Instance().GetText(data.ContentLocalizationText), data.ContentArguments));
    }
    _textContent->SetAlignment(Data().ContentAnchor);

    _imgContent->SetActive(static_cast<bool>(Data().ContentSprite));
    if (!Data().ContentSprite) return;
    _imgContent->SetSprite(Data().ContentSprite);
    _imgContent->SetColor(Data().ContentSpriteColor);
    _imgContent->SetNativeSize();
}

void PanelPopCommon::ShowButtons() {
    const PanelPopCommonData& data = Data();
    const bool hasSure = ShowButton(*BtnSure, !!data.SureCallBack, data.SureLocalizationText, GLanguageKey::common_ok);
    const bool hasCancel =
        ShowButton(*_btnCancel, !!data.CancelCallBack, data.CancelLocalizationText, GLanguageKey::common_cancel);
    // The layout follows the sibling order: index 0 puts confirm first, index 1 puts it after
    // cancel.
    BtnSure->Object().SetSiblingIndex(data.ExchangeBtn ? 0 : 1);

    // A horizontal axis matters only when both buttons show: they then get two columns of 408. A
    // single button takes one column of 637, whatever the axis.
    const bool sideBySide = hasSure && hasCancel && data.BtnAxis == PanelPopCommonData::Axis::Horizontal;
    _layoutBtnGroup->SetActive(hasSure || hasCancel);
    _layoutBtnGroup->SetColumns(sideBySide ? 2 : 1);
    _layoutBtnGroup->SetCellSize({sideBySide ? PairedButtonWidth : StackedButtonWidth, _layoutBtnGroup->CellSize().y});
}

void PanelPopCommon::OnBtnSureClick() {
    // With a video, the plain click gives no answer; the answer comes through OnBtnSureVideoClick
    // once the result is known.
    if (!Data().SureBtnShowVideo) Answer(Data().SureCallBack, Data().SureAutoClose);
}

void PanelPopCommon::OnBtnSureVideoClick(bool reward) {
    const auto& onVideo = Data().SureVideoCallBack;
    // An empty callback has to be tested before binding. Bound, it would make an action that looks
    // set and throws when called.
    Answer(onVideo ? std::function<void()>(std::bind_front(onVideo, reward)) : nullptr, Data().SureAutoClose);
}

void PanelPopCommon::OnBtnCancelClick() {
    Answer(Data().CancelCallBack, Data().CancelAutoClose);
}

void PanelPopCommon::OnBtnCloseClick() {
    Answer(nullptr, /*closes=*/true);
}

// The action is a copy, as it may replace the record that it came from.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PanelPopCommon::Answer(std::function<void()> action, bool closes) {
    // A pending close means that an answer was already given, so a quick second click is dropped.
    if (_closing.IsPending()) return;
    // The timer starts before the action runs. If the action asks a new question in this dialog,
    // OnOpen cancels the timer; started afterwards, it would close that new question.
    if (closes) _closing = host::Delay(this, CloseDelay, [this] { CloseSelf(); });
    if (action) action();
}

}  // namespace sumlace
