// The ASCII import window: the file, its reading settings and its pairing.
#include "exchange/windows/ascii_import_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "core/messages.h"
#include "exchange/ascii_import.h"
#include "exchange/windows/ascii_match.h"

namespace vellumo {
namespace {

struct Delimiter {
  const char* name;
  char character;
};
constexpr Delimiter kDelimiters[] = {{"Comma", ','}, {"Semicolon", ';'}, {"Tab", '\t'}};

ImportWindow::Texts AsciiTexts() {
  return {QStringLiteral("ASCII File Import"), QStringLiteral("Select ASCII File"),
          QStringLiteral("Text files, CSV Files (*.TXT *.CSV *.txt *.csv);;All files (*)"), TAsciiImport::kHelpContext,
          true};
}

}  // namespace

TAsciiImport::TAsciiImport(std::unique_ptr<ImportDestination> destination, QWidget* parent)
    : ImportWindow(AsciiTexts(), std::move(destination), parent) {
  encoding_ = new QComboBox(this);
  for (TextEncoding encoding : AllEncodings()) encoding_->addItem(EncodingName(encoding));
  delimiter_ = new QComboBox(this);
  for (const Delimiter& d : kDelimiters) delimiter_->addItem(QLatin1String(d.name));
  header_ = new QCheckBox(QStringLiteral("First line holds field names"), this);
  options_row()->addWidget(new QLabel(QStringLiteral("Encoding:"), this));
  options_row()->addWidget(encoding_);
  options_row()->addWidget(new QLabel(QStringLiteral("Delimiter:"), this));
  options_row()->addWidget(delimiter_);
  options_row()->addWidget(header_);
  options_row()->addStretch();
  EnableOptions(false);
  connect(encoding_, &QComboBox::currentIndexChanged, this, &TAsciiImport::Reread);
  connect(delimiter_, &QComboBox::currentIndexChanged, this, &TAsciiImport::Reread);
  connect(header_, &QCheckBox::toggled, this, &TAsciiImport::Reread);
}

TAsciiImport::~TAsciiImport() = default;

void TAsciiImport::SelectFile(const QString& path) {
  path_ = path;
  file_.reset();
  file_label()->setText(path.isEmpty() ? QStringLiteral("(none)") : QFileInfo(path).fileName());
  EnableOptions(!path.isEmpty());
  if (path.isEmpty()) {
    EnableButtons(false, false);
    return;
  }
  Load({}, {}, {});
}

void TAsciiImport::EnableOptions(bool on) {
  encoding_->setEnabled(on);
  delimiter_->setEnabled(on);
  header_->setEnabled(on);
}

void TAsciiImport::Reread() {
  if (path_.isEmpty()) return;
  const QList<TextEncoding> encodings = AllEncodings();
  const int e = encoding_->currentIndex();
  const int d = delimiter_->currentIndex();
  Load(e >= 0 && e < encodings.size() ? std::optional(encodings[e]) : std::nullopt,
       d >= 0 ? std::optional(kDelimiters[d].character) : std::nullopt, header_->isChecked());
}

void TAsciiImport::Load(std::optional<TextEncoding> encoding, std::optional<char> delimiter,
                        std::optional<bool> header) {
  QString error;
  if (!AsciiImportFile::Choose(path_, encoding, delimiter, header, &file_, &error)) {
    file_.reset();
    EnableButtons(false, false);
    ShowInformation(error);
    return;
  }
  if (file_->sample().dialect.header) file_->PairFromHeader(destination().AsciiPairingLabels());
  ShowDialect();
  EnableButtons(true, file_->AnyPairing());
}

void TAsciiImport::ShowDialect() {
  const CsvDialect& dialect = file_->sample().dialect;
  const QSignalBlocker quiet_encoding(encoding_);
  const QSignalBlocker quiet_delimiter(delimiter_);
  const QSignalBlocker quiet_header(header_);
  encoding_->setCurrentIndex(static_cast<int>(AllEncodings().indexOf(dialect.encoding)));
  for (int i = 0; i < static_cast<int>(std::size(kDelimiters)); ++i) {
    if (kDelimiters[i].character == dialect.delimiter) delimiter_->setCurrentIndex(i);
  }
  header_->setChecked(dialect.header);
}

void TAsciiImport::MatchFields() {
  if (!file_) return;
  TAsciiMatch match(*file_, destination().AsciiPairingLabels(), QFileInfo(path_).fileName(), this);
  if (match.exec() == QDialog::Accepted) EnableButtons(true, file_->AnyPairing());
}

std::unique_ptr<RecordSource> TAsciiImport::OpenSource(QString* error) {
  status_label()->setText(QStringLiteral("Counting total lines"));
  return file_->OpenSource(error);
}

}  // namespace vellumo
