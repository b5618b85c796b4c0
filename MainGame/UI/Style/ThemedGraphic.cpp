/*
 * Keeps a graphic's colour in step with the theme. A role is stored in _role and resolved to a
 * colour by ApplyRole, which RefreshTheme reaches through the virtual OnThemeChanged. An empty
 * role ends the following: ApplyRole then leaves the graphic's colour as it is.
 */
#include "MainGame/UI/Style/ThemedGraphic.h"

#include <utility>

#include "Host/Graphics/Graphic.h"
#include "Host/Scene/SceneObject.h"
#include "Host/Template/Attributes.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/UI/Style/UIConfig.h"

namespace sumlace {

void ApplyTheme(host::SceneObject& root) {
    for (ThemedGraphic* graphic : root.GetAllInChildren<ThemedGraphic>()) graphic->RefreshTheme();
}

void ThemedGraphic::RefreshColor(ColorType colorType) {
    const auto entry = UIConfig::DicColorInfo.find(colorType);
    if (entry == UIConfig::DicColorInfo.end()) return;
    _role = ThemedRole();
    _graphic.SetColor(entry->second.ToColor());
}

void ThemedGraphic::SetRole(ThemedRole role) {
    _role = role;
    ApplyRole();
}

void ThemedGraphic::RefreshTheme() {
    const ThemeType theme = ThemeService::Instance().CurrentTheme();
    // The shown theme starts out empty and so differs from any theme, which makes the first call
    // apply the role.
    if (std::exchange(_shownTheme, theme) != theme) OnThemeChanged();
}

void ThemedGraphic::LoadRole(host::Attributes& attributes) {
    // A `role` given beside `color` still wins, since it is read afterwards.
    if (attributes.Node().FindAttribute("color")) _role = ThemedRole();
    if (const auto text = attributes.Get<std::string>("role")) {
        const std::optional<ThemedRole> role = ThemedRole::Parse(*text);
        if (!role) attributes.FailValue("role");
        _role = *role;
    }
}

void ThemedGraphic::ApplyRole() {
    if (const ColorType role = _role.Current(); role != ColorType::None) _graphic.SetColor(UIConfig::ColorOf(role));
    // A fixed role has had its say: the next change of the theme must not undo what the code has set since.
    if (_role.IsFixed()) _role = ThemedRole();
}

}  // namespace sumlace
