// An envelope set-up: a named envelope size with the file of the design
// printed on it, kept as one row of ENVELOPE.DBF (DESCRIPT, NUMBER,
// BINARY), and its row and design file kept together when it is made,
// changed, cloned or deleted.
#pragma once

#include <string>
#include <string_view>

#include "envelopes/envelope_sizes.h"
#include "labels/setup/setup_rows.h"
#include "xbase/env.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace vellumo {

inline constexpr std::string_view kEnvelopeDesignExtension = ".E";
// A set-up's description holds at most this many characters (the field
// is wider).
inline constexpr size_t kEnvelopeDescriptionLimit = 50;
// The set-up shown when none is current.
inline constexpr const char* kDefaultEnvelopeDescription = "Envelope #10";
// The description of a set-up that has not been named yet.
inline constexpr const char* kNewEnvelopeDescription = "<New envelope>";
inline constexpr const char* kMissingEnvelopeDesignMessage =
    "Envelope definition file has been removed from the sysdata directory";

// Texts as stored: Windows-1252, without trailing blanks.
struct EnvelopeSetup {
  std::string description = kDefaultEnvelopeDescription;  // DESCRIPT
  int number = kDefaultEnvelopeNumber;                     // NUMBER: the paper number of its size
  std::string design_file;                                 // BINARY: a file name in sysdata, no directory

  bool operator==(const EnvelopeSetup&) const = default;
};

using EnvelopeSetupEdit = SetupEditOf<EnvelopeSetup>;

// Reads the set-up of the table's current record. Corruption when the
// record cannot be read, a field is missing or NUMBER holds no whole
// number; NotFound at the end of the table.
xbase::Status ReadEnvelopeSetup(const xbase::Table& table, EnvelopeSetup* setup);
// OK when the set-up can be stored as it is: the description within its
// limit, the number within its field, the design file a plain file name.
// InvalidArgument, naming what does not fit, otherwise.
xbase::Status CheckEnvelopeSetup(const EnvelopeSetup& setup);
// Stores the set-up into the table's current record; the caller commits.
// A set-up CheckEnvelopeSetup refuses leaves the record untouched.
xbase::Status WriteEnvelopeSetup(xbase::Table& table, const EnvelopeSetup& setup);

// "Clone of " followed by the description, cut to the description limit.
std::string EnvelopeCloneDescription(std::string_view description);
// The questions "Clone \"<description>\"?" (caption "CLONE") and
// "Delete \"<description>\"?" (caption "DELETE").
std::string EnvelopeCloneQuestion(std::string_view description);
std::string EnvelopeDeleteQuestion(std::string_view description);

// REQUIRES for all below: `table` is ENVELOPE.DBF; `env` is Env::Default()
// when null. They behave as the shared set-up operations of setup_rows.h.

// A new set-up of size `number`, described as "<New envelope>", under a
// new design file name; its design starts as the default design.
xbase::Status BeginNewEnvelopeSetup(const std::string& sysdata_dir, int number, EnvelopeSetupEdit* edit,
                                    xbase::Env* env = nullptr);
// The table's current set-up; when its design file is missing the design
// starts empty under a new file name.
xbase::Status BeginEnvelopeSetupChange(const xbase::Table& table, const std::string& sysdata_dir,
                                       EnvelopeSetupEdit* edit, xbase::Env* env = nullptr);
xbase::Status StoreEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, const EnvelopeSetupEdit& edit,
                                 const SaveDesign& save_design, xbase::Env* env = nullptr);
// The clone keeps the size; NotFound with kMissingEnvelopeDesignMessage,
// adding nothing, when the design file is missing.
xbase::Status CloneEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env = nullptr,
                                 EnvelopeSetup* clone = nullptr);
xbase::Status DeleteEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env = nullptr);

}  // namespace vellumo
