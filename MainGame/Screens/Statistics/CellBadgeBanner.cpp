#include "MainGame/Screens/Statistics/CellBadgeBanner.h"

#include <ranges>

#include "Host/Graphics/RawImage.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"

namespace sumlace {
namespace {

void ShowBadge(host::SceneObject& picture, int eventId) {
    const host::Handle<host::RawImage> image = picture.GetInChildren<host::RawImage>();
    const host::Handle<host::SceneObject> placeholder = picture.FindChild("ImgPlaceholder");
    const auto show = [image, placeholder](const host::Texture& texture) {
        image->SetTexture(texture);
        placeholder->SetActive(!texture);
    };
    // The picture's last badge must not pass for this one while it loads, or when it can't be loaded.
    show({});
    BadgeService::Instance().GetBadgeTexture(image, eventId, show);
}

}  // namespace

HOST_COMPONENT(CellBadgeBanner);

CellBadgeBanner::CellBadgeBanner()
    : CellYearBanner({"TextBadgeTitle", ObjectPoolName::CELL_IMAGE_BADGE_POOL, 538, 392}) {}

void CellBadgeBanner::SetData(BadgeGridAdapterData data) {
    _data = std::move(data);
    StartYear(_data.Title, _data.ListBadgeData.size());
    for (const BadgeData& badge : std::views::reverse(_data.ListBadgeData)) ShowBadge(AddPicture(), badge.id);
}

}  // namespace sumlace
