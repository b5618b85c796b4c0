/*
 * Fills the statistics block of a completion popup from one CellCompleteStatisticsData. Init
 * stores the data, hides the glow and writes difficulty and time; then, unless the tutorial is
 * still unfinished, it writes the comparison with the average and fades in the score line.
 * ShowEfxFirework comes after Init, since Init would hide the glow again.
 */
#include "MainGame/Screens/Complete/CellCompleteStatistics.h"

#include <cmath>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr int ExcellentScore = 90;
constexpr float ArrowGap = 16;

}  // namespace

HOST_COMPONENT(CellCompleteStatistics);

bool CellCompleteStatisticsData::IsExcellent() const {
    // An empty score, or one that doesn't parse as a number, counts as 0. "90" is excellent, "89"
    // is not.
    return host::ParseNumber<int>(gameRank).value_or(0) >= ExcellentScore;
}

void CellCompleteStatistics::Bind(host::Binder& bind) {
    bind("TextDifficulty", _textDifficulty);
    bind("TextTimeData", _textTimeData);
    bind("TextAverageData", _textAverageData);
    bind("TextLevelDes", _textLevelDes);
    bind("Text_Glow", _textGlow);
    bind("ImgArrow", _imgArrow);
    bind("Fx_Complete_Text_Glow", _fxCompleteTextGlow);
}

void CellCompleteStatistics::Init(CellCompleteStatisticsData data) {
    _data = std::move(data);
    _textGlow->SetAlpha(0);
    _textGlow->SetActive(false);
    // A value that is no difficulty leaves the label as it was.
    if (const char* key = DifficultyKey(_data.gameDifficulty)) _textDifficulty->RefreshLocalizationText(key);
    _textTimeData->SetText(Util::TimeToString(_data.gamePlayTime));

    // A guided level is no measure of speed.
    if (ReadTutorialCompleted() < GameConfig::TutorialLevelCount) {
        // The return below also skips the arrow and the score line, which keep what they had
        // before.
        _textAverageData->SetText("--:--");
        return;
    }
    ShowAverage();
    ShowBeatLine();
}

void CellCompleteStatistics::ShowAverage() {
    // Negative when the player was faster: 48 seconds against an average of 75 give -27, shown as
    // a minus sign and the time for 27 in the DataReduce colour.
    const int excess = _data.gamePlayTime - _data.averageTime;
    if (excess == 0) {
        _textAverageData->SetText(Util::TimeToString(0));
        _textAverageData->RefreshColor(ColorType::ItemMainLight);
        return;
    }
    const bool isSlower = excess > 0;
    const ColorType color = isSlower ? ColorType::DataIncrease : ColorType::DataReduce;
    // The sign is written by hand, so TimeToString gets the absolute value.
    _textAverageData->SetText((isSlower ? "+" : "-") + Util::TimeToString(std::abs(excess)));
    _textAverageData->RefreshColor(color);

    // The sign says it all, so the template hides the arrow; it is kept ready for one that wants it.
    _imgArrow->SetSprite(host::Sprite::Load(isSlower ? "ic_up" : "ic_down"));
    _imgArrow->RefreshColor(color);
    // Measures the text just set, so this must come after SetText. With a text 40 wide the arrow
    // stands at x = -56.
    _imgArrow->Object().SetAnchoredPosition({-ArrowGap - _textAverageData->PreferredWidth(), 0});
}

void CellCompleteStatistics::ShowBeatLine() {
    if (_data.gameRank.empty()) {
        _textLevelDes->RefreshLocalizationText(GLanguageKey::game_complete_beat_failed);
        return;
    }
    // A colour tag has an alpha of its own, so the line is written anew at each step of its fade.
    const auto write = [this](float alpha) {
        // Must come before ConvertRichText, which reads the alpha back from this label.
        _textLevelDes->SetAlpha(alpha);
        const std::string line = LanguageService::Instance().GetText(GLanguageKey::game_complete_beat_success);
        _textLevelDes->SetText(Util::Format(line, ConvertRichText(_data.gameRank)));
    };
    // Writes the line at once in full transparency, so that no old text shows before the first
    // step of the tween.
    write(0);
    host::Tweens::Value(this, 0, 1, 0.3f, write);
}

std::string CellCompleteStatistics::ConvertRichText(const std::string& text) const {
    // An inactive label yields 0, so the score is then written fully transparent.
    const float alpha = _textLevelDes->Object().IsActiveSelf() ? _textLevelDes->GetColor().a : 0;
    // The alpha takes two hex digits even when small: 0 gives 00, 0.5 gives 80 (127.5 rounded up
    // to 128) and 1 gives FF.
    return fmt::format("<color=#{}{:02X}><b>{}</b></color>",
                       UIConfig::DicColorInfo.at(ColorType::DataReduce).HtmlString,
                       static_cast<int>(std::ceil(alpha * 255)), text);
}

void CellCompleteStatistics::ShowEfxFirework() {
    _textGlow->SetActive(true);
    host::Tweens::Fade(*_textGlow, 0.55f, 0.8f);
    _fxCompleteTextGlow->SetActive(true);
}

}  // namespace sumlace
