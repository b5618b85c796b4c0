#pragma once

#include <string>

#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

struct GameLevelStatisticsData;

/// The results of one difficulty: levels solved, average time and the rating, on a flag once it is high enough.
class CellLevelStatistics : public ViewController {
public:
    void InitData(const GameLevelStatisticsData& data);

    /// The text in the markup of a highlighted figure.
    static std::string ConvertRichText(const std::string& text);

    void Bind(host::Binder& bind) override;

private:
    void ShowRating(const std::string& rating);

    host::Handle<TextCommon> _textGameLevel;
    host::Handle<TextCommon> _textGameCompleteCount;
    host::Handle<TextCommon> _textAverageTime;
    host::Handle<ImgCommon> _imgRatingBg;
    host::Handle<TextCommon> _textRating;
    host::Handle<TextCommon> _textRatingData;
};

}  // namespace sumlace
