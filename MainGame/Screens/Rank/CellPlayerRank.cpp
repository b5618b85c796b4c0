/*
 * Shows the player's rank, title sprite and experience, both as numbers and as a ring. InitData
 * sets everything at once, whereas AddProgress and AddExpAnimation move the ring and the number
 * over the same _speed seconds. A rank change goes through the clip: Upgrade plays it, and its
 * event brings in the new number.
 */
#include "MainGame/Screens/Rank/CellPlayerRank.h"

#include "Host/Effects/ClipPlayer.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/CircularProgressCommon.h"

namespace sumlace {

HOST_COMPONENT(CellPlayerRank);

void CellPlayerRank::Load(host::Attributes& attributes) {
    attributes.Read("speed", _speed);
}

void CellPlayerRank::Bind(host::Binder& bind) {
    bind.Optional(".", _upgradeAnimation);
    bind("ImgProgress", _circularProgressCommon);
    bind("ImgRankSprite", _imgRankSprite);
    bind("TextRankCount", _textRankCount);
    bind("TextRankTitle", _textRankTitle);
    bind("TextTargetExp", _textTargetExp);
    bind("TextCurrentExp", _textCurrentExp);
}

void CellPlayerRank::Awake() {
    // Every event of the clip leads here whatever its name, so a second event in the clip would
    // repeat the sound.
    if (_upgradeAnimation) _upgradeAnimation->OnEvent.Add(this, [this](const std::string&) { AnimationUpgradeView(); });
}

void CellPlayerRank::InitData(const PlayerRankInfo& info) {
    _textRankCount->SetText(std::to_string(info.PlayerRank));
    _textRankTitle->SetText(RankTitleToString(info.PlayerRankTitle));
    _imgRankSprite->SetSprite(host::Sprite::Load(GetRankString(info.PlayerRankTitle)));
    const auto target = static_cast<float>(info.PlayerTargetExp);
    // A target of 0 or less gives an empty ring instead of a division by zero; 30 of 120 gives
    // 0.25.
    SetProgress(target > 0 ? static_cast<float>(info.PlayerExp) / target : 0);
    ResetExpData(info.PlayerTargetExp, info.PlayerExp);
}

void CellPlayerRank::AddProgress(float progress) {
    _circularProgressCommon->AddProgress(progress, _speed);
}

void CellPlayerRank::SetProgress(float progress) {
    _circularProgressCommon->SetProgressImmediate(progress);
}

void CellPlayerRank::ResetExpData(int targetExp, int currentExp) {
    _textTargetExp->SetText(std::to_string(targetExp));
    _textCurrentExp->SetText(std::to_string(currentExp));
}

void CellPlayerRank::AddExpAnimation(int from, int to) {
    // The cast drops the fraction, so the text shows whole points throughout the count.
    host::Tweens::Value(this, static_cast<float>(from), static_cast<float>(to), _speed,
                        [this](float exp) { _textCurrentExp->SetText(std::to_string(static_cast<int>(exp))); });
}

void CellPlayerRank::Upgrade(int /*newPlayerRank*/) {
    if (_upgradeAnimation) _upgradeAnimation->Play("upgrade");
}

void CellPlayerRank::AnimationUpgradeView() {
    SoundManager::PlaySound("level_up");
    // The number comes from the save and not from Upgrade's argument, so the new rank must be
    // stored before the clip reaches its event.
    _textRankCount->SetText(std::to_string(StatusUtil::PlayerRank.Get()));
}

std::string CellPlayerRank::GetRankString(PlayerRankTitle title) {
    // Titles outside LEVEL1 to LEVEL9 share the sprite with number 0.
    const bool hasOwnSprite = title >= PlayerRankTitle::LEVEL1 && title <= PlayerRankTitle::LEVEL9;
    return "img_rank_" + std::to_string(hasOwnSprite ? static_cast<int>(title) : 0);
}

}  // namespace sumlace
