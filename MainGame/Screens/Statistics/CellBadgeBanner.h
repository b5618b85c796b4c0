#pragma once

#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Screens/Statistics/CellYearBanner.h"

namespace sumlace {

struct BadgeGridAdapterData {
    std::string Title;
    std::vector<BadgeData> ListBadgeData;  ///< The earliest event first.
};

/// The badges won in one year, the latest first.
class CellBadgeBanner : public CellYearBanner {
public:
    CellBadgeBanner();

    const BadgeGridAdapterData& Data() const { return _data; }
    void SetData(BadgeGridAdapterData data);

private:
    BadgeGridAdapterData _data;
};

}  // namespace sumlace
