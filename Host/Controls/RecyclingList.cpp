/*
 * Lays out a list along one axis while keeping scene objects for the items in sight. Resetting the
 * items and scrolling both lead to RefreshViews, which retires the views that have left, binds and
 * measures the items that came in, and then places the views. A size is a guess until its item has
 * been measured, so `_starts` and the content's length are worked out again as measurements come
 * in, and the offset is corrected to hide the change. Before Start, sizes and a destination are
 * stored but no views are made.
 */
#include "Host/Controls/RecyclingList.h"

#include <algorithm>
#include <utility>

#include "Host/Base/Log.h"
#include "Host/Layout/Layout.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"

namespace host {
namespace {

/// The content moves left, but up, to bring later items into sight.
float Forward(Axis axis) {
    // An anchored x of -300 and an anchored y of 300 both stand for an offset of 300.
    return axis == Horizontal ? -1 : 1;
}

}  // namespace

void RecyclingList::Load(Attributes& attributes) {
    const std::string direction = attributes.Get<std::string>("direction").value_or("Vertical");
    if (direction != "Horizontal" && direction != "Vertical") attributes.FailValue("direction");
    _axis = direction == "Horizontal" ? Horizontal : Vertical;
    // Done before the base loads, because the base reads its own attributes into the same two
    // flags afterwards.
    for (const Axis axis : {Horizontal, Vertical}) SetScrolls(axis, axis == _axis);

    ScrollView::Load(attributes);
    attributes.Read("item", _itemTemplate);
    attributes.Read("spacing", _spacing);
    attributes.Read("padding", _padding);
}

void RecyclingList::Awake() {
    ScrollView::Awake();
    Content().SetPivot({0, 1});
    Content().FillParent(_axis == Horizontal ? Insets{0, _padding.top, 0, _padding.bottom}
                                             : Insets{_padding.left, 0, _padding.right, 0});
    Layout::Place(Content(), _axis, 0, 0);
    UpdateStarts();
}

void RecyclingList::Start() {
    // Must come before RefreshViews, which returns at once without it. The flush then settles the
    // viewport's size, which decides what is in sight.
    _initialized = true;
    Layout::Flush();
    if (_firstDestination) JumpTo(*_firstDestination);
    RefreshViews();
    OnInitialized();
}

void RecyclingList::OnScrolled() {
    RefreshViews();
}

void RecyclingList::ResetItems(int count) {
    // Every view becomes a spare, so an item in sight is bound anew even if its index stays the
    // same.
    for (auto& [index, view] : std::exchange(_views, {})) _spareViews.push_back(view);
    // The old sizes are the best guess until the items are seen again, and keep the list from jumping.
    _sizes.resize(count);
    UpdateStarts();
    // The new list may end before the old offset.
    SetOffset(std::clamp(Offset(), 0.f, MaxOffset()));
    // If a binding caused the reset, this returns at once and the refresh already running goes on
    // with the new items.
    RefreshViews();
}

SceneObject* RecyclingList::ViewOf(int index) const {
    const auto found = _views.find(index);
    return found == _views.end() ? nullptr : found->second.Get();
}

SceneObject& RecyclingList::CreateView(int) {
    return Templates::Instantiate(_itemTemplate, &Content());
}

float RecyclingList::ViewSize(const SceneObject& view) const {
    return view.Size()[_axis];
}

// Scrolling

float RecyclingList::Offset() const {
    return Content().AnchoredPosition()[_axis] * Forward(_axis);
}

// Goes through ShiftContent so that a drag in progress keeps its hold and its next event doesn't
// undo the change.
void RecyclingList::SetOffset(float offset) {
    ShiftContent(_axis, (offset - Offset()) * Forward(_axis));
}

float RecyclingList::MaxOffset() const {
    return std::max(Content().Size()[_axis] - Viewport().Size()[_axis], 0.f);
}

float RecyclingList::ScrollProgress() const {
    return MaxOffset() > 0 ? std::clamp(Offset() / MaxOffset(), 0.f, 1.f) : 0;
}

float RecyclingList::OffsetOf(const Destination& destination) const {
    if (ItemCount() == 0) return 0;
    const int index = std::clamp(destination.index, 0, ItemCount() - 1);
    // With a viewport of 300, an item from 500 to 600 and both fractions 0.5, the point is 550 and
    // the offset 550 - 150 = 400.
    const float point = Lerp(_starts[index], EndOf(index), destination.itemPivot);
    return std::clamp(point - Viewport().Size()[_axis] * destination.viewportOffset, 0.f, MaxOffset());
}

void RecyclingList::JumpTo(const Destination& destination) {
    // Each jump measures the items around its landing place, which may move the destination a little.
    constexpr int Attempts = 4;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        SetOffset(OffsetOf(destination));
        RefreshViews();
    }
    ReportMovement();
}

void RecyclingList::ScrollTo(int index, float viewportOffset, float itemPivot) {
    const Destination destination{index, viewportOffset, itemPivot};
    StopMovement();
    if (_initialized) {
        JumpTo(destination);
    } else {
        _firstDestination = destination;
    }
}

