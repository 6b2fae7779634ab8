// The older generations' field lists and carry-over rules.
#include "exchange/older_import.h"

#include "addressbook/address_record.h"
#include "core/date_keys.h"
#include "core/text_codec.h"
#include "exchange/source_table.h"

namespace vellumo {
namespace {

// Carried by the same name from both generations, in this order.
constexpr const char* kCommonFields[] = {"LNAME",  "FNAME", "PREFIX",  "MIDDLE", "TITLE", "ORG",   "STREET",
                                         "CITY",   "STATE", "ZIP",     "COUNTRY", "PHONE", "FAX",  "EMAIL"};
// Carried by the same name from a 2.x file only, after CODES.
constexpr const char* kSecondGenerationFields[] = {"STREET2", "PHONE2", "USER1", "USER2", "ISDEL"};

class OlderSource final : public RecordSource {
 public:
  OlderSource(xbase::Table& older, OlderVersion version) : older_(older), version_(version), walk_(older) {}

  bool Next(IncomingRecord* record) override {
    if (!walk_.Next()) return false;
    std::string memo;
    const xbase::Status s = ReadMemoText(&memo);
    if (!s.ok()) {
      walk_.Fail(s);
      return false;
    }
    record->line = older_.RecNo();
    auto carry = [&](const char* dest, const char* from) {
      record->values.emplace_back(QLatin1String(dest), Text(from));
    };
    for (const char* field : kCommonFields) carry(field, field);
    if (version_ == OlderVersion::k1x) {
      carry("CODES", "NOTES");
      // A date that cannot be read is left blank; the import goes on.
      record->values.emplace_back(QStringLiteral("DATE"), NormaliseDateKey(Text("DATE")));
    } else {
      carry("CODES", "CODES");
      for (const char* field : kSecondGenerationFields) carry(field, field);
      carry("DATE", "DATE");
    }
    QString text = FromTable(memo);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    record->memo = MemoForSaving(text);
    record->has_memo = true;
    return true;
  }
  QString error() const override { return walk_.error(); }
  int Percent() const override { return walk_.Percent(); }

 private:
  QString Text(const char* field) const { return FromTable(older_.GetTrimString(field)); }
  // Types are not checked: a MEMO that is not a memo field is read as text.
  xbase::Status ReadMemoText(std::string* memo) const {
    const int index = older_.FieldIndex("MEMO");
    if (older_.schema().field(static_cast<size_t>(index)).type == xbase::field_type::kMemo) {
      return older_.GetMemo("MEMO", memo);
    }
    *memo = older_.GetTrimString("MEMO");
    return xbase::Status::OK();
  }

  xbase::Table& older_;
  OlderVersion version_;
  SourceWalk walk_;
};

}  // namespace

QString OlderCaption(OlderVersion version) {
  return version == OlderVersion::k1x ? QStringLiteral("Import Vellumo 1.x DBF")
                                      : QStringLiteral("Import Vellumo 2.x DBF");
}

const QStringList& OlderRequiredFields(OlderVersion version) {
  static const QStringList first = {"LNAME", "FNAME",   "MIDDLE", "TITLE", "ORG",   "STREET",
                                    "CITY",  "STATE",   "ZIP",    "COUNTRY", "PHONE", "EMAIL",
                                    "FAX",   "NOTES",   "PREFIX", "CARRIER", "DATE",  "MEMO"};
  static const QStringList second = {"LNAME", "FNAME",  "MIDDLE", "TITLE", "ORG",    "STREET", "STREET2", "CITY",
                                     "STATE", "ZIP",    "COUNTRY", "PHONE", "PHONE2", "EMAIL",  "FAX",     "CODES",
                                     "PREFIX", "DATE",  "USER1",  "USER2", "ISDEL",  "MEMO",   "TAG"};
  return version == OlderVersion::k1x ? first : second;
}

bool OpenOlderFile(const QString& path, OlderVersion version, std::unique_ptr<xbase::Table>* table, QString* error) {
  table->reset();
  std::unique_ptr<xbase::Table> opened;
  QString refusal;
  if (OpenSourceTable(path, &opened, &refusal)) {
    for (const QString& field : OlderRequiredFields(version)) {
      if (opened->FieldIndex(field.toStdString()) < 0) {
        refusal = path + QStringLiteral(" does not appear to be a Vellumo ") +
                  (version == OlderVersion::k1x ? QStringLiteral("1.x") : QStringLiteral("2.x")) +
                  QStringLiteral(" DBF");
        opened.reset();
        break;
      }
    }
  }
  if (!refusal.isEmpty()) {
    if (error) *error = refusal;
    return false;
  }
  *table = std::move(opened);
  return true;
}

std::unique_ptr<RecordSource> OlderRecordSource(xbase::Table& older, OlderVersion version) {
  return std::make_unique<OlderSource>(older, version);
}

}  // namespace vellumo
