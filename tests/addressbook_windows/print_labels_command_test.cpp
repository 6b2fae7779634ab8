// "Print &Labels" from the main window: the label window opens over the
// set-up table, gets the filter state, and whatever it does to the lent
// address table and the printer selection is put back when it closes.
#include <gtest/gtest.h>

#include <QDir>
#include <QRadioButton>

#include "core/application_home.h"
#include "labels/windows/label_setup_screen.h"
#include "lent_state.h"
#include "main_window_fixture.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {
namespace {

class PrintLabelsCommandTest : public MainWindowTest {
 protected:
  void StartWithRecords() {
    StartWindow();
    for (const char* name : {"Abel", "Adams", "Baker", "Cole"}) AddRecord({{"LNAME", name}});
  }
};

TEST_F(PrintLabelsCommandTest, WhatTheWindowChangesOnTheTableAndPrinterIsPutBack) {
  StartWithRecords();
  FilterConditions a_names;
  a_names[QStringLiteral("LNAME")] = QStringLiteral("A");
  ASSERT_EQ(window_->book().SetFilter(a_names), 2u);
  ASSERT_TRUE(window_->book().Last());
  ASSERT_GT(TheSharedPrinter().PrinterNames().size(), 0);
  LentState lent(*window_);

  bool opened = false;
  WhenDialogOpens<TLabelSetupScreen>([&](TLabelSetupScreen* screen) {
    opened = true;
    EXPECT_EQ(screen->windowTitle(), "Print Labels");
    EXPECT_TRUE(screen->matching_filter()->isEnabled());
    EXPECT_TRUE(screen->matching_filter()->isChecked());
    lent.Disturb();
    screen->ok_button()->click();
  });
  window_->action(QStringLiteral("Print &Labels"))->trigger();

  ASSERT_TRUE(opened);
  EXPECT_TRUE(QFile::exists(SystemDataDirectory() + "LABEL.DBF"));
  lent.ExpectPutBack();
  EXPECT_EQ(Shown("LNAME"), QStringLiteral("Adams"));
}

TEST_F(PrintLabelsCommandTest, WithoutAFilterOnlyAllRecordsCanBeChosen) {
  StartWithRecords();
  bool opened = false;
  WhenDialogOpens<TLabelSetupScreen>([&](TLabelSetupScreen* screen) {
    opened = true;
    EXPECT_FALSE(screen->matching_filter()->isEnabled());
    EXPECT_TRUE(screen->all_records()->isChecked());
    screen->reject();
  });
  window_->button(QStringLiteral("Labels"))->click();
  EXPECT_TRUE(opened);
}

TEST_F(PrintLabelsCommandTest, ASetUpTableThatCannotBeMadeKeepsTheWindowShut) {
  StartWithRecords();
  // A folder where the table goes: it can be neither opened nor created.
  ASSERT_TRUE(QDir().mkpath(SystemDataDirectory() + "LABEL.DBF/blocked"));
  messenger_.said.clear();
  EXPECT_FALSE(TriggerOpens<TLabelSetupScreen>(QStringLiteral("Print &Labels")));
  ASSERT_FALSE(messenger_.said.isEmpty());
  EXPECT_EQ(messenger_.WithoutReasons().first(), "Unable to Open or Create LABEL.DBF");
}

}  // namespace
}  // namespace vellumo
