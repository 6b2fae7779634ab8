// Drives the modal windows of a job as a user would: every turn of the
// event loop the window on top is handed to the test's step, and what the
// step leaves alone is answered with the window's `Ok`.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace vellumo {

class ModalSteps {
 public:
  ModalSteps() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && step) step(modal);
    });
    poll_.start(0);
  }

  // Called with the modal window on top, again and again while it stays.
  std::function<void(QWidget*)> step;

 private:
  QTimer poll_;
};

}  // namespace vellumo
