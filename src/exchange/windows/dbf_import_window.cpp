// The DBF import window: the source table and its pairing.
#include "exchange/windows/dbf_import_window.h"

#include <QFileInfo>
#include <QLabel>

#include "core/messages.h"
#include "exchange/dbf_import.h"
#include "exchange/windows/dbf_match.h"

namespace vellumo {
namespace {

ImportWindow::Texts DbfTexts() {
  return {QStringLiteral("DBF File Import"), QStringLiteral("Select DBF File"),
          QStringLiteral("DBF Files (*.DBF *.dbf)"), TDBFImport::kHelpContext, true};
}

}  // namespace

TDBFImport::TDBFImport(std::unique_ptr<ImportDestination> destination, QWidget* parent)
    : ImportWindow(DbfTexts(), std::move(destination), parent) {}

TDBFImport::~TDBFImport() = default;

void TDBFImport::SelectFile(const QString& path) {
  file_.reset();
  EnableButtons(false, false);
  name_ = QFileInfo(path).fileName();
  file_label()->setText(path.isEmpty() ? QStringLiteral("(none)") : name_);
  if (path.isEmpty()) return;
  QString error;
  if (!DbfImportFile::Choose(path, &file_, &error)) {
    file_.reset();
    name_.clear();
    file_label()->setText(QStringLiteral("(none)"));
    ShowInformation(error);
    return;
  }
  EnableButtons(true, false);
}

void TDBFImport::MatchFields() {
  if (!file_) return;
  xbase::Table& table = destination().table();
  file_->AutomaticPairing(table);
  TDBFMatch match(*file_, table, destination().DbfPairingLabels(), name_, this);
  if (match.exec() == QDialog::Accepted) EnableButtons(true, file_->AnyPairing());
}

std::unique_ptr<RecordSource> TDBFImport::OpenSource(QString*) {
  return file_->OpenSource(destination().table());
}

}  // namespace vellumo
