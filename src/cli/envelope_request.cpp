// Reading the arguments of vellumo-cli envelopes.
#include "envelope_request.h"

#include <QString>
#include <QStringList>
#include <array>
#include <charconv>

#include "arguments.h"
#include "envelopes/envelope_sizes.h"
#include "mailer_id.h"

namespace cli {
namespace {

xbase::Status Invalid(const std::string& message) { return xbase::Status::InvalidArgument(message); }

// The papers --paper names, with their printer paper numbers.
struct PaperName {
  const char* name;
  int number;
};
constexpr std::array<PaperName, 3> kPapers = {{{"letter", 1}, {"legal", 5}, {"a4", 9}}};

xbase::Status ReadSize(const std::string& text, int* size) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, *size);
  if (text.empty() || error != std::errc() || rest != end || vellumo::FindEnvelopeSize(*size) == nullptr) {
    return Invalid("bad --size \"" + text + "\": give the paper number of an envelope size");
  }
  return xbase::Status::OK();
}

xbase::Status ReadPaper(const Arguments& a, EnvelopeRequest* request) {
  if (a.HasValue("paper")) {
    const QString wanted = QString::fromStdString(a.Value("paper")).trimmed().toLower();
    for (const PaperName& paper : kPapers) {
      if (wanted == QLatin1String(paper.name)) request->paper = paper.number;
    }
    if (request->paper == 0) return Invalid("bad --paper \"" + a.Value("paper") + "\": give letter, legal or a4");
  }
  if (a.Has("landscape") && a.Has("portrait")) return Invalid("give at most one of --landscape and --portrait");
  if (a.Has("landscape") || a.Has("portrait")) {
    if (request->paper == 0) {
      return Invalid("--landscape and --portrait go with --paper: the envelope page lies as the envelope does");
    }
    request->landscape = a.Has("landscape");
  }
  return xbase::Status::OK();
}

xbase::Status ReadDesign(const Arguments& a, EnvelopeRequest* request) {
  if (a.HasValue("setup") == a.HasValue("size")) return Invalid("give one of --setup and --size");
  request->setup = a.Value("setup");
  if (a.HasValue("size")) XBASE_RETURN_IF_ERROR(ReadSize(a.Value("size"), &request->size));
  if (a.HasValue("mailer-id")) {
    if (a.HasValue("setup")) {
      return Invalid("--mailer-id goes with --size: a set-up's design keeps its own barcode identifiers");
    }
    request->mailer_id = a.Value("mailer-id");
    const std::string error = MailerIdError(request->mailer_id);
    if (!error.empty()) return Invalid("bad --mailer-id \"" + request->mailer_id + "\": " + error);
  }
  return xbase::Status::OK();
}

}  // namespace

std::string EnvelopesUsage() {
  std::string usage =
      "usage: vellumo-cli envelopes DB (--setup NAME | --size N) [--filter EXPR | --tagged | --record N] "
      "[--feed METHOD] [--paper letter|legal|a4 [--landscape | --portrait]] [--mailer-id ID] --pdf OUT.pdf "
      "[--home DIR]\n"
      "  --feed: position, orientation and facing, and clockwise for a page turned clockwise:\n"
      "  left|right|center,portrait|landscape,up|down[,clockwise]. Without --paper the page is the envelope\n"
      "  itself and the feed method does not matter. --size N prints the default design; its Intelligent Mail\n"
      "  barcode needs your USPS mailer identifier (--mailer-id, 6 or 9 digits). Envelope sizes:\n";
  for (const vellumo::EnvelopeSize& size : vellumo::EnvelopeSizes()) {
    usage += "    " + std::to_string(size.number) + "  " + QString::fromLatin1(size.entry).simplified().toStdString() +
             "\n";
  }
  usage.pop_back();
  return usage;
}

xbase::Status ParseFeedMethod(const std::string& text, vellumo::FeedMethod* method) {
  const auto bad = [&](const std::string& why) { return Invalid("bad --feed \"" + text + "\": " + why); };
  vellumo::FeedMethod read;
  bool position = false, orientation = false, facing = false;
  const auto once = [&](bool& seen, const QString& word) {
    if (seen) return bad("\"" + word.toStdString() + "\" says again what an earlier word said");
    seen = true;
    return xbase::Status::OK();
  };
  for (const QString& part : QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString word = part.trimmed().toLower();
    if (word.isEmpty()) continue;
    xbase::Status s;
    if (word == QLatin1String("left") || word == QLatin1String("right") || word == QLatin1String("center")) {
      s = once(position, word);
      read.position = word == QLatin1String("left")    ? vellumo::FeedPosition::kLeft
                      : word == QLatin1String("right") ? vellumo::FeedPosition::kRight
                                                       : vellumo::FeedPosition::kCentre;
    } else if (word == QLatin1String("portrait") || word == QLatin1String("landscape")) {
      s = once(orientation, word);
      read.landscape = word == QLatin1String("landscape");
    } else if (word == QLatin1String("up") || word == QLatin1String("down")) {
      s = once(facing, word);
      read.facing_down = word == QLatin1String("down");
    } else if (word == QLatin1String("clockwise")) {
      s = once(read.clockwise, word);
    } else {
      s = bad("\"" + word.toStdString() + "\" is no feed word");
    }
    if (!s.ok()) return s;
  }
  if (!position || !orientation || !facing) {
    return bad("give a position, an orientation and a facing, e.g. left,landscape,down");
  }
  if (read.clockwise && !read.landscape) return bad("clockwise turns landscape pages only");
  *method = read;
  return xbase::Status::OK();
}

xbase::Status ParseEnvelopeRequest(const Words& args, EnvelopeRequest* request) {
  *request = EnvelopeRequest{};
  Arguments a;
  XBASE_RETURN_IF_ERROR(ParseArguments(args, {"setup", "size", "mailer-id", "filter", "record", "feed", "paper", "pdf", "home"},
                                       {"tagged", "landscape", "portrait"}, &a));
  if (a.positional.size() != 1) return Invalid("give one address database");
  request->database = a.positional[0];
  XBASE_RETURN_IF_ERROR(ReadDesign(a, request));
  if (a.HasValue("feed")) {
    vellumo::FeedMethod feed;
    XBASE_RETURN_IF_ERROR(ParseFeedMethod(a.Value("feed"), &feed));
    request->feed = feed;
  }
  XBASE_RETURN_IF_ERROR(ReadPaper(a, request));
  if (!a.HasValue("pdf") || a.Value("pdf").empty()) return Invalid("give the output file: --pdf OUT.pdf");
  request->pdf = a.Value("pdf");
  request->home = a.Value("home");
  return ReadRecordChoice(a, &request->records);
}

}  // namespace cli
