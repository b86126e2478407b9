// The test hook reads controls through their own reports: every control class answers the
// questions of its kind and hands the others on to its base (a dialog subclass that did not
// would let the hook take a zooming dialog's controls as clickable); the control answer's
// hit follows the state of the dialog around the control, and a notice counts dialogs only.
#include "app/TestHook.h"
#include "app/UpperControlClasses.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CStatusCheck.h"
#include "gui/CXDialog.h"
#include "gui/ControlFactory.h"
#include "hud/inventory/CMultiElement.h"
#include "journal/story/CDialogsDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/levels/CMapLevels.h"
#include "support/GameSolvers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_hook_controls_test {

namespace
{
// Pairs a question's name with a cast that decides, independently of the control's own answer,
// whether an object belongs to that kind.
struct TKindQuestion
{
    const char* question;
    std::function<bool(CBaseGui*)> isOfKind;
};

// Builds one control from each table entry and asks it every question in the list. The return of
// ReportForTests must equal the cast's verdict, so a class fails both when it misses its own
// question and when it claims another's.
void ExpectEveryKindAnswered(const TGuiControlClass* classes, int count)
{
    const std::vector<TKindQuestion> questions = {
        {"dialog", [](CBaseGui* c) { return dynamic_cast<CXDialog*>(c) != nullptr; }},
        {"control",
         [](CBaseGui* c) {
             return dynamic_cast<CCheckBox*>(c) != nullptr || dynamic_cast<CStatusCheck*>(c) != nullptr ||
                    dynamic_cast<CEditField*>(c) != nullptr;
         }},
        {"item", [](CBaseGui* c) { return dynamic_cast<CMultiElement*>(c) != nullptr; }},
        {"items", [](CBaseGui* c) { return dynamic_cast<CMultiElement*>(c) != nullptr; }},
        {"map", [](CBaseGui* c) { return dynamic_cast<CGlobalMapHidingDialog*>(c) != nullptr; }},
        {"level", [](CBaseGui* c) { return dynamic_cast<CMapLevels*>(c) != nullptr; }},
        {"conversation", [](CBaseGui* c) { return dynamic_cast<CDialogsDialog*>(c) != nullptr; }},
    };
    for (int i = 0; i < count; ++i) {
        const TGuiControlClass& entry = classes[i];
        // An entry without a class name is labelled through its typeIndex, so a failure still
        // tells which entry it came from.
        SCOPED_TRACE(entry.className ? entry.className : GuiTypeNames[entry.typeIndex]);
        const std::unique_ptr<CBaseGui> control(entry.create());
        // In a void helper a failed assertion returns from this call only: the rest of this table
        // is skipped, but the caller still goes on to the next table.
        ASSERT_NE(control, nullptr);
        for (const TKindQuestion& kind : questions) {
            // A fresh report for each question keeps one answer's fields from reaching the next.
            TGuiTestReport report;
            EXPECT_EQ(control->ReportForTests(kind.question, "1", report), kind.isOfKind(control.get())) << kind.question;
        }
        if (auto* dialog = dynamic_cast<CXDialog*>(control.get()))
            for (int state : {CXDialog::kOpening, CXDialog::kOpen, CXDialog::kClosing, CXDialog::kClosed,
                              CXDialog::kPauseBeforeClose}) {
                // The state is written straight into the dialog, so no opening or closing has to
                // be played; the report must carry back the same value.
                dialog->state = state;
                TGuiTestReport report;
                control->ReportForTests("dialog", {}, report);
                EXPECT_EQ(report.state, state);
            }
    }
}
} // namespace

TEST(TestHookControlsTest, EveryControlClassAnswersTheQuestionsOfItsKindAndNoOthers)
{
    ExpectEveryKindAnswered(GuiControlClasses, GuiControlClassCount);
    ExpectEveryKindAnswered(UpperControlClasses, UpperControlClassCount);
}

