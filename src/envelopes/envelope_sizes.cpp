// The envelope size table. Metric rows are built from the millimetres of
// their entry, the first value the height and the second the width.
#include "envelopes/envelope_sizes.h"

#include <array>

namespace vellumo {
namespace {

constexpr double kDesignInchesPerMillimetre = 0.04;
constexpr double kMillimetresPerInch = 25.4;

EnvelopeSize Inches(const char* entry, int number, double width, double height) {
  return {entry, number, QSizeF(width, height), QSizeF(width, height)};
}

EnvelopeSize Millimetres(const char* entry, int number, double height_mm, double width_mm) {
  return {entry, number, QSizeF(width_mm, height_mm) * kDesignInchesPerMillimetre,
          QSizeF(width_mm, height_mm) / kMillimetresPerInch};
}

const std::array<EnvelopeSize, 16>& Table() {
  static const std::array<EnvelopeSize, 16> table{
      Inches("Envelope #9 3 7/8 x 8 7/8 inches", 19, 8.875, 3.875),
      Inches("Envelope #10 4 1/8 x 9 1/2 inches", 20, 9.5, 4.125),
      Inches("Envelope #11 4 1/2 x 10 3/8 inches", 21, 10.375, 4.5),
      Inches("Envelope #12 4 3/4 x 11 inches", 22, 11, 4.75),
      Inches("Envelope #14 5 x 11 1/2 inches", 23, 11.5, 5),
      Millimetres("Envelope DL 110 x 220 mm", 27, 110, 220),
      Millimetres("Envelope C5 162 x 229 mm ", 28, 162, 229),
      Millimetres("Envelope C4  229 x 324 mm", 30, 229, 324),
      Millimetres("Envelope C6  114 x 162 mm", 31, 114, 162),
      Millimetres("Envelope C65 114 x 229 mm", 32, 114, 229),
      Millimetres("Envelope B4  250 x 353 mm", 33, 250, 353),
      Millimetres("Envelope B5  176 x 250 mm", 34, 176, 250),
      Millimetres("Envelope B6  176 x 125 mm", 35, 176, 125),
      Millimetres("Envelope 110 x 230 mm", 36, 110, 230),
      Inches("Envelope Monarch 3 7/8 x 7 1/2 inches", 37, 7.5, 3.875),
      Inches("6 3/4 Envelope 3 5/8 x 6 1/2 inches", 38, 6.5, 3.625),
  };
  return table;
}

const QSizeF kNoSize(-1, -1);

}  // namespace

std::span<const EnvelopeSize> EnvelopeSizes() { return Table(); }

const EnvelopeSize* FindEnvelopeSize(int number) {
  for (const EnvelopeSize& size : Table()) {
    if (size.number == number) return &size;
  }
  return nullptr;
}

QSizeF EnvelopeDesignSize(int number) {
  const EnvelopeSize* size = FindEnvelopeSize(number);
  return size != nullptr ? size->design : kNoSize;
}

QSizeF EnvelopePaperSize(int number) {
  const EnvelopeSize* size = FindEnvelopeSize(number);
  return size != nullptr ? size->paper : kNoSize;
}

int SizeListRow(int number) {
  const std::array<EnvelopeSize, 16>& table = Table();
  for (size_t row = 0; row < table.size(); ++row) {
    if (table[row].number == number) return int(row);
  }
  return 0;
}

int ChosenEnvelopeNumber(int selected_row, int current) {
  const std::array<EnvelopeSize, 16>& table = Table();
  if (selected_row < 0 || size_t(selected_row) >= table.size()) return current;
  return table[size_t(selected_row)].number;
}

}  // namespace vellumo
