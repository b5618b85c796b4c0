#pragma once

#include <array>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class InputField;
class Text;
}  // namespace host

namespace sumlace {

struct PanelPopCheatRankData : UIPanelData {};

/// Lets a tester move to any place on the two ladders, or meet the tasks of the current star.
class PanelPopCheatRank : public Panel<PanelPopCheatRankData> {
public:
    void Bind(host::Binder& bind) override;

private:
    struct LadderControls {
        GameType type;
        host::Handle<host::InputField> inputLevel;
        host::Handle<host::InputField> inputStars;
        host::Handle<BtnCommon> btnSkip;
        host::Handle<BtnCommon> btnCompleteAll;
    };

    void OnInit() override;
    void OnOpen() override;
    static void Skip(const LadderControls& ladder);

    host::Handle<host::Text> _textLable;
    std::array<LadderControls, 2> _ladders{{{GameType::Relax}, {GameType::Challenge}}};
};

}  // namespace sumlace
