#pragma once

#include "Host/Graphics/RawImage.h"
#include "MainGame/Core/Base/VelkMonoSingleton.h"
#include "MainGame/Online/Image/NetImgUtil.h"

namespace sumlace {

/// Finds remote images for widgets: in memory, on disk or on the network, a few at a time and one load for each URL.
class NetImgService : public VelkMonoSingleton<NetImgService> {
public:
    void Init();

    /// The callback puts the texture on the widget. It runs at most once, perhaps inside this call, and not at all
    /// when the load fails, the widget is gone or a newer request was made for the widget. Only a request that waited
    /// for another one of the same URL may be given an empty texture.
    void RequestImage(host::Handle<host::RawImage> rImg, const std::string& url, NetImgUtil::TextureAction callback);
    /// One download, past the queues and the memory cache.
    void GetTextureInNet(const std::string& url, NetImgUtil::DownloadAction callBack,
                         NetImgUtil::ProgressAction progressCallback = {});
    /// Frees every texture that no widget shows.
    void DeleteCache();

private:
    enum class RequestStatus { UnRequest = 0, RequstLocal = 1, OnRequest = 2, Requested = 3, NoRequest = 4 };

    struct NetImgItem {
        RequestStatus requestStatus = RequestStatus::UnRequest;
        std::string Url;
        host::Handle<host::RawImage> RImg;
        NetImgUtil::TextureAction Callback;
    };
    using ItemPtr = std::shared_ptr<NetImgItem>;
    using ItemList = std::vector<ItemPtr>;

    struct NetImgCache {
        void AddUser(const host::Handle<host::RawImage>& widget);
        /// Forgets the widgets that no longer show the texture, and says whether any is left.
        bool HaveUser();

        std::string ImgId;
        host::Texture Texture;
        std::vector<host::Handle<host::RawImage>> UserRImgList;
    };

    static void CheckItem(ItemList& list, size_t limit, NetImgItem& newItem);
    void SendRequest(const ItemPtr& item);
    bool GetTextureInCache(const NetImgItem& item);
    void ContinueQueue();
    void LoadFromDisk(const ItemPtr& item);
    void CallbackWithTexture(const ItemPtr& item, const host::Texture& texture, bool local);
    void Answer(const NetImgItem& item, const host::Texture& texture);
    void AddToCache(const NetImgItem& item, const host::Texture& texture);
    void DeleteCacheToMax(bool deleteAll);

    // In the first two lists the leading items, up to the limit, are being loaded and the others wait.
    ItemList _netImgItemList;
    ItemList _localImgItemList;
    ItemList _noRequestImgItemList;             ///< Waiting for another item's load of the same URL.
    std::vector<NetImgCache> _netImgCacheList;  ///< Oldest first.
    size_t _maxConcurrenceLocalRequest = 2;
    size_t _maxConcurrenceNetRequest = 2;
    size_t _maxCacheCount = 50;
};

}  // namespace sumlace
