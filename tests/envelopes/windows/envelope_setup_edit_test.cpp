// Designing an envelope set-up from start to stored row: what the design
// window is given (the design, the size, the printer's page), and what
// Save and Cancel leave in ENVELOPE.DBF and sysdata.
#include "envelopes/windows/envelope_setup_edit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <memory>

#include "core/address_database.h"
#include "core/settings_file.h"
#include "core/system_tables.h"
#include "design/model/envelope_panel.h"
#include "design/model/intelligent_mail_barcode.h"
#include "design/model/label_shapes.h"
#include "design/model/mailer_identifiers.h"
#include "design/model/multi_line_label.h"
#include "envelopes/windows/envelope_design_screen.h"
#include "labels/setup/design_file_names.h"
#include "printing/windows/shared_printer.h"
#include "test_home.h"

namespace vellumo {
namespace {

class ModifyEnvelopeSetupTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    sysdata_ = SystemDataDirectory().toStdString();
    ASSERT_TRUE(OpenEnvelopeTable(&setups_));
  }

  // What the window showed, and a user who types `description` and saves
  // (or cancels when it is empty).
  RunEnvelopeDesign User(const QString& description) {
    return [this, description](TEnvelopeDesignScreen& screen) {
      screen.show();
      for (const auto& object : screen.Page()->Objects()) shown_classes_.emplace_back(object->ClassName());
      shown_size_ = screen.Page()->Size();
      shown_description_ = screen.description_edit()->text();
      shown_printable_ = screen.Page()->PrintableAreaOnScreen();
      if (description.isEmpty()) {
        screen.reject();
      } else {
        screen.description_edit()->setText(description);
        screen.Save();
      }
      return screen.saved();
    };
  }
  std::vector<EnvelopeSetup> Rows() {
    std::vector<EnvelopeSetup> rows;
    for (xbase::Status s = setups_->GoTop(); s.ok() && !setups_->Eof(); s = setups_->Skip(1)) {
      EnvelopeSetup setup;
      EXPECT_TRUE(ReadEnvelopeSetup(*setups_, &setup).ok());
      rows.push_back(setup);
    }
    return rows;
  }
  bool DesignExists(const std::string& name) const { return QFile::exists(QString::fromStdString(DesignFilePath(sysdata_, name))); }
  std::vector<std::string> ClassesIn(const std::string& name) const {
    design::TEnvelopePanel page(dir_.path().toStdString());
    EXPECT_TRUE(page.LoadFromFile(DesignFilePath(sysdata_, name)).ok());
    std::vector<std::string> classes;
    for (const auto& object : page.Objects()) classes.emplace_back(object->ClassName());
    return classes;
  }
  // The mailer identifier of the design's Intelligent Mail barcode.
  std::string BarcodeMailerId(const std::string& name) const {
    design::TEnvelopePanel page(dir_.path().toStdString());
    EXPECT_TRUE(page.LoadFromFile(DesignFilePath(sysdata_, name)).ok());
    for (const auto& object : page.Objects()) {
      if (const auto* barcode = dynamic_cast<const design::TGIMBarCode*>(object.get())) return barcode->MailerId;
    }
    return "(no barcode)";
  }
  // A stored set-up whose design holds one rectangle.
  EnvelopeSetup StoreOneBoxSetup() {
    EnvelopeSetupEdit edit;
    EXPECT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
    edit.setup.description = "Bills";
    design::TEnvelopePanel page(dir_.path().toStdString());
    page.SetSize(QSize(912, 396));
    page.PlaceObject(std::make_unique<design::TGLabelShapes>(), QRect(10, 10, 60, 30));
    EXPECT_TRUE(StoreEnvelopeSetup(*setups_, sysdata_, edit,
                                   [&page](const std::string& path) { return page.SaveToFile(path); })
                    .ok());
    return edit.setup;
  }

  std::string sysdata_;
  std::unique_ptr<xbase::Table> setups_;
  std::vector<std::string> shown_classes_;
  QSize shown_size_;
  QString shown_description_;
  QRect shown_printable_;
};

const std::vector<std::string> kDefaultDesign = {"TGMultiLineLabel", "TGDMultiLineAddressLabel", "TGIMBarCode"};

TEST_F(ModifyEnvelopeSetupTest, ANewSetUpStartsFromTheDefaultDesignAndIsStoredOnSave) {
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 30, &edit).ok());
  EXPECT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Catalogues")));

  EXPECT_EQ(shown_classes_, kDefaultDesign);
  EXPECT_EQ(shown_size_, QSize(1244, 879));  // C4: 12.96 × 9.16 inches
  EXPECT_EQ(shown_description_, "<New envelope>");
  const SharedPrinter& printer = TheSharedPrinter();
  EXPECT_EQ(shown_printable_,
            PrintableAreaInPixels(QSizeF(printer.PageWidth(), printer.PageHeight()), printer.Unprintable(), 96));

  const std::vector<EnvelopeSetup> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].description, "Catalogues");
  EXPECT_EQ(rows[0].number, 30);
  EXPECT_EQ(rows[0].design_file, edit.setup.design_file);
  EXPECT_EQ(ClassesIn(rows[0].design_file), kDefaultDesign);
  EXPECT_TRUE(messenger_.said.isEmpty()) << messenger_.said.join('|').toStdString();
}

