// TEnvelopePrePrint ("Envelope Print"), shown before every envelope print
// or preview: the shared printer's printer, source, paper and orientation,
// the feed method as a picture and as text, and a red warning when the
// printer's page is far from the envelope. "Printer Setup" and "Paper Feed
// Method" change them; "Ok" lets the job go on with the feed method shown.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "envelopes/feed_method.h"

class QLabel;
class QPushButton;

namespace vellumo {

class SharedPrinter;

class TEnvelopePrePrint : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1018;
  // The feed window; TEnvelopeFeed::Ask in the application.
  using AskFeed = std::function<std::optional<FeedMethod>(const FeedMethod&, QWidget*)>;

  // `number`: the envelope's paper number. REQUIRES: printer outlives the window.
  TEnvelopePrePrint(SharedPrinter& printer, int number, const FeedMethod& method, QWidget* parent = nullptr,
                    AskFeed ask_feed = nullptr);

  [[nodiscard]] const FeedMethod& method() const { return method_; }

  // "Paper Feed Method": a method chosen becomes the window's and turns
  // the page to it.
  void ChangeFeedMethod();
  // "Printer Setup": the printer set-up window, then both panels anew.
  void PrinterSetup();

  QLabel* printer_text() const { return printer_; }
  QLabel* source_text() const { return source_; }
  QLabel* paper_text() const { return paper_; }
  QLabel* orientation_text() const { return orientation_; }
  QLabel* feed_text() const { return feed_; }
  QLabel* feed_picture() const { return picture_; }
  QLabel* warning() const { return warning_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* printer_setup_button() const { return printer_setup_; }
  QPushButton* feed_button() const { return feed_button_; }

 private:
  void ShowPanels();

  SharedPrinter& shared_;
  int number_;
  FeedMethod method_;
  AskFeed ask_feed_;
  QLabel* printer_;
  QLabel* source_;
  QLabel* paper_;
  QLabel* orientation_;
  QLabel* feed_;
  QLabel* picture_;
  QLabel* warning_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* printer_setup_;
  QPushButton* feed_button_;
};

}  // namespace vellumo
