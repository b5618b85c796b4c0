/*
 * Rebuilds the names and values of an enum from the text of its declaration; the names are views,
 * so that text must outlive the entries.
 */
#include "Host/Base/Enum.h"

#include "Host/Base/Strings.h"

namespace host {

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    int next = 0;
    for (std::string_view item : SplitViews(declaration, ",")) {
        const size_t equals = item.find('=');
        // "None = -1, Coin, Hint" gives -1, 0 and 1.
        if (equals != std::string_view::npos) next = ParseNumber<int>(Trim(item.substr(equals + 1))).value();
        const std::string_view name = Trim(item.substr(0, equals));
        if (!name.empty()) entries.push_back({name, next++});
    }
    return entries;
}

}  // namespace host
