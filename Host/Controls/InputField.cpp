/*
 * Lets the player edit text, with the value, caret and selection kept in a TextEditor and shown
 * through a Text. Typing, keys and SetValue go through Edit, which changes the editor, refreshes
 * the text, reports a new value and then redraws the marks. Text still being composed is inserted
 * only into what is shown, so while there is a composition, indices into the shown text don't
 * match the value. The text object is shifted inside a clipping parent to keep the caret visible.
 */
#include "Host/Controls/InputField.h"

#include <algorithm>

#include "Host/Controls/ScrollView.h"
#include "Host/Graphics/Image.h"
#include "Host/Graphics/Text.h"
#include "Host/Input/Input.h"
#include "Host/Scene/RectClip.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(InputField);

namespace {

constexpr float CaretWidth = 4;
constexpr float UnderlineHeight = 4;
constexpr float SelectionAlpha = 0.25f;
constexpr double BlinkSeconds = 0.53;
constexpr float WheelStep = 60;
constexpr float FarAway = 1e5f;

/// Puts the text into a clipping object that takes its place, so that it can scroll.
void WrapInEditingArea(SceneObject& text) {
    SceneObject& area = Scene::Create("TextArea", text.Parent());
    area.SetSiblingIndex(text.SiblingIndex());
    area.SetAnchors(text.AnchorMin(), text.AnchorMax());
    area.SetPivot(text.Pivot());
    area.SetSizeDelta(text.SizeDelta());
    area.SetAnchoredPosition(text.AnchoredPosition());
    area.Add<RectClip>();
    text.SetParent(&area);
    text.FillParent();
}

}  // namespace

void InputField::Load(Attributes& attributes) {
    Control::Load(attributes);
    attributes.Read("multiLine", _editor.multiLine);
    attributes.Read("limit", _editor.characterLimit);
    // Comes after the other attributes, so that the editor already has them when it takes the
    // text. It bypasses Edit, and so raises no OnValueChanged.
    _editor.SetValue(attributes.Get<std::string>("text").value_or(""));
}

void InputField::Bind(Binder& bind) {
    bind("Text", _text);
    bind.Optional("Placeholder", _placeholder);
}

void InputField::Awake() {
    Control::Awake();
    WrapInEditingArea(_text->Object());
    _text->SetRichText(false);
    _text->SetWraps(_editor.multiLine);
    _text->SetOverflows(true);
    ShowText();
}

void InputField::Update() {
    // The marks are placed from the text's layout, so they are placed anew when its size has
    // changed.
    if (_text->Object().Size() != _markedSize) ShowCaret();
}

void InputField::OnDisable() {
    if (IsFocused()) Input::SetFocus(nullptr);
}

Text& InputField::TextComponent() const {
    return *_text;
}

Text* InputField::Placeholder() const {
    return _placeholder;
}

void InputField::SetValue(const std::string& value) {
    if (value != Value()) Edit([&] { _editor.SetValue(value); });
}

void InputField::SetCharacterLimit(int limit) {
    _editor.characterLimit = limit;
    // Sets the same value again to bring it under the new limit. It passes a copy, because Value()
    // refers to the editor's own string.
    Edit([this] { _editor.SetValue(std::string(Value())); });
}

// Focus and pointer

bool InputField::IsFocused() const {
    return Input::Focus() == this;
}

void InputField::Focus() {
    if (!IsInteractable() || !IsRunning()) return;
    Input::SetFocus(this);
    ShowCaret();
}

void InputField::OnFocusLost() {
    _composition.clear();
    // Moving the caret to where it is, without extending, drops the selection.
    _editor.MoveCaret(_editor.Caret(), /*extendSelection=*/false);
    ShowText();
    ShowCaret();
    // A copy, so that a handler may change the field while others still read the final value.
    OnEndEdit(std::string(Value()));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The caret is placed first, because Focus draws it.
    PointCaretAt(event.position, /*extendSelection=*/false);
    Focus();
}

void InputField::OnDrag(const PointerEvent& event) {
    PointCaretAt(event.position, /*extendSelection=*/true);
    ShowCaret();
}

