#include "MainGame/Screens/Settings/PanelPopLanguage.h"

#include <algorithm>

#include "Host/Controls/ScrollView.h"
#include "Host/Layout/Layout.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Screens/Settings/CellLanguage.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopLanguage);

void PanelPopLanguage::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ScrollViewLanguage", _scrollViewLanguage);
    bind("ImgScrollThumb", _imgScrollThumb);
    bind("BtnSave", _btnSave);
}

void PanelPopLanguage::OnInit() {
    _btnSave->OnClick.Add(this, &PanelPopLanguage::OnSaveClick);
    PopBase().BtnClose->OnClick.Add(this, &PanelPopLanguage::OnCloseClick);
    _scrollViewLanguage->OnValueChanged.Add(this, &PanelPopLanguage::PlaceScrollThumb);
    CreateRows();
}

void PanelPopLanguage::OnOpen() {
    CoinService::Instance().RefreshShowState();
    OnCellClick(StatusUtil::CurLanguage.Get());
    ScrollToSelection();
}

void PanelPopLanguage::OnClose() {
    CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
}

void PanelPopLanguage::CreateRows() {
    for (const LanguagesettingTemplate& row : TemplateService::Instance().GetLanguagesettingTemplate()) {
        if (!row.IsShow) continue;
        auto& cell = host::Templates::Instantiate<CellLanguage>("celllanguage", &_scrollViewLanguage->Content());
        cell.SetData(row.LanguageName, /*isSelect=*/false, row.Language);
        cell.GetBtn().OnClick.Add(this, [this, language = row.Language] { OnCellClick(language); });
        _lstCellLanguages.emplace_back(cell);
    }
}

void PanelPopLanguage::ScrollToSelection() {
    const auto selected = std::ranges::find(_lstCellLanguages, _curlanguage, &CellLanguage::Language);
    if (selected == _lstCellLanguages.end()) return;

    host::Layout::Flush();
    host::SceneObject& content = _scrollViewLanguage->Content();
    const float aboveRow = static_cast<float>(selected - _lstCellLanguages.begin()) * (*selected)->Object().Size().y;
    const float furthest = std::max(0.f, content.Size().y - _scrollViewLanguage->Viewport().Size().y);
    content.SetAnchoredPosition({0, std::min(aboveRow, furthest)});
}

void PanelPopLanguage::PlaceScrollThumb(host::Vec2 scrolled) {
    const float freeTrack = _imgScrollThumb->Parent()->Size().y - _imgScrollThumb->Size().y;
    _imgScrollThumb->SetAnchoredPosition({0, freeTrack * (std::clamp(scrolled.y, 0.f, 1.f) - 1)});
}

void PanelPopLanguage::OnCellClick(GLanguage language) {
    _curlanguage = language;
    for (const auto& cell : _lstCellLanguages) cell->RefreshSelectState(language);
}

void PanelPopLanguage::OnSaveClick() {
    if (_curlanguage != StatusUtil::CurLanguage.Get()) {
        StatusUtil::CurLanguage.Set(_curlanguage);
        LanguageService::Instance().InitLanguageTemplete();
        host::EventBus::Send(GEvent_Language_Change{});
    }
    OnCloseClick();
}

void PanelPopLanguage::OnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

}  // namespace sumlace
