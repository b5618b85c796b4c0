/*
 * Fills one row of the trophy list. The year's title and grid come first, then a pooled picture
 * for each trophy. A texture arrives through a callback, so a picture can be in place before its
 * image.
 */
#include "MainGame/Screens/Statistics/CellTrophyBanner.h"

#include <ranges>

#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {
namespace {

void ShowTrophy(host::SceneObject& picture, const DailyTrophyData& trophy) {
    picture.FindChild("TextTrophyMonth")->Get<TextCommon>()->RefreshTextContent(Util::MonthToString(trophy.Month));
    TrophyService::Instance().GetTrophyTexture(trophy, [&picture](const host::Sprite& sprite) {
        if (sprite) picture.FindChild("ImgTrophy")->Get<ImgCommon>()->SetSprite(sprite);
    });
}

}  // namespace

HOST_COMPONENT(CellTrophyBanner);

CellTrophyBanner::CellTrophyBanner()
    : CellYearBanner({"TextTrophyTitle", ObjectPoolName::CELL_IMAGE_TROPHY_POOL, 646, 518}) {}

void CellTrophyBanner::SetData(TrophyGridAdapterData data) {
    _data = std::move(data);
    StartYear(_data.Title, _data.ListTrophyData.size());
    // The data starts with the latest month, so it is walked backwards: March, February, January
    // is laid out as January, February, March.
    for (const DailyTrophyData& trophy : std::views::reverse(_data.ListTrophyData)) ShowTrophy(AddPicture(), trophy);
}

}  // namespace sumlace
