// Column titles of header lines and the fields they name.
#include "exchange/column_titles.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

QString FieldOf(const char* title) { return AddressFieldForColumnTitle(QString::fromUtf8(title)); }

std::vector<QString> Titles(std::initializer_list<const char*> titles) {
  std::vector<QString> out;
  for (const char* t : titles) out.push_back(QString::fromUtf8(t));
  return out;
}

TEST(ColumnTitlesTest, FieldNamesLabelsAndCommonSpellings) {
  const std::pair<const char*, const char*> cases[] = {
      {"LNAME", "LNAME"},          {"lname", "LNAME"},         {"Last Name", "LNAME"},
      {"last_name", "LNAME"},      {"LAST-NAME", "LNAME"},     {"Surname", "LNAME"},
      {"Family Name", "LNAME"},    {"First Name", "FNAME"},    {"given_name", "FNAME"},
      {"Middle Name", "MIDDLE"},   {"Zip/Postal Code", "ZIP"}, {"ZIP", "ZIP"},
      {"Zip Code", "ZIP"},         {"Postal Code", "ZIP"},     {"Business Postal Code", "ZIP"},
      {"E-mail Address", "EMAIL"}, {"Email", "EMAIL"},         {"E-mail 1 - Value", "EMAIL"},
      {"Business Phone", "PHONE"}, {"Home Phone", "PHONE"},    {"Phone 1 - Value", "PHONE"},
      {"Mobile Phone", "PHONE2"},  {"Phone 2", "PHONE2"},      {"Business Fax", "FAX"},
      {"Company", "ORG"},          {"Organization", "ORG"},    {"Job Title", "TITLE"},
      {"Home Street", "STREET"},   {"Address 1", "STREET"},    {"Street 2", "STREET2"},
      {"Address 2", "STREET2"},    {"Business City", "CITY"},  {"Province", "STATE"},
      {"Region", "STATE"},         {"Business State", "STATE"}, {"Country/Region", "COUNTRY"},
      {"Comment 1", "USER1"},      {"  City  ", "CITY"},       {"st.", "STATE"},
  };
  for (const auto& [title, field] : cases) EXPECT_EQ(FieldOf(title), QLatin1String(field)) << title;
  // Fields that are not offered for pairing, and texts that are no titles.
  for (const char* none : {"Notes", "MEMO", "ISDEL", "TAG", "DATE", "Birthday", "Smith", "", "12 Main St"}) {
    EXPECT_TRUE(FieldOf(none).isEmpty()) << none;
  }
}

TEST(ColumnTitlesTest, AWholeHeaderNamesEachFieldOnce) {
  // As a desktop mail program exports its contacts.
  const auto fields = AddressFieldsForColumnTitles(
      Titles({"Title", "First Name", "Middle Name", "Last Name", "Suffix", "Company", "Job Title",
              "Business Street", "Home Street", "Business Phone", "Home Phone", "Mobile Phone", "E-mail Address"}));
  const std::vector<QString> expected = {"PREFIX", "FNAME", "MIDDLE", "LNAME", "", "ORG", "TITLE",
                                         "STREET", "", "PHONE", "PHONE2", "", "EMAIL"};
  EXPECT_EQ(fields, expected);
  // Without a job title column, "Title" is this system's own title field.
  EXPECT_EQ(AddressFieldsForColumnTitles(Titles({"LNAME", "TITLE", "Last Name"})),
            (std::vector<QString>{"LNAME", "TITLE", ""}));
}

TEST(ColumnTitlesTest, HeaderDetection) {
  EXPECT_TRUE(LooksLikeHeader(Titles({"Last Name", "First Name", "Zip"})));
  EXPECT_TRUE(LooksLikeHeader(Titles({"LNAME", "something", "", ""})));
  EXPECT_FALSE(LooksLikeHeader(Titles({"Smith", "John", "City", "62701"})));
  EXPECT_FALSE(LooksLikeHeader(Titles({"Notes", "Birthday"})));
  EXPECT_FALSE(LooksLikeHeader(Titles({"", ""})));
  EXPECT_FALSE(LooksLikeHeader({}));
  // A phone's contact export: many columns feed no field but are still titles.
  EXPECT_TRUE(LooksLikeHeader(Titles({"Name", "Given Name", "Additional Name", "Family Name", "Yomi Name",
                                      "Nickname", "Birthday", "Notes", "Group Membership", "E-mail 1 - Type",
                                      "E-mail 1 - Value", "Phone 1 - Type", "Phone 1 - Value",
                                      "Address 1 - Formatted", "Address 1 - Street", "Website 1 - Value"})));
}

}  // namespace
}  // namespace vellumo
