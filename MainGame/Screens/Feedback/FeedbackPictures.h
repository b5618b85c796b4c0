#pragma once

#include <string>
#include <vector>

#include "Host/Base/Handle.h"
#include "Host/Graphics/Sprite.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

class CellFeedbackImg;

/// The feedback form's row of attached pictures, newest first, with the slot that asks the gallery for one more.
class FeedbackPictures : public ViewController {
public:
    /// In the order in which they were added.
    std::vector<std::string> SelectedImagePath() const;

    void Bind(host::Binder& bind) override;

private:
    void Start() override;
    bool IsFull() const;
    CellFeedbackImg& CreateFirstCell();
    void RefreshCount();

    void OnBtnAddImg();
    void OnRequestOpenSetting();
    void OnPhotoRequestEnd(bool granted);
    void OnPhotoPickGallery(const std::string& path);
    void AddUploadImg(const host::Sprite& sprite, const std::string& path);
    void DeleteUploadImg(CellFeedbackImg& cell);
    void OnBtnDeleteImg(CellFeedbackImg& cell) { DeleteUploadImg(cell); }

    std::vector<host::Handle<CellFeedbackImg>> _cellFeedbackImgList;
    host::Handle<CellFeedbackImg> _addCellBtn;
    host::Handle<TextCommon> _textFeedbackImgCount;
};

}  // namespace sumlace
