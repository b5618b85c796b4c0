#include "MainGame/Screens/Game/HintTool.h"

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

HOST_COMPONENT(HintTool);

namespace {

constexpr float NarrowBadge = 42;
constexpr float WideBadge = 76;

bool TrySpend(ItemType type, int count) {
    return ItemUtil::GetItemCount(type) >= count && ItemUtil::UseItemCount(type, count);
}

}  // namespace

void HintTool::Bind(host::Binder& bind) {
    bind("ImgAdBg", _imgAdBg);
    bind("TextAdCount", _textAdCount);
    bind("ImgAdComment", _imgAdComment);
    bind("ImgHintCoinBg", _imgHintCoinBg);
    bind("TextHintCoinCount", _textHintCoinCount);
}

void HintTool::Awake() {
    _textHintCoinCount->RefreshTextContent(std::to_string(GameConfig::CoinBuyHintCount));
    // Coins also come and go in the popups over the game: rewards, and the price of a Daily life.
    host::EventBus::Register<GEvent_Item_Info_Update>(this, [this](const auto&) { UpdateView(); });
    UpdateView();
}

// A hint is sold only for a move: a board whose cells all hold their answers, or one that takes no move, costs nothing.
void HintTool::BuyHint() {
    if (!GameManager::Instance().HasHintToGive()) return;
    // The price and the tile that it places are saved in one write, with the finish when that tile solves the board.
    const StatusUtil::WriteTogether together;
    if (TrySpend(ItemType::Hint, 1) || TrySpend(ItemType::Coin, GameConfig::CoinBuyHintCount)) {
        host::EventBus::Send<GEvent_Use_Hint>();
    } else {
        OfferVideo();
    }
}

void HintTool::OfferVideo() {
    AdManager& ads = AdManager::Instance();
    if (ads.RewardedVideoLoaded()) {
        // After a video that was closed early nothing resumes the game, so the pause popup waits under it.
        host::EventBus::Send<GEvent_Game_Pause>();
        ads.ShowRewardVideo(RewardedVideoType::Hint, this, [this](bool isReward) { OnVideoEnded(isReward); });
    } else {
        ToastManager::Instance().ShowToast(GLanguageKey::toast_no_ad);
        ads.ReportShowAdLimitedByClient(AdType::RewardedVideo::MainRewarded, AdShowLimitation::ADNotReady,
                                        std::string(host::EnumName(RewardedVideoType::Hint)));
    }
}

void HintTool::OnVideoEnded(bool isReward) {
    if (isReward) {
        ItemUtil::AddConsumableItem(ItemType::Hint, 1, ItemWay::WatchRV);
        BuyHint();
    }
    host::EventBus::Send<GEvent_Game_Resume>();
}

void HintTool::UpdateView() {
    const int hints = ItemUtil::GetItemCount(ItemType::Hint);
    const bool costsCoins = hints <= 0 && ItemUtil::GetItemCount(ItemType::Coin) >= GameConfig::CoinBuyHintCount;
    _imgHintCoinBg->SetActive(costsCoins);
    _imgAdBg->SetActive(!costsCoins);
    _imgAdBg->SetSize(host::Horizontal, hints > 0 && hints < 10 ? NarrowBadge : WideBadge);
    _imgAdComment->SetActive(hints <= 0);
    _textAdCount->SetActive(hints > 0);
    _textAdCount->RefreshTextContent(std::to_string(hints));
}

}  // namespace sumlace
