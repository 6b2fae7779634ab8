// The import window's buttons, its run of the import and its report.
#include "exchange/windows/import_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/windows/help.h"
#include "widgets/job_runner.h"

namespace vellumo {
namespace {

// Events are let through at most this often during the import, so that
// the progress bar moves and "Cancel" answers well within 100 ms without
// the event loop slowing the records down.
constexpr int kEventsEveryMs = 40;

}  // namespace

ImportWindow::ImportWindow(const Texts& texts, std::unique_ptr<ImportDestination> destination, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      destination_(std::move(destination)),
      runner_(new JobRunner(this, [this] { return RunImport(); })) {
  setWindowTitle(texts.caption);
  file_label_ = new QLabel(QStringLiteral("(none)"), this);
  status_ = new QLabel(this);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 100);
  progress_->hide();
  options_ = new QHBoxLayout;

  select_ = new QPushButton(texts.select, this);
  if (texts.pairs_fields) match_ = new QPushButton(QStringLiteral("Match Fields"), this);
  import_ = new QPushButton(QStringLiteral("Import"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(select_);
  if (match_ != nullptr) buttons->addWidget(match_);
  buttons->addWidget(import_);
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(new QLabel(QStringLiteral("File:"), this));
  file_row->addWidget(file_label_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(file_row);
  layout->addLayout(options_);
  layout->addWidget(status_);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
  setMinimumWidth(480);
  EnableButtons(false, false);

  runner_->ConfirmStop = [this] { return !rebuilding_; };
  runner_->OnFinished = [this](const QString& outcome) {
    if (!outcome.isEmpty()) accept();
  };
  connect(select_, &QPushButton::clicked, this, &ImportWindow::ChooseWithDialog);
  if (match_ != nullptr) connect(match_, &QPushButton::clicked, this, [this] { MatchFields(); });
  connect(import_, &QPushButton::clicked, this, &ImportWindow::Import);
  connect(cancel_, &QPushButton::clicked, this, &ImportWindow::CancelPressed);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpTopic(texts_.help_topic, this); });
}

ImportWindow::~ImportWindow() = default;

bool ImportWindow::importing() const { return runner_->running(); }

void ImportWindow::EnableButtons(bool match, bool import) {
  if (match_ != nullptr) match_->setEnabled(match);
  import_->setEnabled(import);
}

void ImportWindow::ChooseWithDialog() {
  const QString path = QFileDialog::getOpenFileName(this, texts_.caption, DialogStart(), texts_.dialog_filter);
  // A cancelled dialog after a file was chosen keeps that file.
  if (path.isEmpty() && file_label_->text() != QStringLiteral("(none)")) return;
  SelectFile(path);
}

void ImportWindow::Import() {
  if (!import_->isEnabled()) return;
  runner_->Run();
}

void ImportWindow::CancelPressed() {
  if (rebuilding_) return;
  if (runner_->running()) {
    runner_->RequestStop();
  } else {
    reject();
  }
}

bool ImportWindow::Breathe() {
  if (!since_events_.isValid() || since_events_.elapsed() >= kEventsEveryMs) {
    since_events_.restart();
    return runner_->KeepGoing();
  }
  return !runner_->stop_requested();
}

void ImportWindow::ShowRunning(bool running) {
  for (QPushButton* b : {select_, import_, help_}) b->setVisible(!running);
  if (match_ != nullptr) match_->setVisible(!running);
  for (int i = 0; i < options_->count(); ++i) {
    if (QWidget* w = options_->itemAt(i)->widget()) w->setEnabled(!running);
  }
  progress_->setValue(0);
  progress_->setVisible(running);
  if (!running) status_->clear();
}

QString ImportWindow::RunImport() {
  ShowRunning(true);
  since_events_.invalidate();
  QString error;
  std::unique_ptr<RecordSource> source = OpenSource(&error);
  if (!source) {
    ShowRunning(false);
    ShowInformation(error);
    return QString();
  }
  ImportRun run(*destination_, *source, kind());
  run.status = [this](const QString& text) {
    status_->setText(text);
    Breathe();
  };
  run.keep_going = [this](int percent) {
    progress_->setValue(percent);
    return Breathe();
  };
  run.rebuilding = [this] {
    rebuilding_ = true;
    cancel_->hide();
    progress_->setValue(0);
  };
  run.gauge = [this](int value) {
    progress_->setValue(value);
    Breathe();
  };
  tally_ = run.Run();
  rebuilding_ = false;
  if (const xbase::Status closed = destination_->Close(); !closed.ok()) {
    ShowInformation(WithReason(QStringLiteral("Unable to close the address database"), closed));
  }
  if (const QString failure = tally_.FailureMessage(); !failure.isEmpty()) ShowInformation(failure);
  ShowInformation(tally_.CompletionMessage(kind()));
  OfferReport();
  return QStringLiteral("done");
}

void ImportWindow::OfferReport() {
  if (tally_.notes.empty()) return;
  if (!AskYesNo(QStringLiteral("Some values were changed to fit the database. Save a report of them?"),
                QStringLiteral("Save Report..."))) {
    return;
  }
  const QString path = choose_report_path ? choose_report_path()
                                           : QFileDialog::getSaveFileName(this, QStringLiteral("Save Report..."),
                                                                          QStringLiteral("import report.txt"),
                                                                          QStringLiteral("Text files (*.txt)"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const QByteArray text = tally_.ReportText().toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    ShowInformation(WithReason(QStringLiteral("Unable to save the report ") + QFileInfo(path).fileName(),
                               file.errorString()));
  }
}

}  // namespace vellumo
