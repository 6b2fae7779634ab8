// The envelope preferences on the shared printer.
#include "envelopes/job/envelope_preferences.h"

#include "core/application_home.h"
#include "core/settings_file.h"
#include "envelopes/envelope_placement.h"
#include "envelopes/envelope_printer.h"
#include "envelopes/envelope_sizes.h"
#include "printing/windows/shared_printer.h"

namespace vellumo {

FeedMethod LoadEnvelopePreferences(SharedPrinter& printer) {
  const SettingsFile settings(SettingsFilePath());
  const EnvelopePrinter stored = ReadEnvelopePrinter(settings);
  if (!stored.printer.isEmpty()) printer.SelectPrinterByName(PrinterNameOfEntry(stored.printer), false);
  if (!stored.bin.isEmpty()) printer.SelectBinByName(stored.bin);
  if (!stored.paper.isEmpty()) printer.SelectPaperByName(stored.paper);
  if (stored.landscape.has_value()) printer.SetOrientation(*stored.landscape ? poLandScape : poPortrait);
  return ReadFeedMethod(settings);
}

void SaveEnvelopePreferences(const FeedMethod& method, const SharedPrinter& printer) {
  SettingsFile settings(SettingsFilePath());
  WriteFeedMethod(settings, method);
  EnvelopePrinter chosen;
  chosen.printer = printer.PrinterNames().value(printer.PrinterIndex());
  chosen.bin = printer.CurrentBinName();
  chosen.paper = printer.CurrentPaperName();
  chosen.landscape = printer.Orientation() == poLandScape;
  WriteEnvelopePrinter(settings, chosen);
  settings.SaveOrTell();
}

void SaveEnvelopePrinterChoice(const SharedPrinter& printer) {
  SaveEnvelopePreferences(ReadFeedMethod(SettingsFile(SettingsFilePath())), printer);
}

void SetUpEnvelopePage(SharedPrinter& printer, int number, const FeedMethod& method) {
  const QSizeF paper = EnvelopePaperSize(number);
  if (paper.width() > 0) printer.SetPaperSize(number, Length::Inches(paper.width()), Length::Inches(paper.height()));
  OrientEnvelopePage(printer, number, method);
}

void OrientEnvelopePage(SharedPrinter& printer, int number, const FeedMethod& method) {
  // The paper as the printer holds it upright, narrow side first.
  printer.SetOrientation(poPortrait);
  const QSizeF upright(printer.PageWidth(), printer.PageHeight());
  const bool landscape = EnvelopePageLandscape(method, EnvelopePaperSize(number), upright);
  printer.SetOrientation(landscape ? poLandScape : poPortrait);
}

}  // namespace vellumo
