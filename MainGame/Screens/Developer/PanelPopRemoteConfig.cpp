/*
 * Lists the keys of the default configuration, since that table and not the remote side decides
 * which keys appear. The values are the fetched ones after a successful fetch and the defaults
 * before it, and the headline says which case holds.
 */
#include "MainGame/Screens/Developer/PanelPopRemoteConfig.h"

#include "Host/Controls/ScrollView.h"
#include "MainGame/Online/Firebase/FirebaseConfig.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/FirebaseUtil.h"
#include "MainGame/Screens/Developer/CellDictionary.h"
#include "MainGame/Screens/Developer/DeveloperWidgets.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopRemoteConfig);

void PanelPopRemoteConfig::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TextNecessary", _textNecessary);
    bind("ScrollNecessary", _scrollNecessary);
}

void PanelPopRemoteConfig::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopRemoteConfig::CloseSelf);
}

void PanelPopRemoteConfig::OnOpen() {
    const bool isFetched = FirebaseService::Instance().IsFetchRemoteSuccess();
    _textNecessary->SetText(isFetched ? "已经从远端拉取成功！" : "还未拉取到配置！");

    RemoveLines(*_scrollNecessary);
    for (const auto& [key, byDefault] : FirebaseConfig::RemoteConfigDefaultDic()) {
        // A remote value has to be requested by type, and the default is what tells the type of
        // its key.
        const RemoteType type = FirebaseUtil::TypeOfDefault(byDefault);
        const ParamValue value = isFetched ? FirebaseUtil::Instance().GetRemoteConfigValue(key, type) : byDefault;
        CellDictionary::AddTo(*_scrollNecessary, key, value.ToText());
    }
}

}  // namespace sumlace
