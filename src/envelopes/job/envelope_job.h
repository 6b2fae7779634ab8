// Printing or previewing an envelope set-up for the chosen address
// records, as the "Print Envelope" window starts it: the envelope
// preferences put on the shared printer, the design read from its file,
// the envelope's page asked of the printer, "Envelope Print" to confirm
// (its feed method and printer then kept as the preferences), the record
// choice, the run in its status window TEnvelopeForm, for a preview the
// preview window "Preview Envelope" in whole-page zoom, and the address
// table's filter, order and record put back.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "envelopes/envelope_setup.h"
#include "labels/printing/label_records.h"

class QWidget;

namespace xbase {
class Table;
}

namespace vellumo {

struct EnvelopeJobRequest {
  EnvelopeSetup setup;
  std::string sysdata_dir;  // where the set-up's design file is
  xbase::Table* addresses = nullptr;
  // Which records: all, those the filter in force passes, or the current
  // one only; `current_record` is the one the window was opened on.
  LabelRecordChoice choice = LabelRecordChoice::kCurrentOnly;
  uint32_t current_record = 0;
  bool start_from_current = false;
  bool preview = false;
  // On the built-in PDF printer, the file to print to; empty: the one the
  // print dialog named, else the user is asked.
  QString pdf_file;
};

struct EnvelopeJobResult {
  bool confirmed = false;  // "Envelope Print" was left with "Ok"
  bool printed = false;    // the run ended with at least one envelope, not aborted
  uint64_t envelopes = 0;
  QString outcome;  // the status window's last text
};

// The whole job; every failure is told to the user on the way.
EnvelopeJobResult PrintEnvelopes(const EnvelopeJobRequest& request, QWidget* parent);
// The same, for the window: whether anything was printed.
bool RunEnvelopeJob(const EnvelopeJobRequest& request, QWidget* parent);

inline constexpr const char* kEnvelopePreviewCaption = "Preview Envelope";
// Said of a set-up whose NUMBER is no envelope size (%1: the number).
inline constexpr const char* kUnknownEnvelopeSizeMessage =
    "This envelope setup has no envelope size (%1).\r\nChoose a size for it with Modify.";

}  // namespace vellumo
