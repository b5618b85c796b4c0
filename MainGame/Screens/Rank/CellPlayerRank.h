#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "MainGame/Game/Player/PlayerData.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace host {
class ClipPlayer;
}

namespace sumlace {

/// The player rank in a ring that fills with experience.
class CellPlayerRank : public ViewController {
public:
    /// How many seconds its animations take.
    float Speed() const { return _speed; }

    void InitData(const PlayerRankInfo& info);
    void AddProgress(float progress);
    void SetProgress(float progress);
    void ResetExpData(int targetExp, int currentExp);
    void AddExpAnimation(int from, int to);
    /// Plays the template's clip, which calls AnimationUpgradeView at its height.
    void Upgrade(int newPlayerRank);
    void AnimationUpgradeView();

    /// The name of the title's sprite.
    static std::string GetRankString(PlayerRankTitle title);
    /// Titles have no names.
    static std::string RankTitleToString(PlayerRankTitle) { return ""; }

    void Load(host::Attributes& attributes) override;
    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;

private:
    float _speed = 1;
    host::Handle<host::ClipPlayer> _upgradeAnimation;
    host::Handle<CircularProgressCommon> _circularProgressCommon;
    host::Handle<ImgCommon> _imgRankSprite;
    host::Handle<TextCommon> _textRankCount;
    host::Handle<TextCommon> _textRankTitle;
    host::Handle<TextCommon> _textTargetExp;
    host::Handle<TextCommon> _textCurrentExp;
};

}  // namespace sumlace
