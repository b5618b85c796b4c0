#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Base/Enum.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

/// The name of a type is its key in the achievement table and in the save file.
HOST_ENUM(AchievementType, None, Complete, RichMan);

/// A level that was reached.
struct AchievementItem {
    AchievementType Type = AchievementType::None;
    int Level = 0;  ///< From 1.

    bool operator==(const AchievementItem&) const = default;
};

/// A running value for each achievement, the levels that it has reached, and the day of each.
class AchievementManager : public VelkSingleton<AchievementManager> {
public:
    void Init() { _achievementShowList.clear(); }

    /// Adds to the value and returns the sum.
    float Achievement(AchievementType achievement, float add = 0);
    /// Stores the value, and dates, reports and queues every level that it newly reaches.
    void Save(const std::string& key, AchievementType achievement, float value);
    /// The dates stay.
    void ClearAchievement(AchievementType achievement);

    /// -1 for a type that the table lacks.
    int AchievementLevel(AchievementType achievement) const;
    std::vector<float> AchievementLevelArray(AchievementType achievement) const;
    /// "yyyy-MM-dd", or "" for a level that was never reached.
    std::string AchievementUnlockDate(AchievementType achievement, int level) const;
    std::string AchievementUnlockDate(const std::string& key, int level) const;

    /// Takes the pending items of those types off the queue; nothing presents them. The callback runs when there were
    /// none. Without types, it runs when nothing at all is pending, and the queue stays as it is.
    void ShowAchievement(const std::function<void()>& callback, const std::vector<AchievementType>& onlyTypeArray = {});
    void DeleteInAchievementList(const std::function<bool(const AchievementItem&)>& match);

    std::string AchievementSectionTitle(AchievementItem item) const;
    std::string AchievementTitle(AchievementItem item) const;
    /// "" for a level that the table lacks.
    std::string AchievementContent(AchievementItem item) const;
    std::string AchievementIconName(AchievementItem item) const;
    void AchievemenntAnalyticLog(AchievementItem item) const;

    static std::string AchievementKey(AchievementType achievementType) { return host::EnumName(achievementType); }
    /// The 1-based position of the last threshold that the value reaches; 0 for none.
    static int BelongLevel(const std::vector<float>& array, float value);

private:
    std::vector<AchievementItem> _achievementShowList;
};

}  // namespace sumlace