TEST_F(ModifyEnvelopeSetupTest, ANewSetUpsBarcodeCarriesTheMailersIdentifiersOnceGiven) {
  // Before any were given the barcode has none and prints no bars.
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
  ASSERT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Plain")));
  EXPECT_EQ(BarcodeMailerId(Rows()[0].design_file), "");

  SettingsFile settings(SettingsFilePath());
  design::WriteMailerIdentifiers(settings, {"00", "300", "123456"});
  ASSERT_TRUE(settings.Save());
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
  ASSERT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Barcoded")));
  EXPECT_EQ(BarcodeMailerId(edit.setup.design_file), "123456");
}

TEST_F(ModifyEnvelopeSetupTest, ANewSetUpOfAnUnknownSizeGetsTheDefaultEnvelopeWithItsDesign) {
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 99, &edit).ok());
  EXPECT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Odd")));
  EXPECT_EQ(shown_size_, QSize(912, 396));
  const std::vector<EnvelopeSetup> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, 20);
  EXPECT_EQ(ClassesIn(rows[0].design_file), kDefaultDesign);
}

TEST_F(ModifyEnvelopeSetupTest, TheDesignShowsTheCurrentAddressRecord) {
  const QString path = DataPath("add0001.DBF");
  ASSERT_TRUE(CreateAddressDatabase(path, FieldLengths{}));
  std::unique_ptr<xbase::Table> addresses;
  ASSERT_TRUE(OpenTableFile(path, &addresses));
  for (const char* name : {"Adams", "Baker"}) {
    ASSERT_TRUE(addresses->AppendBlank().ok());
    ASSERT_TRUE(addresses->Replace("LNAME", name).ok());
    ASSERT_TRUE(addresses->Commit().ok());
  }
  ASSERT_TRUE(addresses->Go(2).ok());
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
  std::vector<std::string> address_lines;
  EXPECT_FALSE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, addresses.get(), nullptr,
                                   [&address_lines](TEnvelopeDesignScreen& screen) {
                                     for (const auto& object : screen.Page()->Objects()) {
                                       if (auto* block = dynamic_cast<design::TGDMultiLineAddressLabel*>(object.get())) {
                                         address_lines = block->Items;
                                       }
                                     }
                                     return false;
                                   }));
  ASSERT_FALSE(address_lines.empty());
  EXPECT_NE(address_lines.front().find("Baker"), std::string::npos);
}

TEST_F(ModifyEnvelopeSetupTest, CancelStoresNothing) {
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
  EXPECT_FALSE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User({})));
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(DesignExists(edit.setup.design_file));

  const EnvelopeSetup stored = StoreOneBoxSetup();
  ASSERT_TRUE(BeginEnvelopeSetupChange(*setups_, sysdata_, &edit).ok());
  EXPECT_FALSE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User({})));
  EXPECT_EQ(Rows(), std::vector<EnvelopeSetup>{stored});
  EXPECT_EQ(ClassesIn(stored.design_file), std::vector<std::string>{"TGLabelShapes"});
}

TEST_F(ModifyEnvelopeSetupTest, AnExistingSetUpOpensItsDesignAndIsChangedInItsRow) {
  const EnvelopeSetup stored = StoreOneBoxSetup();
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginEnvelopeSetupChange(*setups_, sysdata_, &edit).ok());
  EXPECT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Invoices")));
  EXPECT_EQ(shown_classes_, std::vector<std::string>{"TGLabelShapes"});
  EXPECT_EQ(shown_description_, "Bills");
  const std::vector<EnvelopeSetup> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].description, "Invoices");
  EXPECT_EQ(rows[0].design_file, stored.design_file);
}

TEST_F(ModifyEnvelopeSetupTest, ASetUpWhoseDesignFileIsGoneStartsFromTheDefaultDesignUnderANewName) {
  const EnvelopeSetup stored = StoreOneBoxSetup();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(DesignFilePath(sysdata_, stored.design_file))));
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginEnvelopeSetupChange(*setups_, sysdata_, &edit).ok());
  EXPECT_TRUE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Bills")));
  EXPECT_EQ(shown_classes_, kDefaultDesign);
  const std::vector<EnvelopeSetup> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(ClassesIn(rows[0].design_file), kDefaultDesign);
}

TEST_F(ModifyEnvelopeSetupTest, ASetUpThatCannotBeStoredIsToldAndNotReportedSaved) {
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(sysdata_, 20, &edit).ok());
  edit.setup.design_file = "not a design name";
  EXPECT_FALSE(ModifyEnvelopeSetup(*setups_, sysdata_, edit, nullptr, nullptr, User("Bills")));
  ASSERT_EQ(messenger_.WithoutReasons(), QStringList({"Unable to save the envelope set-up"}));
  EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace vellumo
