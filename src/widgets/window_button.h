// The push buttons of a dialog's rows that Enter does not press: only the
// dialog's one default button answers Enter.
#pragma once

#include <QString>

class QBoxLayout;
class QPushButton;

namespace vellumo {

// A button with `caption` added to the end of `row`.
QPushButton* AddWindowButton(const QString& caption, QBoxLayout* row);

}  // namespace vellumo
