// A scratch home for the envelopes command's tests: sysdata with
// ENVELOPE.DBF, an address database of the people a test needs, and the
// command run against them with its output and messages kept.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "core/address_database.h"
#include "core/address_layout.h"
#include "core/application_home.h"
#include "core/system_tables.h"
#include "envelopes/envelope_setup.h"
#include "xbase/table.h"

namespace cli {

struct Addressee {
  std::string first, last, street, city, state, zip;
  std::string tag;
  bool deleted = false;
};

// An untagged, undeleted addressee.
inline Addressee Person(std::string first, std::string last, std::string street, std::string city,
                        std::string state, std::string zip) {
  return {std::move(first), std::move(last), std::move(street), std::move(city), std::move(state), std::move(zip),
          "", false};
}

class EnvelopeHome : public ::testing::Test {
 protected:
  void SetUp() override {
    program_directory_ = vellumo::ProgramDirectory();
    dir_ = (std::filesystem::temp_directory_path() / ("envelopes_command_" + std::to_string(getpid()))).string();
    home_ = dir_ + "/home";
    std::filesystem::create_directories(home_ + "/sysdata");
  }
  void TearDown() override {
    vellumo::SetProgramDirectory(program_directory_);
    std::filesystem::remove_all(dir_);
  }

  std::string SysdataPath(const std::string& name) const { return home_ + "/sysdata/" + name; }

  void WriteSetups(const std::vector<vellumo::EnvelopeSetup>& setups) {
    const std::string path = SysdataPath("ENVELOPE.DBF");
    ASSERT_TRUE(xbase::Table::Create(path, vellumo::SystemTableFields(vellumo::SystemTable::kEnvelope)).ok());
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(path, {}, &table).ok());
    for (const vellumo::EnvelopeSetup& setup : setups) {
      ASSERT_TRUE(table->AppendBlank().ok());
      ASSERT_TRUE(vellumo::WriteEnvelopeSetup(*table, setup).ok());
    }
    ASSERT_TRUE(table->Commit().ok());
  }

  void WriteDatabase(const std::vector<Addressee>& people) {
    database_ = dir_ + "/PEOPLE.DBF";
    std::filesystem::remove(database_);
    std::filesystem::remove(dir_ + "/PEOPLE.CDX");
    ASSERT_TRUE(xbase::Table::Create(database_, vellumo::AddressFieldDefs(vellumo::FieldLengths::Defaults())).ok());
    std::unique_ptr<xbase::Table> table;
    ASSERT_TRUE(xbase::Table::Open(database_, {}, &table).ok());
    for (const Addressee& person : people) {
      ASSERT_TRUE(table->AppendBlank().ok());
      const std::pair<const char*, const std::string*> fields[] = {
          {"FNAME", &person.first}, {"LNAME", &person.last},   {"STREET", &person.street},
          {"CITY", &person.city},   {"STATE", &person.state}, {"ZIP", &person.zip},
          {"TAG", &person.tag}};
      for (const auto& [field, value] : fields) ASSERT_TRUE(table->Replace(field, *value).ok());
      if (person.deleted) {
        ASSERT_TRUE(table->ReplaceLogical("ISDEL", true).ok());
      }
    }
    ASSERT_TRUE(table->Commit().ok());
    ASSERT_TRUE(vellumo::CreateAddressIndexTags(*table));
  }

  // People whose last names are "Name01", "Name02" ... in record order.
  void WriteNumberedPeople(size_t count) {
    std::vector<Addressee> people;
    for (size_t i = 1; i <= count; ++i) people.push_back(Numbered(i));
    WriteDatabase(people);
  }
  static Addressee Numbered(size_t record) {
    char name[32];
    std::snprintf(name, sizeof name, "Name%02zu", record);
    return Person("Pat", name, "1 Oak St", "Springfield", "IL", "62701");
  }

  // Runs the command on the database with the home; the PDF as given.
  int Envelopes(Words args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), database_);
    args.insert(args.end(), {"--home", home_});
    return EnvelopesCommand(args, out_, err_);
  }
  int Print(Words args, const std::string& pdf) {
    args.insert(args.end(), {"--pdf", pdf});
    return Envelopes(args);
  }

  QString program_directory_;
  std::string dir_;
  std::string home_;
  std::string database_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace cli
