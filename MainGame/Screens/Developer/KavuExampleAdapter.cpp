/*
 * Feeds a recycling list that mixes headings and rows of level tiles. The kind of item at an index
 * chooses the template, decides whether an old view fits, and selects how it is filled.
 */
#include "MainGame/Screens/Developer/KavuExampleAdapter.h"

#include "Host/Graphics/Text.h"
#include "Host/Template/Templates.h"
#include "MainGame/Screens/Developer/CellSection.h"

namespace sumlace {
namespace {

// The row needs at least as many children as there are places. For {15, 0} the first tile shows 15
// and the second is hidden; a reused row gets its hidden tiles back here.
void ShowLevels(host::SceneObject& row, const KavuLevelData& levels) {
    for (size_t place = 0; place < levels.IDArray.size(); ++place) {
        host::SceneObject& tile = *row.Children().at(place);
        tile.SetActive(levels.IDArray[place] != 0);
        tile.GetInChildren<host::Text>()->SetText(std::to_string(levels.IDArray[place]));
    }
}

}  // namespace

HOST_COMPONENT(KavuExampleAdapter);

void KavuExampleAdapter::Load(host::Attributes& attributes) {
    ListAdapter::Load(attributes);
    attributes.Read("sectionItem", _sectionTemplate);
    attributes.Read("levelItem", _levelTemplate);
}

host::SceneObject& KavuExampleAdapter::CreateView(int index) {
    return host::Templates::Instantiate(IsSection(index) ? _sectionTemplate : _levelTemplate, &Content());
}

bool KavuExampleAdapter::CanReuse(const host::SceneObject& view, int index) const {
    // A view counts as a heading if it carries a CellSection, so the level template must not have
    // one.
    return IsSection(index) == (view.Get<CellSection>() != nullptr);
}

void KavuExampleAdapter::BindItem(host::SceneObject& view, const KavuData& item) {
    if (const auto* section = std::get_if<KavuSectionData>(&item)) {
        view.Get<CellSection>()->TextBase->SetText(std::to_string(section->ID));
    } else {
        ShowLevels(view, std::get<KavuLevelData>(item));
    }
}

}  // namespace sumlace
