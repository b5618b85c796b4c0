#pragma once

#include <array>
#include <variant>

#include "Host/Controls/ListAdapter.h"
#include "MainGame/Data/Config/GameConfig.h"

namespace sumlace {

struct KavuSectionData {
    int ID = 0;
};

struct KavuLevelData {
    /// 0 leaves a place empty.
    std::array<int, GameConfig::CellLevelCountPerColumn> IDArray{};
};

using KavuData = std::variant<KavuSectionData, KavuLevelData>;

/// An example of a recycling list with two kinds of rows, made from the templates `sectionItem` and `levelItem`.
class KavuExampleAdapter : public host::ListAdapter<KavuData> {
public:
    void Load(host::Attributes& attributes) override;

private:
    host::SceneObject& CreateView(int index) override;
    bool CanReuse(const host::SceneObject& view, int index) const override;
    void BindItem(host::SceneObject& view, const KavuData& item) override;
    bool IsSection(int index) const { return std::holds_alternative<KavuSectionData>(Items()[index]); }

    std::string _sectionTemplate;
    std::string _levelTemplate;
};

}  // namespace sumlace
