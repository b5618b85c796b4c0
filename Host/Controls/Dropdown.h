#pragma once

#include <string>
#include <vector>

#include "Host/Controls/Button.h"

namespace host {

class Text;

/// Shows the chosen option in its "Label" text. A click opens its "List" object above everything else, with a copy
/// of the list's "Item" button for each option.
class Dropdown : public Button {
public:
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;
    /// Place it to decide where the options open.
    SceneObject& List() const;

    void OnPointerClick(const PointerEvent& event) override;
    void Load(Attributes& attributes) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    void AddBlocker();
    void AddItem(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Text> _label;
    Handle<SceneObject> _list;
    Handle<Button> _itemPattern;
    std::vector<Handle<SceneObject>> _openParts;
};

}  // namespace host
