// TDBFImport: "DBF File Import", adding the records of another table to
// the address database. Its fields are paired automatically by name the
// first time the pairing dialog opens for a file; the user may change that.
#pragma once

#include <memory>

#include "exchange/windows/import_window.h"

namespace vellumo {

class DbfImportFile;

class TDBFImport : public ImportWindow {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1021;

  explicit TDBFImport(std::unique_ptr<ImportDestination> destination, QWidget* parent = nullptr);
  ~TDBFImport() override;

  void SelectFile(const QString& path) override;
  // The source chosen, null when none.
  DbfImportFile* chosen() const { return file_.get(); }

 protected:
  ImportKind kind() const override { return ImportKind::kDbf; }
  std::unique_ptr<RecordSource> OpenSource(QString* error) override;
  void MatchFields() override;
  QString DialogStart() const override { return QStringLiteral("*.dbf"); }

 private:
  QString name_;
  std::unique_ptr<DbfImportFile> file_;
};

}  // namespace vellumo
