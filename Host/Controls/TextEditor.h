#pragma once

#include <string>
#include <string_view>

namespace host {

/// The text, caret and selection of an input field, apart from how they are shown. Positions are byte offsets.
class TextEditor {
public:
    bool multiLine = false;
    /// In code points; 0 for none.
    int characterLimit = 0;

    const std::string& Value() const { return _value; }
    /// Leaves the caret at the end.
    void SetValue(std::string_view value);

    size_t Caret() const { return _caret; }
    void MoveCaret(size_t position, bool extendSelection);
    size_t SelectionStart() const { return _caret < _anchor ? _caret : _anchor; }
    size_t SelectionEnd() const { return _caret < _anchor ? _anchor : _caret; }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const;
    void Select(size_t anchor, size_t caret);

    /// Replaces the selection by as much of the text as is allowed here.
    void Insert(std::string_view text);

    size_t WordStartBefore(size_t position) const;
    size_t WordEndAfter(size_t position) const;

private:
    std::string _value;
    size_t _caret = 0;
    size_t _anchor = 0;
};

}  // namespace host
