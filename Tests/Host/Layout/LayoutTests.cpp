/*
 * Builds small trees of boxes under layout groups, lets the layout run, and compares the positions
 * and sizes that come out. Layout runs either with a frame, through Advance, or at once through
 * Layout::Flush, so a test must do one of the two between a change and its check. BoxOf gives
 * positions from the parent's top left corner, which lets the expected numbers be worked out by
 * hand from padding, spacing and sizes.
 */
#include <algorithm>

#include "Host/Layout/ContentSizeFitter.h"
#include "Host/Layout/GridLayoutGroup.h"
#include "Host/Layout/HorizontalLayoutGroup.h"
#include "Host/Layout/LayoutElement.h"
#include "Host/Layout/VerticalLayoutGroup.h"
#include "Host/Scene/Scene.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

/// Wraps as a text does: it keeps its area when it is made narrower than it would like.
class Paragraph : public Component, public LayoutSource {
public:
    void SetLength(float length) {
        _length = length;
        Layout::MarkDirty(Object());
    }
    SizeWish WishedSize(Axis axis) const override {
        // The height depends on the width the object has now, so widths must be settled before
        // heights are asked for. A length of 1600 in a width of 400 makes four lines of 50, or
        // 200.
        return {0, axis == Horizontal ? _length : 50 * std::max(1.f, _length / Object().Size().x)};
    }

private:
    float _length = 0;
};

/// Left, top, width and height within the parent.
using Box = std::vector<float>;

Box BoxOf(const SceneObject& object) {
    const Rect own = object.ScreenRect();
    const Rect parent = object.Parent()->ScreenRect();
    // Screen y grows upwards, so the top is measured down from the parent's upper edge. The object
    // must have a parent.
    return {own.min.x - parent.min.x, parent.max.y - own.max.y, own.Width(), own.Height()};
}

class LayoutTest : public HostTest {
protected:
    static SceneObject& Make(Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = Scene::Create("Box", parent);
        object.SetSize(size);
        return object;
    }
};

TEST_F(LayoutTest, RowAlignsItsActiveChildrenAtTheirOwnSizes) {
    SceneObject& row = Make({600, 200});
    auto& group = row.Add<HorizontalLayoutGroup>();
    // Left, top, right, bottom. The row has 560 x 140 inside; the two children and the gap take
    // 320, so the first starts at 10 + (560 - 320) / 2 = 130. The hidden and the ignored child
    // take no room and no spacing.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(20);
    SceneObject& first = Make({100, 60}, &row);
    Make({500, 500}, &row).SetActive(false);
    Make({500, 500}, &row).Add<LayoutElement>().SetIgnored(true);
    SceneObject& second = Make({200, 100}, &row);
    // An unusual pivot, to show that boxes are placed by their edges and not by their pivots.
    second.SetPivot({1, 0});

    Advance(0.1);
    EXPECT_EQ(BoxOf(first), (Box{130, 60, 100, 60}));
    EXPECT_EQ(BoxOf(second), (Box{250, 40, 200, 100}));

    group.SetChildAlignment(Alignment::LowerRight);
    first.Destroy();
    Advance(0.1);
    // Against the right and bottom padding: 600 - 30 - 200 = 370 and 200 - 40 - 100 = 60.
    EXPECT_EQ(BoxOf(second), (Box{370, 60, 200, 100}));
}

TEST_F(LayoutTest, SpareRoomGoesToTheFlexibleAndMissingRoomComesFromTheSlack) {
    SceneObject& row = Make({100, 100});
    row.Add<HorizontalLayoutGroup>().SetChildAlignment(Alignment::MiddleLeft);
    Make({100, 100}, &row);
    for (const float weight : {1.f, 3.f}) {
        auto& element = Make({0, 100}, &row).Add<LayoutElement>();
        element.SetMin(Horizontal, 50 * weight);
        element.SetPreferred(Horizontal, 200);
        element.SetFlexible(Horizontal, weight);
    }

    // The preferred widths add up to 500. At 900 the spare 400 is shared 1 to 3. At 400 the
    // missing 100 is taken in proportion to what each can give up, 150 and 50, so 75 and 25. At 10
    // all stay at their minimum and overflow.
    const std::pair<float, std::vector<float>> cases[] = {
        {900, {100, 300, 500}}, {500, {100, 200, 200}}, {400, {100, 125, 175}}, {10, {100, 50, 150}}};
    for (const auto& [room, expected] : cases) {
        row.SetSize(Horizontal, room);
        Layout::Flush();
        std::vector<float> widths;
        for (const SceneObject* child : row.Children()) widths.push_back(child->Size().x);
        EXPECT_EQ(widths, expected) << room;
    }
}

