#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class EventBadgeImage;
class EventPicture;

struct PanelPopEventEntranceData : UIPanelData {};

/// The invitation to a new event: its picture, what there is to win and the time left.
class PanelPopEventEntrance : public Panel<PanelPopEventEntranceData> {
public:
    /// Lets go of the picture before the popup itself does.
    void DisposeTex();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnLanguageChange() override;
    void OnOpen() override;

    void ShowTotalReward();
    void OnBtnStartClick();
    void OnBtnCloseClick();

    host::Handle<TextCommon> _textTitle;
    host::Handle<BtnBase> _btnClose;
    host::Handle<EventPicture> _imgEventBg;
    host::Handle<EventBadgeImage> _imgRewardBadge;
    host::Handle<host::SceneObject> _imgRewardHint;
    host::Handle<host::SceneObject> _imgRewardCoin;
    host::Handle<TextCommon> _textRewardHintCount;
    host::Handle<TextCommon> _textRemainTime;
    host::Handle<BtnCommon> _btnStart;
};

}  // namespace sumlace
