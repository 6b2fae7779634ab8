// "ASCII File Import" and its pairing dialog: which buttons a chosen file
// enables, the reading settings found and changed, the pairing menu's rule,
// and whole imports answered through the messenger.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "exchange/ascii_import.h"
#include "exchange/windows/ascii_import_window.h"
#include "exchange/windows/ascii_match.h"
#include "import_window_fixture.h"

namespace vellumo {
namespace {

class AsciiImportWindowTest : public ImportWindowTest {
 protected:
  void SetUp() override {
    ImportWindowTest::SetUp();
    window_ = std::make_unique<TAsciiImport>(Destination());
  }

  // The entry `text` of the pairing menu of the row labelled `label`.
  static void ChooseOnRow(TAsciiMatch* match, const QString& label, const QString& text) {
    const int row = match->pairing().RowOf(label);
    ASSERT_GE(row, 0) << label.toStdString();
    std::unique_ptr<QMenu> menu = match->PairingMenu(row);
    for (QAction* entry : menu->actions()) {
      if (entry->text() == text) {
        entry->trigger();
        return;
      }
    }
    FAIL() << "no menu entry " << text.toStdString();
  }

  void Match(const std::function<void(TAsciiMatch*)>& act) { ImportWindowTest::Match<TAsciiMatch>(*window_, act); }

  std::unique_ptr<TAsciiImport> window_;
};

TEST_F(AsciiImportWindowTest, ButtonsFollowTheChosenFile) {
  EXPECT_EQ(window_->windowTitle(), "ASCII File Import");
  EXPECT_EQ(window_->select_button()->text(), "Select ASCII File");
  EXPECT_EQ(window_->file_label()->text(), "(none)");
  EXPECT_FALSE(window_->match_button()->isEnabled());
  EXPECT_FALSE(window_->import_button()->isEnabled());

  window_->SelectFile(WriteFile("one.csv", "Smith,Ann\r\n"));
  EXPECT_EQ(messenger_.said, QStringList{"Unable to import from this file"});
  EXPECT_FALSE(window_->match_button()->isEnabled());
  EXPECT_FALSE(window_->import_button()->isEnabled());

  window_->SelectFile(WriteFile("two.csv", "Smith,Ann\r\nJones,Bob\r\n"));
  EXPECT_EQ(window_->file_label()->text(), "two.csv");
  EXPECT_TRUE(window_->match_button()->isEnabled());
  EXPECT_FALSE(window_->import_button()->isEnabled());

  window_->SelectFile(QString());
  EXPECT_EQ(window_->file_label()->text(), "(none)");
  EXPECT_FALSE(window_->match_button()->isEnabled());
}

TEST_F(AsciiImportWindowTest, DetectedSettingsAreShownAndAChangeReadsTheSampleAgain) {
  window_->SelectFile(WriteFile("names.csv", "Last Name;First Name;ZIP\r\nSmith;Ann;12345\r\nJones;Bob;54321\r\n"));
  EXPECT_EQ(window_->delimiter_box()->currentText(), "Semicolon");
  EXPECT_EQ(window_->encoding_box()->currentText(), "UTF-8");
  EXPECT_TRUE(window_->header_box()->isChecked());
  // The header named the pairing, so the file can be imported at once.
  EXPECT_TRUE(window_->import_button()->isEnabled());
  ASSERT_EQ(window_->chosen()->fields().size(), 3u);
  EXPECT_EQ(window_->chosen()->fields()[0].paired_label, "Last Name");
  EXPECT_EQ(window_->chosen()->fields()[2].paired_label.toUpper(), DisplayLabel("ZIP").toUpper());

  window_->delimiter_box()->setCurrentText("Comma");
  ASSERT_NE(window_->chosen(), nullptr);
  EXPECT_EQ(window_->chosen()->fields().size(), 1u);
  EXPECT_EQ(window_->chosen()->sample().dialect.delimiter, ',');

  window_->delimiter_box()->setCurrentText("Semicolon");
  window_->header_box()->setChecked(false);
  ASSERT_NE(window_->chosen(), nullptr);
  EXPECT_FALSE(window_->chosen()->sample().dialect.header);
  EXPECT_FALSE(window_->chosen()->AnyPairing());
  EXPECT_FALSE(window_->import_button()->isEnabled());
}

TEST_F(AsciiImportWindowTest, AFieldPairedToASecondRowLeavesTheFirst) {
  window_->SelectFile(WriteFile("two.csv", "Smith,Ann,x\r\nJones,Bob,yy\r\n"));
  Match([&](TAsciiMatch* match) {
    EXPECT_EQ(match->windowTitle(), "ASCII File Import Match Fields");
    EXPECT_EQ(match->sample_grid()->columnCount(), 3);
    EXPECT_EQ(match->sample_grid()->horizontalHeaderItem(1)->text(), "Field 2");
    EXPECT_EQ(match->sample_grid()->item(1, 0)->text(), "Jones");
    EXPECT_EQ(match->match_grid()->horizontalHeaderItem(0)->text(), "Vellumo Field");
    EXPECT_EQ(match->match_grid()->horizontalHeaderItem(1)->text(), "Import from Field (in two.csv)");
    // Neither the memo nor the marks are offered.
    EXPECT_LT(match->pairing().RowOf("MEMO"), 0);
    ChooseOnRow(match, "Last Name", "Field 2");
    ChooseOnRow(match, "First Name", "Field 2");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("Last Name")), "");
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("First Name")), "Field 2");
    // The menu marks the row's current field.
    std::unique_ptr<QMenu> menu = match->PairingMenu(match->pairing().RowOf("First Name"));
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), "(none)");
    EXPECT_FALSE(menu->actions()[0]->isChecked());
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    match->ok_button()->click();
  });
  EXPECT_TRUE(window_->import_button()->isEnabled());
  EXPECT_EQ(window_->chosen()->fields()[1].paired_label, "First Name");
  EXPECT_EQ(window_->chosen()->fields()[0].paired_label, "");

  // A second opening shows the accepted pairing; "Cancel" keeps it.
  Match([&](TAsciiMatch* match) {
    EXPECT_EQ(match->pairing().chosen(match->pairing().RowOf("First Name")), "Field 2");
    match->clear_all_button()->click();
    EXPECT_FALSE(match->pairing().Any());
    match->cancel_button()->click();
  });
  EXPECT_EQ(window_->chosen()->fields()[1].paired_label, "First Name");
  EXPECT_TRUE(window_->import_button()->isEnabled());

  // "Clear &All" then "Ok" leaves nothing to import.
  Match([&](TAsciiMatch* match) {
    match->clear_all_button()->click();
    match->ok_button()->click();
  });
  EXPECT_FALSE(window_->import_button()->isEnabled());
}

