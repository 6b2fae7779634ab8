// The usable cards of a vCard file as the import run's record source.
#include "exchange/vcard.h"

namespace vellumo {
namespace {

class VCardSource : public RecordSource {
 public:
  explicit VCardSource(std::unique_ptr<VCardReader> reader) : reader_(std::move(reader)) {}

  bool Next(IncomingRecord* record) override {
    if (!reader_->Next(&card_)) return false;
    *record = RecordFromVCard(card_);
    return true;
  }
  QString error() const override { return reader_->error(); }
  int Percent() const override { return reader_->Percent(); }
  int skipped() const override { return reader_->skipped(); }

 private:
  std::unique_ptr<VCardReader> reader_;
  VCard card_;
};

}  // namespace

std::unique_ptr<RecordSource> VCardRecordSource(std::unique_ptr<VCardReader> reader) {
  return std::make_unique<VCardSource>(std::move(reader));
}

}  // namespace vellumo
