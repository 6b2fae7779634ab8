// TAsciiMatch: "ASCII File Import Match Fields", pairing the numbered
// fields of a comma-delimited file with the address fields. The sample grid
// shows the file's first lines split into fields; "Ok" stores the pairing
// in the chosen file, "Cancel" leaves it as it was.
#pragma once

#include "exchange/windows/field_match_dialog.h"

class QTableWidget;

namespace vellumo {

class AsciiImportFile;

class TAsciiMatch : public FieldMatchDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1024;

  // `labels`: the address fields offered, by display label in table order.
  TAsciiMatch(AsciiImportFile& file, const QStringList& labels, const QString& file_name, QWidget* parent = nullptr);

  QTableWidget* sample_grid() const { return sample_; }
  void accept() override;

 protected:
  QStringList Choices(int row) const override;

 private:
  AsciiImportFile& file_;
  QTableWidget* sample_;
};

}  // namespace vellumo
