// Reading the cards of a vCard text, line by line.
#include "exchange/vcard_reader.h"

#include <QFile>
#include <QStringDecoder>

#include "exchange/vcard_builder.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_property.h"

namespace vellumo {
namespace {

// How far into a file Open looks for NUL bytes.
constexpr size_t kProbeBytes = 64 * 1024;

bool IsBinaryName(std::string_view name) {
  return EqualsUpper(name, "PHOTO") || EqualsUpper(name, "LOGO") || EqualsUpper(name, "SOUND") ||
         EqualsUpper(name, "KEY");
}

// "BEGIN:VCARD" or "END:VCARD" (any case, blanks around the value).
bool IsCardMark(std::string_view line, std::string_view mark) {
  std::string_view name = VCardPropertyName(line);
  if (!EqualsUpper(name, mark)) return false;
  size_t colon = line.find(':');
  return colon != std::string_view::npos && EqualsUpper(TrimBlanks(line.substr(colon + 1)), "VCARD");
}

bool StartsWithUpper(std::string_view text, std::string_view upper) {
  return text.size() >= upper.size() && EqualsUpper(text.substr(0, upper.size()), upper);
}

// The text as UTF-8 (or 8-bit) bytes without a byte-order mark. UTF-16 is
// recognised by its mark, or by the NUL bytes of its ASCII start.
std::string WithoutByteOrderMark(std::string bytes) {
  auto utf16 = [&bytes](QStringDecoder::Encoding encoding, size_t skip) {
    QStringDecoder decoder(encoding);
    QString text = decoder(QByteArrayView(bytes.data() + skip, static_cast<qsizetype>(bytes.size() - skip)));
    return text.toStdString();
  };
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.erase(0, 3);
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) return utf16(QStringDecoder::Utf16LE, 2);
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0) return utf16(QStringDecoder::Utf16BE, 2);
  if (bytes.size() >= 4 && bytes[0] != '\0' && bytes[1] == '\0' && bytes[2] != '\0' && bytes[3] == '\0') {
    return utf16(QStringDecoder::Utf16LE, 0);
  }
  if (bytes.size() >= 4 && bytes[0] == '\0' && bytes[1] != '\0' && bytes[2] == '\0' && bytes[3] != '\0') {
    return utf16(QStringDecoder::Utf16BE, 0);
  }
  return bytes;
}

}  // namespace

VCardReader::VCardReader(std::string text) : text_(std::move(text)), lines_(std::make_unique<VCardLines>(text_)) {}

VCardReader::~VCardReader() = default;

std::unique_ptr<VCardReader> VCardReader::FromBytes(std::string bytes) {
  return std::unique_ptr<VCardReader>(new VCardReader(WithoutByteOrderMark(std::move(bytes))));
}

bool VCardReader::LooksLikeVCard(std::string_view bytes) {
  if (bytes.substr(0, kProbeBytes).find('\0') != std::string_view::npos) return false;
  size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos &&
         IsCardMark(bytes.substr(start, bytes.find_first_of("\r\n", start) - start), "BEGIN");
}

bool VCardReader::Open(const QString& path, std::unique_ptr<VCardReader>* reader, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Unable to open the file ") + path;
    return false;
  }
  std::string bytes(static_cast<size_t>(file.size()), '\0');
  if (file.read(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    *error = QStringLiteral("Unable to open the file ") + path;
    return false;
  }
  std::unique_ptr<VCardReader> opened = FromBytes(std::move(bytes));
  if (!LooksLikeVCard(opened->text_)) {
    *error = path + QStringLiteral(" is not a vCard file");
    return false;
  }
  *reader = std::move(opened);
  return true;
}

int VCardReader::Percent() const {
  if (text_.empty()) return 100;
  return static_cast<int>(static_cast<double>(lines_->offset()) * 100.0 / static_cast<double>(text_.size()));
}

bool VCardReader::Next(VCard* card) {
  while (true) {
    *card = VCard();
    if (begin_pending_) {
      begin_pending_ = false;
      card->line = pending_line_;
    } else {
      std::string_view first;
      if (!lines_->Start(&first)) return false;
      lines_->SkipFolded();
      if (!IsCardMark(first, "BEGIN")) continue;
      card->line = lines_->line_number();
    }
    ReadCard(card);
    if (card->HasAddressData()) return true;
    ++skipped_;
  }
}

void VCardReader::ReadCard(VCard* card) {
  VCardBuilder builder(card);
  VCardProperty property;
  std::string line;
  int nested = 0;           // cards open inside this one
  bool agent_open = false;  // an AGENT without value: the card it names follows
  std::string_view first;
  while (lines_->Start(&first)) {
    if (IsCardMark(first, "BEGIN")) {
      if (nested > 0 || agent_open) {
        ++nested;
        agent_open = false;
        continue;
      }
      // The card before had no END: this BEGIN starts the next one.
      begin_pending_ = true;
      pending_line_ = lines_->line_number();
      break;
    }
    if (IsCardMark(first, "END")) {
      if (nested == 0) break;
      --nested;
      continue;
    }
    agent_open = false;
    std::string_view name = VCardPropertyName(first);
    if (nested > 0 || !VCardBuilder::Wanted(name)) {
      lines_->SkipFolded();
      if (IsBinaryName(name) && ParseVCardProperty(first, &property) && property.encoding == VCardEncoding::kBase64) {
        lines_->SkipBase64Lines();
      }
      continue;
    }
    line.assign(first);
    lines_->Unfold(&line, card->version == QLatin1String("2.1"));
    if (!ParseVCardProperty(line, &property)) continue;
    if (property.encoding == VCardEncoding::kQuotedPrintable && !line.empty() && line.back() == '=') {
      // Soft line breaks: the value goes on in the next line.
      do {
        line.pop_back();
      } while (lines_->AppendNext(&line) && !line.empty() && line.back() == '=');
      ParseVCardProperty(line, &property);
    }
    if (property.name == "AGENT") {
      std::string_view value = TrimBlanks(property.value);
      // 2.1 writes the card an AGENT names after it, or begins it on the same line.
      agent_open = value.empty();
      if (StartsWithUpper(value, "BEGIN:VCARD") && value.find("END:VCARD") == std::string_view::npos &&
          value.find("end:vcard") == std::string_view::npos) {
        ++nested;
      }
      continue;
    }
    builder.Add(property);
  }
  builder.Finish();
}

}  // namespace vellumo
