#pragma once

#include <string>

#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// The flag on a row of the career, with the score of the best milestone reached.
class CellGameCareerTop : public ViewController {
public:
    /// Hides the flag when either text is empty.
    void InitData(const std::string& count, const std::string& flagName);

    void Bind(host::Binder& bind) override;

private:
    host::Handle<ImgCommon> _imgTopBg;
    host::Handle<TextCommon> _textTopData;
};

}  // namespace sumlace
