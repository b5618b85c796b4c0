#pragma once

#include <string>

#include "Host/Base/Handle.h"
#include "MainGame/Screens/Complete/CellCompleteStatisticsData.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// Difficulty, time and speed score, for all three completion popups. The template of the same name brings its own
/// dark card, so it can stand on any background.
class CellCompleteStatistics : public ViewController {
public:
    void Init(CellCompleteStatisticsData data);
    /// Lights the glow behind the score.
    void ShowEfxFirework();
    /// The score in bold green, as opaque as its line is at the moment.
    std::string ConvertRichText(const std::string& text) const;

    void Bind(host::Binder& bind) override;

private:
    void ShowAverage();
    void ShowBeatLine();

    CellCompleteStatisticsData _data;

    host::Handle<TextCommon> _textDifficulty;
    host::Handle<TextCommon> _textTimeData;
    host::Handle<TextCommon> _textAverageData;
    host::Handle<TextCommon> _textLevelDes;
    host::Handle<ImgCommon> _textGlow;
    host::Handle<ImgCommon> _imgArrow;
    host::Handle<host::SceneObject> _fxCompleteTextGlow;
};

}  // namespace sumlace
