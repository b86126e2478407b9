// Mouse routing, focus navigation and transitions of the widget list.
#include "DrawingFixture.h"

#include "engine/CSprite.h"
#include "engine/CWidgetList.h"

#include <string>
#include <vector>

namespace widget_list_test {

namespace {

// Probes write through this pointer into the running test's event list. It has to be set before a
// probe gets its first call, and TearDown clears it before that list is destroyed.
std::vector<std::string>* g_events = nullptr;

class Probe : public CWidget
{
public:
    // reportClicks is what OnLeftButton returns. With true a click makes the list's Update return
    // the widget's id; with false it returns 0, though the widget still gets the event.
    Probe(int widgetId, float x1, float y1, float x2, float y2, bool reportClicks = true) : report(reportClicks)
    {
        id = widgetId;
        rect = engRect(x1, y1, x2, y2);
    }
    void Draw() override { Note("draw"); }
    // True by default, so transitions are over at once unless a test holds them back.
    bool IsTransitionDone() override { return done; }
    void OnFocus(bool gained) override { Note(gained ? "focus+" : "focus-"); }
    void OnMouseOver(bool over) override { Note(over ? "over+" : "over-"); }
    bool OnLeftButton(bool down) override
    {
        Note(down ? "down" : "up");
        return report;
    }
    bool OnKey(int key, int) override
    {
        Note("key" + std::to_string(key));
        // Accepts each key, so Update returns the id of the probe that received it.
        return true;
    }
    // Entries are the id followed by the event, such as "7up" or "3key40", so one list shows both
    // order and receiver.
    void Note(const std::string& what) { g_events->push_back(std::to_string(id) + what); }

    bool report;
    bool done = true;
};

class WidgetListTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        g_events = &events;
    }
    void TearDown() override
    {
        g_events = nullptr;
        DrawingTest::TearDown();
    }
    // Replaces the whole input state: whatever is left out becomes empty or 0. The state then
    // stays until the next call, so repeated updates see the same key or button again.
    void Frame(float x, float y, std::set<int> pressed = {}, std::set<int> released = {}, std::set<int> held = {},
               int key = 0)
    {
        engine.mouseX = x;
        engine.mouseY = y;
        engine.pressed = std::move(pressed);
        engine.released = std::move(released);
        engine.held = std::move(held);
        engine.lastKey = key;
    }
    std::vector<std::string> events;
};

} // namespace

TEST_F(WidgetListTest, EmptyListOnlyDrawsTheCursor)
{
    CSprite cursor(nullptr, 0, 0, 16, 16);
    CWidgetList list;
    list.SetCursorSprite(&cursor);
    Frame(30, 40);
    EXPECT_EQ(list.Update(0.1f), 0);
    list.Draw();
    ASSERT_EQ(engine.quads.size(), 1u);
    EXPECT_EQ(engine.quads[0].v[0].x, 30);
    // With the pointer outside the window the cursor is not drawn, so the quad count stays at 1.
    engine.mouseInWindow = false;
    list.Draw();
    EXPECT_EQ(engine.quads.size(), 1u);
}

TEST_F(WidgetListTest, LaterWidgetsGetTheMouseAndInvisibleOnesToo)
{
    CWidgetList list;
    list.AddWidget(new Probe(1, 0, 0, 100, 100));
    list.AddWidget(new Probe(2, 50, 50, 150, 150));
    // The point 75, 75 lies in both rectangles, and the widget added last wins.
    Frame(75, 75, {1});
    EXPECT_EQ(list.Update(0), 2);
    EXPECT_EQ(list.GetFocusedId(), 2);
    list.ShowWidget(2, false);
    list.SetFocus(0); // unknown id clears the focus
    EXPECT_EQ(list.GetFocusedId(), 0);
    Frame(75, 75, {1}, {}, {1});
    EXPECT_EQ(list.Update(0), 2); // still hit, but cannot take the focus
    EXPECT_EQ(list.GetFocusedId(), 0);
    list.SetFocus(2);
    EXPECT_EQ(list.GetFocusedId(), 0);
    list.Draw();
    // Widget 2 comes after widget 1 and is hidden, so the last entry is the draw of widget 1.
    EXPECT_EQ(events.back(), "1draw");
}

TEST_F(WidgetListTest, CaptureDeliversTheReleaseOutside)
{
    CWidgetList list;
    list.AddWidget(new Probe(7, 0, 0, 10, 10, false));
    // The probe declines the click, so Update returns 0, but the press still ties the mouse to it.
    Frame(5, 5, {1}, {}, {1});
    EXPECT_EQ(list.Update(0), 0);
    // Cleared so that the first entry afterwards can only come from the release.
    events.clear();
    Frame(500, 500, {}, {1}, {});
    list.Update(0);
    ASSERT_FALSE(events.empty());
    // The pointer is far outside the 10 x 10 widget, yet the release reaches it, ahead of other
    // events.
    EXPECT_EQ(events[0], "7up");
    events.clear();
    Frame(500, 500);
    list.Update(0); // capture over: the widget only loses the hover
    EXPECT_EQ(events, (std::vector<std::string>{"7over-"}));
}

