#pragma once

#include <vector>

#include "Host/Base/Lifetime.h"
#include "Host/Runtime/Timers.h"
#include "Host/Tween/Tween.h"

namespace sumlace {

class CellCrossGrid;
class CellLetterGrid;
class GameViewBase;

/// Every animation of the board, with its sounds. Each cell and tile runs one at a time, and none of them holds up
/// input: the board's state is final before they start.
class GameAnimationBase : public host::Trackable {
public:
    explicit GameAnimationBase(GameViewBase& gameView) : _gameView(gameView) {}

    void LetterDragStart(CellLetterGrid& letter);
    /// The tile flies to its slot, and the others make room.
    void LetterGoBackToOrigin(CellLetterGrid& letter);
    /// The tile flies into the cell, which then shows the verdict. The last tile goes on to the completion roll.
    void LetterFillInGrid(CellLetterGrid& letter, CellCrossGrid& cross);
    void LetterFillOutAnimation(CellCrossGrid& cross);
    void AddWrongAnimation(const host::Sequence& sequence, CellCrossGrid& cross);
    /// Sweeps along the true equations through the cell, and returns how many seconds that takes.
    float AddCorrectAnimation(CellCrossGrid& cross, float waitTime);

    void GameStartAnimation();
    void GameCompleteAnimation(CellCrossGrid& centerCross);
    /// Drops the steps and reports that are still to come for the level on the board.
    void Stop();

    /// Seconds from one ring of the completion roll to the next.
    float CompletePreIndexDuration = 0.067f;

private:
    void FlyIntoCell(CellLetterGrid& letter, CellCrossGrid& cross);
    void ShowVerdict(CellCrossGrid& cross);
    void GlideToSlot(CellLetterGrid& letter, int slot, float homingSeconds);
    void CloseRanks(CellLetterGrid* returning);
    void After(float seconds, std::function<void()> step);

    GameViewBase& _gameView;
    std::vector<host::Timer> _pendingSteps;
};

}  // namespace sumlace
