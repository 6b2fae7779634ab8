// vellumo-cli envelopes: its arguments checked and turned into a request
// (where the envelope size and design come from, which records, how the
// printer takes envelopes, which page, where the PDF goes).
#pragma once

#include <optional>
#include <string>

#include "commands.h"
#include "envelopes/feed_method.h"
#include "record_choice.h"
#include "xbase/status.h"

namespace cli {

struct EnvelopeRequest {
  std::string database;
  std::string setup;      // --setup: a set-up's description; else
  int size = 0;           // --size: an envelope's paper number, printed with the default design
  std::string mailer_id;  // --mailer-id: the default design's barcode carries it
  RecordRequest records;  // --filter, --tagged, --record
  // --feed; unset: the method stored in the home's settings file.
  std::optional<vellumo::FeedMethod> feed;
  // --paper as a printer paper number; 0: the page is the envelope itself.
  int paper = 0;
  // --landscape or --portrait; unset: the feed method's orientation.
  std::optional<bool> landscape;
  std::string pdf;
  std::string home;
};

// The usage of the command, with the envelope sizes --size takes.
std::string EnvelopesUsage();

// InvalidArgument naming the fault: a missing or doubled choice, an
// unknown option, a bad --size, --feed, --paper, --record or --mailer-id,
// an orientation without --paper.
xbase::Status ParseEnvelopeRequest(const Words& args, EnvelopeRequest* request);

// A feed method as words joined by commas, in any order, case ignored: a
// position (left, right, center), an orientation (portrait, landscape) and
// a facing (up, down), each once, and "clockwise" for a landscape page the
// printer turns clockwise: "left,landscape,down,clockwise". Empty words
// (doubled commas) are skipped.
// InvalidArgument naming the fault otherwise.
xbase::Status ParseFeedMethod(const std::string& text, vellumo::FeedMethod* method);

}  // namespace cli
