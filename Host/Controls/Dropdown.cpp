/*
 * Keeps a list of options with one chosen, and builds the open list afresh for each opening. Open
 * clones the item pattern once per option and puts a screen-wide blocker behind the list.
 * _openParts holds these temporary objects, so its being empty means that the dropdown is closed.
 * Close destroys them, whether a choice, a click outside, new options or disabling led to it.
 */
#include "Host/Controls/Dropdown.h"

#include <algorithm>
#include <utility>

#include "Host/Controls/ScrollView.h"
#include "Host/Graphics/Text.h"
#include "Host/Layout/Layout.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Dropdown);

namespace {

constexpr int ListSortingOrder = 30000;
/// Covers the screen from wherever the dropdown is.
constexpr Vec2 BlockerSize{20000, 20000};

}  // namespace

void Dropdown::Load(Attributes& attributes) {
    Button::Load(attributes);
    for (const TemplateNode& option : attributes.Node().data) {
        const std::string* text = option.FindAttribute("text");
        if (option.type != "option" || !text) option.Fail("expected <option text=\"...\"/>");
        _options.push_back(*text);
    }
}

void Dropdown::Bind(Binder& bind) {
    bind("Label", _label);
    bind("List", _list);
    bind("List/Item", _itemPattern);
}

void Dropdown::Awake() {
    Button::Awake();
    _list->GetOrAdd<Canvas>().SetSortingOrder(ListSortingOrder);
    _list->SetActive(false);
    _itemPattern->SetActive(false);
    _label->SetText(SelectedText());
}

// Closes first, because the open items stand for the old options. Going back to the first option
// doesn't raise OnValueChanged.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    _label->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2. Without options the index is 0, which SelectedText handles
    // by checking for an empty list.
    index = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (std::exchange(_value, index) == index) return;
    _label->SetText(SelectedText());
    OnValueChanged(index);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? "" : _options[_value];
}

SceneObject& Dropdown::List() const {
    return *_list;
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    // An open list can be closed even when the control is no longer interactable.
    if (!_openParts.empty()) {
        Close();
    } else if (IsInteractable()) {
        Open();
    }
    Button::OnPointerClick(event);
}

void Dropdown::Open() {
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) AddItem(index);
    if (_openParts.empty()) return;
    // Works because the items are added first and in order, so part i is option i. The blocker
    // must come after them.
    const Handle<SceneObject> chosen = _openParts[_value];
    AddBlocker();
    _list->SetActive(true);

    // The new items need their places before the chosen one's rectangle is read.
    Layout::Flush();
    if (auto* scroll = _list->GetInChildren<ScrollView>()) scroll->Reveal(chosen->ScreenRect());
}

void Dropdown::Close() {
    // The member is emptied before anything is destroyed. Parts, and the list itself below, may
    // already be gone, as when the whole dropdown is being torn down.
    for (const auto& part : std::exchange(_openParts, {})) {
        if (part) part->Destroy();
    }
    if (_list) _list->SetActive(false);
}

// A click anywhere outside the list only closes it.
void Dropdown::AddBlocker() {
    SceneObject& blocker = Scene::Create("Blocker", &Object());
    blocker.SetSize(BlockerSize);
    // One below the list, so that the options stay clickable above it.
    blocker.Add<Canvas>().SetSortingOrder(ListSortingOrder - 1);
    blocker.Add<Button>().OnClick.Add(this, &Dropdown::Close);
    _openParts.emplace_back(blocker);
}

void Dropdown::AddItem(int index) {
    SceneObject& item = Templates::Clone(_itemPattern->Object(), _itemPattern->Object().Parent());
    item.SetName("Item" + std::to_string(index));
    // The pattern is kept inactive, and so the copy has to be switched on.
    item.SetActive(true);
    if (Text* text = item.GetInChildren<Text>()) {
        text->SetText(_options[index]);
        text->SetColor(_itemPattern->Object().GetInChildren<Text>()->GetColor());  // it may have been themed
    }
    if (SceneObject* checkmark = item.FindDescendant("Checkmark")) checkmark->SetActive(index == _value);
    item.Get<Button>()->OnClick.Add(this, [this, index] {
        // Closing first lets handlers of OnValueChanged find the dropdown closed. The running
        // signal keeps this handler, and so `index`, alive while its button is destroyed.
        Close();
        SetValue(index);
    });
    _openParts.emplace_back(item);
}

}  // namespace host
