/*
 * Lays out a year's title and picture grid for its subclasses. StartYear returns the old pictures
 * to the pool and sizes the row, then AddPicture borrows one picture for each call.
 */
#include "MainGame/Screens/Statistics/CellYearBanner.h"

#include <algorithm>
#include <stdexcept>

#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {
namespace {

constexpr float Gap = 38;
constexpr float ColumnPitch = 342;

}  // namespace

void CellYearBanner::Bind(host::Binder& bind) {
    bind(_kind.titleWidget, _textTitle);
    bind("Content", _content);
}

void CellYearBanner::StartYear(const std::string& title, size_t pictureCount) {
    CleanCache();
    _textTitle->RefreshTextContent(title);

    // The pitch includes one gap, and the last column needs none, hence the added Gap. A width of
    // 1064 gives 1102 / 342, so 3 columns.
    const int columns = std::max(1, static_cast<int>((UIKit::Root().Object().Size().x + Gap) / ColumnPitch));
    // With 3 columns, 7 pictures give 6 / 3 = 2 further lines. None at all still keeps one line.
    const int furtherLines = std::max(0, static_cast<int>(pictureCount) - 1) / columns;
    Object().SetSize({static_cast<float>(columns) * ColumnPitch - Gap,
                      _kind.heightWithOneLine + static_cast<float>(furtherLines) * _kind.heightOfFurtherLine});
}

host::SceneObject& CellYearBanner::AddPicture() {
    host::SceneObject* picture = PoolManager::Instance().GetObjectFromPool(_kind.poolName);
    if (!picture) throw std::runtime_error(std::string("there is no pool ") + _kind.poolName);
    _pictures.emplace_back(picture);
    picture->SetParent(_content.Get());
    picture->SetScale(1);
    picture->SetActive(true);
    return *picture;
}

void CellYearBanner::CleanCache() {
    // The list is emptied first, so a second call returns nothing twice.
    for (const auto& picture : std::exchange(_pictures, {})) {
        if (picture) PoolManager::Instance().ReturnObjectToPool(*picture);
    }
}

}  // namespace sumlace
