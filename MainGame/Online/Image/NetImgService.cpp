/*
 * Brings images to widgets from memory, disk or network, in that order. A request that misses the
 * memory cache joins the disk or the network list, whose first entries, up to a limit, are the
 * running loads. A request for an address already in a list waits in a third list and is answered
 * by that load. Each finished load answers its requests, fills the cache and starts the next one.
 * The lists are changed without locks, so calls belong on one thread.
 */
#include "MainGame/Online/Image/NetImgService.h"

#include <algorithm>

#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"

namespace sumlace {
namespace {

using host::Texture;

constexpr char LogTag[] = "ArgumentNullException";
constexpr double DiskLoadDelay = 0.05;
constexpr size_t CacheGrowth = 10;

bool Exists(const host::RawImage* widget) {
    return widget && !widget->IsDestroyed();
}

}  // namespace

bool NetImgService::NetImgCache::HaveUser() {
    // Asking also tidies the list: widgets that are destroyed or show another texture by now are
    // no longer users.
    std::erase_if(UserRImgList, [this](const auto& user) { return !Exists(user) || user->GetTexture() != Texture; });
    return !UserRImgList.empty();
}

// A download lives only as long as its run, so whatever the folder of downloads holds at the start is what a run that
// ended midway left.
void NetImgService::Init() {
    std::error_code unswept;
    // remove_all deletes the folder itself as well, so it has to run before the loop that creates
    // the folders.
    std::filesystem::remove_all(GameConfig::ImageDownloadPath(), unswept);
    if (unswept) host::Log::Warning("Cannot empty " + GameConfig::ImageDownloadPath() + ": " + unswept.message());
    for (const std::string& folder : {GameConfig::ImageCachePath(), GameConfig::ImageDownloadPath()}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) host::Log::Warning("Cannot make " + folder + ": " + error.message());
    }
}

void NetImgService::RequestImage(host::Handle<host::RawImage> rImg, const std::string& url,
                                 NetImgUtil::TextureAction callback) {
    // An empty address is ignored, and the callback isn't called.
    if (url.empty()) return;
    const auto item =
        std::make_shared<NetImgItem>(NetImgItem{.Url = url, .RImg = std::move(rImg), .Callback = std::move(callback)});
    // All three lists are checked, so that an older request for this widget can't answer after the
    // newer one. The limit 0 for the waiting list means that just this cancelling is wanted there.
    CheckItem(_netImgItemList, _maxConcurrenceNetRequest, *item);
    CheckItem(_localImgItemList, _maxConcurrenceLocalRequest, *item);
    CheckItem(_noRequestImgItemList, 0, *item);
    if (item->requestStatus == RequestStatus::NoRequest) {
        _noRequestImgItemList.push_back(item);
    } else {
        SendRequest(item);
    }
    ContinueQueue();
}

void NetImgService::GetTextureInNet(const std::string& url, NetImgUtil::DownloadAction callBack,
                                    NetImgUtil::ProgressAction progressCallback) {
    host::StartRoutine(this, NetImgUtil::ArdoGetImageRequest(url, std::move(callBack), std::move(progressCallback)));
}

void NetImgService::DeleteCache() {
    DeleteCacheToMax(true);
}

void NetImgService::CheckItem(ItemList& list, size_t limit, NetImgItem& newItem) {
    for (const ItemPtr& item : list) {
        // The older request loses its callback but keeps its place, since its load may be running
        // and other requests may wait for it.
        if (item->RImg.Get() == newItem.RImg.Get()) item->Callback = nullptr;
    }
    const auto sameUrl = std::ranges::find(list, newItem.Url, &NetImgItem::Url);
    if (limit == 0 || sameUrl == list.end()) return;
    newItem.requestStatus = RequestStatus::NoRequest;

    // An image that is asked for again is on screen now, so its load goes to the front of those that wait.
    const auto firstWaiting = list.begin() + std::min(limit, list.size());
    // With a limit of 2 and the list A B C D E, asking for E again gives A B E C D. The running A
    // and B stay where they are.
    if (sameUrl > firstWaiting) std::rotate(firstWaiting, sameUrl, sameUrl + 1);
}

void NetImgService::SendRequest(const ItemPtr& item) {
    const std::string id = Util::ImgId(item->Url);
    const bool hit = GetTextureInCache(*item);
    VelkLog::Log(this, LogTag, "从Cache拿取 ImgID:{0} {1}", id, hit);
    if (hit) return;

    const bool local = NetImgUtil::HaveLocalTexture(item->Url);
    VelkLog::Log(this, LogTag, local ? "从Local拿取 ImgID:{0}" : "从Net拿取 ImgID:{0}", local ? item->Url : id);
    ItemList& list = local ? _localImgItemList : _netImgItemList;
    const size_t limit = local ? _maxConcurrenceLocalRequest : _maxConcurrenceNetRequest;
    // A new load goes right behind the running ones, ahead of older waiting loads: with a limit of
    // 2, adding X to A B C gives A B X C.
    list.insert(list.begin() + std::min(limit, list.size()), item);
}

