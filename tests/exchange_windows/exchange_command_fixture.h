// The main window over a database holding a few records, for the export
// and older-file import windows; older files written by the tests.
#pragma once

#include <QFile>
#include <QProgressBar>
#include <memory>
#include <vector>

#include "core/address_database.h"
#include "core/address_layout.h"
#include "main_window_fixture.h"
#include "xbase/table.h"

namespace vellumo {

class ExchangeCommandTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartWindow();
    database_ = window_->book().path();
    ASSERT_FALSE(database_.isEmpty());
  }

  QString TempPath(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

  static QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Clicks `button` when `bar` reaches its `nth` new value (the progress
  // after the nth record of a short run).
  static void ClickAtProgress(QProgressBar* bar, int nth, QAbstractButton* button) {
    auto changes = std::make_shared<int>(0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(bar, &QProgressBar::valueChanged, [=](int value) {
      if (value == 0 || ++*changes != nth) return;
      QObject::disconnect(*connection);
      button->click();
    });
  }

  // An older-generation file with these fields (all character fields of
  // width 20, MEMO a memo) and records of values by field.
  static void WriteOlderFile(const QString& path, const std::vector<const char*>& fields,
                             const std::vector<std::vector<std::pair<const char*, const char*>>>& records) {
    std::vector<xbase::FieldDef> defs;
    for (const char* name : fields) {
      xbase::FieldDef def;
      def.name = name;
      def.type = std::string_view(name) == "MEMO" ? xbase::field_type::kMemo : xbase::field_type::kCharacter;
      def.length = def.type == xbase::field_type::kMemo ? 10 : 20;
      defs.push_back(def);
    }
    ASSERT_TRUE(xbase::Table::Create(path.toStdString(), defs).ok());
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(path.toStdString(), {}, &table).ok());
    for (const auto& record : records) {
      ASSERT_TRUE(table->AppendBlank().ok());
      for (const auto& [field, value] : record) ASSERT_TRUE(table->Replace(field, value).ok());
    }
    ASSERT_TRUE(table->Close().ok());
  }

  static std::vector<const char*> Version1Fields() {
    return {"LNAME", "FNAME", "MIDDLE", "TITLE", "ORG",    "STREET",  "CITY", "STATE", "ZIP",
            "COUNTRY", "PHONE", "EMAIL", "FAX",   "NOTES", "PREFIX", "CARRIER", "DATE", "MEMO"};
  }
  static std::vector<const char*> Version2Fields() {
    return {"LNAME", "FNAME", "MIDDLE", "TITLE", "ORG",   "STREET", "STREET2", "CITY",  "STATE", "ZIP",   "COUNTRY", "PHONE",
            "PHONE2", "EMAIL", "FAX",   "CODES", "PREFIX", "DATE",  "USER1",   "USER2", "ISDEL", "MEMO", "TAG"};
  }

  QString database_;
};

}  // namespace vellumo
