// The usable cards of a vCard file as the import run's record source.
#include "exchange/vcard.h"

namespace vellumo {
namespace {

class VCardSource : public RecordSource {
 public:
  explicit VCardSource(std::unique_ptr<VCardReader> reader) : reader_(std::move(reader)) {}

  bool Next(IncomingRecord* record) override {
    while (reader_->Next(&card_)) {
      *record = RecordFromVCard(card_);
      if (!record->values.empty() || record->has_memo) return true;
      ++empty_records_;  // its values were only punctuation
    }
    return false;
  }
  QString error() const override { return reader_->error(); }
  int Percent() const override { return reader_->Percent(); }
  int skipped() const override { return reader_->skipped() + empty_records_; }

 private:
  std::unique_ptr<VCardReader> reader_;
  VCard card_;
  int empty_records_ = 0;
};

}  // namespace

std::unique_ptr<RecordSource> VCardRecordSource(std::unique_ptr<VCardReader> reader) {
  return std::make_unique<VCardSource>(std::move(reader));
}

}  // namespace vellumo
