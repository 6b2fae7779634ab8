// The shared pairing dialog: the grid, its menu and its buttons.
#include "exchange/windows/field_match_dialog.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/windows/help.h"

namespace vellumo {

FieldMatchDialog::FieldMatchDialog(const QString& caption, int help_topic, PairingTable pairing,
                                   const QString& file_name, QWidget* parent)
    : QDialog(parent), pairing_(std::move(pairing)) {
  setWindowTitle(caption);
  sample_place_ = new QVBoxLayout;
  grid_ = new QTableWidget(pairing_.row_count(), 2, this);
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Vellumo Field"), QStringLiteral("Import from Field (in ") + file_name + QStringLiteral(")")});
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < pairing_.row_count(); ++row) {
    grid_->setItem(row, 0, new QTableWidgetItem(pairing_.rows()[row]));
    grid_->setItem(row, 1, new QTableWidgetItem);
  }
  if (pairing_.row_count() > 0) grid_->setCurrentCell(0, 0);
  ShowPairing();

  select_ = new QPushButton(QStringLiteral("&Select Field"), this);
  clear_current_ = new QPushButton(QStringLiteral("&Clear Current"), this);
  clear_all_ = new QPushButton(QStringLiteral("Clear &All"), this);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  ok_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {select_, clear_current_, clear_all_}) buttons->addWidget(b);
  buttons->addStretch();
  for (QPushButton* b : {ok_, cancel_, help}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sample_place_);
  layout->addWidget(new QLabel(QStringLiteral("Field Match"), this));
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(640, 520);

  connect(select_, &QPushButton::clicked, this, &FieldMatchDialog::SelectField);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { SelectField(); });
  connect(clear_current_, &QPushButton::clicked, this, [this] {
    if (grid_->currentRow() >= 0) Choose(grid_->currentRow(), QString());
  });
  connect(clear_all_, &QPushButton::clicked, this, [this] {
    pairing_.ClearAll();
    ShowPairing();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this, help_topic] { ShowHelpTopic(help_topic, this); });
}

void FieldMatchDialog::SetSample(const QString& title, QWidget* sample) {
  sample_place_->addWidget(new QLabel(title, this));
  sample_place_->addWidget(sample, 1);
}

std::unique_ptr<QMenu> FieldMatchDialog::PairingMenu(int row) {
  auto menu = std::make_unique<QMenu>();
  const QString current = pairing_.chosen(row);
  auto add = [&](const QString& text, const QString& source) {
    QAction* entry = menu->addAction(text);
    entry->setCheckable(true);
    entry->setChecked(source == current);
    connect(entry, &QAction::triggered, this, [this, row, source] { Choose(row, source); });
  };
  add(NoneChoice(), QString());
  for (const QString& choice : Choices(row)) add(choice, choice);
  return menu;
}

void FieldMatchDialog::SelectField() {
  const int row = grid_->currentRow();
  if (row < 0) return;
  PairingMenu(row)->exec(QCursor::pos());
}

void FieldMatchDialog::Choose(int row, const QString& source) {
  pairing_.Choose(row, source);
  ShowPairing();
}

void FieldMatchDialog::ShowPairing() {
  for (int row = 0; row < pairing_.row_count(); ++row) grid_->item(row, 1)->setText(pairing_.chosen(row));
}

void FieldMatchDialog::SpreadColumns() {
  const int width = grid_->viewport()->width();
  grid_->setColumnWidth(0, width * 3 / 10);
  grid_->setColumnWidth(1, width - width * 3 / 10);
}

void FieldMatchDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SpreadColumns();
}

void FieldMatchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SpreadColumns();
}

}  // namespace vellumo
