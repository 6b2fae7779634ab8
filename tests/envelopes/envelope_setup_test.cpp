// Envelope set-ups as ENVELOPE.DBF rows with their ".E" design files, on
// an in-memory file system.
#include "envelopes/envelope_setup.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/system_tables.h"
#include "design/stream/design_file.h"

namespace vellumo {
namespace {

constexpr const char* kSysdata = "/prog/sysdata/";

class EnvelopeSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = std::string(kSysdata) + "ENVELOPE.DBF";
    ASSERT_TRUE(xbase::Table::Create(path, SystemTableFields(SystemTable::kEnvelope), {env_.get()}).ok());
    xbase::OpenOptions options;
    options.env = env_.get();
    ASSERT_TRUE(xbase::Table::Open(path, options, &table_).ok());
  }

  void Add(const EnvelopeSetup& setup) {
    ASSERT_TRUE(table_->AppendBlank().ok());
    const xbase::Status s = WriteEnvelopeSetup(*table_, setup);
    ASSERT_TRUE(s.ok()) << s.ToString();
    ASSERT_TRUE(table_->Commit().ok());
  }
  EnvelopeSetup Current() const {
    EnvelopeSetup setup;
    const xbase::Status s = ReadEnvelopeSetup(*table_, &setup);
    EXPECT_TRUE(s.ok()) << s.ToString();
    return setup;
  }
  void PutFile(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(design::ReplaceFileSafely(env_.get(), kSysdata + name, bytes).ok());
  }
  bool Exists(const std::string& name) { return env_->FileExists(kSysdata + name); }
  std::string Contents(const std::string& name) {
    design::Result<std::string> bytes = design::ReadWholeFile(env_.get(), kSysdata + name);
    return bytes.ok() ? *bytes : "<unreadable>";
  }

  std::unique_ptr<xbase::Env> env_ = xbase::NewMemEnv();
  std::unique_ptr<xbase::Table> table_;
};

EnvelopeSetup Row(const std::string& description, int number, const std::string& file) {
  EnvelopeSetup setup;
  setup.description = description;
  setup.number = number;
  setup.design_file = file;
  return setup;
}

TEST(EnvelopeSetupDefaultsTest, DefaultIsTheNumberTenEnvelope) {
  const EnvelopeSetup setup;
  EXPECT_EQ(setup.description, "Envelope #10");
  EXPECT_EQ(setup.number, 20);
  EXPECT_EQ(EnvelopeCloneDescription("Bills"), "Clone of Bills");
  EXPECT_EQ(EnvelopeCloneDescription(std::string(45, 'x')), "Clone of " + std::string(41, 'x'));
  EXPECT_EQ(EnvelopeCloneQuestion("Bills"), "Clone \"Bills\"?");
  EXPECT_EQ(EnvelopeDeleteQuestion("Bills"), "Delete \"Bills\"?");
}

TEST_F(EnvelopeSetupTest, RowsRoundTripAndBadRowsAreRefused) {
  Add(Row("Bills", 30, "BIN00001.E"));
  EXPECT_EQ(Current(), Row("Bills", 30, "BIN00001.E"));

  EXPECT_TRUE(CheckEnvelopeSetup(Row(std::string(51, 'x'), 20, "BIN00001.E")).IsInvalidArgument());
  EXPECT_TRUE(CheckEnvelopeSetup(Row("Big", 100000, "BIN00001.E")).IsInvalidArgument());
  EXPECT_TRUE(CheckEnvelopeSetup(Row("Escape", 20, "../ENVELOPE.DBF")).IsInvalidArgument());
  // A refused set-up leaves the row as it was.
  EXPECT_TRUE(WriteEnvelopeSetup(*table_, Row("Escape", 21, "../A.E")).IsInvalidArgument());
  EXPECT_EQ(Current(), Row("Bills", 30, "BIN00001.E"));

  ASSERT_TRUE(table_->Replace("NUMBER", "").ok());
  EXPECT_EQ(Current().number, 0);
  EnvelopeSetup read;
  ASSERT_TRUE(table_->GoBottom().ok());
  ASSERT_TRUE(table_->Skip(1).ok());
  EXPECT_TRUE(ReadEnvelopeSetup(*table_, &read).IsNotFound());
}

struct Saver {
  xbase::Env* env;
  std::string bytes;
  xbase::Status operator()(const std::string& path) const { return design::ReplaceFileSafely(env, path, bytes); }
};

