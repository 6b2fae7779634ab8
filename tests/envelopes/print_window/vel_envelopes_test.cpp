// The "Print Envelope" window: which commands an empty and a filled list
// allow, New through the size and design windows, Modify, Clone and Delete
// with their design files, the display following the set-up and the
// address record, Print handing the job the set-up and record choice, and
// Printer Setup keeping the printer as the envelope printer.
#include "envelopes/print_window/vel_envelopes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "core/address_database.h"
#include "core/settings_file.h"
#include "core/system_tables.h"
#include "design/model/text_label.h"
#include "design/view/page_view.h"
#include "envelopes/envelope_printer.h"
#include "envelopes/feed_method.h"
#include "envelopes/print_window/envelope_display.h"
#include "envelopes/windows/choose_envelope_layout.h"
#include "envelopes/windows/envelope_design_screen.h"
#include "labels/setup/design_file_names.h"
#include "labels/windows/what_to_print_panel.h"
#include "pdf_job_fixture.h"

namespace vellumo {
namespace {

// What the design window was given, and the job.
struct ModifySeen {
  EnvelopeSetup setup;
  bool is_new = false;
  bool had_addresses = false;
};
struct JobSeen {
  EnvelopeSetup setup;
  LabelRecordChoice choice;
  uint32_t current_record;
  bool start_from_current;
  bool preview;
};

class VelEnvelopesTest : public PdfJobTest {
 protected:
  void SetUp() override {
    PdfJobTest::SetUp();
    ASSERT_TRUE(OpenEnvelopeTable(&setups_));
    const QString path = DataPath("add0001.DBF");
    ASSERT_TRUE(CreateAddressDatabase(path, FieldLengths{}));
    ASSERT_TRUE(OpenTableFile(path, &addresses_));
    for (const char* last : {"Adams", "Baker", "Clark"}) {
      ASSERT_TRUE(addresses_->AppendBlank().ok());
      ASSERT_TRUE(addresses_->Replace("LNAME", last).ok());
      ASSERT_TRUE(addresses_->Replace("FNAME", std::string("First ") + last).ok());
      ASSERT_TRUE(addresses_->Replace("ORG", std::string(last) + " Inc").ok());
      ASSERT_TRUE(addresses_->Replace("CITY", "Springfield").ok());
      ASSERT_TRUE(addresses_->Commit().ok());
    }
    ASSERT_TRUE(addresses_->GoTop().ok());

    actions_.choose_size = [this](int current, QWidget*) {
      sizes_asked_.push_back(current);
      return size_answer_;
    };
    // The design window saves the edit as it came, with a design of one data field.
    actions_.modify = [this](xbase::Table& setups, const std::string& sysdata, EnvelopeSetupEdit edit,
                             xbase::Table* addresses, QWidget*) {
      modified_.push_back({edit.setup, edit.is_new, addresses == addresses_.get()});
      if (!save_design_) return false;
      edit.setup.description = saved_description_;
      EXPECT_TRUE(StoreEnvelopeSetup(setups, sysdata, edit, [](const std::string& path) {
                    return LastNameDesign()->SaveToFile(path);
                  }).ok());
      return true;
    };
    actions_.run_job = [this](const EnvelopeJobRequest& request, QWidget*) {
      jobs_.push_back({request.setup, request.choice, request.current_record, request.start_from_current,
                       request.preview});
      return true;
    };
    actions_.printer_setup = [this](QWidget*) { return printer_setup_answer_; };
  }
  void TearDown() override {
    window_.reset();
    HomeTest::TearDown();
  }

  static std::unique_ptr<design::TGDataPanel> LastNameDesign() {
    auto page = std::make_unique<design::TGDataPanel>(design::PageKind::kEnvelope, ProgramDirectory().toStdString());
    page->SetSize(QSize(912, 396));
    auto field = std::make_unique<design::TGPDLabel>();
    field->DataFieldDescript = "Last Name";
    page->PlaceObject(std::move(field), QRect())->SetBounds(QRect(48, 48, 300, 40));
    return page;
  }

  // A set-up row with its design file.
  void AddSetup(const std::string& description, int number) {
    EnvelopeSetupEdit edit;
    ASSERT_TRUE(BeginNewEnvelopeSetup(Sysdata(), number, &edit).ok());
    edit.setup.description = description;
    ASSERT_TRUE(StoreEnvelopeSetup(*setups_, Sysdata(), edit, [](const std::string& path) {
                  return LastNameDesign()->SaveToFile(path);
                }).ok());
  }

