// The envelope printer in the settings file, and the paper check.
#include "envelopes/envelope_printer.h"

#include <cmath>
#include <cstdlib>

#include "core/settings_file.h"

namespace vellumo {
namespace {

const QString kSection = QStringLiteral("Envelope Printer");
const QString kPrinterKey = QStringLiteral("Printer");
const QString kBinKey = QStringLiteral("Bin");
const QString kPaperKey = QStringLiteral("Paper");
const QString kOrientationKey = QStringLiteral("Orientation");

// Hundredths of an inch, cut off. A length computed from points or
// millimetres may come out a hair below its hundredth (8.4999...), which
// must not count as a whole hundredth less.
long Hundredths(double inches) { return long(std::trunc(inches * 100 + 1e-6)); }

}  // namespace

EnvelopePrinter ReadEnvelopePrinter(const SettingsFile& settings) {
  EnvelopePrinter printer;
  printer.printer = settings.ReadString(kSection, kPrinterKey, QString());
  printer.bin = settings.ReadString(kSection, kBinKey, QString());
  printer.paper = settings.ReadString(kSection, kPaperKey, QString());
  if (settings.HasKey(kSection, kOrientationKey)) {
    printer.landscape = settings.ReadInt(kSection, kOrientationKey, 0) != 0;
  }
  return printer;
}

void WriteEnvelopePrinter(SettingsFile& settings, const EnvelopePrinter& printer) {
  settings.WriteString(kSection, kPrinterKey, printer.printer);
  settings.WriteString(kSection, kBinKey, printer.bin);
  settings.WriteString(kSection, kPaperKey, printer.paper);
  if (printer.landscape.has_value()) {
    settings.WriteInt(kSection, kOrientationKey, *printer.landscape ? 1 : 0);
  } else {
    settings.RemoveKey(kSection, kOrientationKey);
  }
}

QString PrinterNameOfEntry(const QString& entry) {
  const qsizetype on = entry.indexOf(QStringLiteral(" ON "), 0, Qt::CaseInsensitive);
  return on < 0 ? entry : entry.left(on);
}

bool PaperMismatchesEnvelope(double envelope_width, double envelope_height, double page_width,
                             double page_height) {
  constexpr long kInch = 100;
  return std::labs(Hundredths(envelope_width) - Hundredths(page_width)) > kInch ||
         std::labs(Hundredths(envelope_height) - Hundredths(page_height)) > kInch;
}

}  // namespace vellumo
