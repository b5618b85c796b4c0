/*
 * Reads whole numbers from input fields and empties scrolling lists.
 */
#include "MainGame/Screens/Developer/DeveloperWidgets.h"

#include "Host/Base/Strings.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/ScrollView.h"
#include "Host/Scene/SceneObject.h"

namespace sumlace {

std::optional<int> NumberIn(const host::InputField& field) {
    return host::ParseNumber<int>(host::Trim(field.Value()));
}

void RemoveLines(host::ScrollView& scroll) {
    // Walks over a copy, since destroying a line can change the list of children.
    for (host::SceneObject* line : std::vector(scroll.Content().Children())) line->Destroy();
}

}  // namespace sumlace
