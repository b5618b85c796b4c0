#pragma once

namespace sumlace {

/// The steps of the two guided levels: the first teaches tapping, the second dragging.
enum class TutorialStatus {
    None,
    SelectFirstCrossGrid,
    SelectFirstLetterGrid,
    FinishFirstLevel,
    DragSecondGrid,
    FinishSecondLevel,
    GameLevelSelect,
};

/// Whether the step leaves the whole board to the player.
constexpr bool IsFreePlay(TutorialStatus status) {
    return status == TutorialStatus::None || status == TutorialStatus::FinishSecondLevel;
}

constexpr bool AllowsDragging(TutorialStatus status) {
    return IsFreePlay(status) || status == TutorialStatus::DragSecondGrid;
}

/// The answers of the cells that the first and the second level point at.
inline constexpr int TutorialFirstAnswer = 2;
inline constexpr int TutorialSecondAnswer = 3;

}  // namespace sumlace
