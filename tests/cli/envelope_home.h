// A scratch home for the envelopes command's tests: sysdata with
// ENVELOPE.DBF, an address database of the people a test needs, and the
// command run against them with its output and messages kept.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "scratch_home.h"
#include "core/system_tables.h"
#include "envelopes/envelope_setup.h"
#include "xbase/table.h"

namespace cli {

class EnvelopeHome : public ScratchHome {
 protected:
  EnvelopeHome() : ScratchHome("envelopes_command") {}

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

  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace cli
