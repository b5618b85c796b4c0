#pragma once

#include "Host/Controls/RecyclingList.h"

namespace host {

/// A recycling list that holds its items. An adapter derives from it and says how an item fills a view:
///
///     void BindItem(host::SceneObject& view, const Month& month) override { view.Get<CellMonth>()->SetDate(month); }
template <class Item>
class ListAdapter : public RecyclingList {
public:
    const std::vector<Item>& Items() const { return _items; }
    /// Replaces the items: at once, or as soon as the list has initialised.
    void RefreshData(std::vector<Item> items) {
        _items = std::move(items);
        RefreshList();
    }
    /// Binds the items in sight again.
    void RefreshList() { ResetItems(static_cast<int>(_items.size())); }

protected:
    virtual void BindItem(SceneObject& view, const Item& item) = 0;

private:
    void BindView(SceneObject& view, int index) final { BindItem(view, _items[index]); }

    std::vector<Item> _items;
};

}  // namespace host
