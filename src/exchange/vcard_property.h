// One content line of a vCard taken apart: "group.NAME;PARAM=a,b;BARE:value".
// Only the parameters that decide how a value is read or ranked are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

enum class VCardEncoding { kPlain, kQuotedPrintable, kBase64 };

struct VCardProperty {
  std::string_view group;          // "item1", "" for none
  std::string name;                // upper case
  std::vector<std::string> types;  // lower case; TYPE values and 2.1's bare types ("TEL;WORK;FAX:")
  int pref = 0;                    // 1 = most preferred; 0 when not marked
  std::string charset;             // upper case, "" when none
  VCardEncoding encoding = VCardEncoding::kPlain;
  std::string_view value;  // raw, still encoded and escaped
};

// The name (without its group) of a content line, as written: a view into
// `line`, "" when it has none.
std::string_view VCardPropertyName(std::string_view line);

// Takes `line` apart into *property, whose views point into `line`. false
// when the line is no property (no name, or no ':').
bool ParseVCardProperty(std::string_view line, VCardProperty* property);

// `s` without the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view s);

// True when `a` equals the upper-case ASCII `upper` without regard to case.
bool EqualsUpper(std::string_view a, std::string_view upper);

}  // namespace vellumo
