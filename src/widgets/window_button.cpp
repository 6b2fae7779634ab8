// Buttons of a dialog's rows.
#include "widgets/window_button.h"

#include <QBoxLayout>
#include <QPushButton>

namespace vellumo {

QPushButton* AddWindowButton(const QString& caption, QBoxLayout* row) {
  auto* button = new QPushButton(caption);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace vellumo
