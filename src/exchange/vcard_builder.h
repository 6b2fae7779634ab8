// Fills a VCard from its properties, one content line at a time.
#pragma once

#include <QHash>
#include <QString>
#include <string_view>

#include "exchange/vcard_property.h"
#include "exchange/vcard_reader.h"

namespace vellumo {

class VCardBuilder {
 public:
  // REQUIRES: `card` outlives the builder.
  explicit VCardBuilder(VCard* card) : card_(card) {}

  // True when a property of this name feeds the card; the reader passes
  // over all others without unfolding or decoding them.
  static bool Wanted(std::string_view name);
  // REQUIRES: Wanted(property.name).
  void Add(const VCardProperty& property);
  // Gives the phones, e-mails and addresses the labels of their groups.
  void Finish();

 private:
  VCard* card_;
  QHash<QString, QString> group_labels_;  // lower-case group -> its label
};

}  // namespace vellumo