void InputField::PointCaretAt(Vec2 screenPoint, bool extendSelection) {
    // The shown text includes the composition here, so an index found in it would be wrong for the
    // editor.
    if (!_composition.empty()) return;
    _editor.MoveCaret(_text->IndexAt(_text->Object().ScreenToLocal(screenPoint)), extendSelection);
}

bool InputField::OnScroll(Vec2 notches) {
    if (!_editor.multiLine) return false;
    const Vec2 before = _text->Object().AnchoredPosition();
    ScrollTextTo(before.y - notches.y * WheelStep);
    // False when the text was already at its end, which tells the caller that the notch moved
    // nothing.
    return _text->Object().AnchoredPosition() != before;
}

// Keyboard

void InputField::OnTextInput(const std::string& text) {
    _composition.clear();
    Edit([&] { _editor.Insert(text); });
}

void InputField::OnTextEditing(const std::string& composition) {
    if (composition == _composition) return;
    _composition = composition;
    Edit([this] {
        if (!_composition.empty()) _editor.Insert("");  // what is being composed replaces the selection
    });
}

void InputField::OnKey(KeyCode key, KeyModifiers modifiers) {
    if (!_composition.empty()) return;  // the keys belong to the input method
    // Giving up the focus is what ends the edit; the value stays as typed.
    if (key == KeyCode::Escape || (key == KeyCode::Enter && !_editor.multiLine)) return Input::SetFocus(nullptr);
    Edit([&] { ApplyKey(key, modifiers); });
}

void InputField::ApplyKey(KeyCode key, KeyModifiers modifiers) {
    switch (key) {
        case KeyCode::Enter: return _editor.Insert("\n");
        case KeyCode::SelectAll: return _editor.Select(0, Value().size());
        case KeyCode::Paste: return _editor.Insert(Input::Clipboard());
        case KeyCode::Copy:
        case KeyCode::Cut:
            if (_editor.HasSelection()) Input::SetClipboard(_editor.SelectedText());
            if (key == KeyCode::Cut) _editor.Insert("");
            return;
        case KeyCode::Backspace:
        case KeyCode::Delete:
            // Without a selection, the part to delete is selected first, so that inserting nothing
            // removes it.
            if (!_editor.HasSelection()) _editor.MoveCaret(CaretTarget(key, modifiers), /*extendSelection=*/true);
            return _editor.Insert("");
        default: return _editor.MoveCaret(CaretTarget(key, modifiers), modifiers.shift);
    }
}

size_t InputField::CaretTarget(KeyCode key, KeyModifiers modifiers) const {
    const size_t caret = _editor.Caret();
    // Without Shift, Left and Right go to the near edge of a selection instead of one step from
    // the caret.
    const bool leavesSelection = _editor.HasSelection() && !modifiers.shift;
    const Rect line = _text->CaretRect(caret);
    const bool wholeText = modifiers.control || !_editor.multiLine;
    switch (key) {
        case KeyCode::Left:
        case KeyCode::Backspace:
            if (leavesSelection) return _editor.SelectionStart();
            return modifiers.control ? _editor.WordStartBefore(caret) : _text->PreviousIndex(caret);
        case KeyCode::Right:
        case KeyCode::Delete:
            if (leavesSelection) return _editor.SelectionEnd();
            return modifiers.control ? _editor.WordEndAfter(caret) : _text->NextIndex(caret);
        // Aims one line height above the middle of the caret's line: with the centre at y = 100
        // and a height of 30, it looks up the character at y = 130.
        case KeyCode::Up: return _text->IndexAt(line.Center() + Vec2{0, line.Height()});
        case KeyCode::Down: return _text->IndexAt(line.Center() - Vec2{0, line.Height()});
        // The far-off x finds the start of the caret's own line; End does the same to the right.
        case KeyCode::Home: return wholeText ? 0 : _text->IndexAt({-FarAway, line.Center().y});
        case KeyCode::End: return wholeText ? Value().size() : _text->IndexAt({FarAway, line.Center().y});
        default: return caret;
    }
}

void InputField::Edit(const std::function<void()>& change) {
    const std::string before = Value();
    change();
    ShowText();
    if (Value() != before) OnValueChanged(std::string(Value()));
    if (IsFocused()) Layout::Flush();  // a handler may have made the field grow with its text
    ShowCaret();
}

// Showing

