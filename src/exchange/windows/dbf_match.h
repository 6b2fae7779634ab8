// TDBFMatch: "DBF File Import Match Fields", pairing the fields of another
// table with the address fields. The browser shows the source records; the
// menu offers, by the destination field's type, only the source fields that
// can feed it. "Ok" stores the pairing in the chosen file, "Cancel" keeps
// the one accepted before.
#pragma once

#include "exchange/windows/field_match_dialog.h"

class QTableView;

namespace xbase {
class Table;
}

namespace vellumo {

class DbfImportFile;

class TDBFMatch : public FieldMatchDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1022;

  // `labels`: the destination fields offered, by display label in table order.
  TDBFMatch(DbfImportFile& file, const xbase::Table& destination, const QStringList& labels,
            const QString& file_name, QWidget* parent = nullptr);

  QTableView* browser() const { return browser_; }
  void accept() override;

 protected:
  QStringList Choices(int row) const override;

 private:
  // The destination field of `row`, -1 when the table has none.
  int DestinationField(int row) const;

  DbfImportFile& file_;
  const xbase::Table& destination_;
  QTableView* browser_;
};

}  // namespace vellumo
