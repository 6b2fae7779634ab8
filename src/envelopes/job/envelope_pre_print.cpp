// The "Envelope Print" window.
#include "envelopes/job/envelope_pre_print.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/windows/help.h"
#include "envelopes/envelope_printer.h"
#include "envelopes/envelope_sizes.h"
#include "envelopes/job/envelope_feed.h"
#include "envelopes/job/envelope_preferences.h"
#include "printing/windows/shared_printer.h"
#include "widgets/window_button.h"

namespace vellumo {
TEnvelopePrePrint::TEnvelopePrePrint(SharedPrinter& printer, int number, const FeedMethod& method, QWidget* parent,
                                     AskFeed ask_feed)
    : QDialog(parent),
      shared_(printer),
      number_(number),
      method_(method),
      ask_feed_(ask_feed ? std::move(ask_feed) : AskFeed(&TEnvelopeFeed::Ask)),
      printer_(new QLabel),
      source_(new QLabel),
      paper_(new QLabel),
      orientation_(new QLabel),
      feed_(new QLabel),
      picture_(new QLabel),
      warning_(new QLabel(QString::fromLatin1(kPaperMismatchWarning))) {
  setWindowTitle(QStringLiteral("Envelope Print"));
  auto* layout = new QVBoxLayout(this);
  auto* panels = new QHBoxLayout;
  layout->addLayout(panels);

  auto* setup = new QGroupBox(QStringLiteral("Printer Setup"));
  auto* setup_rows = new QFormLayout(setup);
  setup_rows->addRow(QStringLiteral("Printer:"), printer_);
  setup_rows->addRow(QStringLiteral("Source:"), source_);
  setup_rows->addRow(QStringLiteral("Paper:"), paper_);
  setup_rows->addRow(QStringLiteral("Orientation:"), orientation_);
  panels->addWidget(setup, 1);

  auto* feed = new QGroupBox(QStringLiteral("Paper Feed"));
  auto* feed_row = new QHBoxLayout(feed);
  feed_row->addWidget(picture_);
  feed_row->addWidget(feed_, 1);
  panels->addWidget(feed, 1);

  warning_->setStyleSheet(QStringLiteral("color: red"));
  warning_->setWordWrap(true);
  layout->addWidget(warning_);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  ok_ = AddWindowButton(QStringLiteral("Ok"), buttons);
  ok_->setDefault(true);
  cancel_ = AddWindowButton(QStringLiteral("Cancel"), buttons);
  QPushButton* help = AddWindowButton(QStringLiteral("Help"), buttons);
  buttons->addStretch(1);
  printer_setup_ = AddWindowButton(QStringLiteral("Printer Setup"), buttons);
  feed_button_ = AddWindowButton(QStringLiteral("Paper Feed Method"), buttons);

  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(printer_setup_, &QPushButton::clicked, this, &TEnvelopePrePrint::PrinterSetup);
  connect(feed_button_, &QPushButton::clicked, this, &TEnvelopePrePrint::ChangeFeedMethod);
  ShowPanels();
}

void TEnvelopePrePrint::ChangeFeedMethod() {
  const std::optional<FeedMethod> chosen = ask_feed_(method_, this);
  if (!chosen) return;
  method_ = *chosen;
  OrientEnvelopePage(shared_, number_, method_);
  ShowPanels();
}

void TEnvelopePrePrint::PrinterSetup() {
  shared_.PrinterSetupDialog(this, kHelpContext);
  ShowPanels();
}

void TEnvelopePrePrint::ShowPanels() {
  printer_->setText(shared_.PrinterNames().value(shared_.PrinterIndex()));
  source_->setText(shared_.CurrentBinName());
  paper_->setText(shared_.CurrentPaperName());
  orientation_->setText(shared_.Orientation() == poLandScape ? QStringLiteral("Landscape")
                                                             : QStringLiteral("Portrait"));
  feed_->setText(FeedMethodText(method_));
  ShowFeedPicture(picture_, method_);
  const QSizeF envelope = EnvelopePaperSize(number_);
  warning_->setVisible(
      PaperMismatchesEnvelope(envelope.width(), envelope.height(), shared_.PageWidth(), shared_.PageHeight()));
}

}  // namespace vellumo