TEST_F(WidgetListTest, ArrowKeysMoveTheFocus)
{
    CWidgetList list;
    list.SetKeyNavigation(CWidgetList::kNavHorizontal);
    list.AddWidget(new Probe(1, 0, 0, 1, 1));
    Probe* stat = new Probe(2, 0, 0, 1, 1);
    // The static widget sits between 1 and 3 and the disabled one at the end, so both a skip and a
    // stop at the edge are exercised.
    stat->isStatic = true;
    list.AddWidget(stat);
    list.AddWidget(new Probe(3, 0, 0, 1, 1));
    list.AddWidget(new Probe(4, 0, 0, 1, 1));
    list.EnableWidget(4, false);

    // The pointer is kept outside the widgets so that only the key can change the focus.
    Frame(-5, -5, {}, {}, {}, 39);
    list.Update(0);
    EXPECT_EQ(list.GetFocusedId(), 1); // right arrow with no focus: first usable
    list.Update(0);
    EXPECT_EQ(list.GetFocusedId(), 3); // the static widget is skipped
    list.Update(0);
    EXPECT_EQ(list.GetFocusedId(), 3); // no wrap: stops at the end
    list.SetFocus(0);
    Frame(-5, -5, {}, {}, {}, 37);
    list.Update(0);
    EXPECT_EQ(list.GetFocusedId(), 3); // left arrow with no focus: last usable
    list.SetKeyNavigation(CWidgetList::kNavHorizontal | CWidgetList::kNavWrap);
    list.Update(0);
    list.Update(0);
    EXPECT_EQ(list.GetFocusedId(), 3); // 3 -> 1 -> wraps to 3
    // Up and down are not on in this mode; other keys go to the focused widget.
    Frame(-5, -5, {}, {}, {}, 40);
    // The key is not used for navigation here, so it goes to focused widget 3, whose acceptance
    // becomes the result.
    EXPECT_EQ(list.Update(0), 3);
    EXPECT_EQ(events.back(), "3key40");
}

TEST_F(WidgetListTest, NavigationWithNothingUsableEnds)
{
    CWidgetList list;
    // With wrapping on, the search has no natural end, so it must give up after a full round
    // without a usable widget.
    list.SetKeyNavigation(CWidgetList::kNavVertical | CWidgetList::kNavWrap);
    Probe* p = new Probe(1, 0, 0, 1, 1);
    p->isStatic = true;
    list.AddWidget(p);
    list.AddWidget(new Probe(2, 0, 0, 1, 1));
    list.EnableWidget(2, false);
    Frame(-5, -5, {}, {}, {}, 40);
    EXPECT_EQ(list.Update(0), 0);
    EXPECT_EQ(list.GetFocusedId(), 0);
}

TEST_F(WidgetListTest, TransitionsHoldEventsUntilDone)
{
    CWidgetList list;
    Probe* p = new Probe(5, 0, 0, 10, 10);
    list.AddWidget(p);
    // Changed through the kept pointer after AddWidget, because the list works on the same object.
    p->done = false;
    list.Leave();
    Frame(5, 5, {1});
    // The click lies inside the widget but is held back while the transition runs.
    EXPECT_EQ(list.Update(0), 0);
    p->done = true;
    // Once leaving is complete Update returns -1, and keeps doing so until Enter.
    EXPECT_EQ(list.Update(0), -1);
    EXPECT_EQ(list.Update(0), -1);
    list.Enter();
    // The press set before is still in the engine state, so it is delivered now.
    EXPECT_EQ(list.Update(0), 5);
    list.MoveWidgetTo(5, 100, 100);
    list.Shift(1, 2);
    // The move keeps the 10 x 10 size, giving 100 to 110; the shift then adds 1 across and 2 down.
    EXPECT_EQ(list.FindWidget(5)->rect.x2, 111);
    EXPECT_EQ(list.FindWidget(5)->rect.y1, 102);
    list.RemoveWidget(5);
    EXPECT_EQ(list.FindWidget(5), nullptr);
    EXPECT_EQ(list.GetFocusedId(), 0);
    // The point lies inside the widget's last rectangle, so a result of 0 shows that it no longer
    // takes part in hit testing.
    Frame(105, 105, {1});
    EXPECT_EQ(list.Update(0), 0);
}

} // namespace widget_list_test
