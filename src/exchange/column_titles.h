// Column titles of the first line of a delimited file: which address
// field each one names, and whether the line is a header at all.
#pragma once

#include <QString>
#include <vector>

namespace vellumo {

// The address field (stored name, "LNAME") a column title stands for: the
// field names and display labels of the fields offered for pairing, and
// common spellings of spreadsheet and address-book contact exports
// ("last_name", "Surname", "Family Name", "Postal Code", "E-mail Address",
// "Business Phone", "Home Street", ...); case, blanks, '_' '-' '.' are
// ignored. "" when none.
QString AddressFieldForColumnTitle(const QString& title);

// The fields of a whole header, one per title ("" for none), each field
// named at most once (the first title wins). Two rules need the whole
// header: "Title" is the courtesy title (PREFIX) when another column holds
// the job title ("Job Title"), and a second phone column ("Home Phone"
// after "Business Phone") feeds the other phone field.
std::vector<QString> AddressFieldsForColumnTitles(const std::vector<QString>& titles);

// The first record reads as a header: at least one title, and at least
// half of its non-empty texts, name fields.
bool LooksLikeHeader(const std::vector<QString>& first_record);

}  // namespace vellumo
