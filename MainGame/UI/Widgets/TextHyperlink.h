#pragma once

#include <string>
#include <vector>

#include "Host/Input/PointerHandlers.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

/// A text in which `<a href=address>words</a>` is drawn in the accent colour and opens the browser when clicked.
class TextHyperlink : public TextCommon, public host::PressHandler {
public:
    void RefreshTextContent(std::string text) override;
    void OnPointerClick(const host::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    struct Link {
        size_t begin;
        size_t end;
        std::string address;
    };

    std::vector<Link> _links;
};

}  // namespace sumlace
