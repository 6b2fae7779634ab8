// The export window over ExportRun.
#include "exchange/windows/copy_out.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/application_home.h"
#include "core/messages.h"
#include "core/windows/help.h"
#include "widgets/job_runner.h"

namespace vellumo {
namespace {

// Pending events are let through at every change of the percentage and
// every this many records, often enough for Cancel to answer at once.
constexpr int kRecordsBetweenEvents = 64;

// Where the file dialog starts: the program directory the first time,
// then the folder of the last file chosen.
QString& ExportDirectory() {
  static QString directory;
  return directory;
}

}  // namespace

TCopyOut::TCopyOut(xbase::Table& table, const QString& open_database, QWidget* parent, xbase::Env* env)
    : QDialog(parent),
      table_(table),
      open_database_(open_database),
      env_(env),
      runner_(new JobRunner(this, [this] { return Copy(); })) {
  setWindowTitle(QStringLiteral("Copy Records Out"));
  dbf_ = new QRadioButton(QStringLiteral("Copy to a &DBF file"), this);
  text_ = new QRadioButton(QStringLiteral("Copy to an &ASCII file (comma delimited)"), this);
  vcard_ = new QRadioButton(QStringLiteral("Copy to a &vCard file"), this);
  dbf_->setChecked(true);
  file_label_ = new QLabel(this);
  status_ = new QLabel(this);
  status_->setMinimumWidth(320);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  save_as_ = new QPushButton(QStringLiteral("Save As"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  save_as_->setDefault(true);

  for (QRadioButton* choice : {dbf_, text_, vcard_}) {
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      file_name_.clear();
      file_label_->clear();
    });
  }
  connect(save_as_, &QPushButton::clicked, this, &TCopyOut::SaveAsButtonClick);
  connect(cancel_, &QPushButton::clicked, this, &TCopyOut::CancelButtonClick);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  runner_->ConfirmStop = [] { return AskYesNoDefaultNo(QStringLiteral("Cancel copy?"), QStringLiteral("Cancel")); };

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_as_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dbf_);
  layout->addWidget(text_);
  layout->addWidget(vcard_);
  layout->addWidget(file_label_);
  layout->addWidget(status_);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
}

QString TCopyOut::FileFilter(ExportKind kind) {
  switch (kind) {
    case ExportKind::kDbf:
      return QStringLiteral("DBF files (*.DBF)");
    case ExportKind::kText:
      return QStringLiteral("Text files (*.TXT)");
    case ExportKind::kVCard:
      return QStringLiteral("vCard files (*.vcf)");
  }
  return {};
}

QString TCopyOut::DefaultSuffix(ExportKind kind) {
  switch (kind) {
    case ExportKind::kDbf:
      return QStringLiteral("DBF");
    case ExportKind::kText:
      return QStringLiteral("TXT");
    case ExportKind::kVCard:
      return QStringLiteral("VCF");
  }
  return {};
}

ExportKind TCopyOut::kind() const {
  if (text_->isChecked()) return ExportKind::kText;
  if (vcard_->isChecked()) return ExportKind::kVCard;
  return ExportKind::kDbf;
}

QRadioButton* TCopyOut::choice(ExportKind kind) const {
  switch (kind) {
    case ExportKind::kDbf:
      return dbf_;
    case ExportKind::kText:
      return text_;
    case ExportKind::kVCard:
      return vcard_;
  }
  return dbf_;
}

void TCopyOut::SaveAsButtonClick() {
  if (ExportDirectory().isEmpty()) ExportDirectory() = ProgramDirectory();
  QFileDialog dialog(this, QStringLiteral("Save As"), ExportDirectory(), FileFilter(kind()));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(DefaultSuffix(kind()));
  dialog.selectFile(QStringLiteral("*.") + DefaultSuffix(kind()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString chosen = dialog.selectedFiles().constFirst();
  ExportDirectory() = QFileInfo(chosen).absolutePath();
  AcceptFileName(chosen);
}

bool TCopyOut::AcceptFileName(const QString& chosen) {
  bool ask_overwrite = false;
  QString error;
  if (!CheckExportTarget(kind(), chosen, open_database_, &ask_overwrite, &error)) {
    ShowInformation(error);
    return false;
  }
  if (ask_overwrite && !AskYesNoDefaultNo(OverwriteQuestion(chosen), QStringLiteral("Warning!"))) return false;
  file_name_ = chosen;
  file_label_->setText(QDir::toNativeSeparators(chosen));
  runner_->Run();
  return true;
}

QString TCopyOut::Copy() {
  save_as_->setEnabled(false);
  for (QRadioButton* choice : {dbf_, text_, vcard_}) choice->setEnabled(false);
  status_->setText(QStringLiteral("Copying to ") + QFileInfo(file_name_).fileName());
  ExportRun run(table_, kind(), file_name_, env_);
  int last_percent = -1;
  int records = 0;
  run.keep_going = [this, &last_percent, &records](int percent) {
    if (percent == last_percent && ++records % kRecordsBetweenEvents != 0) return !runner_->stop_requested();
    last_percent = percent;
    progress_->setValue(percent);
    return runner_->KeepGoing();
  };
  tally_ = run.Run();
  if (!tally_.error.isEmpty()) ShowInformation(tally_.error);
  return {};
}

void TCopyOut::CancelButtonClick() {
  if (runner_->running()) {
    runner_->RequestStop();
  } else {
    reject();
  }
}

}  // namespace vellumo
