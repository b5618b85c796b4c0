/*
 * Works on two ladders through one array of control sets, so that binding, click handlers and
 * actions are written once and run for each entry. The label with both positions is written at
 * opening. Skipping writes a typed position and then has the rank controller act on it.
 */
#include "MainGame/Screens/Developer/PanelPopCheatRank.h"

#include "Host/Controls/InputField.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Game/Rank/Ladder.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Developer/DeveloperWidgets.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopCheatRank);

void PanelPopCheatRank::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TextLable", _textLable);
    for (LadderControls& ladder : _ladders) {
        // The control names are built from the enum's name: Relax leads to
        // "InputFieldRelaxRankLevel" and "BtnSkipRelax". Renaming an enumerator breaks the match
        // with the layout.
        const std::string name = host::EnumName(ladder.type);
        bind("InputField" + name + "RankLevel", ladder.inputLevel);
        bind("InputField" + name + "RankStars", ladder.inputStars);
        bind("BtnSkip" + name, ladder.btnSkip);
        bind("BtnCompleteAll" + name + "Rank", ladder.btnCompleteAll);
    }
}

void PanelPopCheatRank::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopCheatRank::CloseSelf);
    for (const LadderControls& ladder : _ladders) {
        // The handlers refer to the entry inside _ladders, which lives as long as the panel.
        // Looping over copies would leave them with dangling references.
        ladder.btnSkip->OnClick.Add(this, [&ladder] { Skip(ladder); });
        ladder.btnCompleteAll->OnClick.Add(this,
                                           [&ladder] { RankController::Instance().CheatCompleteAllTask(ladder.type); });
    }
}

void PanelPopCheatRank::OnOpen() {
    const LadderPosition relax = Ladder(GameType::Relax).Position();
    const LadderPosition challenge = Ladder(GameType::Challenge).Position();
    _textLable->SetText(Util::Format("Relax\n徽章等级：{0}，星级：{1}\n\nChallenge\n徽章等级：{2}，星级：{3}",
                                     relax.rankLevel, relax.stars, challenge.rankLevel, challenge.stars));
}

void PanelPopCheatRank::Skip(const LadderControls& ladder) {
    const std::optional<int> level = NumberIn(*ladder.inputLevel);
    const std::optional<int> stars = NumberIn(*ladder.inputStars);
    if (!level || !stars) return;
    // The position must be in place before the upgrade call that follows it.
    Ladder(ladder.type).SetPosition({*level, *stars});
    RankController::Instance().CheatUpgrade(ladder.type);
}

}  // namespace sumlace
