#include "MainGame/Screens/Statistics/CellLevelStatistics.h"

#include "Host/Base/Strings.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Game/Player/PlayerData.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {
namespace {

/// Null for a rating that has earned none.
const char* FlagOf(int rating) {
    if (rating >= 95) return "img_flag_1";
    if (rating >= 80) return "img_flag_2";
    if (rating >= 60) return "img_flag_3";
    return rating >= 40 ? "img_flag_4" : nullptr;
}

}  // namespace

HOST_COMPONENT(CellLevelStatistics);

void CellLevelStatistics::Bind(host::Binder& bind) {
    bind("TextGameLevel", _textGameLevel);
    bind("TextGameCompleteCount", _textGameCompleteCount);
    bind("TextAverageTime", _textAverageTime);
    bind("ImgRatingBg", _imgRatingBg);
    bind("TextRating", _textRating);
    bind("TextRatingData", _textRatingData);
}

void CellLevelStatistics::InitData(const GameLevelStatisticsData& data) {
    const int count = data.totalCompleteCount;
    const int seconds = static_cast<int>(data.averageTime);
    if (const char* key = DifficultyKey(data.gameLevel)) _textGameLevel->RefreshLocalizationText(key);
    _textGameCompleteCount->RefreshTextContent(count == 0 ? "-" : std::to_string(count));
    _textAverageTime->RefreshTextContent(seconds == 0 ? "-" : Util::TimeToString(seconds));
    ShowRating(data.rating);
}

void CellLevelStatistics::ShowRating(const std::string& rating) {
    _textRatingData->RefreshTextContent((rating.empty() ? "100" : rating) + "%");
    const char* flag = FlagOf(host::ParseNumber<int>(rating).value_or(0));
    _imgRatingBg->SetActive(flag != nullptr);
    if (flag) _imgRatingBg->SetSprite(host::Sprite::TryLoad(flag));
    // White reads only on a flag; without one the rating is written like the row's other figures.
    using enum ColorType;
    _textRating->SetRole(flag ? ThemedRole(ItemMainLight) : ThemedRole::Themed(ItemViceDark));
    _textRatingData->SetRole(flag ? ThemedRole(ItemMainLight) : ThemedRole(PrimaryMain, QuestionMain));
}

std::string CellLevelStatistics::ConvertRichText(const std::string& text) {
    return Util::Format("<color=#{0}><size={1}><b>{2}</b></size></color>",
                        UIConfig::DicColorInfo.at(ColorType::PrimaryMain).HtmlString,
                        UIConfig::DicTextInfo.at(FontType::ItemMid).FontSize, text);
}

}  // namespace sumlace
