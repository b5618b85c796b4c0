/*
 * Asks the badge service for the current event's picture and shows it when the callback delivers
 * it. The placeholder stays for as long as the delivered texture is empty.
 */
#include "MainGame/Screens/Event/EventBadgeImage.h"

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Templates.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"

namespace sumlace {

HOST_COMPONENT(EventBadgeImage);

void EventBadgeImage::Bind(host::Binder& bind) {
    bind("ImgPlaceholder", _imgPlaceholder);
}

void EventBadgeImage::RequestPicture() {
    const int eventId = EventService::Instance().CurEventId();
    BadgeService::Instance().GetBadgeTexture(this, eventId, [this](const host::Texture& picture) {
        SetTexture(picture);
        // Set both ways, so a picture from a later request also takes the placeholder away.
        _imgPlaceholder->SetActive(!picture);
    });
}

}  // namespace sumlace
