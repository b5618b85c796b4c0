/*
 * Tracks a running value for each achievement in the save file and derives its level from the
 * thresholds in the achievement table. Achievement adds to the value and passes the sum to Save,
 * which compares the old level with the new one and dates, logs and queues each level in between.
 * The queue lives in memory only, until ShowAchievement or DeleteInAchievementList removes items.
 * The text getters build language keys from the type and level.
 */
#include "MainGame/Game/Achievement/AchievementManager.h"

#include <algorithm>

#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Online/Analytics/AnalyticService.h"

namespace sumlace {
namespace {

const AchievementTemplate* RowOf(const std::string& key) {
    return TemplateService::Instance().GetAchievementTemplate().Find(key);
}

float SavedValue(const std::string& key) {
    return StatusUtil::Load(key, 0.0f);
}

// Level 2 of RichMan is dated under "RichMan_2", beside the value under "RichMan".
std::string DateKey(const std::string& key, int level) {
    return Util::Format("{0}_{1}", key, level);
}

/// Fills "{0}" with the type in lower case and "{1}" with the level.
std::string NameFor(std::string_view pattern, AchievementItem item) {
    return Util::Format(pattern, host::ToLowerAscii(host::EnumName(item.Type)), item.Level);
}

std::string TextFor(std::string_view keyPattern, AchievementItem item) {
    return LanguageService::Instance().GetText(NameFor(keyPattern, item));
}

}  // namespace

// With the default add of 0 this is a plain read that writes nothing.
float AchievementManager::Achievement(AchievementType achievement, float add) {
    const std::string key = AchievementKey(achievement);
    const float value = SavedValue(key) + add;
    if (add != 0) Save(key, achievement, value);
    return value;
}

// The key selects the table row and the save slot, while the type goes into the log and the queue,
// so both must mean the same achievement. Without a table row the value is still stored.
void AchievementManager::Save(const std::string& key, AchievementType achievement, float value) {
    if (const AchievementTemplate* row = RowOf(key)) {
        const int reached = BelongLevel(row->level, value);
        // With thresholds 1, 5 and 10, going from 4 to 11 handles levels 2 and 3. The old level
        // comes from the save, so the new value may be stored only after the loop. A value that
        // falls or stays within its level runs no step.
        for (int level = BelongLevel(row->level, SavedValue(key)) + 1; level <= reached; ++level) {
            StatusUtil::Save(DateKey(key, level), DateTime::Now().ToString("yyyy-MM-dd"));
            AchievemenntAnalyticLog({achievement, level});
            _achievementShowList.push_back({achievement, level});
        }
    }
    StatusUtil::Save(key, value);
}

// Levels count from 0 again, so reaching one a second time overwrites its date, and logs and
// queues it anew.
void AchievementManager::ClearAchievement(AchievementType achievement) {
    StatusUtil::Save(AchievementKey(achievement), 0.0f);
}

int AchievementManager::AchievementLevel(AchievementType achievement) const {
    const std::string key = AchievementKey(achievement);
    const AchievementTemplate* row = RowOf(key);
    return row ? BelongLevel(row->level, SavedValue(key)) : -1;
}

std::vector<float> AchievementManager::AchievementLevelArray(AchievementType achievement) const {
    const AchievementTemplate* row = RowOf(AchievementKey(achievement));
    return row ? row->level : std::vector<float>();
}

std::string AchievementManager::AchievementUnlockDate(AchievementType achievement, int level) const {
    return AchievementUnlockDate(AchievementKey(achievement), level);
}

std::string AchievementManager::AchievementUnlockDate(const std::string& key, int level) const {
    return StatusUtil::Load(DateKey(key, level), std::string());
}

// An empty type list matches no item, so nothing is erased and the state of the whole queue
// decides. The callback runs before this returns, and may be empty.
void AchievementManager::ShowAchievement(const std::function<void()>& callback,
                                         const std::vector<AchievementType>& onlyTypeArray) {
    const size_t taken = std::erase_if(_achievementShowList, [&](const AchievementItem& item) {
        return std::ranges::count(onlyTypeArray, item.Type) > 0;
    });
    const bool nothingToShow = onlyTypeArray.empty() ? _achievementShowList.empty() : taken == 0;
    if (nothingToShow && callback) callback();
}

void AchievementManager::DeleteInAchievementList(const std::function<bool(const AchievementItem&)>& match) {
    std::erase_if(_achievementShowList, match);
}

std::string AchievementManager::AchievementSectionTitle(AchievementItem item) const {
    return TextFor("achievement_{0}_section_title", item);
}

std::string AchievementManager::AchievementTitle(AchievementItem item) const {
    return TextFor("achievement_{0}_{1}_title", item);
}

// Levels count from 1 and the thresholds from 0, hence the check and the - 1. Two substitutions
// follow each other: the first builds the language key, the second puts the threshold into the
// text found there. Level 2 of 1, 5 and 10 shows 5.
std::string AchievementManager::AchievementContent(AchievementItem item) const {
    const std::vector<float> thresholds = AchievementLevelArray(item.Type);
    if (item.Level < 1 || item.Level > std::ssize(thresholds)) return "";
    return Util::Format(TextFor("achievement_{0}_content", item), thresholds[static_cast<size_t>(item.Level - 1)]);
}

std::string AchievementManager::AchievementIconName(AchievementItem item) const {
    return NameFor("img_{0}_{1}", item);
}

void AchievementManager::AchievemenntAnalyticLog(AchievementItem item) const {
    AnalyticService::Instance().LogEvent(NameFor("ach_{0}", item), "ach", std::to_string(item.Level));
}

// Searches from the end, so the thresholds must ascend. For 7 in 1, 5 and 10 it stops at 5, and
// the distance to rend() is 2. A value equal to a threshold reaches it, and an empty array gives
// 0.
int AchievementManager::BelongLevel(const std::vector<float>& array, float value) {
    const auto reached = std::find_if(array.rbegin(), array.rend(), [&](float mark) { return value >= mark; });
    return static_cast<int>(array.rend() - reached);
}

}  // namespace sumlace
