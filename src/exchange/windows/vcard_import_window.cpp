// The vCard import window: the chosen file and its cards.
#include "exchange/windows/vcard_import_window.h"

#include <QFileInfo>
#include <QLabel>

#include "core/messages.h"
#include "exchange/vcard.h"

namespace vellumo {
namespace {

ImportWindow::Texts VCardTexts() {
  return {QStringLiteral("vCard File Import"), QStringLiteral("Select vCard File"),
          QStringLiteral("vCard files (*.vcf *.vcard *.VCF *.VCARD);;All files (*)"), TVCardImport::kHelpContext,
          false};
}

}  // namespace

TVCardImport::TVCardImport(std::unique_ptr<ImportDestination> destination, QWidget* parent)
    : ImportWindow(VCardTexts(), std::move(destination), parent) {}

void TVCardImport::SelectFile(const QString& path) {
  path_.clear();
  EnableButtons(false, false);
  file_label()->setText(QStringLiteral("(none)"));
  if (path.isEmpty()) return;
  std::unique_ptr<VCardReader> reader;
  QString error;
  if (!VCardReader::Open(path, &reader, &error)) {
    ShowInformation(error);
    return;
  }
  path_ = path;
  file_label()->setText(QFileInfo(path).fileName());
  EnableButtons(false, true);
}

std::unique_ptr<RecordSource> TVCardImport::OpenSource(QString* error) {
  std::unique_ptr<VCardReader> reader;
  if (!VCardReader::Open(path_, &reader, error)) return nullptr;
  return VCardRecordSource(std::move(reader));
}

}  // namespace vellumo
