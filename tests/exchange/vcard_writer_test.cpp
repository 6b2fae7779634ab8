// Address records written as vCards, and read back.
#include <gtest/gtest.h>

#include <map>

#include "exchange/vcard.h"

namespace vellumo {
namespace {

AddressRecord FullRecord() {
  AddressRecord record;
  const std::pair<const char*, const char*> values[] = {{"LNAME", "O'Brien; Smith"},
                                                        {"FNAME", "Zoë"},
                                                        {"MIDDLE", "K"},
                                                        {"PREFIX", "Dr."},
                                                        {"TITLE", "Head, Research"},
                                                        {"ORG", "Acme\\Widgets, Inc."},
                                                        {"STREET", "12 Elm St"},
                                                        {"STREET2", "Suite 5"},
                                                        {"CITY", "Springfield"},
                                                        {"STATE", "IL"},
                                                        {"ZIP", "62701-1234"},
                                                        {"COUNTRY", "USA"},
                                                        {"DATE", "20240131"},
                                                        {"PHONE", "555-0100"},
                                                        {"PHONE2", "555-0101"},
                                                        {"FAX", "555-0102"},
                                                        {"EMAIL", "zoe@example.com"},
                                                        {"CODES", "VIP"},
                                                        {"USER1", "first; comment"},
                                                        {"USER2", "second"}};
  for (const auto& [field, value] : values) record.Set(QLatin1String(field), QString::fromUtf8(value));
  record.memo = QString::fromUtf8("Likes tea.\nAllergic to cats, dogs; and \\ slashes.");
  return record;
}

AddressRecord ReadBack(const std::string& text) {
  auto source = VCardRecordSource(VCardReader::FromBytes(text));
  IncomingRecord incoming;
  EXPECT_TRUE(source->Next(&incoming));
  AddressRecord record;
  for (const auto& [field, value] : incoming.values) record.Set(field, value);
  record.memo = incoming.memo;
  EXPECT_FALSE(source->Next(&incoming));
  return record;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find("\r\n", from);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

TEST(VCardWriter, WritesAVersion40CardWithEscapes) {
  std::string text = VCardFromRecord(FullRecord());
  std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "BEGIN:VCARD");
  EXPECT_EQ(lines[1], "VERSION:4.0");
  EXPECT_EQ(lines.back(), "END:VCARD");
  EXPECT_NE(text.find("\r\nN:O'Brien\\; Smith;Zoë;K;Dr.;\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nFN:Dr. Zoë K O'Brien\\; Smith\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nORG:Acme\\\\Widgets\\, Inc.\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nADR:;Suite 5;12 Elm St;Springfield;IL;62701-1234;USA\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nTEL;TYPE=voice:555-0100\r\nTEL;TYPE=voice:555-0101\r\nTEL;TYPE=fax:555-0102\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\nNOTE:Likes tea.\\nAllergic to cats\\, dogs\\; and \\\\ slashes.\r\n"), std::string::npos);
}

TEST(VCardWriter, LeavesOutEmptyValues) {
  AddressRecord record;
  record.Set("ORG", "Acme");
  std::string text = VCardFromRecord(record);
  EXPECT_EQ(text, "BEGIN:VCARD\r\nVERSION:4.0\r\nN:;;;;\r\nFN:Acme\r\nORG:Acme\r\nEND:VCARD\r\n");
}

TEST(VCardWriter, FoldsAt75OctetsWithoutSplittingCharacters) {
  AddressRecord record;
  record.Set("LNAME", "Long");
  QString memo;
  for (int i = 0; i < 60; ++i) memo += QString::fromUtf8("ab€ ");
  record.memo = memo;
  std::string text = VCardFromRecord(record);
  std::vector<std::string> lines = Lines(text);
  int continuations = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 75u) << line;
    if (line[0] == ' ') ++continuations;
    // Each piece on its own is valid UTF-8.
    EXPECT_EQ(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toStdString(), line);
  }
  EXPECT_GE(continuations, 4);
  EXPECT_EQ(ReadBack(text).memo, memo);
}

TEST(VCardWriter, RoundTripGivesTheSameRecord) {
  AddressRecord record = FullRecord();
  AddressRecord back = ReadBack(VCardFromRecord(record));
  for (const char* field : AddressRecord::TextFieldNames()) {
    EXPECT_EQ(back.Get(QLatin1String(field)), record.Get(QLatin1String(field))) << field;
  }
  EXPECT_EQ(back.memo, record.memo);

  // With a name alone, an organisation alone, and a street of one long line.
  AddressRecord name_only;
  name_only.Set("FNAME", "Cher");
  EXPECT_EQ(ReadBack(VCardFromRecord(name_only)).texts, name_only.texts);
  AddressRecord org_only;
  org_only.Set("ORG", "Acme Corp");
  org_only.Set("PHONE", "555-0100");
  AddressRecord org_back = ReadBack(VCardFromRecord(org_only));
  EXPECT_EQ(org_back.texts, org_only.texts);
  EXPECT_EQ(org_back.memo, "");
  AddressRecord long_street;
  long_street.Set("LNAME", "X");
  long_street.Set("STREET", QString(80, QChar(0x00E9)));
  EXPECT_EQ(ReadBack(VCardFromRecord(long_street)).texts, long_street.texts);
}

}  // namespace
}  // namespace vellumo
