#include "MainGame/Screens/Game/LifeHeart.h"

#include <utility>

#include "Host/Effects/ClipPlayer.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(LifeHeart);

void LifeHeart::Bind(host::Binder& bind) {
    bind("ImgLife", _imgLife);
    bind("ImgLifeGray", _imgLifeGray);
    bind("RigoLife", _rigoLife);
}

void LifeHeart::Show(bool isFull) {
    // A life that is bought back at once must not be greyed by the rest of its break.
    _hideFull.Cancel();
    _showGray.Cancel();
    _rigoLife->Play("idle");
    _isFull = isFull;
    _imgLife->SetActive(isFull);
    _imgLifeGray->SetActive(!isFull);
}

void LifeHeart::Break() {
    if (!std::exchange(_isFull, false)) return;
    _rigoLife->Play("heart break");
    _hideFull = host::Delay(this, 0.1, [this] { _imgLife->SetActive(false); });
    _showGray = host::Delay(this, 0.5, [this] { _imgLifeGray->SetActive(true); });
}

}  // namespace sumlace
