// The "Paper Feed Method" window.
#include "envelopes/job/envelope_feed.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/windows/help.h"
#include "envelopes/feed_picture.h"

namespace vellumo {
namespace {

// A titled group of radio buttons, one choice at a time.
QGroupBox* NewChoiceGroup(const QString& title, std::initializer_list<QRadioButton*> buttons, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  auto* exclusive = new QButtonGroup(group);
  for (QRadioButton* button : buttons) {
    layout->addWidget(button);
    exclusive->addButton(button);
  }
  return group;
}

}  // namespace

void ShowFeedPicture(QLabel* label, const FeedMethod& method) {
  label->setPixmap(QPixmap::fromImage(DrawFeedPicture(method)));
}

TEnvelopeFeed::TEnvelopeFeed(const FeedMethod& method, QWidget* parent)
    : QDialog(parent),
      method_(method),
      left_(new QRadioButton(QStringLiteral("&Left"))),
      right_(new QRadioButton(QStringLiteral("&Right"))),
      centre_(new QRadioButton(QStringLiteral("&Center"))),
      portrait_(new QRadioButton(QStringLiteral("&Portrait"))),
      landscape_(new QRadioButton(QStringLiteral("&Landscape"))),
      up_(new QRadioButton(QStringLiteral("&Up"))),
      down_(new QRadioButton(QStringLiteral("&Down"))),
      clockwise_(new QCheckBox(QStringLiteral("Clock&wise Rotation"))),
      picture_(new QLabel),
      ok_(new QPushButton(QStringLiteral("Ok"))),
      cancel_(new QPushButton(QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("Paper Feed Method"));
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel(QStringLiteral("Please indicate how you normally feed envelopes into your printer:"));
  question->setWordWrap(true);
  layout->addWidget(question);

  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* choices = new QVBoxLayout;
  row->addLayout(choices);
  choices->addWidget(NewChoiceGroup(QStringLiteral("Position"), {left_, right_, centre_}, this));
  QGroupBox* orientation = NewChoiceGroup(QStringLiteral("Orientation"), {portrait_, landscape_}, this);
  orientation->layout()->addWidget(clockwise_);
  choices->addWidget(orientation);
  choices->addWidget(NewChoiceGroup(QStringLiteral("Facing"), {up_, down_}, this));
  row->addWidget(picture_, 0, Qt::AlignTop);

  auto* note = new QLabel(
      QStringLiteral("(note: there are many printers and many ways to feed envelopes - this may take some experimenting)"));
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* help = new QPushButton(QStringLiteral("Help"));
  buttons->addWidget(help);
  ok_->setDefault(true);

  const auto on_click = [this](QAbstractButton* button, auto change) {
    connect(button, &QAbstractButton::clicked, this, [this, change] {
      change(method_);
      ShowMethod();
    });
  };
  on_click(left_, [](FeedMethod& m) { m.position = FeedPosition::kLeft; });
  on_click(right_, [](FeedMethod& m) { m.position = FeedPosition::kRight; });
  on_click(centre_, [](FeedMethod& m) { m.position = FeedPosition::kCentre; });
  on_click(portrait_, [](FeedMethod& m) { m.landscape = false; });
  on_click(landscape_, [](FeedMethod& m) { m.landscape = true; });
  on_click(up_, [](FeedMethod& m) { m.facing_down = false; });
  on_click(down_, [](FeedMethod& m) { m.facing_down = true; });
  connect(clockwise_, &QCheckBox::clicked, this, [this](bool on) {
    method_.clockwise = on;
    ShowMethod();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  ShowMethod();
}

void TEnvelopeFeed::ShowMethod() {
  left_->setChecked(method_.position == FeedPosition::kLeft);
  right_->setChecked(method_.position == FeedPosition::kRight);
  centre_->setChecked(method_.position == FeedPosition::kCentre);
  portrait_->setChecked(!method_.landscape);
  landscape_->setChecked(method_.landscape);
  up_->setChecked(!method_.facing_down);
  down_->setChecked(method_.facing_down);
  // Turning matters only to a landscape page.
  clockwise_->setVisible(method_.landscape);
  clockwise_->setChecked(method_.clockwise);
  ShowFeedPicture(picture_, method_);
}

std::optional<FeedMethod> TEnvelopeFeed::Ask(const FeedMethod& method, QWidget* parent) {
  TEnvelopeFeed window(method, parent);
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  return window.method();
}

}  // namespace vellumo