TEST_F(EnvelopeSetupTest, NewSetupTakesTheChosenSizeAndAnEnvelopeDesignName) {
  PutFile("BIN00001.L", "a label design does not take the name");
  PutFile("BIN00001.E", "taken");
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginNewEnvelopeSetup(kSysdata, 27, &edit, env_.get()).ok());
  EXPECT_TRUE(edit.is_new);
  EXPECT_FALSE(edit.load_design);
  EXPECT_EQ(edit.setup, Row("<New envelope>", 27, "BIN00002.E"));

  edit.setup.description = "Europe";
  ASSERT_TRUE(StoreEnvelopeSetup(*table_, kSysdata, edit, Saver{env_.get(), "design"}, env_.get()).ok());
  EXPECT_EQ(table_->RecCount(), 1u);
  EXPECT_EQ(Current(), Row("Europe", 27, "BIN00002.E"));
  EXPECT_EQ(Contents("BIN00002.E"), "design");

  // A design that cannot be saved leaves no row.
  ASSERT_TRUE(BeginNewEnvelopeSetup(kSysdata, 20, &edit, env_.get()).ok());
  const auto failing = [](const std::string&) { return xbase::Status::IOError("disk full"); };
  EXPECT_TRUE(StoreEnvelopeSetup(*table_, kSysdata, edit, failing, env_.get()).IsIOError());
  EXPECT_EQ(table_->RecCount(), 1u);
}

TEST_F(EnvelopeSetupTest, ChangeOfASetupWithoutItsDesignStartsEmptyUnderANewName) {
  Add(Row("Lost", 22, "BIN00007.E"));
  EnvelopeSetupEdit edit;
  ASSERT_TRUE(BeginEnvelopeSetupChange(*table_, kSysdata, &edit, env_.get()).ok());
  EXPECT_FALSE(edit.is_new);
  EXPECT_FALSE(edit.load_design);
  EXPECT_EQ(edit.setup, Row("Lost", 22, "BIN00001.E"));

  edit.setup.number = 23;
  ASSERT_TRUE(StoreEnvelopeSetup(*table_, kSysdata, edit, Saver{env_.get(), "new"}, env_.get()).ok());
  EXPECT_EQ(table_->RecCount(), 1u);
  EXPECT_EQ(Current(), Row("Lost", 23, "BIN00001.E"));
}

TEST_F(EnvelopeSetupTest, CloneOfBillsCopiesTheDesignAndKeepsTheSize) {
  PutFile("BIN00001.E", std::string("env\0design", 10));
  Add(Row("Bills", 30, "BIN00001.E"));
  EnvelopeSetup clone;
  ASSERT_TRUE(CloneEnvelopeSetup(*table_, kSysdata, env_.get(), &clone).ok());
  EXPECT_EQ(clone, Row("Clone of Bills", 30, "BIN00002.E"));
  EXPECT_EQ(table_->RecCount(), 2u);
  EXPECT_EQ(Current(), clone);
  EXPECT_EQ(Contents("BIN00002.E"), std::string("env\0design", 10));

  ASSERT_TRUE(table_->Go(1).ok());
  EXPECT_EQ(Current(), Row("Bills", 30, "BIN00001.E"));
}

TEST_F(EnvelopeSetupTest, CloneWithoutItsDesignAddsNothing) {
  Add(Row("Gone", 20, "BIN00001.E"));
  const xbase::Status s = CloneEnvelopeSetup(*table_, kSysdata, env_.get());
  EXPECT_TRUE(s.IsNotFound());
  EXPECT_EQ(s.message(), "Envelope definition file has been removed from the sysdata directory");
  EXPECT_EQ(table_->RecCount(), 1u);
}

TEST_F(EnvelopeSetupTest, DeleteRemovesTheRowAndOnlyItsOwnDesign) {
  PutFile("BIN00001.E", "design");
  Add(Row("Old", 20, "BIN00001.E"));
  ASSERT_TRUE(DeleteEnvelopeSetup(*table_, kSysdata, env_.get()).ok());
  EXPECT_FALSE(Exists("BIN00001.E"));
  EXPECT_TRUE(table_->Deleted());

  // A row naming a file outside sysdata never removes it.
  PutFile("../ENVELOPE.KEEP", "x");
  Add(Row("Elsewhere", 20, "BIN00002.E"));
  ASSERT_TRUE(table_->Replace("BINARY", "../ENVELOPE.KEEP").ok());
  ASSERT_TRUE(table_->Commit().ok());
  ASSERT_TRUE(DeleteEnvelopeSetup(*table_, kSysdata, env_.get()).ok());
  EXPECT_TRUE(env_->FileExists(std::string(kSysdata) + "../ENVELOPE.KEEP"));
}

}  // namespace
}  // namespace vellumo
