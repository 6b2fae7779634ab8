// Reading vCard texts: lines, parameters, encodings and damaged files.
#include "exchange/vcard_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vellumo {
namespace {

std::vector<VCard> ReadAll(const std::string& text, int* skipped = nullptr) {
  auto reader = VCardReader::FromBytes(text);
  std::vector<VCard> cards;
  VCard card;
  while (reader->Next(&card)) cards.push_back(card);
  EXPECT_EQ(reader->Percent(), 100);
  if (skipped) *skipped = reader->skipped();
  return cards;
}

VCard ReadOne(const std::string& text) {
  std::vector<VCard> cards = ReadAll(text);
  EXPECT_EQ(cards.size(), 1u);
  return cards.empty() ? VCard() : cards.front();
}

TEST(VCardReader, UnfoldsLinesEndedAnyWay) {
  // 3.0 and 4.0 drop the one blank that starts a continuation.
  VCard crlf = ReadOne("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jo\r\n hn Smith\r\nNOTE:a\r\n\tb\r\nEND:VCARD\r\n");
  EXPECT_EQ(crlf.formatted, "John Smith");
  EXPECT_EQ(crlf.note, "ab");
  VCard lf = ReadOne("BEGIN:VCARD\nVERSION:4.0\nFN:Jo\n hn\nEND:VCARD\n");
  EXPECT_EQ(lf.formatted, "John");
  VCard cr = ReadOne("BEGIN:VCARD\rVERSION:4.0\rFN:Jo\r hn\rEND:VCARD\r");
  EXPECT_EQ(cr.formatted, "John");
  // 2.1 folds at a blank of the value and keeps it.
  VCard old = ReadOne("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:x\r\nNOTE:a long\r\n note\r\nEND:VCARD\r\n");
  EXPECT_EQ(old.note, "a long note");
}

TEST(VCardReader, ResolvesEscapesAndComponents) {
  VCard card = ReadOne(
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:O\\;Neil;Ann\\, Marie;;;\r\nFN:x\r\n"
      "NOTE:one\\ntwo\\Nthree \\\\ back\\, comma\\; semi \\q\r\n"
      "ORG:Acme\\, Inc.;Sales;\r\nEND:VCARD\r\n");
  EXPECT_EQ(card.family, "O;Neil");
  EXPECT_EQ(card.given, "Ann, Marie");
  EXPECT_EQ(card.note, "one\ntwo\nthree \\ back, comma; semi \\q");
  EXPECT_EQ(card.organisation, QStringList({"Acme, Inc.", "Sales"}));
}

TEST(VCardReader, TenThousandEscapesReadInOnePass) {
  std::string backslashes(20000, '\\');
  std::string semis;
  for (int i = 0; i < 10000; ++i) semis += "\\;";
  VCard card = ReadOne("BEGIN:VCARD\r\nN:" + semis + ";Ann\r\nNOTE:" + backslashes + "\r\nEND:VCARD\r\n");
  EXPECT_EQ(card.family, QString(10000, ';'));
  EXPECT_EQ(card.given, "Ann");
  EXPECT_EQ(card.note, QString(10000, '\\'));
}

TEST(VCardReader, ReadsTypesInEveryForm) {
  VCard card = ReadOne(
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jo\r\n"
      "TEL;WORK;FAX:555-0101\r\n"
      "TEL;TYPE=work,voice:555-0102\r\n"
      "TEL;TYPE=\"home,cell\";PREF=2:555-0103\r\n"
      "TEL;type=HOME;type=pref:555-0104\r\n"
      "END:VCARD\r\n");
  ASSERT_EQ(card.phones.size(), 4u);
  EXPECT_EQ(card.phones[0].types, QStringList({"work", "fax"}));
  EXPECT_EQ(card.phones[1].types, QStringList({"work", "voice"}));
  EXPECT_EQ(card.phones[2].types, QStringList({"home", "cell"}));
  EXPECT_EQ(card.phones[2].pref, 2);
  EXPECT_EQ(card.phones[3].types, QStringList({"home"}));
  EXPECT_EQ(card.phones[3].pref, 1);
  EXPECT_EQ(card.phones[0].pref, 0);
}

TEST(VCardReader, QuotedPrintableWithCharsetsAndSoftBreaks) {
  VCard card = ReadOne(
      "BEGIN:VCARD\r\nVERSION:2.1\r\n"
      "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81ukasz=20Nowak;J=C3=B3zef\r\n"
      "FN;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:Ren=E9\r\n"
      "TITLE;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:Caf=E9 =80\r\n"
      "NOTE;ENCODING=QUOTED-PRINTABLE:first line=0D=0Asecond =\r\nline goes =\r\non\r\n"
      "END:VCARD\r\n");
  EXPECT_EQ(card.family, QString::fromUtf8("Łukasz Nowak"));
  EXPECT_EQ(card.given, QString::fromUtf8("Józef"));
  EXPECT_EQ(card.formatted, QString::fromUtf8("René"));
  EXPECT_EQ(card.title, QString::fromUtf8("Café €"));
  EXPECT_EQ(card.note, "first line\r\nsecond line goes on");
}

TEST(VCardReader, EightBitTextWithoutCharsetIsReadAsWindows1252) {
  VCard card = ReadOne("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jos\xE9 \x80\r\nN:M\xC3\xBCller;;;;\r\nEND:VCARD\r\n");
  EXPECT_EQ(card.formatted, QString::fromUtf8("José €"));
  EXPECT_EQ(card.family, QString::fromUtf8("Müller"));
}

TEST(VCardReader, GroupsAndTheirLabels) {
  VCard card = ReadOne(
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jo;;;\r\n"
      "item1.EMAIL;type=INTERNET:jo@example.com\r\n"
      "item1.X-ABLabel:_$!<Other>!$_\r\n"
      "item2.X-ABLabel:Summer house\r\n"
      "item2.ADR;type=HOME:;;1 Beach Rd;Surf City;NC;28445;USA\r\n"
      "END:VCARD\r\n");
  ASSERT_EQ(card.emails.size(), 1u);
  EXPECT_EQ(card.emails[0].group, "item1");
  EXPECT_EQ(card.emails[0].label, "Other");
  ASSERT_EQ(card.addresses.size(), 1u);
  EXPECT_EQ(card.addresses[0].label, "Summer house");
  EXPECT_EQ(card.addresses[0].street, "1 Beach Rd");
  EXPECT_EQ(card.addresses[0].postal_code, "28445");
}

TEST(VCardReader, SeveralCardsWithByteOrderMarksAndLineNumbers) {
  std::string text =
      "\xEF\xBB\xBF"
      "BEGIN:VCARD\r\nFN:One\r\nEND:VCARD\r\n\r\nbegin:vcard\r\nfn:Two\r\nend:vcard\r\n";
  std::vector<VCard> cards = ReadAll(text);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].formatted, "One");
  EXPECT_EQ(cards[0].line, 1);
  EXPECT_EQ(cards[1].formatted, "Two");
  EXPECT_EQ(cards[1].line, 5);

  QString utf16 = QString::fromUtf8("BEGIN:VCARD\r\nFN:Zoë\r\nEND:VCARD\r\n");
  std::string le = "\xFF\xFE";
  for (QChar c : utf16) {
    le.push_back(static_cast<char>(c.unicode() & 0xFF));
    le.push_back(static_cast<char>(c.unicode() >> 8));
  }
  EXPECT_EQ(ReadOne(le).formatted, QString::fromUtf8("Zoë"));
}

