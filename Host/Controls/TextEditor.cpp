/*
 * Edits UTF-8 text by byte offsets. Text enters through Insert, which filters and shortens it and
 * leaves the caret behind it without a selection; SetValue is an Insert over the whole text.
 */
#include "Host/Controls/TextEditor.h"

#include <algorithm>

#include "Host/Base/Strings.h"

namespace host {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\n';
}

/// Valid code points without control characters. Pasted text may hold anything.
std::u32string Typeable(std::string_view text, bool multiLine) {
    std::u32string result;
    for (const char32_t c : DecodeUtf8(ReplaceAll(text, "\r\n", "\n"))) {
        // A lone \r is a line break too. Single-line text drops breaks without putting a space.
        if (c == '\n' || c == '\r') {
            if (multiLine) result += U'\n';
        } else if (c == '\t') {
            result += U' ';
        } else if (c >= ' ' && c != 0x7F) {
            result += c;
        }
    }
    return result;
}

}  // namespace

void TextEditor::SetValue(std::string_view value) {
    Select(0, _value.size());
    Insert(value);
}

void TextEditor::MoveCaret(size_t position, bool extendSelection) {
    Select(extendSelection ? _anchor : position, position);
}

void TextEditor::Select(size_t anchor, size_t caret) {
    // Clamped to the length alone: callers must pass code point boundaries, or Insert could split
    // a character.
    _anchor = std::min(anchor, _value.size());
    _caret = std::min(caret, _value.size());
}

std::string TextEditor::SelectedText() const {
    return _value.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::Insert(std::string_view text) {
    std::u32string typed = Typeable(text, multiLine);
    const size_t start = SelectionStart();
    _value.erase(start, SelectionEnd() - start);
    if (characterLimit > 0) {
        // Counted after the erase, so replaced text makes room: with a limit of 5 and "cd"
        // selected in "abcd", "wxyz" gives "abwxy".
        const int room = characterLimit - static_cast<int>(DecodeUtf8(_value).size());
        typed.resize(std::clamp(room, 0, static_cast<int>(typed.size())));
    }
    const std::string bytes = EncodeUtf8(typed);
    _value.insert(start, bytes);
    _anchor = _caret = start + bytes.size();
}

// Skips blanks, then the word: from 6 in "ab cd " it reaches 3. Blanks are single bytes that can't
// occur inside a longer UTF-8 sequence.
size_t TextEditor::WordStartBefore(size_t position) const {
    while (position > 0 && IsBlank(_value[position - 1])) --position;
    while (position > 0 && !IsBlank(_value[position - 1])) --position;
    return position;
}

size_t TextEditor::WordEndAfter(size_t position) const {
    while (position < _value.size() && IsBlank(_value[position])) ++position;
    while (position < _value.size() && !IsBlank(_value[position])) ++position;
    return position;
}

}  // namespace host
