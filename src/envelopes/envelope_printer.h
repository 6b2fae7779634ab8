// The printer envelopes go to, kept in the settings file's section
// "Envelope Printer": the printer list's entry (name " on " port), the
// paper source and paper by name, and the orientation. An empty text or a
// missing orientation means "as the selected printer has it".
#pragma once

#include <QString>
#include <optional>

namespace vellumo {

class SettingsFile;

struct EnvelopePrinter {
  QString printer;  // an entry of the printer list
  QString bin;
  QString paper;
  std::optional<bool> landscape;

  bool operator==(const EnvelopePrinter&) const = default;
};

EnvelopePrinter ReadEnvelopePrinter(const SettingsFile& settings);
// Writes the four keys (the orientation as 0 or 1, left out when unset);
// the caller saves the file.
void WriteEnvelopePrinter(SettingsFile& settings, const EnvelopePrinter& printer);

// The printer name of a printer-list entry: the text before " ON "
// (compared without regard to case), the whole entry when there is none.
QString PrinterNameOfEntry(const QString& entry);

// Whether the printer's page is too far from the envelope to be meant for
// it: either side differs by more than an inch, comparing hundredths of an
// inch cut off (not rounded), as the warning has always done.
bool PaperMismatchesEnvelope(double envelope_width, double envelope_height, double page_width,
                             double page_height);

inline constexpr const char* kPaperMismatchWarning =
    "WARNING: Printer PAPER SIZE and ORIENTATION do not match selected Envelope.\r\nUse Printer Setup to correct "
    "this.";

}  // namespace vellumo
