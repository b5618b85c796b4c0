#pragma once

#include <vector>

#include "MainGame/Core/Base/GLanguage.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
}

namespace sumlace {

class CellLanguage;

struct PanelPopLanguageData : UIPanelData {};

/// Lists the languages, each by its own name. The choice only counts once it is saved.
class PanelPopLanguage : public Panel<PanelPopLanguageData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void CreateRows();
    void ScrollToSelection();
    void PlaceScrollThumb(host::Vec2 scrolled);

    void OnCellClick(GLanguage language);
    void OnSaveClick();
    void OnCloseClick();

    GLanguage _curlanguage = GLanguage::None;
    std::vector<host::Handle<CellLanguage>> _lstCellLanguages;
    host::Handle<host::ScrollView> _scrollViewLanguage;
    host::Handle<host::SceneObject> _imgScrollThumb;
    host::Handle<BtnCommon> _btnSave;
};

}  // namespace sumlace
