#pragma once

#include "MainGame/Data/Database/DatabaseRecords.h"
#include "MainGame/Screens/Statistics/CellYearBanner.h"

namespace sumlace {

struct TrophyGridAdapterData {
    std::string Title;
    std::vector<DailyTrophyData> ListTrophyData;  ///< The latest month first.
};

/// The trophies won in one year, from the earliest month on.
class CellTrophyBanner : public CellYearBanner {
public:
    CellTrophyBanner();

    const TrophyGridAdapterData& Data() const { return _data; }
    void SetData(TrophyGridAdapterData data);

private:
    TrophyGridAdapterData _data;
};

}  // namespace sumlace