void InputField::ShowText() {
    // With the caret at 2 in "abcd", a composition "x" shows as "abxcd" while the value stays
    // "abcd". The placeholder goes by the shown text, so composing hides it too.
    _text->SetText(std::string(Value()).insert(_editor.Caret(), _composition));
    if (_placeholder) _placeholder->SetActive(_text->GetText().empty());
}

void InputField::ShowCaret() {
    _markedSize = _text->Object().Size();
    // Must stop before the marks are reused, or the old timer would go on toggling one that now
    // shows something else.
    _blink.Cancel();
    for (const auto& mark : _marks) mark->SetActive(false);
    _marksInUse = 0;
    if (!IsFocused()) return ScrollIntoView(_text->CaretRect(0));

    // The caret is drawn behind the composition: at index 2 with 3 bytes composed, the underline
    // covers 2 to 5 and the caret stands at 5.
    const size_t composed = _editor.Caret() + _composition.size();
    for (const Rect& line : _text->RangeRects(_editor.Caret(), composed)) {
        AddMark({line.min, {line.max.x, line.min.y + UnderlineHeight}}, 1);
    }
    for (const Rect& line : _text->RangeRects(_editor.SelectionStart(), _editor.SelectionEnd())) {
        AddMark(line, SelectionAlpha);
    }
    Rect caret = _text->CaretRect(composed);
    caret.max.x += CaretWidth;
    if (!_editor.HasSelection()) {
        const Handle<Image> mark = AddMark(caret, 1);
        _blink = Repeat(*mark, BlinkSeconds, BlinkSeconds, [mark] { mark->SetActive(!mark->IsRunning()); });
    }

    ScrollIntoView(caret);
    // Computed anew at each use, because Reveal may move the field before Input gets the
    // rectangle.
    const auto onScreen = [&] { return _text->Object().LocalToScreen().Bounds(caret); };
    if (auto* scroll = Object().GetInParents<ScrollView>()) scroll->Reveal(onScreen());
    Input::SetCaretRect(onScreen());
}

// Takes the next mark from the pool and creates one only when all are in use. ShowCaret resets the
// count, so marks from the last drawing are reused.
Image& InputField::AddMark(const Rect& rect, float alpha) {
    if (_marksInUse == _marks.size()) {
        _marks.emplace_back(Scene::Create("Mark", &_text->Object()).Add<Image>());
        // Keeps marks from catching presses meant for the field.
        _marks.back()->SetRaycastTarget(false);
    }
    Image& mark = *_marks[_marksInUse++];
    mark.SetColor(_text->GetColor().WithAlpha(alpha));
    mark.Object().SetSize(rect.Size());
    mark.Object().SetLocalPosition(rect.Center());
    mark.SetActive(true);
    return mark;
}

// Moves the text only as far as needed. With an area of 0 to 100, no shift yet and a caret at 120
// to 124, the result is -24, which puts the caret at 96 to 100. If the part is larger than the
// area, its upper end on the axis wins.
void InputField::ScrollIntoView(const Rect& part) {
    const Axis axis = ScrollAxis();
    const Rect area = _text->Object().LocalRect();
    const float shift = std::max(_text->Object().AnchoredPosition()[axis], area.min[axis] - part.min[axis]);
    ScrollTextTo(std::min(shift, area.max[axis] - part.max[axis]));
}

void InputField::ScrollTextTo(float shift) {
    const Axis axis = ScrollAxis();
    const Rect area = _text->Object().LocalRect();
    const Rect first = _text->CaretRect(0);
    const Rect last = _text->CaretRect(_text->GetText().size());
    const float textMin = std::min(first.min[axis], last.min[axis]);
    const float textMax = std::max(first.max[axis], last.max[axis]) + (axis == Horizontal ? CaretWidth : 0);
    Vec2 position;
    // Stops at the ends of the text: an area of 0 to 100 and text from 0 to 250 allow shifts from
    // -150 to 0. Text that fits allows only 0. Bounding both limits by 0 also keeps them in the
    // order that std::clamp requires.
    position[axis] =
        std::clamp(shift, std::min(area.max[axis] - textMax, 0.f), std::max(area.min[axis] - textMin, 0.f));
    _text->Object().SetAnchoredPosition(position);
}

}  // namespace host
