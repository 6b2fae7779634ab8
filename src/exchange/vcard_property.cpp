// Taking a vCard content line apart into group, name, parameters and value.
#include "exchange/vcard_property.h"

#include <algorithm>
#include <charconv>

namespace vellumo {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

std::string Uppered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

std::string_view Unquoted(std::string_view s) {
  s = TrimBlanks(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// The end of the name and parameters: the first ':' outside double quotes.
// A quote left open makes the first ':' of all count.
size_t ValueColon(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) return i;
  }
  return line.find(':');
}

void AddType(std::string_view type, VCardProperty* property) {
  type = Unquoted(type);
  if (type.empty()) return;
  if (EqualsUpper(type, "PREF")) {
    property->pref = 1;
    return;
  }
  property->types.push_back(Lowered(type));
}

void SetEncoding(std::string_view value, VCardProperty* property) {
  value = Unquoted(value);
  if (EqualsUpper(value, "QUOTED-PRINTABLE")) {
    property->encoding = VCardEncoding::kQuotedPrintable;
  } else if (EqualsUpper(value, "BASE64") || EqualsUpper(value, "B")) {
    property->encoding = VCardEncoding::kBase64;
  }
}

void AddParameter(std::string_view parameter, VCardProperty* property) {
  size_t equals = parameter.find('=');
  if (equals == std::string_view::npos) {
    // 2.1 writes encodings and types bare.
    std::string_view bare = TrimBlanks(parameter);
    if (EqualsUpper(bare, "QUOTED-PRINTABLE") || EqualsUpper(bare, "BASE64")) {
      SetEncoding(bare, property);
    } else if (!EqualsUpper(bare, "8BIT") && !EqualsUpper(bare, "7BIT")) {
      AddType(bare, property);
    }
    return;
  }
  std::string_view key = TrimBlanks(parameter.substr(0, equals));
  std::string_view value = parameter.substr(equals + 1);
  if (EqualsUpper(key, "TYPE")) {
    // TYPE=work,voice and TYPE="work,voice" alike.
    std::string_view list = Unquoted(value);
    size_t from = 0;
    while (from <= list.size()) {
      size_t comma = std::min(list.find(',', from), list.size());
      AddType(list.substr(from, comma - from), property);
      from = comma + 1;
    }
  } else if (EqualsUpper(key, "PREF")) {
    std::string_view digits = Unquoted(value);
    int pref = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pref);
    (void)end;
    if (ec == std::errc() && pref > 0) property->pref = pref;
  } else if (EqualsUpper(key, "CHARSET")) {
    property->charset = Uppered(Unquoted(value));
  } else if (EqualsUpper(key, "ENCODING")) {
    SetEncoding(value, property);
  }
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool EqualsUpper(std::string_view a, std::string_view upper) {
  if (a.size() != upper.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != upper[i]) return false;
  }
  return true;
}

std::string_view VCardPropertyName(std::string_view line) {
  size_t end = line.find_first_of(";:");
  std::string_view head = line.substr(0, end == std::string_view::npos ? line.size() : end);
  size_t dot = head.find('.');
  if (dot != std::string_view::npos) head.remove_prefix(dot + 1);
  return TrimBlanks(head);
}

bool ParseVCardProperty(std::string_view line, VCardProperty* property) {
  *property = VCardProperty();
  size_t colon = ValueColon(line);
  if (colon == std::string_view::npos) return false;
  std::string_view head = line.substr(0, colon);
  property->value = line.substr(colon + 1);
  size_t semicolon = head.find(';');
  std::string_view name = head.substr(0, std::min(semicolon, head.size()));
  size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    property->group = TrimBlanks(name.substr(0, dot));
    name.remove_prefix(dot + 1);
  }
  name = TrimBlanks(name);
  if (name.empty()) return false;
  property->name = Uppered(name);
  // Parameters, split at ';' outside double quotes.
  size_t from = semicolon;
  while (from < head.size()) {
    size_t end = from + 1;
    bool quoted = false;
    while (end < head.size() && (quoted || head[end] != ';')) {
      if (head[end] == '"') quoted = !quoted;
      ++end;
    }
    AddParameter(head.substr(from + 1, end - from - 1), property);
    from = end;
  }
  return true;
}

}  // namespace vellumo
