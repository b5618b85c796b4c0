/*
 * Keeps the pictures that the player attaches to the feedback. A tap on the add slot leads to the
 * gallery, the chosen path comes back through a VelkManager event, and a file that passes the size
 * check and can be decoded becomes a cell with its path and preview. The list of cells is the one
 * record of what is attached: the limit, the counter, the add slot's visibility and the paths
 * given to the form are all read from it, so a change to the list must be followed by
 * RefreshCount.
 */
#include "MainGame/Screens/Feedback/FeedbackPictures.h"

#include <filesystem>

#include "Host/Base/Log.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Feedback/CellFeedbackImg.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr int MaxMegabytes = 5;

/// Asks the file system, so that a huge file is never read.
bool IsTooLarge(const std::string& path) {
    // With the error code the call doesn't throw. A file whose size can't be read counts as not
    // too large and is left for the load to reject.
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return !error && Util::ByteToMB(static_cast<int64_t>(bytes)) > MaxMegabytes;
}

}  // namespace

HOST_COMPONENT(FeedbackPictures);

void FeedbackPictures::Bind(host::Binder& bind) {
    bind("TextFeedbackImgCount", _textFeedbackImgCount);
}

void FeedbackPictures::Start() {
    // The slot is a cell of the same template but stays out of the list, so it doesn't count
    // towards the limit. Later cells go in at index 0 too and push it to the end of the row.
    _addCellBtn = CreateFirstCell();
    _addCellBtn->Object().SetName("AddCellBtn");
    _addCellBtn->BtnAddImg->OnClick.Add(this, &FeedbackPictures::OnBtnAddImg);
    VelkManager::Instance().OnSelectImage.Add(this, &FeedbackPictures::OnPhotoPickGallery);
    VelkManager::Instance().OnSelectImageUnavailable.Add(
        this, [] { ToastManager::Instance().ShowToast(GLanguageKey::toast_feedback_no_picker); });
    RefreshCount();
}

std::vector<std::string> FeedbackPictures::SelectedImagePath() const {
    std::vector<std::string> paths;
    paths.reserve(_cellFeedbackImgList.size());
    for (const auto& cell : _cellFeedbackImgList) paths.push_back(cell->ImgPath());
    return paths;
}

bool FeedbackPictures::IsFull() const {
    return std::ssize(_cellFeedbackImgList) >= GameConfig::FeedbackImgLimit;
}

CellFeedbackImg& FeedbackPictures::CreateFirstCell() {
    auto& cell = host::Templates::Instantiate<CellFeedbackImg>("cellfeedbackimg", &Object());
    cell.Object().SetSiblingIndex(0);
    return cell;
}

void FeedbackPictures::RefreshCount() {
    _addCellBtn->SetActive(!IsFull());
    _textFeedbackImgCount->RefreshTextContent(
        Util::Format("{0}/{1}", _cellFeedbackImgList.size(), GameConfig::FeedbackImgLimit));
}

void FeedbackPictures::OnBtnAddImg() {
    if (IsFull()) return;
    OnRequestOpenSetting();
    PlatformUtil::PickFromGallery();
}

void FeedbackPictures::OnRequestOpenSetting() {
    if (PlatformUtil::HavePhotoReadPermission()) return;
    // The system asks the player only once. After that the permission can only be given in its settings.
    if (StatusUtil::CheckReadPermission.Get()) return PlatformUtil::ShowOption();
    // Listens before it asks, so that an answer given at once isn't missed.
    VelkManager::Instance().OnPhotoRequestEnd.Add(this, &FeedbackPictures::OnPhotoRequestEnd);
    PlatformUtil::RequestPhotoReadPermission();
}

void FeedbackPictures::OnPhotoRequestEnd(bool granted) {
    host::Log::Info(Util::Format("Request Photo Access End: {0}", granted));
    // Each request adds its own listener. If this one stayed, the next answer would be handled
    // twice.
    VelkManager::Instance().OnPhotoRequestEnd.RemoveOwnedBy(this);
    // Set after a refusal too, which sends later taps to the system settings.
    StatusUtil::CheckReadPermission.Set(true);
    if (granted) OnBtnAddImg();
}

void FeedbackPictures::OnPhotoPickGallery(const std::string& path) {
    if (IsTooLarge(path)) {
        const std::string text = LanguageService::Instance().GetText(GLanguageKey::toast_feedback_overflow_image_size);
        return ToastManager::Instance().ShowToast(Util::Format(text, MaxMegabytes));
    }
    const std::optional<std::string> bytes = Util::LoadByteFromPath(path);
    if (!bytes) return;
    const host::Texture picture = Util::ConvertByteToTexture2D(*bytes);
    if (picture) AddUploadImg(host::Sprite::FromTexture(picture), path);
}

void FeedbackPictures::AddUploadImg(const host::Sprite& sprite, const std::string& path) {
    // The picture arrives some time after the tap, so the limit is checked again here.
    if (IsFull()) return;
    CellFeedbackImg& cell = CreateFirstCell();
    cell.SetImgData(path);
    cell.SetPreviewImgBySprite(sprite);
    cell.BtnDelete->OnClick.Add(cell, [this, &cell] { DeleteUploadImg(cell); });
    _cellFeedbackImgList.emplace_back(cell);
    RefreshCount();
}

void FeedbackPictures::DeleteUploadImg(CellFeedbackImg& cell) {
    // Compares cells, not paths, because the same picture may be attached twice. The cell leaves
    // the list before it is destroyed, so that the list never refers to a dead one.
    std::erase_if(_cellFeedbackImgList, [&cell](const auto& listed) { return listed.Get() == &cell; });
    cell.Object().Destroy();
    RefreshCount();
}

}  // namespace sumlace
