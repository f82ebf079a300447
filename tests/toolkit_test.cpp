// The three promises of the toolkit, shown with real events on a bare form.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>

#include "tests/program.h"
#include "toolkit/application.h"
#include "toolkit/qt/widgets.h"

namespace {

// Fixture that builds a bare 400 by 300 form holding a three-answer radio group and one button;
// the group's click handler records the ItemIndex it finds in seen, and the button's handler
// counts presses.
class ToolkitTest : public ::testing::Test {
 protected:
  // Application is initialized before any form is made, and the form must be exposed before the
  // tests send events, or their clicks would land on no window.
  void SetUp() override {
    Application->Initialize();
    form = std::make_unique<TForm>();
    form->SetClientSize(400, 300);
    group = form->Own(std::make_unique<TRadioGroup>(form->Handle()));
    group->SetBounds(72, 64, 273, 121);
    for (const char* text : {" (1) a", " (2) b", " (3) c"}) group->Items().Add(text);
    // ItemIndex is read inside the handler, so seen shows whether the choice was already in place
    // when the click was raised.
    group->SetOnClick([this](TObject*) { seen.push_back(group->ItemIndex()); });
    button = form->Own(std::make_unique<TButton>(form->Handle()));
    button->SetBounds(160, 256, 75, 17);
    button->SetOnClick([this](TObject*) { ++presses; });
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form.get())));
  }

  QAbstractButton* Answer(int index) { return AnswerButtonOf(group, index); }
  // Clicks through the form's window at a point 8 pixels in from the answer's left edge, at half
  // its height, mapped into the form's coordinates, as a real mouse would.
  void Choose(int index) {
    ClickAt(WidgetOf(form.get()), Answer(index)->mapTo(WidgetOf(form.get()), QPoint(8, Answer(index)->height() / 2)));
  }

  // A failed ASSERT here returns only from Act, not from the calling test.
  static void Act(QWidget* widget, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(action);
  }

  std::unique_ptr<TForm> form;
  TRadioGroup* group = nullptr;
  TButton* button = nullptr;
  std::vector<int> seen;  // ItemIndex as the click handler found it
  int presses = 0;
};

}  // namespace

TEST_F(ToolkitTest, ClickHandlerSeesTheChoiceByMouseKeyboardAndAccessibility) {
  Choose(2);
  EXPECT_EQ(seen, std::vector<int>({2}));

  ASSERT_TRUE(Answer(2)->hasFocus()) << "the click gave the chosen answer the focus";
  // The key goes to the form's window and reaches the focused answer, which is why the focus is
  // asserted first; Up moves from answer 2 to answer 1.
  QTest::keyClick(WidgetOf(form.get())->windowHandle(), Qt::Key_Up);
  EXPECT_EQ(seen, std::vector<int>({2, 1}));

  Act(Answer(0), QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(seen, std::vector<int>({2, 1, 0}));
  EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(ToolkitTest, ProgramChangesNeverChooseAndNeverRaiseTheClick) {
  Choose(1);
  ASSERT_EQ(seen.size(), 1u);

  group->SetItemIndex(-1);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(2);
  // Clearing the items resets ItemIndex to -1, even right after SetItemIndex(2).
  group->Items().Clear();
  EXPECT_EQ(group->ItemIndex(), -1);
  for (const char* text : {" (1) x", " (2) y"}) group->Items().Add(text);
  group->SetTop(128);
  group->SetLeft(10);
  group->SetVisible(false);
  group->SetVisible(true);
  // Lets queued events run, so any click raised late by these changes would reach seen.
  QTest::qWait(20);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(seen.size(), 1u);
  for (int i = 0; i < group->Items().Count(); ++i) EXPECT_FALSE(Answer(i)->isChecked());
}

TEST_F(ToolkitTest, HiddenButtonTakesNoClickNoKeyNoAssistivePress) {
  button->SetVisible(true);
  // The point (197, 264) lies inside the button's bounds, left 160 to 235 and top 256 to 273.
  ClickAt(WidgetOf(form.get()), QPoint(197, 264));
  ASSERT_EQ(presses, 1) << "a shown button takes the click";

  button->SetVisible(false);
  ClickAt(WidgetOf(form.get()), QPoint(197, 264));
  QTest::keyClick(WidgetOf(form.get())->windowHandle(), Qt::Key_Space);
  QTest::keyClick(WidgetOf(form.get())->windowHandle(), Qt::Key_Return);
  Act(WidgetOf(button), QAccessibleActionInterface::pressAction());
  QTest::qWait(300);  // a pressed action clicks after a short animation
  EXPECT_EQ(presses, 1);
}
