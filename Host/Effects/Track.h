#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Host/Scene/SceneObject.h"
#include "Host/Tween/Ease.h"

namespace host {

/// The keyframes of one property of one object, read from a <track> element.
class Track {
public:
    using Value = std::array<float, 4>;
    struct Property;

    /// The target is looked for below `scope`. Throws TemplateError.
    Track(const TemplateNode& element, SceneObject& scope);

    float LastKeyTime() const { return _keys.back().time; }
    void Apply(float time) const;
    /// The first moment from `time` on at which Apply may set another value than at `time`.
    float NextChange(float time) const;
    /// Puts the property back to what the template gave it.
    void Restore() const;

private:
    struct Key {
        float time;
        Value value;
        Ease ease;  ///< Of the way to this key.
    };

    static std::optional<Key> ParseKey(std::string_view text, Ease defaultEase, float delay);
    void Set(const Value& value) const;

    Handle<SceneObject> _target;
    const Property* _property = nullptr;
    std::vector<Key> _keys;
    Value _rest{};
};

}  // namespace host
