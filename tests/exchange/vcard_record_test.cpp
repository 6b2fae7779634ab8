// Cards as address records: the field mapping and the memo lines for
// everything without a field, on files as phones and address books write them.
#include <gtest/gtest.h>

#include <map>

#include "exchange/vcard.h"

namespace vellumo {
namespace {

struct Mapped {
  std::map<QString, QString> fields;
  QString memo;
  int64_t line = 0;
};

std::vector<Mapped> Import(const std::string& text, int* skipped = nullptr) {
  auto source = VCardRecordSource(VCardReader::FromBytes(text));
  std::vector<Mapped> records;
  IncomingRecord record;
  while (source->Next(&record)) {
    Mapped mapped;
    for (const auto& [field, value] : record.values) {
      EXPECT_FALSE(mapped.fields.count(field)) << field.toStdString() << " given twice";
      EXPECT_FALSE(value.isEmpty()) << field.toStdString();
      mapped.fields[field] = value;
    }
    EXPECT_EQ(record.has_memo, !record.memo.isEmpty());
    mapped.memo = record.memo;
    mapped.line = record.line;
    records.push_back(mapped);
  }
  EXPECT_TRUE(source->error().isEmpty());
  if (skipped) *skipped = source->skipped();
  return records;
}

Mapped ImportOne(const std::string& text) {
  std::vector<Mapped> records = Import(text);
  EXPECT_EQ(records.size(), 1u);
  return records.empty() ? Mapped() : records.front();
}

std::string Card(const std::string& body) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + body + "END:VCARD\r\n"; }

TEST(VCardRecord, NamesFromN) {
  Mapped r = ImportOne(Card("N:Smith;John;quincy;Dr.;\r\nFN:Dr. John Q. Smith\r\n"));
  EXPECT_EQ(r.fields["LNAME"], "Smith");
  EXPECT_EQ(r.fields["FNAME"], "John");
  EXPECT_EQ(r.fields["MIDDLE"], "Q");
  EXPECT_EQ(r.fields["PREFIX"], "Dr.");
  // The middle name beyond its initial is not lost.
  EXPECT_EQ(r.memo, "Full name: Dr. John Q. Smith");

  Mapped initial = ImportOne(Card("N:Smith;John;Q.;;\r\n"));
  EXPECT_EQ(initial.fields["MIDDLE"], "Q");
  EXPECT_EQ(initial.memo, "");
  Mapped suffix = ImportOne(Card("N:Smith;John;;;Jr.\r\n"));
  EXPECT_EQ(suffix.memo, "Full name: John Smith Jr.");
}

TEST(VCardRecord, NamesFromFormattedWhenNIsEmpty) {
  auto names = [](const std::string& fn) {
    Mapped r = ImportOne(Card("N:;;;;\r\nFN:" + fn + "\r\n"));
    return r.fields["PREFIX"] + "|" + r.fields["FNAME"] + "|" + r.fields["MIDDLE"] + "|" + r.fields["LNAME"];
  };
  EXPECT_EQ(names("John Smith"), "|John||Smith");
  EXPECT_EQ(names("Mary Ann van Dyke"), "|Mary Ann van||Dyke");
  EXPECT_EQ(names("Smith, John"), "|John||Smith");
  EXPECT_EQ(names("Dr. John Q. Public"), "Dr.|John|Q|Public");
  EXPECT_EQ(names("Madonna"), "|||Madonna");
  EXPECT_EQ(names("John Smith Jr."), "|John||Smith");
  EXPECT_EQ(ImportOne(Card("FN:John Smith Jr.\r\n")).memo, "Full name: John Smith Jr.");
  // A company's card: FN names the organisation, not a person.
  Mapped company = ImportOne(Card("N:;;;;\r\nFN:Acme Corp\r\nORG:Acme Corp;Billing\r\n"));
  EXPECT_FALSE(company.fields.count("LNAME"));
  EXPECT_EQ(company.fields["ORG"], "Acme Corp");
  EXPECT_EQ(company.memo, "Department: Billing");
}

TEST(VCardRecord, PreferredAddressGivesTheAddressFields) {
  std::string home = "ADR;TYPE=home:;;12 Elm St;Springfield;IL;62701;USA\r\n";
  std::string work = "ADR;TYPE=work:;Suite 100;500 Main St\\nFloor 2;Chicago;IL;60601;USA\r\n";
  std::string pref = "ADR;TYPE=home,pref:PO 4;;;Peoria;IL;61601;\r\n";

  Mapped first = ImportOne(Card("FN:A B\r\n" + home));
  EXPECT_EQ(first.fields["STREET"], "12 Elm St");
  EXPECT_EQ(first.fields["CITY"], "Springfield");
  EXPECT_EQ(first.fields["STATE"], "IL");
  EXPECT_EQ(first.fields["ZIP"], "62701");
  EXPECT_EQ(first.fields["COUNTRY"], "USA");

  Mapped worked = ImportOne(Card("FN:A B\r\n" + home + work));
  EXPECT_EQ(worked.fields["STREET"], "500 Main St");
  EXPECT_EQ(worked.fields["STREET2"], "Floor 2, Suite 100");
  EXPECT_EQ(worked.fields["CITY"], "Chicago");
  EXPECT_EQ(worked.memo, "Home address: 12 Elm St, Springfield, IL 62701, USA");

  Mapped preferred = ImportOne(Card("FN:A B\r\n" + home + work + pref));
  EXPECT_EQ(preferred.fields["STREET"], "PO 4");
  EXPECT_FALSE(preferred.fields.count("STREET2"));
  EXPECT_EQ(preferred.fields["CITY"], "Peoria");
  EXPECT_EQ(preferred.memo,
            "Home address: 12 Elm St, Springfield, IL 62701, USA\n"
            "Work address: 500 Main St, Floor 2, Suite 100, Chicago, IL 60601, USA");
  Mapped box = ImportOne(Card("FN:A B\r\nADR:123;;;Peoria;IL;61601;\r\n"));
  EXPECT_EQ(box.fields["STREET"], "PO Box 123");
}

TEST(VCardRecord, PhonesFaxAndEmails) {
  Mapped r =
      ImportOne(Card("FN:A B\r\n"
                     "TEL;TYPE=fax:555-0001\r\n"
                     "TEL;TYPE=cell:555-0002\r\n"
                     "TEL;TYPE=pager:555-0003\r\n"
                     "TEL;TYPE=work,voice:555-0004\r\n"
                     "TEL;TYPE=home,pref:555-0005\r\n"
                     "TEL;TYPE=home,fax:555-0006\r\n"
                     "EMAIL;TYPE=internet,home:home@example.com\r\n"
                     "EMAIL;TYPE=internet,work,pref:work@example.com\r\n"));
  EXPECT_EQ(r.fields["PHONE"], "555-0005");
  EXPECT_EQ(r.fields["PHONE2"], "555-0002");
  EXPECT_EQ(r.fields["FAX"], "555-0001");
  EXPECT_EQ(r.fields["EMAIL"], "work@example.com");
  EXPECT_EQ(r.memo,
            "Pager phone: 555-0003\n"
            "Work phone: 555-0004\n"
            "Home fax: 555-0006\n"
            "Home email: home@example.com");
}

TEST(VCardRecord, NoteFirstThenTheValuesWithoutFields) {
  Mapped r = ImportOne(
      Card("N:Doe;Jane;;;\r\nORG:Acme;Research;Lab 3\r\nTITLE:Chemist\r\nNOTE:Met at the fair.\\nCall in May.\r\n"
           "BDAY:19800401\r\nNICKNAME:JJ\r\nURL:https://example.com/jane\r\nCATEGORIES:friends,work\r\n"));
  EXPECT_EQ(r.fields["ORG"], "Acme");
  EXPECT_EQ(r.fields["TITLE"], "Chemist");
  EXPECT_EQ(r.memo,
            "Met at the fair.\nCall in May.\n"
            "Department: Research, Lab 3\n"
            "Birthday: 1980-04-01\n"
            "Nickname: JJ\n"
            "Web: https://example.com/jane\n"
            "Categories: friends, work");
}

TEST(VCardRecord, PhoneExportOfVersion21) {
  // As a phone writes its contacts: bare types, quoted-printable UTF-8 names,
  // soft line breaks, a base64 photo and no blank line at the end.
  std::string text =
      "BEGIN:VCARD\r\nVERSION:2.1\r\n"
      "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Nguy=E1=BB=85n;=C4=90=E1=BB=A9c;;;\r\n"
      "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C4=90=E1=BB=A9c Nguy=E1=BB=85n\r\n"
      "TEL;CELL;PREF:+1 555 0100\r\n"
      "TEL;HOME:+1 555 0101\r\n"
      "TEL;WORK;FAX:+1 555 0102\r\n"
      "EMAIL;INTERNET:duc@example.com\r\n"
      "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;12 Ch=C3=A2teau Rd=0D=0AApt 4;Mont=\r\nr=C3=A9al;QC;H2X "
      "1Y4;Canada\r\n"
      "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQSkZJRgABAQ\r\n AAAQABAAD/2wBDAAgGBgcGBQ\r\n\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;Mom;;;\r\nTEL;CELL:555-0199\r\nEND:VCARD";
  std::vector<Mapped> records = Import(text);
  ASSERT_EQ(records.size(), 2u);
  const Mapped& duc = records[0];
  EXPECT_EQ(duc.fields.at("LNAME"), QString::fromUtf8("Nguyễn"));
  EXPECT_EQ(duc.fields.at("FNAME"), QString::fromUtf8("Đức"));
  EXPECT_EQ(duc.fields.at("PHONE"), "+1 555 0100");
  EXPECT_EQ(duc.fields.at("PHONE2"), "+1 555 0101");
  EXPECT_EQ(duc.fields.at("FAX"), "+1 555 0102");
  EXPECT_EQ(duc.fields.at("EMAIL"), "duc@example.com");
  EXPECT_EQ(duc.fields.at("STREET"), QString::fromUtf8("12 Château Rd"));
  EXPECT_EQ(duc.fields.at("STREET2"), "Apt 4");
  EXPECT_EQ(duc.fields.at("CITY"), QString::fromUtf8("Montréal"));
  EXPECT_EQ(duc.fields.at("ZIP"), "H2X 1Y4");
  EXPECT_EQ(duc.memo, "");
  EXPECT_EQ(duc.line, 1);
  EXPECT_EQ(records[1].fields.at("FNAME"), "Mom");
  EXPECT_EQ(records[1].line, 15);
}

TEST(VCardRecord, AddressBookExportOfVersion30WithItemGroups) {
  std::string text =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Example//Contacts 1.0//EN\r\n"
      "N:Greenfield;Johanna;;;\r\nFN:Johanna Greenfield\r\nORG:Orchards Ltd;\r\n"
      "EMAIL;type=INTERNET;type=WORK;type=pref:johanna@example.com\r\n"
      "item1.EMAIL;type=INTERNET:jg@example.org\r\nitem1.X-ABLabel:_$!<Other>!$_\r\n"
      "TEL;type=CELL;type=VOICE;type=pref:(555) 010-0100\r\n"
      "item2.TEL:(555) 010-0200\r\nitem2.X-ABLabel:Assistant\r\n"
      "item3.ADR;type=WORK;type=pref:;;1 Orchard Way;Fresno;CA;93701;United States\r\n"
      "item3.X-ABADR:us\r\n"
      "item4.ADR;type=HOME:;;2 Seed Lane\\nUnit B;Fresno;CA;93702;United States\r\n"
      "item4.X-ABLabel:Cottage\r\n"
      "X-PERSON-ID:5AD380FD-B2DE-4261-BA99-DE1D1DB52FBE\\:person\r\n"
      "END:VCARD\r\n";
  Mapped r = ImportOne(text);
  EXPECT_EQ(r.fields["ORG"], "Orchards Ltd");
  EXPECT_EQ(r.fields["EMAIL"], "johanna@example.com");
  EXPECT_EQ(r.fields["PHONE"], "(555) 010-0100");
  EXPECT_EQ(r.fields["PHONE2"], "(555) 010-0200");
  EXPECT_EQ(r.fields["STREET"], "1 Orchard Way");
  EXPECT_EQ(r.fields["ZIP"], "93701");
  EXPECT_EQ(r.memo,
            "Cottage address: 2 Seed Lane, Unit B, Fresno, CA 93702, United States\n"
            "Other email: jg@example.org");
}

TEST(VCardRecord, Version40WithPrefAndValueLists) {
  std::string text =
      "BEGIN:VCARD\r\nVERSION:4.0\r\n"
      "N:Stevenson;John;Philip,Paul;Dr.,Prof.;Jr.,M.D.\r\n"
      "FN:Dr. John Stevenson\r\n"
      "TEL;VALUE=uri;TYPE=\"voice,home\";PREF=2:tel:+1-555-555-5555;ext=5555\r\n"
      "TEL;VALUE=uri;TYPE=\"voice,work\";PREF=1:tel:+1-555-555-4444\r\n"
      "TEL;TYPE=fax:+1-555-555-3333\r\n"
      "EMAIL;PREF=2:home@example.com\r\nEMAIL;TYPE=work;PREF=1:work@example.com\r\n"
      "ADR;TYPE=home;PREF=2:;;1 Home St;Town;TX;75001;USA\r\n"
      "ADR;TYPE=work;PREF=1:;;100 Work Ave,Building C;City;TX;75002;USA\r\n"
      "END:VCARD\r\n";
  Mapped r = ImportOne(text);
  EXPECT_EQ(r.fields["MIDDLE"], "P");
  EXPECT_EQ(r.fields["PREFIX"], "Dr. Prof.");
  EXPECT_EQ(r.fields["PHONE"], "+1-555-555-4444");
  EXPECT_EQ(r.fields["PHONE2"], "+1-555-555-5555;ext=5555");
  EXPECT_EQ(r.fields["FAX"], "+1-555-555-3333");
  EXPECT_EQ(r.fields["EMAIL"], "work@example.com");
  EXPECT_EQ(r.fields["STREET"], "100 Work Ave");
  EXPECT_EQ(r.fields["STREET2"], "Building C");
  EXPECT_EQ(r.memo,
            "Full name: Dr. John Stevenson\n"
            "Home address: 1 Home St, Town, TX 75001, USA\n"
            "Email: home@example.com");
}

TEST(VCardRecord, SkippedCardsAreCountedByTheSource) {
  int skipped = 0;
  std::vector<Mapped> records =
      Import(Card("NOTE:nothing else\r\n") + Card("N:Kept;Kim;;;\r\n") + Card("PHOTO:data:image/png;base64,AAAA\r\n"),
             &skipped);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields["LNAME"], "Kept");
  EXPECT_EQ(skipped, 2);
}

}  // namespace
}  // namespace vellumo
