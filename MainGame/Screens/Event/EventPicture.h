#pragma once

#include "Host/Graphics/RawImage.h"

namespace sumlace {

/// Shows an event's 3:4 background at its full height, and as much of its middle as the rectangle has room for.
class EventPicture : public host::RawImage {
public:
    void SetEventBgTexture(host::Texture texture);

protected:
    void OnResized() override;

private:
    void Crop();
};

}  // namespace sumlace
