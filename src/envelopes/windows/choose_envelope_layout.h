// TChooseEnvelopeLayout ("Envelope Size"): the list of envelope sizes, with
// the entry of the current size selected, to choose a set-up's size.
#pragma once

#include <QDialog>
#include <optional>

class QListWidget;

namespace vellumo {

class TChooseEnvelopeLayout : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1081;

  // Selects the entry of `number`, the first one for a number no envelope has.
  explicit TChooseEnvelopeLayout(int number, QWidget* parent = nullptr);

  // The selected entry's number, or the number the window opened with when
  // no entry is selected.
  [[nodiscard]] int chosen() const;
  [[nodiscard]] QListWidget* sizes() const { return sizes_; }

  // Shows the window modally: the chosen number on "Ok", nothing on "Cancel".
  static std::optional<int> Ask(int number, QWidget* parent);

 private:
  int number_;
  QListWidget* sizes_;
};

}  // namespace vellumo
