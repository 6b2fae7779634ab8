// The rows of a "Field Match" grid: one row per destination field, each
// naming the source field that feeds it (or none). A source field feeds at
// most one row, so naming it on a row takes it off any other.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vellumo {

class PairingTable {
 public:
  explicit PairingTable(QStringList rows) : rows_(std::move(rows)), chosen_(static_cast<size_t>(rows_.size())) {}

  const QStringList& rows() const { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  // The source field named on `row`, "" when none.
  const QString& chosen(int row) const { return chosen_.at(static_cast<size_t>(row)); }
  // The row whose destination label is `label` (case ignored), -1 when none.
  int RowOf(const QString& label) const;
  // The row naming `source`, -1 when none.
  int RowNaming(const QString& source) const;

  // Names `source` on `row` and takes it off every other row; "" empties the row.
  void Choose(int row, const QString& source);
  void ClearRow(int row) { Choose(row, QString()); }
  void ClearAll();
  bool Any() const;

 private:
  QStringList rows_;
  std::vector<QString> chosen_;
};

}  // namespace vellumo
