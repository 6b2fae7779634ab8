// "Print &Envelopes" from the main window: enabled as the other print
// commands are, the "Print Envelope" window opens over ENVELOPE.DBF
// (created when missing) on the current record with the filter state, and
// whatever it does to the lent address table and the printer selection is
// put back when it closes; a set-up table that cannot be made keeps it shut.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/application_home.h"
#include "envelopes/print_window/vel_envelopes.h"
#include "labels/windows/what_to_print_panel.h"
#include "lent_state.h"
#include "main_window_fixture.h"

namespace vellumo {
namespace {

class PrintEnvelopesCommandTest : public MainWindowTest {
 protected:
  void StartWithRecords() {
    StartWindow();
    for (const char* name : {"Abel", "Adams", "Baker", "Cole"}) AddRecord({{"LNAME", name}});
  }
};

TEST_F(PrintEnvelopesCommandTest, IsEnabledWithRecordsAndOpensOnTheCurrentRecord) {
  StartWindow();
  EXPECT_FALSE(window_->button(QStringLiteral("Envelopes"))->isEnabled()) << "no record to print";
  for (const char* name : {"Abel", "Adams"}) AddRecord({{"LNAME", name}});
  ASSERT_TRUE(window_->book().First());
  window_->RefreshAll();
  EXPECT_TRUE(window_->button(QStringLiteral("Envelopes"))->isEnabled());
  EXPECT_TRUE(window_->action(QStringLiteral("Print &Envelopes"))->isEnabled());

  bool opened = false;
  WhenDialogOpens<TVelEnvelopes>([&](TVelEnvelopes* envelopes) {
    opened = true;
    EXPECT_EQ(envelopes->windowTitle(), "Print Envelope");
    EXPECT_EQ(envelopes->record_field(1)->text(), QStringLiteral("Abel"));
    EXPECT_FALSE(envelopes->what_to_print_panel()->matching_filter()->isEnabled()) << "no filter set";
    envelopes->reject();
  });
  window_->button(QStringLiteral("Envelopes"))->click();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(QFile::exists(SystemDataDirectory() + "ENVELOPE.DBF"));
}

TEST_F(PrintEnvelopesCommandTest, WhatTheWindowChangesOnTheTableAndPrinterIsPutBack) {
  StartWithRecords();
  FilterConditions a_names;
  a_names[QStringLiteral("LNAME")] = QStringLiteral("A");
  ASSERT_EQ(window_->book().SetFilter(a_names), 2u);
  ASSERT_TRUE(window_->book().Last());
  LentState lent(*window_);
  SharedPrinter& printer = TheSharedPrinter();
  const QSizeF page(printer.PageWidth(), printer.PageHeight());

  bool opened = false;
  WhenDialogOpens<TVelEnvelopes>([&](TVelEnvelopes* envelopes) {
    opened = true;
    EXPECT_TRUE(envelopes->what_to_print_panel()->matching_filter()->isEnabled());
    // The record buttons move the lent table too, and a job sets the printer up for its envelope.
    envelopes->move_button(0)->click();
    printer.SetPaperSize(20, Length(), Length());
    printer.SetOrientation(printer.Orientation() == poLandScape ? poPortrait : poLandScape);
    lent.Disturb();
    envelopes->ok_button()->click();
  });
  window_->action(QStringLiteral("Print &Envelopes"))->trigger();

  ASSERT_TRUE(opened);
  lent.ExpectPutBack();
  EXPECT_EQ(QSizeF(printer.PageWidth(), printer.PageHeight()), page) << "the envelope's paper is discarded";
  EXPECT_EQ(Shown("LNAME"), QStringLiteral("Adams"));
}

TEST_F(PrintEnvelopesCommandTest, ASetUpTableThatCannotBeMadeKeepsTheWindowShut) {
  StartWithRecords();
  ASSERT_TRUE(QDir().mkpath(SystemDataDirectory() + "ENVELOPE.DBF/blocked"));
  messenger_.said.clear();
  EXPECT_FALSE(TriggerOpens<TVelEnvelopes>(QStringLiteral("Print &Envelopes")));
  ASSERT_FALSE(messenger_.said.isEmpty());
  EXPECT_EQ(messenger_.WithoutReasons().first(), "Unable to Open or Create ENVELOPE.DBF");
}

}  // namespace
}  // namespace vellumo
