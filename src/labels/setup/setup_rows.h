// The operations every kind of set-up table shares: a set-up is a row
// naming its design file in sysdata, and the two go together when a set-up
// is made, changed, cloned or deleted. Each kind (label, envelope) says
// how its rows are read, checked and written, what its design files are
// called and how a clone is named; the rest is here, once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "labels/setup/design_file_names.h"
#include "xbase/env.h"
#include "xbase/status.h"
#include "xbase/table.h"

namespace vellumo {

// REQUIRES: Setup has the string members `description` and `design_file`.
template <typename Setup>
struct SetupKind {
  std::string_view design_extension;         // ".L"
  const char* missing_design_message;        // told when the design file is gone
  std::string (*clone_description)(std::string_view description);
  xbase::Status (*read)(const xbase::Table& table, Setup* setup);
  xbase::Status (*check)(const Setup& setup);
  // Refuses (untouched record) what `check` refuses.
  xbase::Status (*write)(xbase::Table& table, const Setup& setup);
};

// A set-up given to its designer.
template <typename Setup>
struct SetupEditOf {
  Setup setup;
  bool is_new = false;
  // Whether the design is to be loaded from the set-up's design file; when
  // not, the designer starts from an empty page.
  bool load_design = false;
};

// Writes the design to the file at the path it is given.
using SaveDesign = std::function<xbase::Status(const std::string& path)>;

namespace setup_rows {

inline xbase::Env* EnvOrDefault(xbase::Env* env) { return env != nullptr ? env : xbase::Env::Default(); }

// Appends `write`'s row and commits it. When that fails, the half-made row
// is marked deleted and the design file just made for it at
// `design_path` is removed.
xbase::Status AppendRow(xbase::Table& table, const std::function<xbase::Status()>& write, xbase::Env* env,
                        const std::string& design_path);

// Reads the design file `name` in sysdata whole; NotFound with
// `missing_message` when it is not there (or not a design file name).
xbase::Status ReadDesignBytes(const std::string& sysdata_dir, const std::string& name, xbase::Env* env,
                              const char* missing_message, std::string* bytes);

// Writes `bytes` as the design file at `path`, replacing it whole.
xbase::Status WriteDesignBytes(xbase::Env* env, const std::string& path, const std::string& bytes);

}  // namespace setup_rows

// A new set-up `fresh` under a new design file name.
template <typename Setup>
xbase::Status BeginNewSetupOf(const SetupKind<Setup>& kind, Setup fresh, const std::string& sysdata_dir,
                              SetupEditOf<Setup>* edit, xbase::Env* env) {
  SetupEditOf<Setup> begun{std::move(fresh), /*is_new=*/true, /*load_design=*/false};
  XBASE_RETURN_IF_ERROR(NextDesignFileName(sysdata_dir, &begun.setup.design_file, setup_rows::EnvOrDefault(env),
                                           kind.design_extension));
  *edit = std::move(begun);
  return xbase::Status::OK();
}

// The table's current set-up; when its design file is missing the design
// starts empty under a new file name.
template <typename Setup>
xbase::Status BeginSetupChangeOf(const SetupKind<Setup>& kind, const xbase::Table& table,
                                 const std::string& sysdata_dir, SetupEditOf<Setup>* edit, xbase::Env* env) {
  env = setup_rows::EnvOrDefault(env);
  SetupEditOf<Setup> begun;
  XBASE_RETURN_IF_ERROR(kind.read(table, &begun.setup));
  begun.load_design = DesignFileExists(env, sysdata_dir, begun.setup.design_file);
  if (!begun.load_design) {
    XBASE_RETURN_IF_ERROR(NextDesignFileName(sysdata_dir, &begun.setup.design_file, env, kind.design_extension));
  }
  *edit = std::move(begun);
  return xbase::Status::OK();
}

// Stores the edited set-up: a new one in a new row, a changed one in the
// current row, with its design saved under its file name, and commits.
// Nothing is touched when the kind's check refuses the set-up; a new
// set-up whose row cannot be stored leaves no row and no design file.
template <typename Setup>
xbase::Status StoreSetupOf(const SetupKind<Setup>& kind, xbase::Table& table, const std::string& sysdata_dir,
                           const SetupEditOf<Setup>& edit, const SaveDesign& save_design, xbase::Env* env) {
  env = setup_rows::EnvOrDefault(env);
  XBASE_RETURN_IF_ERROR(kind.check(edit.setup));
  // The design first: its file is replaced only once the new one is whole,
  // and a row is never stored naming a design that was not saved.
  const std::string design_path = DesignFilePath(sysdata_dir, edit.setup.design_file);
  XBASE_RETURN_IF_ERROR(save_design(design_path));
  if (!edit.is_new) {
    XBASE_RETURN_IF_ERROR(kind.write(table, edit.setup));
    return table.Commit();
  }
  return setup_rows::AppendRow(table, [&] { return kind.write(table, edit.setup); }, env, design_path);
}

// Adds a copy of the current set-up under the kind's clone description
// with a copy of its design file under a new name, commits it and leaves
// it current; the copy is stored in *clone when given. NotFound with the
// kind's missing-design message, adding nothing, when the design file is
// missing. On any other failure no row and no file are left behind as far
// as the files allow; the status says what could not be undone.
template <typename Setup>
xbase::Status CloneSetupOf(const SetupKind<Setup>& kind, xbase::Table& table, const std::string& sysdata_dir,
                           xbase::Env* env, Setup* clone) {
  env = setup_rows::EnvOrDefault(env);
  Setup setup;
  XBASE_RETURN_IF_ERROR(kind.read(table, &setup));
  std::string design;
  XBASE_RETURN_IF_ERROR(
      setup_rows::ReadDesignBytes(sysdata_dir, setup.design_file, env, kind.missing_design_message, &design));

  setup.description = kind.clone_description(setup.description);
  XBASE_RETURN_IF_ERROR(NextDesignFileName(sysdata_dir, &setup.design_file, env, kind.design_extension));
  XBASE_RETURN_IF_ERROR(kind.check(setup));
  const std::string copy_path = DesignFilePath(sysdata_dir, setup.design_file);
  XBASE_RETURN_IF_ERROR(setup_rows::WriteDesignBytes(env, copy_path, design));

  XBASE_RETURN_IF_ERROR(setup_rows::AppendRow(table, [&] { return kind.write(table, setup); }, env, copy_path));
  if (clone != nullptr) *clone = std::move(setup);
  return xbase::Status::OK();
}

// Marks the current set-up's row deleted, commits, and removes its design
// file when there is one.
template <typename Setup>
xbase::Status DeleteSetupOf(const SetupKind<Setup>& kind, xbase::Table& table, const std::string& sysdata_dir,
                            xbase::Env* env) {
  env = setup_rows::EnvOrDefault(env);
  Setup setup;
  XBASE_RETURN_IF_ERROR(kind.read(table, &setup));
  XBASE_RETURN_IF_ERROR(table.Delete());
  XBASE_RETURN_IF_ERROR(table.Commit());
  if (!DesignFileExists(env, sysdata_dir, setup.design_file)) return xbase::Status::OK();
  return env->RemoveFile(DesignFilePath(sysdata_dir, setup.design_file));
}

}  // namespace vellumo
