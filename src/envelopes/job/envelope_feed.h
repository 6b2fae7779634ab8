// TEnvelopeFeed ("Paper Feed Method"): how the user feeds envelopes into
// the printer — position across the tray, orientation, facing and, for
// landscape, clockwise rotation — with the feed picture following every
// choice.
#pragma once

#include <QDialog>
#include <optional>

#include "envelopes/feed_method.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vellumo {

// Shows the feed picture of `method` in `label`; both feed windows use it.
void ShowFeedPicture(QLabel* label, const FeedMethod& method);

class TEnvelopeFeed : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1017;

  explicit TEnvelopeFeed(const FeedMethod& method, QWidget* parent = nullptr);

  // The method chosen on "Ok"; nothing on "Cancel".
  static std::optional<FeedMethod> Ask(const FeedMethod& method, QWidget* parent);

  [[nodiscard]] const FeedMethod& method() const { return method_; }

  QRadioButton* left_button() const { return left_; }
  QRadioButton* right_button() const { return right_; }
  QRadioButton* centre_button() const { return centre_; }
  QRadioButton* portrait_button() const { return portrait_; }
  QRadioButton* landscape_button() const { return landscape_; }
  QRadioButton* up_button() const { return up_; }
  QRadioButton* down_button() const { return down_; }
  QCheckBox* clockwise_box() const { return clockwise_; }
  QLabel* picture() const { return picture_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }

 private:
  // The buttons and picture after a choice.
  void ShowMethod();

  FeedMethod method_;
  QRadioButton* left_;
  QRadioButton* right_;
  QRadioButton* centre_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QRadioButton* up_;
  QRadioButton* down_;
  QCheckBox* clockwise_;
  QLabel* picture_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace vellumo