TEST_F(LayoutTest, FittedCardFollowsAWrappingTextThroughNestedGroups) {
    SceneObject& card = Make({520, 0});
    auto& column = card.Add<VerticalLayoutGroup>();
    column.SetPadding({10, 10, 10, 10});
    column.SetExpand(Axes::Width);
    column.SetControl(Axes::Height);
    card.Add<ContentSizeFitter>();
    SceneObject& row = Make({0, 0}, &card);
    row.Add<HorizontalLayoutGroup>().SetControl(Axes::Both);
    Make({100, 80}, &row);
    auto& text = Make({1, 1}, &row).Add<Paragraph>();
    SceneObject& footer = Make({0, 40}, &card);

    text.SetLength(1600);
    Layout::Flush();
    // The card leaves 500 inside its padding and the picture takes 100 of it, so the text gets 400
    // and grows to 200 high. The card becomes 10 + 200 + 40 + 10 = 260.
    EXPECT_EQ(BoxOf(text.Object()), (Box{100, 0, 400, 200}));
    EXPECT_EQ(BoxOf(footer), (Box{10, 210, 500, 40}));
    EXPECT_EQ(card.Size().y, 260);

    // The text changes while the card is hidden, and the change must still be taken up when the
    // card is shown again.
    card.SetActive(false);
    text.SetLength(200);
    Layout::Flush();
    card.SetActive(true);
    Layout::Flush();
    // The text now wants only 200, so picture and text are centred in the 500. The picture's 80
    // sets the row's height, which puts the text (80 - 50) / 2 = 15 down.
    EXPECT_EQ(BoxOf(text.Object()), (Box{200, 15, 200, 50}));
    EXPECT_EQ(card.Size().y, 140);
    EXPECT_TRUE(TakeLog(LogType::Warning).empty());
}

TEST_F(LayoutTest, GridWrapsAtTheWidthOrAtItsColumnCount) {
    SceneObject& board = Make({340, 0});
    auto& grid = board.Add<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({20, 10});
    board.Add<ContentSizeFitter>();
    for (int i = 0; i < 5; ++i) Make({1, 1}, &board);

    Layout::Flush();
    // Three cells and two gaps fill the 340 exactly, so the fifth child is second in the second
    // row.
    EXPECT_EQ(BoxOf(*board.Children()[4]), (Box{120, 60, 100, 50}));
    EXPECT_EQ(board.Size().y, 110);

    grid.SetColumns(2);
    grid.SetChildAlignment(Alignment::MiddleCenter);
    Layout::Flush();
    // Two columns are 220 wide and start at (340 - 220) / 2 = 60. The last row keeps to the
    // columns; its single cell is not centred by itself.
    EXPECT_EQ(BoxOf(*board.Children()[4]), (Box{60, 120, 100, 50}));
    EXPECT_EQ(board.Size().y, 170);
}

TEST_F(LayoutTest, AMovedChildStaysUntilSomethingThatTheGroupDependsOnChanges) {
    SceneObject& column = Make({300, 300});
    column.Add<VerticalLayoutGroup>();
    SceneObject& moved = Make({100, 100}, &column);
    auto& label = Make({100, 100}, &column).Add<Paragraph>();
    Advance(0.1);

    moved.SetAnchoredPosition(moved.AnchoredPosition() + Vec2{25, 0});
    // The column leaves its children at their own size, so a new wish of the label changes nothing
    // and the shift of 25 stays.
    label.SetLength(900);
    Advance(0.1);
    EXPECT_EQ(BoxOf(moved), (Box{125, 0, 100, 100}));
    // No frame is due: the layout has come to rest and doesn't keep the loop awake.
    EXPECT_FALSE(runtime->SecondsUntilNextFrame());

    label.Object().SetSiblingIndex(0);
    Advance(0.1);
    // The new order does run the group again, which puts the moved child under the label and back
    // at x = 100.
    EXPECT_EQ(BoxOf(moved), (Box{100, 100, 100, 100}));
}

}  // namespace
}  // namespace host
