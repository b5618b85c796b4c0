/*
 * Handles push messages in two passes on the main thread. The first reports a task click and opens
 * the store for an upgrade message. The second unpacks a nested JSON object from the same message
 * and, by its own "type", opens an address or shows a coin reward. The "type" of the message and
 * the "type" of the nested object are separate values with separate meanings.
 */
#include "MainGame/Online/Firebase/FireBasePushManager.h"

#include <algorithm>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Screens/Dialogs/PanelPopPushReward.h"
#include "MainGame/UI/Panel/UIController.h"

namespace sumlace {
namespace {

constexpr char LogTag[] = "FirebaseMessage";
constexpr int OpenAddressAction = 1;
constexpr int CoinRewardAction = 2;
constexpr int DefaultRewardCoins = 100;

std::string TextOf(const TextDic& data, std::string_view key, const char* missing = "") {
    const std::string* text = FindParam(data, key);
    return text ? *text : missing;
}

// The text is trimmed first, so " 2 " reads as 2.
std::optional<int> WholeNumber(const std::string& text) {
    return host::ParseNumber<int>(host::Trim(text));
}

void ReportTaskClick(const TextDic& data) {
    const std::string taskId = TextOf(data, "taskId");
    const std::string subTaskId = TextOf(data, "sTaskId");
    // A click is reported with both ids or not at all.
    if (taskId.empty() || subTaskId.empty()) return;
    const ParamDic click = {{"taskId", taskId}, {"sTaskId", subTaskId}};
    AnalyticService::Instance().LogEvent(GAnalyticKey::Notification_click, click);
    AnalyticService::Instance().LogEventToCorvi(GAnalyticKey::Notification_click, click);
}

// The type may come as the enumerator's name or as its number. Text that is no number gives an
// empty optional, which equals no number.
bool IsUpgrade(const std::string& type) {
    return host::ParseEnum<FireBaseMessageType>(type) == FireBaseMessageType::Upgrade ||
           WholeNumber(type) == static_cast<int>(FireBaseMessageType::Upgrade);
}

void ShowRewardPopup(int coins, const std::string& text) {
    UIController::CreateControllerAndShowPanel<PanelPopPushReward>(
        UILevel::PopUI, /*animation=*/false,
        PanelPopPushRewardData{.strDes = text, .CoinValue = coins, .ItemWay = ItemWay::Push});
}

/// Letters of any script count as word characters.
bool HasOnlyWordCharactersOr(std::string_view text, std::string_view others) {
    // The parameter is an unsigned char because isalnum is undefined for negative values. Bytes
    // from 0x80 up are parts of UTF-8 letters outside ASCII and pass without a closer look.
    return std::ranges::all_of(text, [others](unsigned char c) {
        return c >= 0x80 || std::isalnum(c) || c == '_' || others.find(char(c)) != std::string_view::npos;
    });
}

}  // namespace

void FireBasePushManager::DealMessage(const FirebaseMessage& message) {
    VelkLog::StaticLog(LogTag, "Revice the Message:{0}", message.data.size());
    // A message that carries a notification part ends here, without a click report or an action.
    if (message.notification) return;
    // The message is captured by value, since the caller's reference may be gone when the main
    // thread gets to it.
    host::PostToMainThread(this, [this, message] {
        SolveMessage(message);
        TEHandlePassThroughAction(message.data);
    });
}

void FireBasePushManager::SolveMessage(const FirebaseMessage& message) {
    // A standard exception stops here, so DealMessage still goes on to the pass-through action.
    try {
        ReportTaskClick(message.data);
        if (IsUpgrade(TextOf(message.data, "type"))) host::Application::OpenUrl(GameConfig::URL_Store());
    } catch (const std::exception& error) {
        VelkLog::StaticLog(LogTag, "other err: {0}", error.what());
    }
}

void FireBasePushManager::TEHandlePassThroughAction(const TextDic& data) {
    if (const std::optional<TextDic> parameters = PassThroughParams(data)) HandlePushMsg(*parameters);
}

std::optional<TextDic> FireBasePushManager::PassThroughParams(const TextDic& data) {
    const std::optional<host::Json> extras = host::ParseJson(TextOf(data, "te_extras"));
    if (!extras || !extras->is_object()) return std::nullopt;
    // A missing member becomes a null value, which the next check turns into nothing.
    const host::Json parameters = extras->value("passthrough_params", host::Json());
    if (!parameters.is_object()) return std::nullopt;
    return TextsOfJsonObject(parameters);
}

void FireBasePushManager::HandlePushMsg(const TextDic& data) {
    const std::optional<int> action = WholeNumber(TextOf(data, "type"));
    if (action == CoinRewardAction) {
        if (const std::optional<int> coins = RewardCoins(data)) ShowRewardPopup(*coins, TextOf(data, "desc"));
    } else if (const std::string* address = FindParam(data, "params"); address && action == OpenAddressAction) {
        host::Application::OpenUrl(*address);
    }
}

std::optional<int> FireBasePushManager::RewardCoins(const TextDic& data) {
    const std::optional<int> coins = WholeNumber(TextOf(data, "coin", "0"));
    // An empty optional compares as less than any number, so this line also turns away text that
    // is no number. A missing "coin" reads as "0" and gives 100, "25" gives 25, and both "-5" and
    // "abc" give nothing.
    if (coins < 0) return std::nullopt;  // a gift that takes coins away is none
    return coins == 0 ? DefaultRewardCoins : coins;
}

bool FireBasePushManager::IsUrl(std::string_view str) {
    if (!str.starts_with("http://") && !str.starts_with("https://")) return false;
    str.remove_prefix(str.find("//") + 2);
    // After the scheme is cut off, "a.b/c?d=1" splits into the host name "a.b" and the rest
    // "/c?d=1". Without a slash, find returns npos and the whole text is the host name. A port
    // fails, because a colon is allowed in neither part.
    const std::string_view hostName = str.substr(0, str.find('/'));
    const std::vector<std::string_view> labels = host::SplitViews(hostName, ".");
    const auto isLabel = [](std::string_view label) { return !label.empty() && HasOnlyWordCharactersOr(label, "-"); };
    return labels.size() > 1 && std::ranges::all_of(labels, isLabel) &&
           HasOnlyWordCharactersOr(str.substr(hostName.size()), "- ./?%&=");
}

}  // namespace sumlace
