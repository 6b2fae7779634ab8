// Export then import gives the same records: the text copy read back by the
// delimited import, the DBF copy by the DBF import, the vCard copy by the
// vCard import.
#include <vector>

#include "core/address_layout.h"
#include "exchange/ascii_import.h"
#include "exchange/dbf_import.h"
#include "exchange/export_run.h"
#include "exchange/vcard.h"
#include "export_test_table.h"

namespace vellumo {
namespace {

class ExportRoundTripTest : public ExportTableTest {
 protected:
  void SetUp() override {
    ExportTableTest::SetUp();
    Add({{"PREFIX", "Dr."}, {"FNAME", "Zoë"},          {"MIDDLE", "Q"},           {"LNAME", "Müller"},
         {"TITLE", "Chief"}, {"ORG", "The \"Best\" Co"}, {"STREET", "12 Elm St, Apt 4"}, {"STREET2", "Rear"},
         {"CITY", "Springfield"}, {"STATE", "IL"}, {"ZIP", "62704-1234"}, {"COUNTRY", "USA"},
         {"PHONE", "217-555-0100"}, {"PHONE2", "217-555-0101"}, {"EMAIL", "zoe@example.com"},
         {"FAX", "217-555-0102"}, {"DATE", "20240131"}, {"CODES", "VIP;x"}, {"USER1", "says \"hi\""},
         {"USER2", "café"}},
        "First line\nSecond, with \"quotes\"");
    Add({{"LNAME", "Plain"}, {"FNAME", "Pat"}}, "");
    Add({{"LNAME", "\"Quoted\""}, {"ORG", ","}, {"CITY", "Quote \"Town\""}}, "x");
    destination_path_ = Path("BACK.DBF");
    ASSERT_TRUE(CreateAddressDatabase(destination_path_, FieldLengths::Defaults()));
  }

  void Export(ExportKind kind, const QString& target) {
    ExportRun run(*table_, kind, target);
    const ExportTally tally = run.Run();
    ASSERT_TRUE(tally.error.isEmpty()) << tally.error.toStdString();
    ASSERT_EQ(tally.copied, 3);
  }

  void Import(ImportDestination& destination, RecordSource& source, ImportKind kind) {
    ImportRun run(destination, source, kind);
    const ImportTally tally = run.Run();
    ASSERT_EQ(tally.imported, 3) << tally.CompletionMessage(kind).toStdString();
    ASSERT_FALSE(tally.read_failed || tally.write_failed) << tally.failure.toStdString();
    EXPECT_EQ(tally.values_shortened + tally.values_respelled + tally.values_lost_characters, 0);
  }

  std::unique_ptr<ImportDestination> Destination() {
    std::unique_ptr<ImportDestination> destination;
    QString error;
    EXPECT_TRUE(ImportDestination::Open(destination_path_, &destination, &error)) << error.toStdString();
    return destination;
  }

  static std::vector<AddressRecord> Records(xbase::Table& table) {
    std::vector<AddressRecord> records;
    for (uint32_t recno = 1; recno <= table.RecCount(); ++recno) {
      EXPECT_TRUE(table.Go(recno).ok());
      AddressRecord record;
      EXPECT_TRUE(ReadAddressRecord(table, &record).ok());
      records.push_back(record);
    }
    return records;
  }

  // Compares the fields (all 20 unless `fields` names some) and, when
  // `memos`, the memos of the source and the imported records.
  void ExpectSameRecords(const QStringList& fields, bool memos) {
    std::unique_ptr<xbase::Table> back;
    ASSERT_TRUE(OpenTableFile(destination_path_, &back));
    const std::vector<AddressRecord> expected = Records(*table_);
    const std::vector<AddressRecord> imported = Records(*back);
    ASSERT_EQ(imported.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      for (const char* field : AddressRecord::TextFieldNames()) {
        if (!fields.isEmpty() && !fields.contains(QLatin1String(field))) continue;
        EXPECT_EQ(imported[i].Get(field), expected[i].Get(field)) << "record " << i + 1 << " field " << field;
      }
      if (memos) {
        EXPECT_EQ(imported[i].memo, expected[i].memo) << "record " << i + 1;
      }
    }
  }

  QString destination_path_;
};

TEST_F(ExportRoundTripTest, TextCopyReadsBackAsWritten) {
  Export(ExportKind::kText, Path("OUT.TXT"));
  std::unique_ptr<AsciiImportFile> file;
  QString error;
  ASSERT_TRUE(AsciiImportFile::Choose(Path("OUT.TXT"), TextEncoding::kWindows1252, ',', false, &file, &error))
      << error.toStdString();
  ASSERT_EQ(file->fields().size(), 20u);
  auto destination = Destination();
  ASSERT_TRUE(destination);
  // Every column whose field the import offers is paired with it.
  const QStringList offered = destination->AsciiPairingLabels();
  const std::vector<const char*> columns{"PREFIX", "FNAME", "MIDDLE", "LNAME", "TITLE",  "ORG",   "STREET",
                                         "STREET2", "CITY", "STATE", "ZIP",    "COUNTRY", "PHONE", "PHONE2",
                                         "EMAIL",  "FAX",   "DATE",  "USER1", "USER2",  "CODES"};
  QStringList paired;
  for (int i = 0; i < 20; ++i) {
    const QString label = DisplayLabel(QLatin1String(columns[i]));
    if (!offered.contains(label)) continue;
    file->Pair(i, label);
    paired << QLatin1String(columns[i]);
  }
  EXPECT_EQ(paired.size(), 19);  // the date is not offered to a delimited import
  std::unique_ptr<RecordSource> source = file->OpenSource(&error);
  ASSERT_TRUE(source) << error.toStdString();
  Import(*destination, *source, ImportKind::kAscii);
  destination.reset();
  ExpectSameRecords(paired, false);
}

TEST_F(ExportRoundTripTest, DbfCopyReadsBackAsWritten) {
  Export(ExportKind::kDbf, Path("COPY.DBF"));
  std::unique_ptr<DbfImportFile> file;
  QString error;
  ASSERT_TRUE(DbfImportFile::Choose(Path("COPY.DBF"), &file, &error)) << error.toStdString();
  auto destination = Destination();
  ASSERT_TRUE(destination);
  file->AutomaticPairing(destination->table());
  std::unique_ptr<RecordSource> source = file->OpenSource(destination->table());
  Import(*destination, *source, ImportKind::kDbf);
  destination.reset();
  ExpectSameRecords({}, true);
}

TEST_F(ExportRoundTripTest, VCardCopyReadsBackAsWritten) {
  Export(ExportKind::kVCard, Path("OUT.VCF"));
  std::unique_ptr<VCardReader> reader;
  QString error;
  ASSERT_TRUE(VCardReader::Open(Path("OUT.VCF"), &reader, &error)) << error.toStdString();
  std::unique_ptr<RecordSource> source = VCardRecordSource(std::move(reader));
  auto destination = Destination();
  ASSERT_TRUE(destination);
  Import(*destination, *source, ImportKind::kVCard);
  destination.reset();
  ExpectSameRecords({}, true);
}

}  // namespace
}  // namespace vellumo
