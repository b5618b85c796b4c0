#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Host/Base/Color.h"
#include "Host/Base/Enum.h"
#include "Host/Base/Geometry.h"
#include "Host/Template/TemplateNode.h"

namespace host {

/// The attributes of one template element. A malformed value is a TemplateError, and so is an attribute that nobody
/// reads, since that is a typing mistake.
class Attributes {
public:
    explicit Attributes(const TemplateNode& node) : _node(node), _read(node.attributes.size()) {}

    /// Sets `value` when the attribute is there, and says whether it was.
    bool Read(std::string_view name, std::string& value);
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    /// "1,2,3"
    bool Read(std::string_view name, std::vector<float>& value);
    /// "x,y", or one number for both.
    bool Read(std::string_view name, Vec2& value);
    /// "left,top,right,bottom", "horizontal,vertical", or one number for all.
    bool Read(std::string_view name, Insets& value);
    bool Read(std::string_view name, Color& value);

    template <class E>
    requires std::is_enum_v<E>
    bool Read(std::string_view name, E& value) {
        std::string text;
        if (!Read(name, text)) return false;
        const std::optional<E> parsed = ParseEnum<E>(text);
        if (!parsed) FailValue(name);
        value = *parsed;
        return true;
    }

    template <class T>
    std::optional<T> Get(std::string_view name) {
        T value{};
        return Read(name, value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    /// The element itself. Its `data` holds the child elements that are no objects, such as keyframes.
    const TemplateNode& Node() const { return _node; }

    void CheckAllRead() const;
    [[noreturn]] void FailValue(std::string_view name) const;

private:
    const TemplateNode& _node;
    std::vector<bool> _read;
};

}  // namespace host
