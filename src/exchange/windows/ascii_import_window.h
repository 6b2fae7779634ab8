// TAsciiImport: "ASCII File Import", adding the lines of a comma-delimited
// file to the address database. Besides the file it shows the encoding,
// delimiter and header line found in it, each changeable (a change reads
// the sample again); a header line is not imported and names the first
// pairing.
#pragma once

#include <memory>
#include <optional>

#include "exchange/text_encoding.h"
#include "exchange/windows/import_window.h"

class QCheckBox;
class QComboBox;

namespace vellumo {

class AsciiImportFile;

class TAsciiImport : public ImportWindow {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1023;

  explicit TAsciiImport(std::unique_ptr<ImportDestination> destination, QWidget* parent = nullptr);
  ~TAsciiImport() override;

  void SelectFile(const QString& path) override;

  QComboBox* encoding_box() const { return encoding_; }
  QComboBox* delimiter_box() const { return delimiter_; }
  QCheckBox* header_box() const { return header_; }
  // The usable file chosen, null when none.
  AsciiImportFile* chosen() const { return file_.get(); }

 protected:
  ImportKind kind() const override { return ImportKind::kAscii; }
  std::unique_ptr<RecordSource> OpenSource(QString* error) override;
  void MatchFields() override;

 private:
  // Reads the sample of the chosen path with these settings, detecting
  // those not given.
  void Load(std::optional<TextEncoding> encoding, std::optional<char> delimiter, std::optional<bool> header);
  // The settings as the controls show them now.
  void Reread();
  void ShowDialect();
  void EnableOptions(bool on);

  QString path_;
  std::unique_ptr<AsciiImportFile> file_;
  QComboBox* encoding_;
  QComboBox* delimiter_;
  QCheckBox* header_;
};

}  // namespace vellumo