void RecyclingList::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot) {
    if (!_initialized || seconds <= 0) return ScrollTo(index, viewportOffset, itemPivot);
    const Destination destination{index, viewportOffset, itemPivot};
    StopMovement();
    // The destination is worked out again at each step, since items measured on the way can move
    // it. ReportMovement runs OnScrolled, which supplies the views.
    const auto step = [this, destination, from = Offset()](float progress) {
        SetOffset(Lerp(from, OffsetOf(destination), progress));
        ReportMovement();
    };
    _smoothScroll = Tweens::Value(this, 0, 1, seconds, step).OnComplete([this, destination] { JumpTo(destination); });
}

void RecyclingList::StopMovement() {
    ScrollView::StopMovement();
    _smoothScroll.Kill();
}

// Views

void RecyclingList::RefreshViews() {
    // A binding may scroll or reset the list and so arrive here again. The nested call leaves the
    // work to the loop already running, which looks at the current state before each item.
    if (!_initialized || std::exchange(_refreshing, true)) return;
    Guarded("list adapter", [this] {
        RetireViewsOutOfSight();
        while (const std::optional<int> index = NextItemWithoutView()) ShowItem(*index);
        // Measured sizes may have pushed out items that were in sight by the guess.
        RetireViewsOutOfSight();
    });
    PlaceViews();
    _refreshing = false;
}

void RecyclingList::RetireViewsOutOfSight() {
    std::erase_if(_views, [this](const auto& entry) {
        const bool retires = !entry.second || !IsInSight(entry.first);
        if (retires) _spareViews.push_back(entry.second);
        return retires;
    });
}

float RecyclingList::EndOf(int index) const {
    return _starts[index + 1] - _spacing;
}

bool RecyclingList::IsInSight(int index) const {
    // Strict on both sides, so an item that merely touches the viewport's edge gets no view.
    return EndOf(index) > Offset() && _starts[index] < Offset() + Viewport().Size()[_axis];
}

// Searches from item 0 every time, because showing one item can shift the others.
std::optional<int> RecyclingList::NextItemWithoutView() const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (IsInSight(index) && !_views.contains(index)) return index;
    }
    return std::nullopt;
}

SceneObject& RecyclingList::TakeView(int index) {
    // Empty handles must go first, as the search dereferences the rest.
    std::erase_if(_spareViews, [](const auto& view) { return !view || view->IsDestroyed(); });
    const auto spare = std::ranges::find_if(_spareViews, [&](const auto& view) { return CanReuse(*view, index); });
    if (spare == _spareViews.end()) return CreateView(index);
    SceneObject& view = **spare;
    _spareViews.erase(spare);
    return view;
}

void RecyclingList::ShowItem(int index) {
    SceneObject& view = TakeView(index);
    // Entered before binding, so that ViewOf finds it meanwhile and a reset during binding shows
    // as a missing entry. The index may then lie beyond the new sizes.
    _views[index] = view;
    view.SetActive(true);
    BindView(view, index);
    Layout::Flush();
    if (_views.contains(index)) SetItemSize(index, ViewSize(view));  // unless binding replaced the items
}

void RecyclingList::SetItemSize(int index, float size) {
    if (_sizes[index] == size) return;
    // What the player is looking at must stay put when an item before it turns out larger or smaller than guessed.
    const int steady = _views.rbegin()->first;
    const float startBefore = _starts[steady];
    _sizes[index] = size;
    // The first size measured becomes the guess for items not yet seen; later ones leave it alone.
    if (!_estimatedSize) _estimatedSize = size;
    UpdateStarts();
    // If item 3 was guessed at 100 and measures 140 while item 5 has a view, the start of item 5
    // and the offset both grow by 40.
    if (index < steady) SetOffset(Offset() + _starts[steady] - startBefore);
}

// Leaves one entry more than there are items, which EndOf relies on. With a leading padding of 10,
// a spacing of 5 and two items of 100, the starts are 10, 115 and 220; the last item ends at 215,
// so the length is 205.
void RecyclingList::UpdateStarts() {
    constexpr float FirstGuess = 100;
    _starts.assign(1, _padding.Leading(_axis));
    for (const std::optional<float>& size : _sizes) {
        _starts.push_back(_starts.back() + size.value_or(_estimatedSize.value_or(FirstGuess)) + _spacing);
    }
    const float length = _sizes.empty() ? 0 : EndOf(ItemCount() - 1) - _starts.front();
    Content().SetSize(_axis, length + _padding.Total(_axis));
}

void RecyclingList::PlaceViews() {
    int order = 0;
    for (const auto& [index, view] : _views) {
        Layout::Place(*view, _axis, _starts[index], view->Size()[_axis]);
        view->SetSiblingIndex(order++);
    }
    // Spares are switched off at the end, so that a view reused in the same refresh doesn't go off
    // and on again.
    for (const auto& view : _spareViews) {
        if (view) view->SetActive(false);
    }
}

}  // namespace host
