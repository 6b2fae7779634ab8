// TVCardImport: "vCard File Import", adding the cards of a .vcf file to the
// address database. A card's parts go to their address fields by their
// kinds, so there is nothing to pair; cards that cannot be used are skipped
// and counted in the completion message.
#pragma once

#include <memory>

#include "exchange/windows/import_window.h"

namespace vellumo {

class TVCardImport : public ImportWindow {
  Q_OBJECT

 public:
  // The help of the text file import, which this window works like.
  static constexpr int kHelpContext = 1023;

  explicit TVCardImport(std::unique_ptr<ImportDestination> destination, QWidget* parent = nullptr);

  void SelectFile(const QString& path) override;

 protected:
  ImportKind kind() const override { return ImportKind::kVCard; }
  std::unique_ptr<RecordSource> OpenSource(QString* error) override;

 private:
  QString path_;
};

}  // namespace vellumo
