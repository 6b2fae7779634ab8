// Reading and writing envelope set-up rows, and the set-up operations for
// them.
#include "envelopes/envelope_setup.h"

#include <charconv>

namespace vellumo {
namespace {

constexpr const char* kDescriptionField = "DESCRIPT";
constexpr const char* kNumberField = "NUMBER";
constexpr const char* kDesignFileField = "BINARY";
// NUMBER is numeric 5 with no decimals.
constexpr int kSmallestNumber = -9999;
constexpr int kLargestNumber = 99999;

// A whole number with blanks around it; blank reads as 0.
bool ParseWholeNumber(std::string_view text, int* value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) {
    *value = 0;
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

const SetupKind<EnvelopeSetup> kEnvelopeSetups{kEnvelopeDesignExtension, kMissingEnvelopeDesignMessage,
                                               EnvelopeCloneDescription, ReadEnvelopeSetup,
                                               CheckEnvelopeSetup,       WriteEnvelopeSetup};

std::string Quoted(std::string_view verb, std::string_view description) {
  return std::string(verb) + " \"" + std::string(description) + "\"?";
}

}  // namespace

xbase::Status ReadEnvelopeSetup(const xbase::Table& table, EnvelopeSetup* setup) {
  if (table.Eof()) return xbase::Status::NotFound("no envelope set-up is current");
  XBASE_RETURN_IF_ERROR(table.RecordStatus());
  for (const char* name : {kDescriptionField, kNumberField, kDesignFileField}) {
    if (table.FieldIndex(name) < 0) {
      return xbase::Status::Corruption(std::string("an envelope set-up table without the field ") + name);
    }
  }
  EnvelopeSetup read;
  read.description = table.GetTrimString(kDescriptionField);
  const std::string number = table.GetTrimString(kNumberField);
  if (!ParseWholeNumber(number, &read.number)) {
    return xbase::Status::Corruption("the envelope size of '" + read.description + "' is no number: '" + number +
                                     "'");
  }
  read.design_file = table.GetTrimString(kDesignFileField);
  *setup = std::move(read);
  return xbase::Status::OK();
}

xbase::Status CheckEnvelopeSetup(const EnvelopeSetup& setup) {
  if (setup.description.size() > kEnvelopeDescriptionLimit) {
    return xbase::Status::InvalidArgument("an envelope set-up's description holds at most " +
                                          std::to_string(kEnvelopeDescriptionLimit) + " characters: '" +
                                          setup.description + "'");
  }
  if (setup.number < kSmallestNumber || setup.number > kLargestNumber) {
    return xbase::Status::InvalidArgument("the envelope size " + std::to_string(setup.number) +
                                          " does not fit the field NUMBER");
  }
  if (!IsDesignFileName(setup.design_file)) {
    return xbase::Status::InvalidArgument("'" + setup.design_file + "' is not a design file name");
  }
  return xbase::Status::OK();
}

xbase::Status WriteEnvelopeSetup(xbase::Table& table, const EnvelopeSetup& setup) {
  XBASE_RETURN_IF_ERROR(CheckEnvelopeSetup(setup));
  XBASE_RETURN_IF_ERROR(table.Replace(kDescriptionField, setup.description));
  XBASE_RETURN_IF_ERROR(table.Replace(kNumberField, std::to_string(setup.number)));
  return table.Replace(kDesignFileField, setup.design_file);
}

std::string EnvelopeCloneDescription(std::string_view description) {
  std::string clone = "Clone of " + std::string(description);
  if (clone.size() > kEnvelopeDescriptionLimit) clone.resize(kEnvelopeDescriptionLimit);
  return clone;
}

std::string EnvelopeCloneQuestion(std::string_view description) { return Quoted("Clone", description); }
std::string EnvelopeDeleteQuestion(std::string_view description) { return Quoted("Delete", description); }

xbase::Status BeginNewEnvelopeSetup(const std::string& sysdata_dir, int number, EnvelopeSetupEdit* edit,
                                    xbase::Env* env) {
  EnvelopeSetup fresh;
  fresh.description = kNewEnvelopeDescription;
  fresh.number = number;
  return BeginNewSetupOf(kEnvelopeSetups, std::move(fresh), sysdata_dir, edit, env);
}

xbase::Status BeginEnvelopeSetupChange(const xbase::Table& table, const std::string& sysdata_dir,
                                       EnvelopeSetupEdit* edit, xbase::Env* env) {
  return BeginSetupChangeOf(kEnvelopeSetups, table, sysdata_dir, edit, env);
}

xbase::Status StoreEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, const EnvelopeSetupEdit& edit,
                                 const SaveDesign& save_design, xbase::Env* env) {
  return StoreSetupOf(kEnvelopeSetups, table, sysdata_dir, edit, save_design, env);
}

xbase::Status CloneEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env,
                                 EnvelopeSetup* clone) {
  return CloneSetupOf(kEnvelopeSetups, table, sysdata_dir, env, clone);
}

xbase::Status DeleteEnvelopeSetup(xbase::Table& table, const std::string& sysdata_dir, xbase::Env* env) {
  return DeleteSetupOf(kEnvelopeSetups, table, sysdata_dir, env);
}

}  // namespace vellumo
