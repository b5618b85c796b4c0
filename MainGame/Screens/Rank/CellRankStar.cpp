/*
 * Keeps a star's lit state in step with its two picture objects, and plays the clip and sound only
 * when Upgrade changes it from dark to lit.
 */
#include "MainGame/Screens/Rank/CellRankStar.h"

#include "Host/Effects/ClipPlayer.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Sound/SoundManager.h"

namespace sumlace {

HOST_COMPONENT(CellRankStar);

void CellRankStar::Bind(host::Binder& bind) {
    bind("ImgCellRankStar", _imgCellRankStar);
    bind("CellRankStar_ani", _cellRankStarAni);
}

void CellRankStar::Init(bool light, bool ani) {
    _isLight = light;
    if (!ani) SetStarState();
}

void CellRankStar::Upgrade() {
    if (_isLight) return;
    _isLight = true;
    // The objects are switched on before the clip plays, so that it has something visible to
    // animate.
    SetStarState();
    PlayAnimation();
}

void CellRankStar::SetStarState() {
    _imgCellRankStar->SetActive(_isLight);
    _cellRankStarAni->SetActive(_isLight);
}

void CellRankStar::PlayAnimation() {
    Object().Get<host::ClipPlayer>()->Play("light");
    SoundManager::PlaySound("done_progress_star_get");
}

}  // namespace sumlace
