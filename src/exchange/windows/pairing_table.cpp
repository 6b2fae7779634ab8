// The pairing rows of the match dialogs.
#include "exchange/windows/pairing_table.h"

#include <algorithm>

namespace vellumo {

int PairingTable::RowOf(const QString& label) const {
  for (int i = 0; i < row_count(); ++i) {
    if (rows_[i].compare(label, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

int PairingTable::RowNaming(const QString& source) const {
  if (source.isEmpty()) return -1;
  const auto found = std::find(chosen_.begin(), chosen_.end(), source);
  return found == chosen_.end() ? -1 : static_cast<int>(found - chosen_.begin());
}

void PairingTable::Choose(int row, const QString& source) {
  if (!source.isEmpty()) {
    for (QString& other : chosen_) {
      if (other == source) other.clear();
    }
  }
  chosen_.at(static_cast<size_t>(row)) = source;
}

void PairingTable::ClearAll() {
  for (QString& c : chosen_) c.clear();
}

bool PairingTable::Any() const {
  return std::any_of(chosen_.begin(), chosen_.end(), [](const QString& c) { return !c.isEmpty(); });
}

}  // namespace vellumo