// Holds a dialog with a check box and a status bar, built anew for each test. The two saved values
// are read when the fixture is constructed, before a test body can replace the manager's current
// screen.
class TestHookControlsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ModalDialogs.clear();
        Place(dialog, "hook_dialog", 100.0f, 100.0f, 400, 300);
        Place(box, "box", 120.0f, 120.0f, 40, 40);
        box.parent = &dialog;
        Place(bar, "bar", 200.0f, 120.0f, 100, 20);
        bar.parent = &dialog;
        for (CBaseGui* control : std::initializer_list<CBaseGui*>{&dialog, &box, &bar})
            g_GuiManager.RegisterControl(control);
    }
    // The notice test puts a local CInterface into the manager, and that object is gone once the
    // body ends; restoring the old pointer and screen number keeps later tests from following it.
    void TearDown() override
    {
        g_GuiManager.screens[kScreen] = savedScreen;
        g_GuiManager.currentScreen = savedCurrent;
    }
    static void Place(CBaseGui& control, const char* name, float x, float y, int w, int h)
    {
        control.name = name;
        control.drawnPos = engVector(x, y);
        control.SetPos(x, y);
        control.width = w;
        control.height = h;
        control.visible = true;
        control.enabled = true;
    }

    static constexpr int kScreen = GUI_SCREEN_BLANK;
    CInterface* savedScreen = g_GuiManager.screens[kScreen];
    int savedCurrent = g_GuiManager.currentScreen;
    CXDialog dialog;
    CCheckBox box;
    CStatusCheck bar;
};

TEST_F(TestHookControlsScreenTest, AControlTakesClicksOnlyWhileItsDialogStands)
{
    // The hit is 1 for kOpen and kClosed and 0 for the other states. The checked values are mixed
    // against it, as in kClosing with checked true and hit 0, so neither field can pass by
    // mirroring the other.
    const struct
    {
        int state;
        bool checked;
        int hit;
    } cases[] = {
        {CXDialog::kOpening, false, 0}, {CXDialog::kOpen, true, 1},    {CXDialog::kClosing, true, 0},
        {CXDialog::kClosed, false, 1},  {CXDialog::kPauseBeforeClose, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        dialog.state = c.state;
        box.checked = c.checked;
        const TSolverAnswer answer = TSolverAnswer::Parse(AnswerTestHookQuestion("control", "hook_dialog/box"));
        EXPECT_EQ(answer.Int("found"), 1);
        EXPECT_EQ(answer.Int("hit"), c.hit);
        EXPECT_EQ(answer.Int("checked"), c.checked ? 1 : 0);
        EXPECT_FALSE(answer.Has("percent"));
    }
    // The loop leaves the dialog in kPauseBeforeClose, so this part looks at the fields and not at
    // the hit: a status bar gives a percent and no checked, the reverse of the box.
    bar.SetPercent(40.0f);
    const TSolverAnswer answer = TSolverAnswer::Parse(AnswerTestHookQuestion("control", "hook_dialog/bar"));
    EXPECT_EQ(answer.Int("percent"), 40);
    EXPECT_FALSE(answer.Has("checked"));
}

TEST_F(TestHookControlsScreenTest, ANoticeCountsTheShownDialogsClonedFromItsTemplate)
{
    CXDialog open;
    CXDialog opening;
    // Named like a clone and visible, but not a CXDialog, so it must stay out of the counts.
    CButton notDialog;
    CXDialog hidden;
    Place(open, "note_1", 10.0f, 20.0f, 30, 40);
    open.state = CXDialog::kOpen;
    Place(opening, "note_2", 10.0f, 20.0f, 30, 40);
    opening.state = CXDialog::kOpening;
    Place(notDialog, "note_3", 10.0f, 20.0f, 30, 40);
    Place(hidden, "note_4", 10.0f, 20.0f, 30, 40);
    hidden.state = CXDialog::kOpen;
    hidden.visible = false;
    CInterface screen;
    screen.controls = {&open, &notDialog, &opening, &hidden};
    g_GuiManager.screens[kScreen] = &screen;
    g_GuiManager.currentScreen = kScreen;

    TSolverAnswer answer = TSolverAnswer::Parse(AnswerTestHookQuestion("notice", "note"));
    // Of the four note_ controls the button and the hidden dialog drop out, which leaves note_1
    // and note_2 as shown; of these only note_1 is in kOpen.
    EXPECT_EQ(answer.Int("shown"), 2);
    EXPECT_EQ(answer.Int("open"), 1);
    EXPECT_EQ(answer.Text("name"), "note_1");

    open.state = CXDialog::kClosing;
    answer = TSolverAnswer::Parse(AnswerTestHookQuestion("notice", "note"));
    EXPECT_EQ(answer.Int("found"), 1);
    // A closing dialog that is still visible stays in shown, while open falls from 1 to 0.
    EXPECT_EQ(answer.Int("shown"), 2);
    EXPECT_EQ(answer.Int("open"), 0);
}

} // namespace test_hook_controls_test
