#pragma once

namespace sumlace {

enum class AdPosition {
    BottomCenter,
    Centered,
    TopCenter,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterRight,
    TopLeft,
    TopRight
};
/// The network that serves the ads.
enum class Mediation { Max, Admob };
/// Whose consent dialog the plugin uses.
enum class GdprTool { Max, GoogleUmp };
/// The ad-value events that the plugin counts.
enum class CountedEvent { Top10, Top20, Top30, Top40, Top50, Top60 };

// The codes by which the plugin knows them.

constexpr int ToInt(AdPosition position) {
    return position >= AdPosition::Centered && position <= AdPosition::TopRight ? static_cast<int>(position) : 0;
}
constexpr int ToInt(Mediation mediation) {
    return mediation == Mediation::Admob ? 1 : 0;
}
constexpr int ToInt(GdprTool tool) {
    return tool == GdprTool::GoogleUmp ? 1 : 0;
}
constexpr int ToInt(CountedEvent event) {
    return event >= CountedEvent::Top10 && event <= CountedEvent::Top60 ? static_cast<int>(event) + 1 : -1;
}
constexpr Mediation ToMediation(int mediationCode) {
    return mediationCode == 1 ? Mediation::Admob : Mediation::Max;
}
constexpr Mediation Rc2Mediation(int mediationFromConfig) {
    return ToMediation(mediationFromConfig);
}

}  // namespace sumlace
