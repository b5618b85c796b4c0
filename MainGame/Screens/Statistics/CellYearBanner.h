#pragma once

#include <string>
#include <vector>

#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// One year of the collection: its title over a grid of pictures. They are borrowed from a pool until the row shows
/// another year or is hidden.
class CellYearBanner : public ViewController {
public:
    void Bind(host::Binder& bind) override;

protected:
    /// What badges and trophies differ in. The heights match the grid of the row's template.
    struct Kind {
        const char* titleWidget;
        const char* poolName;
        float heightWithOneLine;
        float heightOfFurtherLine;
    };

    explicit CellYearBanner(Kind kind) : _kind(kind) {}

    /// Empties the grid and makes room for that many pictures.
    void StartYear(const std::string& title, size_t pictureCount);
    /// A picture at the end of the grid, as its last user left it.
    host::SceneObject& AddPicture();

    void OnDisable() override { CleanCache(); }

private:
    void CleanCache();

    Kind _kind;
    host::Handle<TextCommon> _textTitle;
    host::Handle<host::SceneObject> _content;
    std::vector<host::Handle<host::SceneObject>> _pictures;
};

}  // namespace sumlace