  TVelEnvelopes& Open(bool filter_set = false) {
    window_ = std::make_unique<TVelEnvelopes>(setups_.get(), addresses_.get(), filter_set, nullptr, actions_);
    window_->show();
    return *window_;
  }

  std::string Sysdata() const { return SystemDataDirectory().toStdString(); }

  QStringList Listed() const {
    QStringList rows;
    for (int r = 0; r < window_->grid()->rowCount(); ++r) rows << window_->grid()->item(r, 0)->text();
    return rows;
  }
  QString Current() const { return window_->grid()->item(window_->grid()->currentRow(), 0)->text(); }

  // The setup row listed under `description`.
  EnvelopeSetup SetupNamed(const std::string& description) {
    EnvelopeSetup found;
    for (xbase::Status s = setups_->GoTop(); s.ok() && !setups_->Eof(); s = setups_->Skip()) {
      EnvelopeSetup setup;
      if (ReadEnvelopeSetup(*setups_, &setup).ok() && setup.description == description) found = setup;
    }
    return found;
  }

  // What the display's one data field shows.
  std::string ShownName() const {
    const auto& objects = window_->display()->page().Objects();
    const auto* field = objects.empty() ? nullptr : dynamic_cast<const design::TGPDLabel*>(objects[0].get());
    return field == nullptr ? "(no field)" : field->Caption;
  }
  QImage Shown() const { return window_->display()->view()->Surface()->grab().toImage(); }

  std::unique_ptr<xbase::Table> setups_, addresses_;
  EnvelopeSetupActions actions_;
  std::optional<int> size_answer_;
  std::vector<int> sizes_asked_;
  bool save_design_ = true;
  std::string saved_description_ = "Bills";
  std::vector<ModifySeen> modified_;
  std::vector<JobSeen> jobs_;
  bool printer_setup_answer_ = true;
  std::unique_ptr<TVelEnvelopes> window_;
};

TEST_F(VelEnvelopesTest, AnEmptyListAllowsOnlyNewAndShowsAnEmptyNumberTenEnvelope) {
  TVelEnvelopes& window = Open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Envelope"));
  EXPECT_TRUE(window.new_button()->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{window.modify_button(), window.clone_button(),
                                                    window.print_button(), window.preview_button(),
                                                    window.delete_button(), window.grid()}) {
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  }
  EXPECT_TRUE(window.print_button()->isDefault());
  EXPECT_EQ(window.display()->page().Size(), QSize(912, 396));
  EXPECT_EQ(window.display()->page().Zoom(), kEnvelopeDisplayZoom);
  // The commands of a set-up do nothing without one.
  window.PrintEnvelopes(false);
  window.CloneSetup();
  EXPECT_TRUE(jobs_.empty());
  EXPECT_TRUE(messenger_.said.isEmpty());
}

TEST_F(VelEnvelopesTest, AFilledListAllowsEverythingAndListsByDescription) {
  AddSetup("Zeta", 20);
  AddSetup("alpha", 27);
  TVelEnvelopes& window = Open();
  EXPECT_EQ(Listed(), (QStringList{"alpha", "Zeta"}));
  for (QWidget* w : std::initializer_list<QWidget*>{window.modify_button(), window.clone_button(),
                                                    window.print_button(), window.preview_button(),
                                                    window.delete_button(), window.grid(), window.new_button()}) {
    EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
  }
  // The display takes the size of the set-up chosen: DL, then #10.
  EXPECT_EQ(window.display()->page().Size(), QSize(845, 422));
  window.grid()->setCurrentCell(1, 0);
  EXPECT_EQ(window.display()->page().Size(), QSize(912, 396));
}

TEST_F(VelEnvelopesTest, NewAsksTheSizeThenOpensTheDesignOnANewSetupOfThatSize) {
  size_answer_ = 30;
  TVelEnvelopes& window = Open();
  window.new_button()->click();
  EXPECT_EQ(sizes_asked_, std::vector<int>{20}) << "with no set-up the size window starts at #10";
  ASSERT_EQ(modified_.size(), 1u);
  EXPECT_TRUE(modified_[0].is_new);
  EXPECT_EQ(modified_[0].setup.number, 30);
  EXPECT_EQ(modified_[0].setup.description, "<New envelope>");
  EXPECT_TRUE(modified_[0].had_addresses);
  // Saved: listed, current, and the commands of a set-up allowed.
  EXPECT_EQ(Listed(), QStringList{"Bills"});
  EXPECT_TRUE(window.modify_button()->isEnabled());
  EXPECT_EQ(SetupNamed("Bills").number, 30);
  EXPECT_EQ(window.display()->page().Size(), QSize(1244, 879));

  // The size window opens on the current set-up's size; Cancel there opens nothing.
  size_answer_ = std::nullopt;
  window.new_button()->click();
  EXPECT_EQ(sizes_asked_, (std::vector<int>{20, 30}));
  EXPECT_EQ(modified_.size(), 1u);
}

TEST_F(VelEnvelopesTest, ModifyOpensTheCurrentSetupAndACancelledDesignChangesNothing) {
  AddSetup("Bills", 27);
  AddSetup("Cards", 20);
  TVelEnvelopes& window = Open();
  window.grid()->setCurrentCell(1, 0);
  save_design_ = false;
  window.modify_button()->click();
  ASSERT_EQ(modified_.size(), 1u);
  EXPECT_FALSE(modified_[0].is_new);
  EXPECT_EQ(modified_[0].setup.description, "Cards");
  EXPECT_EQ(Listed(), (QStringList{"Bills", "Cards"}));
  EXPECT_EQ(Current(), QStringLiteral("Cards"));

  save_design_ = true;
  saved_description_ = "Afterwards";
  window.modify_button()->click();
  EXPECT_EQ(Listed(), (QStringList{"Afterwards", "Bills"}));
  EXPECT_EQ(Current(), QStringLiteral("Afterwards"));
}

TEST_F(VelEnvelopesTest, CloneMakesCloneOfBillsOfTheSameSizeWithACopyOfTheDesign) {
  AddSetup("Bills", 27);
  TVelEnvelopes& window = Open();
  messenger_.answer = true;
  window.clone_button()->click();
  EXPECT_EQ(messenger_.said, QStringList{QStringLiteral("Clone \"Bills\"?")});
  EXPECT_EQ(Listed(), (QStringList{"Bills", "Clone of Bills"}));
  EXPECT_EQ(Current(), QStringLiteral("Clone of Bills"));
  const EnvelopeSetup original = SetupNamed("Bills");
  const EnvelopeSetup clone = SetupNamed("Clone of Bills");
  EXPECT_EQ(clone.number, 27);
  EXPECT_NE(clone.design_file, original.design_file);
  QFile a(QString::fromStdString(DesignFilePath(Sysdata(), original.design_file)));
  QFile b(QString::fromStdString(DesignFilePath(Sysdata(), clone.design_file)));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());

