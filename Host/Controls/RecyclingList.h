#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Host/Controls/ScrollView.h"
#include "Host/Tween/Tween.h"

namespace host {

/// A scroll view over a list of items that keeps views only for those in sight, and reuses the views that leave it.
/// Item 0 is at the top or the left. Subclasses supply the items, as a rule through ListAdapter.
class RecyclingList : public ScrollView {
public:
    /// Raised once, in the list's first frame. Until then items and scroll requests are only remembered.
    Signal<> OnInitialized;
    bool IsInitialized() const { return _initialized; }

    int ItemCount() const { return static_cast<int>(_sizes.size()); }
    /// Null while the item is out of sight.
    SceneObject* ViewOf(int index) const;

    /// Brings the point `itemPivot` of the way through the item to `viewportOffset` of the way through the viewport,
    /// as far as the ends of the list allow. The index is clamped.
    void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
    void SmoothScrollTo(int index, float seconds, float viewportOffset = 0, float itemPivot = 0);
    /// From 0 at the first item to 1 at the last.
    float ScrollProgress() const;
    void StopMovement() override;

    void Load(Attributes& attributes) override;

protected:
    /// Replaces all items. The list stays where it is scrolled to, if it is still long enough.
    void ResetItems(int count);

    /// Makes a view under Content(); from the list's `item` template unless overridden.
    virtual SceneObject& CreateView(int index);
    virtual void BindView(SceneObject& view, int index) = 0;
    /// The room that a view takes along the list, asked after binding; its own size unless overridden.
    virtual float ViewSize(const SceneObject& view) const;
    virtual bool CanReuse(const SceneObject& /*view*/, int /*index*/) const { return true; }

    void Awake() override;
    void Start() override;
    void OnScrolled() override;

private:
    struct Destination {
        int index;
        float viewportOffset;
        float itemPivot;
    };

    /// How far the content's start lies before the viewport's.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float OffsetOf(const Destination& destination) const;
    void JumpTo(const Destination& destination);

    void RefreshViews();
    void RetireViewsOutOfSight();
    float EndOf(int index) const;
    bool IsInSight(int index) const;
    std::optional<int> NextItemWithoutView() const;
    SceneObject& TakeView(int index);
    void ShowItem(int index);
    void SetItemSize(int index, float size);
    void UpdateStarts();
    void PlaceViews();

    Axis _axis = Vertical;
    std::string _itemTemplate;
    float _spacing = 0;
    Insets _padding;

    bool _initialized = false;
    bool _refreshing = false;
    std::vector<std::optional<float>> _sizes;  ///< Known once the item has had a view.
    std::optional<float> _estimatedSize;
    std::vector<float> _starts;  ///< Of each item, and of the one that would follow the last.
    std::map<int, Handle<SceneObject>> _views;
    std::vector<Handle<SceneObject>> _spareViews;
    std::optional<Destination> _firstDestination;
    Tween _smoothScroll;
};

}  // namespace host
