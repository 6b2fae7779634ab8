// A scratch home for the printing commands' tests: a folder with sysdata/,
// the program directory put back afterwards, and address databases of the
// people a test needs, with their 26 tags.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/address_database.h"
#include "core/address_layout.h"
#include "core/application_home.h"
#include "core/field_lengths.h"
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

// Writes a new address database of `people`, in record order, at `path`.
inline void WriteAddressDatabase(const std::string& path, const std::vector<Addressee>& people) {
  std::filesystem::remove(path);
  std::filesystem::remove(std::filesystem::path(path).replace_extension(".CDX"));
  ASSERT_TRUE(xbase::Table::Create(path, vellumo::AddressFieldDefs(vellumo::FieldLengths::Defaults())).ok());
  std::unique_ptr<xbase::Table> table;
  ASSERT_TRUE(xbase::Table::Open(path, {}, &table).ok());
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

class ScratchHome : public ::testing::Test {
 protected:
  // `name` names the scratch folder in the temporary directory.
  explicit ScratchHome(std::string name) : name_(std::move(name)) {}

  void SetUp() override {
    program_directory_ = vellumo::ProgramDirectory();
    dir_ = (std::filesystem::temp_directory_path() / (name_ + "_" + std::to_string(getpid()))).string();
    home_ = dir_ + "/home";
    std::filesystem::create_directories(home_ + "/sysdata");
  }
  void TearDown() override {
    vellumo::SetProgramDirectory(program_directory_);
    std::filesystem::remove_all(dir_);
  }

  std::string SysdataPath(const std::string& name) const { return home_ + "/sysdata/" + name; }
  // The database the commands print from: PEOPLE.DBF in the scratch folder.
  void WriteDatabase(const std::vector<Addressee>& people) {
    database_ = dir_ + "/PEOPLE.DBF";
    WriteAddressDatabase(database_, people);
  }

  std::string dir_;
  std::string home_;
  std::string database_;

 private:
  std::string name_;
  QString program_directory_;
};

}  // namespace cli
