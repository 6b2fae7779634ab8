// The sixteen envelope sizes: the entries of the size list, the printer
// paper number each is stored as, and its dimensions.
//
// Every envelope has two sizes. Its design size is the one the design
// surface has and every stored design was made on: the listed inches, and
// for the metric envelopes the millimetres × 0.04. Its paper size is the
// envelope as it is (millimetres ÷ 25.4), what the printer is asked for
// and what the design is placed by on the printer's page. Placing by the
// paper size keeps every object at its distance from the envelope's
// top-left corner while the corner lands where the envelope really lies;
// the metric design sizes are up to 1.6 % larger than the envelope, so a
// design placed by them would sit up to 0.2 inch off the envelope on a
// right-hand or centred feed.
#pragma once

#include <QSizeF>
#include <span>

namespace vellumo {

struct EnvelopeSize {
  const char* entry;  // the list's text, blanks as shown
  int number;         // printer paper number
  QSizeF design;      // inches, width × height, the long side horizontal (but B6)
  QSizeF paper;       // inches, the envelope's true size, the same way round
};

// In the list's order, #9 first.
std::span<const EnvelopeSize> EnvelopeSizes();

// The size stored as `number`, or null for a number no envelope has.
const EnvelopeSize* FindEnvelopeSize(int number);

// The design size of `number`; −1 × −1 for a number no envelope has.
QSizeF EnvelopeDesignSize(int number);
// The paper size of `number`; −1 × −1 for a number no envelope has.
QSizeF EnvelopePaperSize(int number);

// The row of the size list selected for `number`: its own, the first for a
// number not in the list.
int SizeListRow(int number);
// What the size window returns: the number of the selected row, or
// `current` when no row is selected (row < 0 or past the list).
int ChosenEnvelopeNumber(int selected_row, int current);

inline constexpr int kDefaultEnvelopeNumber = 20;  // #10

}  // namespace vellumo