TEST_F(AsciiImportWindowTest, ImportsEveryLineIntoThePairedFieldsAndCloses) {
  window_->SelectFile(WriteFile("people.csv",
                                "Smith,Ann,\"Suite 4, Floor 2\"\r\n\r\nJones,Bob\r\nLee,Kim,1 Main St,extra\r\n"));
  Match([&](TAsciiMatch* match) {
    ChooseOnRow(match, "Last Name", "Field 1");
    ChooseOnRow(match, "First Name", "Field 2");
    ChooseOnRow(match, DisplayLabel("STREET"), "Field 3");
    match->ok_button()->click();
  });
  window_->show();
  window_->import_button()->click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(messenger_.said.value(0), "Import complete. Imported 4 records.");
  window_.reset();
  EXPECT_EQ(Column("LNAME"), (QStringList{"Smith", "", "Jones", "Lee"}));
  EXPECT_EQ(Column("FNAME"), (QStringList{"Ann", "", "Bob", "Kim"}));
  EXPECT_EQ(Column("STREET"), (QStringList{"Suite 4, Floor 2", "", "", "1 Main St"}));
}

TEST_F(AsciiImportWindowTest, CancelStopsTheImportAndTheRecordsSoFarStay) {
  QByteArray lines;
  for (int i = 0; i < 2000; ++i) lines += "Name" + QByteArray::number(i) + ",x\r\n";
  window_->SelectFile(WriteFile("many.csv", lines));
  Match([&](TAsciiMatch* match) {
    ChooseOnRow(match, "Last Name", "Field 1");
    match->ok_button()->click();
  });
  window_->show();
  // Pressed as soon as the import first lets events through.
  QTimer::singleShot(0, window_->cancel_button(), &QPushButton::click);
  window_->import_button()->click();
  ASSERT_FALSE(messenger_.said.isEmpty());
  EXPECT_TRUE(messenger_.said[0].startsWith("Import cancelled after importing ")) << messenger_.said[0].toStdString();
  const int imported = window_->tally().imported;
  EXPECT_LT(imported, 2000);
  window_.reset();
  EXPECT_EQ(Column("LNAME").size(), imported);
}

TEST_F(AsciiImportWindowTest, ShortenedValuesAreReportedAndTheReportCanBeSaved) {
  const QByteArray long_name(120, 'L');
  window_->SelectFile(WriteFile("long.csv", "Last Name\r\n" + long_name + "\r\nShort\r\n"));
  ASSERT_TRUE(window_->import_button()->isEnabled());
  const QString report = dir_.path() + "/report.txt";
  window_->choose_report_path = [&] { return report; };
  messenger_.answer = true;
  window_->show();
  window_->import_button()->click();
  ASSERT_EQ(messenger_.said.size(), 2);
  EXPECT_TRUE(messenger_.said[0].startsWith("Import complete. Imported 2 records.")) << messenger_.said[0].toStdString();
  EXPECT_EQ(window_->tally().values_shortened, 1);
  QFile saved(report);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(saved.readAll()), window_->tally().ReportText());
}

TEST_F(AsciiImportWindowTest, CancelBeforeAnImportClosesTheWindow) {
  window_->show();
  window_->cancel_button()->click();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace vellumo
