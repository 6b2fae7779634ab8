// vellumo-cli import and export on real files: pairing from titles and
// maps, refusals that change nothing, and round trips through each kind of
// file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands.h"
#include "core/address_database.h"
#include "core/field_lengths.h"
#include "import_map.h"
#include "xbase/table.h"

namespace cli {
namespace {

class ExchangeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = (std::filesystem::temp_directory_path() / ("cli_exchange_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    database_ = NewDatabase("ADDR.DBF");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string NewDatabase(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    EXPECT_TRUE(vellumo::CreateAddressDatabase(QString::fromStdString(path), vellumo::FieldLengths::Defaults()));
    return path;
  }
  std::string WriteText(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int Run(int (*command)(const Words&, std::ostream&, std::ostream&), Words args) {
    out_.str("");
    err_.str("");
    return command(args, out_, err_);
  }
  // The fields of every visible record, as dump writes them.
  std::string Dump(const std::string& database, const std::string& fields) {
    EXPECT_EQ(Run(DumpCommand, {database, "--fields", fields}), 0) << err_.str();
    return out_.str();
  }
  int Count(const std::string& database) {
    EXPECT_EQ(Run(CountCommand, {database, "--all"}), 0) << err_.str();
    return std::stoi(out_.str());
  }
  // The database with its tags whole.
  void ExpectIndexWhole(const std::string& database) {
    EXPECT_EQ(Run(CheckCommand, {database}), 0) << out_.str() << err_.str();
  }
  void ImportPeople() {
    const std::string csv = WriteText("people.csv",
                                      "Last Name,First Name,City,Postal Code,E-mail Address\r\n"
                                      "Smith,Ann,Boston,02134,ann@example.com\r\n"
                                      "\"O'Neil, Jr.\",Bob,\"Salem\",01970,\r\n"
                                      "Łukasz,Nguyễn,Kraków,,\r\n");
    ASSERT_EQ(Run(ImportCommand, {database_, csv}), 0) << err_.str();
  }

  std::string dir_;
  std::string database_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ExchangeCommandTest, HeaderTitlesPairWithoutAMap) {
  ImportPeople();
  EXPECT_NE(out_.str().find("Imported 3 records."), std::string::npos) << out_.str();
  // Texts the code page cannot hold arrive respelled, and the user is told.
  EXPECT_NE(out_.str().find("closest spelling"), std::string::npos) << out_.str();
  EXPECT_EQ(Dump(database_, "LNAME,FNAME,CITY,ZIP,EMAIL"),
            "\"LNAME\",\"FNAME\",\"CITY\",\"ZIP\",\"EMAIL\"\r\n"
            "\"Smith\",\"Ann\",\"Boston\",\"02134\",\"ann@example.com\"\r\n"
            "\"O'Neil, Jr.\",\"Bob\",\"Salem\",\"01970\",\"\"\r\n"
            "\"Lukasz\",\"Nguyen\",\"Kraków\",\"\",\"\"\r\n");
  ExpectIndexWhole(database_);
}

TEST_F(ExchangeCommandTest, MapPairsByNumberTitleOrLabel) {
  const std::string plain = WriteText("plain.txt", "x,Smith,02134\r\ny,Jones,60601\r\n");
  ASSERT_EQ(Run(ImportCommand, {database_, plain, "--map", "lname=2, Zip/Postal Code = 3"}), 0) << err_.str();
  const std::string titled = WriteText("titled.csv", "Surname;Town\nBrown;Paris\n");
  // The map replaces the pairing the titles would give.
  ASSERT_EQ(Run(ImportCommand, {database_, titled, "--map", "CITY=surname"}), 0) << err_.str();
  EXPECT_EQ(Dump(database_, "LNAME,CITY,ZIP"),
            "\"LNAME\",\"CITY\",\"ZIP\"\r\n"
            "\"Smith\",\"\",\"02134\"\r\n"
            "\"Jones\",\"\",\"60601\"\r\n"
            "\"\",\"Brown\",\"\"\r\n");
}

TEST_F(ExchangeCommandTest, RefusalsChangeNothing) {
  ImportPeople();
  const std::string plain = WriteText("plain.csv", "Smith,02134\r\nJones,60601\r\n");
  const std::string titled = WriteText("titled.csv", "Last Name,Town\r\nBrown,Paris\r\n");
  const struct {
    Words args;
    std::string says;
  } cases[] = {
      {{database_, plain}, "give --map or --header"},
      {{database_, plain, "--map", "SHOESIZE=1"}, "SHOESIZE"},
      {{database_, plain, "--map", "LNAME=7"}, "no column 7"},
      {{database_, titled, "--map", "LNAME=Surname"}, "no column Surname"},
      {{database_, plain, "--map", "LNAME"}, "FIELD=COLUMN"},
      {{database_, plain, "--map", "LNAME=1,lname=2"}, "twice"},
      {{database_, plain, "--map", "MEMO=1"}, "MEMO"},
      {{database_, plain, "--encoding", "klingon", "--header"}, "klingon"},
      {{database_, plain, "--delimiter", "ab", "--header"}, "--delimiter"},
      {{database_, WriteText("notes.doc", "x"), "--header"}, ".vcf"},
      {{database_, WriteText("cards.vcf", ""), "--map", "LNAME=1"}, "--map"},
      {{database_, dir_ + "/missing.csv", "--header"}, "missing.csv"},
      {{database_, database_}, "Cannot import a file to itself"},
      {{dir_ + "/NONE.DBF", plain, "--map", "LNAME=1"}, "NONE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(ImportCommand, c.args), 2) << c.says;
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << c.says << ": " << err_.str();
  }
  EXPECT_EQ(Count(database_), 3);
  ExpectIndexWhole(database_);
}

TEST_F(ExchangeCommandTest, ShortenedValuesAreReportedWithTheirLines) {
  const std::string csv =
      WriteText("long.csv", "Last Name,State\r\nSmith,MA\r\nJones,The Commonwealth of Massachusetts\r\n");
  ASSERT_EQ(Run(ImportCommand, {database_, csv}), 0) << err_.str();
  EXPECT_NE(out_.str().find("Imported 2 records. 1 value was shortened"), std::string::npos) << out_.str();
  EXPECT_NE(err_.str().find("Line 3, State: shortened"), std::string::npos) << err_.str();
  EXPECT_EQ(Dump(database_, "STATE"), "\"STATE\"\r\n\"MA\"\r\n\"The Commonwealth of\"\r\n");
  // Nothing to tell: no report.
  ASSERT_EQ(Run(ImportCommand, {database_, csv, "--map", "LNAME=1"}), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ExchangeCommandTest, VCardsBecomeRecords) {
  const std::string vcf = WriteText("phone.vcf",
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Ann;;;\r\nFN:Ann Smith\r\n"
                                    "ADR;TYPE=HOME:;;1 Main St;Boston;MA;02134;USA\r\nEND:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Jones;Bob;;;\r\nEND:VCARD\r\n");
  ASSERT_EQ(Run(ImportCommand, {database_, vcf}), 0) << err_.str();
  EXPECT_EQ(Dump(database_, "LNAME,FNAME,CITY"),
            "\"LNAME\",\"FNAME\",\"CITY\"\r\n\"Smith\",\"Ann\",\"Boston\"\r\n\"Jones\",\"Bob\",\"\"\r\n");
}

TEST_F(ExchangeCommandTest, DbfFieldsPairByNameOrByMap) {
  const std::string other = dir_ + "/OTHER.DBF";
  ASSERT_TRUE(xbase::Table::Create(other, {xbase::FieldDef{"lname", 'C', 20, 0, 0, 0},
                                            xbase::FieldDef{"TOWN", 'C', 20, 0, 0, 0}})
                  .ok());
  {
    std::unique_ptr<xbase::Table> t;
    ASSERT_TRUE(xbase::Table::Open(other, {}, &t).ok());
    ASSERT_TRUE(t->AppendBlank().ok());
    ASSERT_TRUE(t->Replace("LNAME", "Smith").ok());
    ASSERT_TRUE(t->Replace("TOWN", "Salem").ok());
    ASSERT_TRUE(t->Close().ok());
  }
  ASSERT_EQ(Run(ImportCommand, {database_, other}), 0) << err_.str();
  ASSERT_EQ(Run(ImportCommand, {database_, other, "--map", "City=TOWN,FNAME=1"}), 0) << err_.str();
  EXPECT_EQ(Dump(database_, "LNAME,FNAME,CITY"),
            "\"LNAME\",\"FNAME\",\"CITY\"\r\n\"Smith\",\"\",\"\"\r\n\"\",\"Smith\",\"Salem\"\r\n");
  EXPECT_EQ(Run(ImportCommand, {database_, other, "--map", "LNAME=SHOE"}), 2);
  EXPECT_EQ(Count(database_), 2);
}

TEST_F(ExchangeCommandTest, ExportCopiesTheSelectionInOrder) {
  ImportPeople();
  {
    std::unique_ptr<xbase::Table> t;
    ASSERT_TRUE(xbase::Table::Open(database_, {}, &t).ok());
    ASSERT_TRUE(t->Go(1).ok());
    ASSERT_TRUE(t->ReplaceLogical("ISDEL", true).ok());
    ASSERT_TRUE(t->Close().ok());
  }
  const std::string csv = dir_ + "/out.csv";
  ASSERT_EQ(Run(ExportCommand, {database_, csv, "--order", "LNAME"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "2 records copied to " + csv + "\n");
  const std::string text = ReadText(csv);
  // Twenty quoted fields a line, as stored; the record marked deleted is
  // left out.
  EXPECT_EQ(text.find("Smith"), std::string::npos) << text;
  ASSERT_LT(text.find("Lukasz"), text.find("O'Neil")) << text;
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "\"\",\"Nguyen\",\"\",\"Lukasz\",\"\",\"\",\"\",\"\",\"Krak\xF3w\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");

  ASSERT_EQ(Run(ExportCommand, {database_, csv}), 2);
  EXPECT_NE(err_.str().find("--force"), std::string::npos) << err_.str();
  ASSERT_EQ(Run(ExportCommand, {database_, csv, "--force", "--filter", "CITY=\"Salem\""}), 0) << err_.str();
  const std::string salem = ReadText(csv);
  EXPECT_EQ(std::count(salem.begin(), salem.end(), '\n'), 1) << salem;
  EXPECT_EQ(Run(ExportCommand, {database_, dir_ + "/none.csv", "--filter", "CITY=\"Nowhere\""}), 2);
  EXPECT_NE(err_.str().find("Nothing to copy"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/none.csv"));
}

TEST_F(ExchangeCommandTest, ExportRefusesTheDatabaseItselfAndUnknownKinds) {
  ImportPeople();
  const std::string same = dir_ + "/./ADDR.DBF";
  EXPECT_EQ(Run(ExportCommand, {database_, same, "--force"}), 2);
  EXPECT_NE(err_.str().find("Cannot copy a file to itself!"), std::string::npos) << err_.str();
  EXPECT_EQ(Run(ExportCommand, {database_, dir_ + "/out.xls"}), 2);
  EXPECT_EQ(Run(ExportCommand, {database_, dir_ + "/out.csv", "--order", "NOTAG"}), 2);
  EXPECT_EQ(Run(ExportCommand, {database_, dir_ + "/out.csv", "--filter", "CITY="}), 2);
  EXPECT_EQ(Count(database_), 3);
  ExpectIndexWhole(database_);
}

TEST_F(ExchangeCommandTest, ExportedFilesImportBackAsTheyWere) {
  ImportPeople();
  const std::string fields = "LNAME,FNAME,CITY,ZIP,EMAIL";
  const std::string before = Dump(database_, fields);
  const std::string csv = dir_ + "/round.csv";
  ASSERT_EQ(Run(ExportCommand, {database_, csv}), 0) << err_.str();
  const std::string from_csv = NewDatabase("FROMCSV.DBF");
  ASSERT_EQ(Run(ImportCommand, {from_csv, csv, "--no-header", "--map", "FNAME=2,LNAME=4,CITY=9,ZIP=11,EMAIL=15"}),
            0)
      << err_.str();
  EXPECT_EQ(Dump(from_csv, fields), before);

  for (const char* name : {"round.dbf", "round.vcf"}) {
    const std::string file = dir_ + "/" + name;
    ASSERT_EQ(Run(ExportCommand, {database_, file}), 0) << name << err_.str();
    const std::string back = NewDatabase(std::string("BACK") + name[6] + ".DBF");
    ASSERT_EQ(Run(ImportCommand, {back, file}), 0) << name << err_.str();
    EXPECT_EQ(Dump(back, fields), before) << name;
  }
}

TEST_F(ExchangeCommandTest, AppendRefusesWhatItWouldHaveToCut) {
  ASSERT_TRUE(xbase::Table::Create(dir_ + "/PLAIN.DBF", {xbase::FieldDef{"NAME", 'C', 10, 0, 0, 0}}).ok());
  const std::string table = dir_ + "/PLAIN.DBF";
  const std::string good = WriteText("good.csv", "NAME\r\n\"a, b\"\r\n\r\n\"say \"\"hi\"\"\"\n");
  ASSERT_EQ(Run(AppendCommand, {table, good}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "2 records appended\n");
  EXPECT_EQ(Run(AppendCommand, {table, WriteText("open.csv", "NAME\nx\n\"never closed\n")}), 2);
  EXPECT_NE(err_.str().find("line 3"), std::string::npos) << err_.str();
  EXPECT_EQ(Run(AppendCommand, {table, WriteText("long.csv", "NAME\n" + std::string(300, 'x') + "\n")}), 2);
  EXPECT_EQ(Dump(table, "NAME"), "\"NAME\"\r\n\"a, b\"\r\n\"say \"\"hi\"\"\"\r\n");
}

TEST(ImportMapTest, EntriesResolveByNameLabelTitleOrNumber) {
  std::vector<MapEntry> map;
  ASSERT_TRUE(ParseImportMap(" LNAME = Last Name ,ZIP=3", &map).ok());
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0].field, "LNAME");
  EXPECT_EQ(map[0].column, "Last Name");
  EXPECT_TRUE(ParseImportMap("LNAME=", &map).IsInvalidArgument());
  EXPECT_TRUE(ParseImportMap("=3", &map).IsInvalidArgument());
  EXPECT_TRUE(ParseImportMap("", &map).IsInvalidArgument());

  const QStringList offered = {"Last Name", "Zip/Postal Code"};
  EXPECT_EQ(OfferedLabel("lname", offered), "Last Name");
  EXPECT_EQ(OfferedLabel("ZIP/postal code", offered), "Zip/Postal Code");
  EXPECT_EQ(OfferedLabel("FNAME", offered), "");

  const QStringList titles = {"Surname", " Town "};
  EXPECT_EQ(ColumnOf("2", titles), 1);
  EXPECT_EQ(ColumnOf("town", titles), 1);
  EXPECT_EQ(ColumnOf("0", titles), -1);
  EXPECT_EQ(ColumnOf("3", titles), -1);
  EXPECT_EQ(ColumnOf("Street", titles), -1);
}

}  // namespace
}  // namespace cli
