// The ASCII pairing dialog: its sample grid and the pairing it keeps.
#include "exchange/windows/ascii_match.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "exchange/ascii_import.h"

namespace vellumo {
namespace {

PairingTable PairingOf(AsciiImportFile& file, const QStringList& labels) {
  PairingTable pairing(labels);
  for (const AsciiFieldInfo& field : file.fields()) {
    const int row = pairing.RowOf(field.paired_label);
    if (row >= 0) pairing.Choose(row, field.name);
  }
  return pairing;
}

// A column as wide as its longest text in "W"s, at least as wide as
// "Field 12" and at most two inches.
int SampleColumnWidth(const QWidget& grid, int greatest_length) {
  const QFontMetrics metrics(grid.font());
  const int least = metrics.horizontalAdvance(QStringLiteral("Field 12"));
  const int most = 2 * grid.logicalDpiX();
  return std::clamp(greatest_length * metrics.horizontalAdvance(QLatin1Char('W')), least, std::max(least, most));
}

}  // namespace

TAsciiMatch::TAsciiMatch(AsciiImportFile& file, const QStringList& labels, const QString& file_name,
                         QWidget* parent)
    : FieldMatchDialog(QStringLiteral("ASCII File Import Match Fields"), kHelpContext, PairingOf(file, labels),
                       file_name, parent),
      file_(file) {
  const std::vector<AsciiFieldInfo>& fields = file.fields();
  const std::vector<CsvRecord>& records = file.sample().records;
  sample_ = new QTableWidget(static_cast<int>(records.size()), static_cast<int>(fields.size()), this);
  sample_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
    const AsciiFieldInfo& field = fields[static_cast<size_t>(column)];
    sample_->setHorizontalHeaderItem(column, new QTableWidgetItem(field.name));
    sample_->setColumnWidth(column, SampleColumnWidth(*sample_, field.greatest_length));
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
      const std::vector<QString>& texts = records[static_cast<size_t>(row)].fields;
      const QString text = static_cast<size_t>(column) < texts.size() ? texts[static_cast<size_t>(column)] : QString();
      sample_->setItem(row, column, new QTableWidgetItem(text));
    }
  }
  SetSample(QStringLiteral("Sample ASCII Fields"), sample_);
}

QStringList TAsciiMatch::Choices(int) const {
  QStringList names;
  for (const AsciiFieldInfo& field : file_.fields()) names << field.name;
  return names;
}

void TAsciiMatch::accept() {
  file_.ClearPairings();
  const std::vector<AsciiFieldInfo>& fields = file_.fields();
  for (int row = 0; row < pairing().row_count(); ++row) {
    const QString& name = pairing().chosen(row);
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const AsciiFieldInfo& f) { return f.name == name; });
    if (field != fields.end()) file_.Pair(static_cast<int>(field - fields.begin()), pairing().rows()[row]);
  }
  FieldMatchDialog::accept();
}

}  // namespace vellumo
