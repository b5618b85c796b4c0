/*
 * Reads a <track> element and sets one property of one object to the value its keys give for a
 * moment. A table maps each property name to a getter and a setter that pack the property into
 * four floats, so the interpolation needs to know nothing about types. The constructor checks
 * target, property and keys, and the other methods rely on that. It also keeps the property's
 * value at that moment, which Restore writes back.
 */
#include "Host/Effects/Track.h"

#include <algorithm>
#include <cmath>

#include "Host/Base/Strings.h"
#include "Host/Graphics/Image.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Attributes.h"

namespace host {

struct Track::Property {
    std::string_view name;
    /// Nothing when the object has no such property.
    std::optional<Value> (*get)(SceneObject&);
    // Relies on the component being there, so it may be called only for an object on which `get`
    // gave a value.
    void (*set)(SceneObject&, const Value&);
};

namespace {

using Value = Track::Value;
using Reading = std::optional<Value>;

// The accessors are template arguments because a lambda that captured them couldn't become a plain
// function pointer.
template <Vec2 (SceneObject::*Get)() const, void (SceneObject::*Set)(Vec2)>
constexpr Track::Property VectorProperty(std::string_view name) {
    return {name,
            [](SceneObject& object) {
                return Reading({(object.*Get)().x, (object.*Get)().y});
            },
            [](SceneObject& object, const Value& v) {
                (object.*Set)({v[0], v[1]});
            }};
}

Reading GetAlpha(SceneObject& object) {
    if (const auto* group = object.Get<CanvasGroup>()) return Value{group->Alpha()};
    const auto* graphic = object.Get<Graphic>();
    return graphic ? Reading({graphic->GetColor().a}) : std::nullopt;
}

void SetAlpha(SceneObject& object, const Value& v) {
    // Must prefer the group just as GetAlpha does, or Restore would write one component's alpha
    // into the other.
    auto* group = object.Get<CanvasGroup>();
    group ? group->SetAlpha(v[0]) : object.Get<Graphic>()->SetAlpha(v[0]);
}

Reading GetColor(SceneObject& object) {
    const auto* graphic = object.Get<Graphic>();
    if (!graphic) return std::nullopt;
    const Color color = graphic->GetColor();
    return Value{color.r, color.g, color.b, color.a};
}

Reading GetFill(SceneObject& object) {
    const auto* image = object.Get<Image>();
    return image ? Reading({image->FillAmount()}) : std::nullopt;
}

constexpr Track::Property Properties[] = {
    VectorProperty<&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition>("pos"),
    VectorProperty<&SceneObject::SizeDelta, &SceneObject::SetSizeDelta>("size"),
    VectorProperty<&SceneObject::Scale, &SceneObject::SetScale>("scale"),
    {"rotation", [](SceneObject& object) { return Reading({object.Rotation()}); },
     [](SceneObject& object, const Value& v) { object.SetRotation(v[0]); }},
    {"active", [](SceneObject& object) { return Reading({object.IsActiveSelf() ? 1.f : 0.f}); },
     [](SceneObject& object, const Value& v) { object.SetActive(v[0] > 0); }},
    {"alpha", GetAlpha, SetAlpha},
    {"color", GetColor,
     [](SceneObject& object, const Value& v) {
         object.Get<Graphic>()->SetColor({v[0], v[1], v[2], v[3]});
     }},
    {"fill", GetFill, [](SceneObject& object, const Value& v) { object.Get<Image>()->SetFillAmount(v[0]); }},
};

// A single number is both the front and the back of the list, so "2" gives {2, 2} and scales both
// axes alike. Three or more numbers that don't form a colour are refused.
Reading ParseValue(std::string_view text) {
    if (const std::optional<Color> color = Color::Parse(text)) return Value{color->r, color->g, color->b, color->a};
    const std::vector<std::string_view> numbers = SplitViews(text, ",");
    const std::optional<float> x = ParseNumber<float>(numbers.front());
    const std::optional<float> y = ParseNumber<float>(numbers.back());
    return x && y && numbers.size() <= 2 ? Reading({*x, *y}) : std::nullopt;
}

}  // namespace

Track::Track(const TemplateNode& element, SceneObject& scope) {
    Attributes attributes(element);
    const std::optional<std::string> path = attributes.Get<std::string>("target");
    _target = path ? scope.FindDescendant(*path) : &scope;
    if (!_target) attributes.FailValue("target");

    _property = std::ranges::find(Properties, attributes.Get<std::string>("property").value_or(""), &Property::name);
    // The getter doubles as the check that the object has this property. An unknown or absent name
    // finds no table entry and fails in the same way.
    const Reading rest = _property == std::end(Properties) ? std::nullopt : _property->get(*_target);
    if (!rest) attributes.FailValue("property");
    _rest = *rest;

    const Ease ease = attributes.Get<Ease>("ease").value_or(Ease::InOutSine);
    const float delay = attributes.Get<float>("delay").value_or(0);
    for (const std::string& text : Split(attributes.Get<std::string>("keys").value_or(""), " ")) {
        if (text.empty()) continue;
        const std::optional<Key> key = ParseKey(text, ease, delay);
        if (!key) attributes.FailValue("keys");
        _keys.push_back(*key);
    }
    // LastKeyTime and Apply need at least one key, and the binary searches need them in order. Two
    // keys may share a time, which makes the value jump there.
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::time)) attributes.FailValue("keys");
    attributes.CheckAllRead();
}

std::optional<Track::Key> Track::ParseKey(std::string_view text, Ease defaultEase, float delay) {
    const std::vector<std::string_view> fields = SplitViews(text, ":");
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    const std::optional<float> time = ParseNumber<float>(fields[0]);
    const Reading value = ParseValue(fields[1]);
    const std::optional<Ease> ease = fields.size() == 3 ? ParseEnum<Ease>(fields[2]) : defaultEase;
    if (!time || !value || !ease) return std::nullopt;
    return Key{*time + delay, *value, *ease};
}

void Track::Apply(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    // Before the first key its value already holds. This has to be settled before the step back to
    // the previous key below.
    if (next == _keys.begin()) return Set(next->value);
    const Key& previous = *(next - 1);
    if (next == _keys.end() || _property->name == "active") return Set(previous.value);

    // The key found lies strictly after `time` and the previous one doesn't, so the divisor is
    // above 0 even where keys share a time. With linear keys 0:0 and 2:10, time 0.5 gives 0.25 and
    // thus 2.5.
    const float progress = Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
    Value value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = Lerp(previous.value[i], next->value[i], progress);
    Set(value);
}

float Track::NextChange(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.end()) return INFINITY;
    // Must mirror the cases of Apply, or playback would sleep through a change. For keys 1:0, 2:0
    // and 3:5, time 0 gives 1, time 1.2 gives 2, time 2.5 gives 2.5 because the value is moving,
    // and time 3 gives infinity.
    const bool holds = next == _keys.begin() || _property->name == "active" || (next - 1)->value == next->value;
    return holds ? next->time : time;
}

void Track::Restore() const {
    Set(_rest);
}

void Track::Set(const Value& value) const {
    // Does nothing once the handle no longer leads to an object.
    if (_target) _property->set(*_target, value);
}

}  // namespace host