  messenger_.answer = false;
  window.clone_button()->click();
  EXPECT_EQ(Listed().size(), 2);
}

TEST_F(VelEnvelopesTest, DeleteRemovesTheRowAndItsDesignFileOnlyWhenAnsweredYes) {
  AddSetup("Bills", 20);
  AddSetup("Cards", 20);
  const std::string file = SetupNamed("Bills").design_file;
  TVelEnvelopes& window = Open();
  messenger_.answer = false;
  window.delete_button()->click();
  EXPECT_EQ(Listed().size(), 2);
  messenger_.answer = true;
  window.delete_button()->click();
  EXPECT_EQ(messenger_.said.last(), QStringLiteral("Delete \"Bills\"?"));
  EXPECT_EQ(Listed(), QStringList{"Cards"});
  EXPECT_EQ(Current(), QStringLiteral("Cards"));
  EXPECT_FALSE(DesignFileExists(xbase::Env::Default(), Sysdata(), file));
  window.delete_button()->click();
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_FALSE(window.print_button()->isEnabled());
}

TEST_F(VelEnvelopesTest, TheRecordButtonsMoveTheTableAndTheDisplayFollows) {
  AddSetup("Bills", 20);
  TVelEnvelopes& window = Open();
  EXPECT_EQ(window.record_field(0)->text(), QStringLiteral("First Adams"));
  EXPECT_EQ(window.record_field(1)->text(), QStringLiteral("Adams"));
  EXPECT_EQ(window.record_field(2)->text(), QStringLiteral("Adams Inc"));
  EXPECT_EQ(window.record_field(3)->text(), QStringLiteral("Springfield"));
  const QImage adams = Shown();
  window.move_button(2)->click();  // next
  EXPECT_EQ(window.record_field(1)->text(), QStringLiteral("Baker"));
  EXPECT_EQ(addresses_->GetTrimString("LNAME"), "Baker");
  EXPECT_EQ(ShownName(), "Baker");
  EXPECT_NE(Shown(), adams) << "the display is drawn anew";
  window.move_button(3)->click();  // last
  EXPECT_EQ(window.record_field(1)->text(), QStringLiteral("Clark"));
  window.move_button(1)->click();  // previous
  EXPECT_EQ(window.record_field(1)->text(), QStringLiteral("Baker"));
  window.move_button(0)->click();  // first
  EXPECT_EQ(window.record_field(1)->text(), QStringLiteral("Adams"));
  EXPECT_EQ(ShownName(), "Adams");
}

TEST_F(VelEnvelopesTest, PrintAndPreviewHandTheJobTheSetupAndTheRecordChoice) {
  AddSetup("Bills", 27);
  TVelEnvelopes& window = Open(/*filter_set=*/true);
  EXPECT_TRUE(window.what_to_print_panel()->current_only()->isChecked()) << "checked at start";
  EXPECT_EQ(window.what_to_print_panel()->presort(), nullptr);
  window.move_button(2)->click();
  window.print_button()->click();
  window.what_to_print_panel()->matching_filter()->click();
  window.preview_button()->click();
  ASSERT_EQ(jobs_.size(), 2u);
  EXPECT_EQ(jobs_[0].setup, SetupNamed("Bills"));
  EXPECT_EQ(jobs_[0].choice, LabelRecordChoice::kCurrentOnly);
  EXPECT_EQ(jobs_[0].current_record, 2u);
  EXPECT_FALSE(jobs_[0].preview);
  EXPECT_EQ(jobs_[1].choice, LabelRecordChoice::kMatchingFilter);
  EXPECT_TRUE(jobs_[1].preview);
}

TEST_F(VelEnvelopesTest, PrinterSetupKeepsThePrinterAndTheStoredFeedMethod) {
  const FeedMethod stored{FeedPosition::kRight, false, false, false};
  {
    SettingsFile settings(SettingsFilePath());
    WriteFeedMethod(settings, stored);
    ASSERT_TRUE(settings.Save());
  }
  TVelEnvelopes& window = Open();
  printer_setup_answer_ = false;
  window.printer_setup_button()->click();
  EXPECT_FALSE(SettingsFile(SettingsFilePath()).HasKey(QStringLiteral("Envelope Printer"), QStringLiteral("Printer")));
  printer_setup_answer_ = true;
  window.printer_setup_button()->click();
  const SettingsFile settings(SettingsFilePath());
  EXPECT_EQ(ReadEnvelopePrinter(settings).printer, TheSharedPrinter().PrinterNames().last());
  EXPECT_EQ(ReadFeedMethod(settings), stored);
}

TEST_F(VelEnvelopesTest, NewThroughTheRealSizeAndDesignWindowsStoresTheSetup) {
  // The running application's actions: the size window and the design
  // window themselves, answered as a user would.
  window_ = std::make_unique<TVelEnvelopes>(setups_.get(), addresses_.get(), false, nullptr,
                                            StandardEnvelopeSetupActions());
  window_->show();
  bool sized = false;
  bool designed = false;
  QTimer::singleShot(0, [&] {
    auto* sizes = qobject_cast<TChooseEnvelopeLayout*>(QApplication::activeModalWidget());
    ASSERT_NE(sizes, nullptr) << "New opens the size window";
    sized = true;
    sizes->sizes()->setCurrentRow(SizeListRow(27));  // DL
    QTimer::singleShot(0, [&] {
      auto* designer = qobject_cast<TEnvelopeDesignScreen*>(QApplication::activeModalWidget());
      ASSERT_NE(designer, nullptr) << "then the design window";
      designed = true;
      EXPECT_EQ(designer->number(), 27);
      EXPECT_FALSE(designer->Page()->Objects().empty()) << "a new set-up starts from the default design";
      designer->description_edit()->setText(QStringLiteral("Overseas"));
      designer->Save();
    });
    sizes->accept();
  });
  window_->new_button()->click();
  ASSERT_TRUE(sized);
  ASSERT_TRUE(designed);

  EXPECT_EQ(Listed(), QStringList{"Overseas"});
  const EnvelopeSetup stored = SetupNamed("Overseas");
  EXPECT_EQ(stored.number, 27);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(DesignFilePath(Sysdata(), stored.design_file))));
  EXPECT_EQ(window_->display()->page().Size(), QSize(845, 422)) << "the display shows the DL design";
  EXPECT_FALSE(window_->display()->page().Objects().empty());
}

}  // namespace
}  // namespace vellumo
