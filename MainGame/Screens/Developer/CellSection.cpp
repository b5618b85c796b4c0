/*
 * Connects a section heading to its text, which the list's adapter fills directly.
 */
#include "MainGame/Screens/Developer/CellSection.h"

#include "Host/Graphics/Text.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(CellSection);

void CellSection::Bind(host::Binder& bind) {
    bind("TextBase", TextBase);
}

}  // namespace sumlace
