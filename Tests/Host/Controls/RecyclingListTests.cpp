/*
 * Checks where a list that reuses its views puts items of unequal height. The items are 100, 170,
 * 240 and 310 high in turn, so an expected position follows from the index modulo 4. Nothing is
 * laid out before a frame has run, so a test advances time before it asks for a view.
 */
#include "Host/Controls/ListAdapter.h"
#include "Tests/Host/GestureTest.h"

namespace host {
namespace {

/// Each item is its own height.
class Rows : public ListAdapter<float> {
public:
    // Counts the views created, not the items bound, which shows whether views are reused.
    int viewsMade = 0;

protected:
    SceneObject& CreateView(int) override {
        ++viewsMade;
        return Scene::Create("Row", &Content());
    }
    void BindItem(SceneObject& view, const float& height) override { view.SetSize(Vertical, height); }
};

class RecyclingListTest : public GestureTest {
protected:
    RecyclingListTest() {
        rows->Object().SetSize({400, 1000});
        std::vector<float> heights;
        heights.reserve(200);
        for (int i = 0; i < 200; ++i) heights.push_back(100 + 70.f * static_cast<float>(i % 4));
        rows->RefreshData(heights);
    }

    /// From the top of the viewport down to the top of the item.
    float Depth(int index) const {
        // The item must have a view at the moment, so ask only for one in or near the viewport.
        return rows->Object().ScreenRect().max.y - Handle(rows->ViewOf(index))->ScreenRect().max.y;
    }

    Handle<Rows> rows = Scene::Create("List").Add<Rows>();
};

TEST_F(RecyclingListTest, ItemsAndAScrollRequestWaitForTheFirstFrame) {
    int initialised = 0;
    rows->OnInitialized.Add(this, [&] { ++initialised; });
    rows->ScrollTo(101, 0.5f, 0.5f);
    EXPECT_EQ(rows->viewsMade, 0);

    Advance(0.1);
    EXPECT_EQ(initialised, 1);
    // Item 101 is 170 high, so with its middle on the middle of the viewport its top is at 500 -
    // 85 = 415. Item 100 is 100 high and starts at 315.
    EXPECT_NEAR(Depth(101), 500 - 85, 0.1);
    EXPECT_NEAR(Depth(100), 500 - 85 - 100, 0.1);
}

TEST_F(RecyclingListTest, ScrollingThroughReusesViewsAndEndsAtTheLastItem) {
    Advance(0.1);
    // An index past the end means the last item. Item 199 is 310 high and rests on the bottom
    // edge, so its top is at 690.
    rows->SmoothScrollTo(9999, 1);
    Advance(0.3);
    EXPECT_GT(rows->ScrollProgress(), 0.1);
    EXPECT_LT(rows->ScrollProgress(), 0.9);
    Advance(2);
    EXPECT_NEAR(Depth(199), 1000 - 310, 0.1);
    EXPECT_FLOAT_EQ(rows->ScrollProgress(), 1);
    EXPECT_LE(rows->viewsMade, 12);
    EXPECT_TRUE(IsIdle());

    // Two items no longer fill the viewport, so the list must return from its old scroll position
    // to the top.
    rows->RefreshData({300, 200});
    Advance(1);
    EXPECT_NEAR(Depth(1), 300, 0.1);
    EXPECT_EQ(rows->ViewOf(2), nullptr);
    rows->RefreshData({});
    EXPECT_EQ(Scene::Find("Row"), nullptr);
}

TEST_F(RecyclingListTest, ItemsFollowThePointerExactlyWhileEarlierOnesAreMeasured) {
    rows->ScrollTo(100);
    Advance(0.1);
    Press(Middle("List"));
    // Items 99 and 98 get their heights only as they come into view. Learning them must not shift
    // item 100 under the pointer: its top stays at 800, and 98 starts at 800 - 310 - 240 = 250.
    MoveBy({0, -800});
    EXPECT_NEAR(Depth(100), 800, 0.1);
    EXPECT_NEAR(Depth(98), 800 - 310 - 240, 0.1);
}

}  // namespace
}  // namespace host
