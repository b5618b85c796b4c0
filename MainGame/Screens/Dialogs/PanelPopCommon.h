#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Graphics/Sprite.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class GridLayoutGroup;
}

namespace sumlace {

/// The texts are language keys. What is left empty is left out, and a button shows when it has a text or an action.
struct PanelPopCommonData : UIPanelData {
    enum class Axis { Vertical, Horizontal };

    std::string TitleLocalizationText;
    host::Sprite ContentSprite;
    host::Color ContentSpriteColor{1, 1, 1, 1};
    std::string ContentLocalizationText;
    /// What goes into the content's "{0}", "{1}"..., in order.
    std::vector<std::string> ContentArguments;
    host::Alignment ContentAnchor = host::Alignment::MiddleCenter;
    std::string SureLocalizationText;
    std::string CancelLocalizationText;
    std::function<void()> SureCallBack;
    std::function<void()> CancelCallBack;
    Axis BtnAxis = Axis::Vertical;
    bool ShowBtnClose = true;
    bool SureAutoClose = true;
    bool CancelAutoClose = true;
    /// The opener binds the confirm button to a rewarded video, and passes the result to OnBtnSureVideoClick.
    bool SureBtnShowVideo = false;
    std::function<void(bool)> SureVideoCallBack;
    /// Puts confirm before cancel.
    bool ExchangeBtn = false;
};

/// A question with up to two answers, described entirely by its record.
class PanelPopCommon : public Panel<PanelPopCommonData> {
public:
    host::Handle<BtnCommon> BtnSure;

    void Bind(host::Binder& bind) override;
    void OnBtnSureVideoClick(bool reward);

private:
    void OnInit() override;
    void OnOpen() override;
    void ShowTitle();
    void ShowContent();
    void ShowButtons();

    void OnBtnSureClick();
    void OnBtnCancelClick();
    void OnBtnCloseClick();
    void Answer(std::function<void()> action, bool closes);

    host::Handle<ImgCommon> _imgContent;
    host::Handle<TextCommon> _textContent;
    host::Handle<host::GridLayoutGroup> _layoutBtnGroup;
    host::Handle<BtnCommon> _btnCancel;
    host::Timer _closing;
};

}  // namespace sumlace
