// The envelope size window.
#include "envelopes/windows/choose_envelope_layout.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "core/windows/dialog_buttons.h"
#include "envelopes/envelope_sizes.h"

namespace vellumo {

TChooseEnvelopeLayout::TChooseEnvelopeLayout(int number, QWidget* parent) : QDialog(parent), number_(number) {
  setWindowTitle(QStringLiteral("Envelope Size"));
  sizes_ = new QListWidget(this);
  for (const EnvelopeSize& size : EnvelopeSizes()) sizes_->addItem(QString::fromLatin1(size.entry));
  sizes_->setCurrentRow(SizeListRow(number));
  sizes_->setWhatsThis(QStringLiteral("The size of the envelopes this set-up prints on."));
  const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("Ok"), kHelpContext);
  buttons.ok->setDefault(true);
  connect(sizes_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sizes_);
  layout->addWidget(buttons.box);
}

int TChooseEnvelopeLayout::chosen() const {
  const QList<QListWidgetItem*> selected = sizes_->selectedItems();
  return ChosenEnvelopeNumber(selected.isEmpty() ? -1 : sizes_->row(selected.first()), number_);
}

std::optional<int> TChooseEnvelopeLayout::Ask(int number, QWidget* parent) {
  TChooseEnvelopeLayout chooser(number, parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.chosen();
}

}  // namespace vellumo
