// Writing the exported records: the DBF copy with the memo rule, the text
// copy straight from the stored bytes, the vCard copy.
#include "exchange/export_copies.h"

#include <array>
#include <string_view>
#include <vector>

#include "addressbook/address_record.h"
#include "core/text_codec.h"
#include "exchange/buffered_output.h"
#include "exchange/csv_writer.h"
#include "exchange/vcard.h"

namespace vellumo {
namespace {

constexpr int kCopiedFieldCount = 20;

// The fields a DBF copy carries over by name; ISDEL and TAG stay empty.
constexpr std::array<const char*, kCopiedFieldCount> kDbfFields{
    "PREFIX", "FNAME", "MIDDLE", "LNAME", "TITLE",  "ORG",   "STREET", "STREET2", "CITY",  "STATE",
    "ZIP",    "COUNTRY", "PHONE", "PHONE2", "EMAIL", "FAX", "DATE",   "CODES",   "USER1", "USER2"};
// The columns of a text copy, in line order.
constexpr std::array<const char*, kCopiedFieldCount> kTextColumns{
    "PREFIX", "FNAME", "MIDDLE", "LNAME", "TITLE",  "ORG",   "STREET", "STREET2", "CITY",  "STATE",
    "ZIP",    "COUNTRY", "PHONE", "PHONE2", "EMAIL", "FAX", "DATE",   "USER1",   "USER2", "CODES"};

// Where a field's bytes lie in a record; length 0 for a field the source
// lacks, which then reads as empty.
struct FieldSpan {
  uint32_t offset = 0;
  uint32_t length = 0;
};

FieldSpan SpanOf(const xbase::Schema& schema, const char* name) {
  const int index = schema.FieldIndex(name);
  if (index < 0) return {};
  const xbase::FieldDef& field = schema.field(index);
  return {field.offset, field.length};
}

// The stored bytes of a field without their trailing padding.
std::string_view StoredText(std::string_view bytes, const FieldSpan& span) {
  if (span.length == 0 || bytes.size() < span.offset + span.length) return {};
  std::string_view text = bytes.substr(span.offset, span.length);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

class DbfCopy final : public ExportCopy {
 public:
  DbfCopy(const xbase::Table& source, std::unique_ptr<xbase::Table> target)
      : source_(source), target_(std::move(target)) {
    for (int i = 0; i < kCopiedFieldCount; ++i) spans_[i] = SpanOf(source.schema(), kDbfFields[i]);
  }

  xbase::Status Add(const xbase::Record& record) override {
    XBASE_RETURN_IF_ERROR(target_->AppendBlank());
    for (int i = 0; i < kCopiedFieldCount; ++i) {
      const std::string_view text = StoredText(record.bytes(), spans_[i]);
      if (!text.empty()) XBASE_RETURN_IF_ERROR(target_->Replace(kDbfFields[i], text));
    }
    XBASE_RETURN_IF_ERROR(source_.ReadMemo(record, "MEMO", &memo_));
    if (memo_.empty()) return xbase::Status::OK();
    return target_->Replace("MEMO", ToTable(MemoForSaving(FromTable(memo_))));
  }

  xbase::Status Finish() override { return target_->Close(); }

 private:
  const xbase::Table& source_;
  std::unique_ptr<xbase::Table> target_;
  std::array<FieldSpan, kCopiedFieldCount> spans_;
  std::string memo_;
};

// Lines are written as the table holds the texts (Windows-1252), so that
// nothing is converted on the way out.
class TextCopy final : public ExportCopy {
 public:
  TextCopy(const xbase::Table& source, std::unique_ptr<BufferedOutput> output)
      : output_(std::move(output)), fields_(kCopiedFieldCount) {
    for (int i = 0; i < kCopiedFieldCount; ++i) spans_[i] = SpanOf(source.schema(), kTextColumns[i]);
  }

  xbase::Status Add(const xbase::Record& record) override {
    for (int i = 0; i < kCopiedFieldCount; ++i) fields_[i].assign(StoredText(record.bytes(), spans_[i]));
    return output_->Append(DelimitedLine(fields_));
  }

  xbase::Status Finish() override { return output_->Finish(); }

 private:
  std::unique_ptr<BufferedOutput> output_;
  std::array<FieldSpan, kCopiedFieldCount> spans_;
  std::vector<std::string> fields_;  // kept between records so that their storage is reused
};

class VCardCopy final : public ExportCopy {
 public:
  VCardCopy(const xbase::Table& source, std::unique_ptr<BufferedOutput> output)
      : source_(source), output_(std::move(output)) {}

  xbase::Status Add(const xbase::Record& record) override {
    AddressRecord address;
    XBASE_RETURN_IF_ERROR(ReadAddressRecord(source_, record, &address));
    return output_->Append(VCardFromRecord(address));
  }

  xbase::Status Finish() override { return output_->Finish(); }

 private:
  const xbase::Table& source_;
  std::unique_ptr<BufferedOutput> output_;
};

xbase::Status OpenDbfCopy(const xbase::Table& source, const std::string& target, xbase::Env* env,
                          std::unique_ptr<ExportCopy>* copy) {
  // A stale index of that name would be attached to the new table.
  const std::string stale_index = xbase::FindCompanionFile(env, target, ".CDX");
  if (!stale_index.empty()) XBASE_RETURN_IF_ERROR(env->RemoveFile(stale_index));
  XBASE_RETURN_IF_ERROR(source.CopyStructure(target));
  xbase::OpenOptions options;
  options.env = env;
  options.durable_commits = false;
  std::unique_ptr<xbase::Table> table;
  XBASE_RETURN_IF_ERROR(xbase::Table::Open(target, options, &table));
  *copy = std::make_unique<DbfCopy>(source, std::move(table));
  return xbase::Status::OK();
}

}  // namespace

xbase::Status OpenExportCopy(ExportKind kind, const xbase::Table& source, const std::string& target, xbase::Env* env,
                             std::unique_ptr<ExportCopy>* copy) {
  if (kind == ExportKind::kDbf) return OpenDbfCopy(source, target, env, copy);
  std::unique_ptr<BufferedOutput> output;
  XBASE_RETURN_IF_ERROR(BufferedOutput::Create(env, target, &output));
  if (kind == ExportKind::kText) {
    *copy = std::make_unique<TextCopy>(source, std::move(output));
  } else {
    *copy = std::make_unique<VCardCopy>(source, std::move(output));
  }
  return xbase::Status::OK();
}

}  // namespace vellumo
