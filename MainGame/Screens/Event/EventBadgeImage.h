#pragma once

#include "Host/Base/Handle.h"
#include "Host/Graphics/RawImage.h"

namespace sumlace {

/// The current event's badge. A plain medal stands in until the picture has arrived, which offline it may never do.
class EventBadgeImage : public host::RawImage {
public:
    void RequestPicture();

    void Bind(host::Binder& bind) override;

private:
    host::Handle<host::SceneObject> _imgPlaceholder;
};

}  // namespace sumlace
