#include "MainGame/Screens/Statistics/CellGameCareerTop.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

HOST_COMPONENT(CellGameCareerTop);

void CellGameCareerTop::Bind(host::Binder& bind) {
    bind("ImgTopBg", _imgTopBg);
    bind("TextTopData", _textTopData);
}

void CellGameCareerTop::InitData(const std::string& count, const std::string& flagName) {
    const bool isEarned = !count.empty() && !flagName.empty();
    SetActive(isEarned);
    if (!isEarned) return;
    _textTopData->RefreshTextContent(count);
    _imgTopBg->SetSprite(host::Sprite::TryLoad(flagName));
}

}  // namespace sumlace
