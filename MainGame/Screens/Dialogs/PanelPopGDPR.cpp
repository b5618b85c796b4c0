#include "MainGame/Screens/Dialogs/PanelPopGDPR.h"

#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Common/WebPage.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopGDPR);

void PanelPopGDPR::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnAccept", _btnAccept);
    bind("BtnMore", _btnMore);
}

void PanelPopGDPR::OnInit() {
    _btnAccept->OnClick.Add(this, &PanelPopGDPR::Accept);
    PopBase().BtnClose->OnClick.Add(this, &PanelPopGDPR::Accept);
    // Labelled as the way to the privacy settings. Where the ad partners ask for no consent there are none to
    // change, and the policy is what there is to read.
    _btnMore->OnClick.Add(this, [] {
        SoundManager::PlaySound("click");
        AdManager& ads = AdManager::Instance();
        if (ads.IsSubjectToGdpr()) {
            ads.ShouldShowConsentDialog(/*force=*/true);
        } else {
            OpenWebPage(GameConfig::URL_Privacy());
        }
    });
}

void PanelPopGDPR::Accept() {
    StatusUtil::GDPR.Set(true);
    StatusUtil::PopGDPR.Set(true);
    CloseSelf();
}

}  // namespace sumlace
