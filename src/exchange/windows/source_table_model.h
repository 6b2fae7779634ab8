// The records of a source table for a grid, read when the grid shows
// them, so that a large table opens at once. A column per field, titled by
// its name.
#pragma once

#include <QAbstractTableModel>

namespace xbase {
class Table;
}

namespace vellumo {

class SourceTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // REQUIRES: `table` outlives the model.
  SourceTableModel(const xbase::Table& table, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const xbase::Table& table_;
};

}  // namespace vellumo
