/*
 * Adds key and value lines to a scrolling list.
 */
#include "MainGame/Screens/Developer/CellDictionary.h"

#include "Host/Controls/ScrollView.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

HOST_COMPONENT(CellDictionary);

void CellDictionary::AddTo(host::ScrollView& scroll, std::string key, std::string value) {
    // The new line becomes a child of the scroll content, where RemoveLines can find it. Its texts
    // must be bound by the time Instantiate returns.
    auto& line = host::Templates::Instantiate<CellDictionary>("celldictionary", &scroll.Content());
    line._textKey->RefreshTextContent(std::move(key));
    line._textValue->RefreshTextContent(std::move(value));
}

void CellDictionary::Bind(host::Binder& bind) {
    bind("TextKey", _textKey);
    bind("TextValue", _textValue);
}

}  // namespace sumlace
