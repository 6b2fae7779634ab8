// Source records read on demand for the DBF pairing dialog's browser.
#include "exchange/windows/source_table_model.h"

#include "core/address_layout.h"
#include "xbase/table.h"

namespace vellumo {

SourceTableModel::SourceTableModel(const xbase::Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int SourceTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.RecCount());
}

int SourceTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.schema().size());
}

QVariant SourceTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  xbase::Record record;
  if (!table_.Read(static_cast<uint32_t>(index.row()) + 1, &record).ok()) return {};
  const std::string& name = table_.schema().field(static_cast<size_t>(index.column())).name;
  return ReaderOf(record)(name.c_str());
}

QVariant SourceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return QString::fromStdString(table_.schema().field(static_cast<size_t>(section)).name);
}

}  // namespace vellumo
