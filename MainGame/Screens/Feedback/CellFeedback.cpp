/*
 * Connects the row's title and check box to public handles, through which other code uses them.
 */
#include "MainGame/Screens/Feedback/CellFeedback.h"

#include "Host/Controls/Toggle.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/TextBase.h"

namespace sumlace {

HOST_COMPONENT(CellFeedback);

void CellFeedback::Bind(host::Binder& bind) {
    bind("TextTitle", TextTitle);
    bind("ToggleCheck", ToggleCheck);
}

}  // namespace sumlace
