// The DBF pairing dialog: the source browser and the pairing by field index.
#include "exchange/windows/dbf_match.h"

#include <QTableView>

#include "core/address_layout.h"
#include "exchange/dbf_import.h"
#include "exchange/windows/source_table_model.h"
#include "xbase/table.h"

namespace vellumo {
namespace {

int DestinationFieldOf(const xbase::Table& destination, const QString& label) {
  return destination.FieldIndex(FieldForDisplayLabel(label).toStdString());
}

PairingTable PairingOf(DbfImportFile& file, const xbase::Table& destination, const QStringList& labels) {
  PairingTable pairing(labels);
  const QStringList sources = file.SourceFields();
  const std::vector<int>& fed = file.pairing();
  for (int row = 0; row < pairing.row_count(); ++row) {
    const int dest = DestinationFieldOf(destination, labels[row]);
    for (size_t source = 0; source < fed.size(); ++source) {
      if (dest >= 0 && fed[source] == dest) pairing.Choose(row, sources[static_cast<qsizetype>(source)]);
    }
  }
  return pairing;
}

}  // namespace

TDBFMatch::TDBFMatch(DbfImportFile& file, const xbase::Table& destination, const QStringList& labels,
                     const QString& file_name, QWidget* parent)
    : FieldMatchDialog(QStringLiteral("DBF File Import Match Fields"), kHelpContext,
                       PairingOf(file, destination, labels), file_name, parent),
      file_(file),
      destination_(destination) {
  browser_ = new QTableView(this);
  browser_->setModel(new SourceTableModel(file.source(), browser_));
  browser_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetSample(QStringLiteral("Import DBF File Browser"), browser_);
}

int TDBFMatch::DestinationField(int row) const { return DestinationFieldOf(destination_, pairing().rows()[row]); }

QStringList TDBFMatch::Choices(int row) const {
  const int dest = DestinationField(row);
  return dest < 0 ? QStringList() : file_.Candidates(destination_, dest);
}

void TDBFMatch::accept() {
  // Destination fields without a row (MEMO fed by the automatic pairing)
  // keep what feeds them.
  std::vector<bool> has_row(destination_.schema().size(), false);
  for (int row = 0; row < pairing().row_count(); ++row) {
    const int dest = DestinationField(row);
    if (dest >= 0) has_row[static_cast<size_t>(dest)] = true;
  }
  std::vector<int>& fed = file_.pairing();
  for (int& dest : fed) {
    if (dest >= 0 && has_row[static_cast<size_t>(dest)]) dest = -1;
  }
  const QStringList sources = file_.SourceFields();
  for (int row = 0; row < pairing().row_count(); ++row) {
    const qsizetype source = sources.indexOf(pairing().chosen(row));
    const int dest = DestinationField(row);
    if (source >= 0 && dest >= 0) file_.Pair(static_cast<int>(source), dest);
  }
  FieldMatchDialog::accept();
}

}  // namespace vellumo
