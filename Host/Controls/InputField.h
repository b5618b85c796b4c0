#pragma once

#include "Host/Base/Signal.h"
#include "Host/Controls/Control.h"
#include "Host/Controls/TextEditor.h"
#include "Host/Input/KeyboardHandler.h"
#include "Host/Runtime/Timers.h"

namespace host {

class Image;
class Text;

/// Editable text of one line or many, shown by its "Text" text; its optional "Placeholder" text shows while it is
/// empty.
class InputField : public Control, public DragHandler, public ScrollHandler, public KeyboardHandler {
public:
    Signal<const std::string&> OnValueChanged;
    /// The field lost the keyboard: by Escape, by Enter in a single line, by a press elsewhere or by being hidden.
    Signal<const std::string&> OnEndEdit;

    const std::string& Value() const { return _editor.Value(); }
    /// Raises OnValueChanged when that changes it.
    void SetValue(const std::string& value);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit);

    /// For its colour and style. The field decides what it says.
    Text& TextComponent() const;
    /// Null when there is none.
    Text* Placeholder() const;

    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return IsFocused(); }
    void OnDrag(const PointerEvent& event) override;
    bool OnScroll(Vec2 notches) override;
    void OnKey(KeyCode key, KeyModifiers modifiers) override;
    void OnTextInput(const std::string& text) override;
    void OnTextEditing(const std::string& composition) override;
    void OnFocusLost() override;
    void Load(Attributes& attributes) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void PointCaretAt(Vec2 screenPoint, bool extendSelection);
    void ApplyKey(KeyCode key, KeyModifiers modifiers);
    size_t CaretTarget(KeyCode key, KeyModifiers modifiers) const;
    /// Makes a change through the editor, shows the result and reports a new value.
    void Edit(const std::function<void()>& change);

    void ShowText();
    void ShowCaret();
    Image& AddMark(const Rect& rect, float alpha);
    Axis ScrollAxis() const { return _editor.multiLine ? Vertical : Horizontal; }
    void ScrollIntoView(const Rect& part);
    void ScrollTextTo(float shift);

    TextEditor _editor;
    std::string _composition;  ///< Shown at the caret, but no part of the value yet.
    Handle<Text> _text;
    Handle<Text> _placeholder;

    std::vector<Handle<Image>> _marks;  ///< The caret, the selection and the underline of the composition.
    size_t _marksInUse = 0;
    Vec2 _markedSize;
    Timer _blink;
};

}  // namespace host