TEST(VCardReader, CardWithoutEndIsKeptAndTheNextBeginStartsAnother) {
  std::vector<VCard> cards =
      ReadAll("BEGIN:VCARD\r\nFN:First\r\nBEGIN:VCARD\r\nFN:Second\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Last");
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].formatted, "First");
  EXPECT_EQ(cards[1].formatted, "Second");
  EXPECT_EQ(cards[1].line, 3);
  EXPECT_EQ(cards[2].formatted, "Last");
}

TEST(VCardReader, NestedAgentCardIsPassedOver) {
  std::vector<VCard> cards = ReadAll(
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Boss;Big\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:Helper;Hal\r\n"
      "TEL:555-0199\r\nEND:VCARD\r\nTEL:555-0100\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nN:Next;Ned\r\nAGENT:BEGIN:VCARD\r\nN:Inner\r\nEND:VCARD\r\nEND:VCARD\r\n");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].family, "Boss");
  ASSERT_EQ(cards[0].phones.size(), 1u);
  EXPECT_EQ(cards[0].phones[0].text, "555-0100");
  EXPECT_EQ(cards[1].family, "Next");
}

TEST(VCardReader, BinaryValuesArePassedOver) {
  std::string photo21 = "PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQ\r\n";
  for (int i = 0; i < 50; ++i) photo21 += "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==\r\n";
  photo21 += "\r\n";
  std::string photo30 = "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n";
  for (int i = 0; i < 50; ++i) photo30 += " TUVMOkJBRDpWQUxVRQ==\r\n";
  VCard card = ReadOne("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Pic;Pat\r\n" + photo21 + "TEL:555-0100\r\n" + photo30 +
                       "EMAIL:pat@example.com\r\nEND:VCARD\r\n");
  EXPECT_EQ(card.family, "Pic");
  ASSERT_EQ(card.phones.size(), 1u);
  EXPECT_EQ(card.phones[0].text, "555-0100");
  ASSERT_EQ(card.emails.size(), 1u);
}

TEST(VCardReader, CardsWithoutAddressDataAreSkippedAndCounted) {
  int skipped = 0;
  std::vector<VCard> cards = ReadAll(
      "garbage before\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nNOTE:only a note\r\nBDAY:1980-04-01\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nnot a property\r\n:no name\r\nFN:\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nN:;;.;-;\r\nTEL: \r\nADR:;;,;;;;\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nEMAIL:only@example.com\r\nEND:VCARD\r\n",
      &skipped);
  EXPECT_EQ(skipped, 4);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].emails[0].text, "only@example.com");
}

TEST(VCardReader, OpenRefusesWhatIsNoVCardFile) {
  QTemporaryDir dir;
  auto write = [&dir](const char* name, const std::string& bytes) {
    QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  };
  std::unique_ptr<VCardReader> reader;
  QString error;
  QString missing = dir.filePath("missing.vcf");
  EXPECT_FALSE(VCardReader::Open(missing, &reader, &error));
  EXPECT_EQ(error, "Unable to open the file " + missing);
  QString csv = write("list.vcf", "Smith,John,1 Elm St\r\n");
  EXPECT_FALSE(VCardReader::Open(csv, &reader, &error));
  EXPECT_EQ(error, csv + " is not a vCard file");
  QString binary = write("nul.vcf", std::string("BEGIN:VCARD\r\nFN:a\0b\r\nEND:VCARD\r\n", 30));
  EXPECT_FALSE(VCardReader::Open(binary, &reader, &error));
  EXPECT_FALSE(VCardReader::Open(write("empty.vcf", ""), &reader, &error));

  QString good = write("good.vcf", "\r\n\r\nBEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n");
  ASSERT_TRUE(VCardReader::Open(good, &reader, &error)) << error.toStdString();
  VCard card;
  ASSERT_TRUE(reader->Next(&card));
  EXPECT_EQ(card.formatted, "Ann");
  EXPECT_FALSE(reader->Next(&card));
}

}  // namespace
}  // namespace vellumo
