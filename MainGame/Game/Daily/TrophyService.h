#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Host/Graphics/Sprite.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Database/DatabaseRecords.h"
#include "MainGame/Online/Image/TextureChecks.h"

namespace sumlace {

/// Years ascending, and within a year the latest month first.
struct DailyTrophyDataComparer {
    bool operator()(const DailyTrophyData& a, const DailyTrophyData& b) const {
        return a.Year != b.Year ? a.Year < b.Year : a.Month > b.Month;
    }
};

/// The trophies for months in which every Daily challenge was completed. Only a won month has a row.
class TrophyService : public VelkSingleton<TrophyService>, public TextureChecks {
public:
    void Init() { InitDataPath(); }
    void InitDataPath() {}

    void CheckGetTrophy(int year, int month);
    bool IsWon(int year, int month) const;
    /// The won trophies by year, the latest month first.
    std::map<int, std::vector<DailyTrophyData>> GetDailyTrophyDataByShowRole() const;
    /// Answers inside the call, whether the month is won or not: with the drawing "img_trophy_2024_05" if there is
    /// one, otherwise with "img_trophy_5", which serves every year.
    void GetTrophyTexture(const DailyTrophyData& data, const std::function<void(const host::Sprite&)>& callback) const;

    void SaveDailyTrophyToDB(DailyTrophyData row);
    /// Does nothing for a month without a row.
    void SetTrophyLevelIndex(int year, int month, bool isReward);
    void DeleteAllTrophyData();
};

}  // namespace sumlace