bool NetImgService::GetTextureInCache(const NetImgItem& item) {
    const auto entry = std::ranges::find(_netImgCacheList, Util::ImgId(item.Url), &NetImgCache::ImgId);
    if (entry == _netImgCacheList.end()) return false;
    // An entry whose texture is gone is dropped, so the image gets loaded anew.
    if (!entry->Texture) {
        _netImgCacheList.erase(entry);
        return false;
    }
    // The user is added before the callback runs, since the callback may make requests that change
    // the cache list and invalidate the iterator.
    entry->AddUser(item.RImg);
    if (item.Callback) item.Callback(Texture(entry->Texture));
    return true;
}

void NetImgService::ContinueQueue() {
    // One at a time: a download that fails at once changes its list before it returns.
    const auto takeNext = [](const ItemList& list, size_t limit) -> ItemPtr {
        for (size_t i = 0; i < std::min(limit, list.size()); ++i) {
            if (list[i]->requestStatus != RequestStatus::UnRequest) continue;
            // Marked before the load starts, so the next search can't take the same item twice.
            list[i]->requestStatus = RequestStatus::OnRequest;
            return list[i];
        }
        return nullptr;
    };
    while (const ItemPtr item = takeNext(_localImgItemList, _maxConcurrenceLocalRequest)) {
        // The captured shared pointer keeps the item alive even after it has left its list.
        host::Delay(this, DiskLoadDelay, [this, item] { LoadFromDisk(item); });
    }
    while (const ItemPtr item = takeNext(_netImgItemList, _maxConcurrenceNetRequest)) {
        GetTextureInNet(item->Url, [this, item](const Texture& texture, float, const std::optional<ParamDic>&) {
            CallbackWithTexture(item, texture, /*local=*/false);
        });
    }
}

void NetImgService::LoadFromDisk(const ItemPtr& item) {
    Texture loaded;
    // The lambda writes to a local variable, so GetTextInLocal has to call back before it returns.
    // Without a call the texture stays empty.
    NetImgUtil::GetTextInLocal(item->Url, [&](const Texture& texture) { loaded = texture; });
    CallbackWithTexture(item, loaded, /*local=*/true);
}

void NetImgService::CallbackWithTexture(const ItemPtr& item, const Texture& texture, bool local) {
    item->requestStatus = RequestStatus::Requested;
    // The item is still listed while its callback runs. A request for the same address from inside
    // that callback therefore joins the waiting list and is served below, instead of starting a
    // second load.
    if (texture) Answer(*item, texture);
    std::erase(local ? _localImgItemList : _netImgItemList, item);

    // Over a copy, since a callback may make new requests.
    for (const ItemPtr& waiting : ItemList(_noRequestImgItemList)) {
        const bool served = waiting->Url == item->Url;
        // Requests that were cancelled by CheckItem leave here too, whichever address has
        // finished.
        if (served || !waiting->Callback) std::erase(_noRequestImgItemList, waiting);
        if (served) Answer(*waiting, texture);
    }
    ContinueQueue();
}

void NetImgService::Answer(const NetImgItem& item, const Texture& texture) {
    // A copy, since a new request for the same widget clears the item's own while it runs.
    const NetImgUtil::TextureAction callback = item.Callback;
    if (!Exists(item.RImg) || !callback) return;
    host::Guarded("an image request's callback", [&] { callback(texture); });
    // Caching follows the callback, because HaveUser counts a widget as a user just while it shows
    // the texture, and the callback is where the widget can receive it.
    AddToCache(item, texture);
}

void NetImgService::AddToCache(const NetImgItem& item, const Texture& texture) {
    const std::string id = Util::ImgId(item.Url);
    const auto found = std::ranges::find(_netImgCacheList, id, &NetImgCache::ImgId);
    // An existing entry keeps its texture and just gains a user. The reference isn't used after
    // DeleteCacheToMax, which may erase entries.
    NetImgCache& entry = found != _netImgCacheList.end() ? *found : _netImgCacheList.emplace_back(id, texture);
    entry.AddUser(item.RImg);
    DeleteCacheToMax(false);
}

void NetImgService::DeleteCacheToMax(bool deleteAll) {
    if (!deleteAll && _netImgCacheList.size() <= _maxCacheCount) return;
    auto entry = _netImgCacheList.begin();
    // Trimming starts above the limit and stops one below it: with a limit of 20, the 21st entry
    // makes unused ones go, oldest first, until 19 are left. Textures in use stay, even with
    // deleteAll.
    while (entry != _netImgCacheList.end() && (deleteAll || _netImgCacheList.size() >= _maxCacheCount)) {
        entry = entry->Texture && entry->HaveUser() ? entry + 1 : _netImgCacheList.erase(entry);
    }
    // If too many images are in use to get down to the limit, it grows by 10, so that the next
    // addition doesn't search the whole list in vain.
    if (_netImgCacheList.size() > _maxCacheCount) _maxCacheCount += CacheGrowth;
}

// A list cell asks for the same image whenever it is bound, which must not make the list grow.
void NetImgService::NetImgCache::AddUser(const host::Handle<host::RawImage>& widget) {
    std::erase_if(UserRImgList, [&](const auto& user) { return !user.Get() || user.Get() == widget.Get(); });
    UserRImgList.push_back(widget);
}

}  // namespace sumlace
