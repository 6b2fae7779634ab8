// The older-file import window over the import loop.
#include "exchange/windows/import_older.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "core/messages.h"
#include "core/windows/help.h"
#include "widgets/job_runner.h"

namespace vellumo {

TImportOlder::TImportOlder(OlderVersion version, xbase::Table& table, const QString& open_database, QWidget* parent)
    : QDialog(parent),
      version_(version),
      table_(table),
      open_database_(open_database),
      runner_(new JobRunner(this, [this] { return Import(); })) {
  setWindowTitle(OlderCaption(version));
  auto* caption = new QLabel(QStringLiteral("DBF File Name"), this);
  file_name_ = new QLabel(QStringLiteral("(none)"), this);
  status_ = new QLabel(this);
  status_->setMinimumWidth(320);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->hide();

  button_panel_ = new QWidget(this);
  select_ = new QPushButton(QStringLiteral("Select DBF File"), button_panel_);
  import_ = new QPushButton(QStringLiteral("Import"), button_panel_);
  import_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  pointer_help_ = new QPushButton(QStringLiteral("?"), this);
  pointer_help_->setToolTip(QStringLiteral("What's this?"));
  auto* panel = new QHBoxLayout(button_panel_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(select_);
  panel->addWidget(import_);

  connect(select_, &QPushButton::clicked, this, &TImportOlder::SelectButtonClick);
  connect(import_, &QPushButton::clicked, this, &TImportOlder::ImportButtonClick);
  connect(cancel_, &QPushButton::clicked, this, &TImportOlder::CancelButtonClick);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(pointer_help_, &QPushButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
  // A cancel stops the loop after the current record; no question is asked.
  runner_->ConfirmStop = [this] { return !rebuilding_; };

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button_panel_);
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  buttons->addWidget(pointer_help_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addWidget(file_name_);
  layout->addWidget(status_);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
}

TImportOlder::~TImportOlder() = default;

void TImportOlder::SelectButtonClick() {
  const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Select DBF File"), QStringLiteral("*.dbf"),
                                                      QStringLiteral("DBF Files (*.dbf)"));
  ChooseFile(chosen);
}

void TImportOlder::ClearChoice() {
  older_.reset();
  chosen_.clear();
  file_name_->setText(QString());
  import_->setEnabled(false);
}

bool TImportOlder::ChooseFile(const QString& chosen) {
  if (!chosen.isEmpty()) {
    chosen_ = chosen;
    older_.reset();
  }
  if (chosen_.toUpper() == open_database_.toUpper() && !chosen_.isEmpty()) {
    ClearChoice();
    ShowInformation(QStringLiteral("Cannot import a file to itself"));
    return false;
  }
  if (chosen_.isEmpty()) {
    status_->clear();
    return false;
  }
  if (older_) return true;  // the dialog was cancelled over an accepted file
  import_->setEnabled(true);
  file_name_->setText(chosen_);
  QCoreApplication::processEvents();
  QString error;
  if (!OpenOlderFile(chosen_, version_, &older_, &error)) {
    ClearChoice();
    ShowInformation(error);
    return false;
  }
  status_->clear();
  return true;
}

void TImportOlder::ImportButtonClick() {
  if (older_) runner_->Run();
}

QString TImportOlder::Import() {
  help_->hide();
  pointer_help_->hide();
  progress_->show();
  button_panel_->hide();

  ImportDestination destination(&table_);
  std::unique_ptr<RecordSource> source = OlderRecordSource(*older_, version_);
  ImportRun run(destination, *source, ImportKind::kOlder);
  run.status = [this](const QString& text) {
    status_->setText(text);
    runner_->KeepGoing();
  };
  run.keep_going = [this](int percent) {
    progress_->setValue(percent);
    return runner_->KeepGoing();
  };
  run.rebuilding = [this] {
    rebuilding_ = true;
    cancel_->hide();
    progress_->setValue(0);
  };
  run.gauge = [this](int position) {
    progress_->setValue(position);
    QCoreApplication::processEvents();
  };
  tally_ = run.Run();
  rebuilding_ = false;
  status_->clear();
  if (const QString failure = tally_.FailureMessage(); !failure.isEmpty()) ShowInformation(failure);
  ShowInformation(tally_.CompletionMessage(ImportKind::kOlder));
  progress_->setValue(0);
  progress_->hide();
  cancel_->show();
  help_->show();
  pointer_help_->show();
  older_.reset();
  return {};
}

void TImportOlder::CancelButtonClick() {
  if (rebuilding_) return;
  if (runner_->running()) {
    runner_->RequestStop();
  } else {
    reject();
  }
}

}  // namespace vellumo
