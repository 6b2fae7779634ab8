// The address table an import appends to, and the fields it offers for pairing.
#include "core/address_database.h"
#include "core/address_layout.h"
#include "exchange/import_run.h"

namespace vellumo {
namespace {

const AddressField* AddressFieldNamed(const std::string& name) {
  for (const AddressField& f : AddressFields()) {
    if (QLatin1String(f.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0) return &f;
  }
  return nullptr;
}

// Display labels of the visible address fields that `offered` accepts, in table order.
template <typename Offered>
QStringList VisibleLabels(const xbase::Table& table, Offered offered) {
  QStringList labels;
  for (const xbase::FieldDef& def : table.schema().fields()) {
    const AddressField* field = AddressFieldNamed(def.name);
    if (field == nullptr || field->hidden || *field->display_label == '\0' || !offered(def)) continue;
    labels << QString::fromUtf8(field->display_label);
  }
  return labels;
}

}  // namespace

bool ImportDestination::Open(const QString& path, std::unique_ptr<ImportDestination>* dest, QString* error,
                             xbase::Env* env) {
  dest->reset();
  if (env == nullptr) env = xbase::Env::Default();
  xbase::OpenOptions options;
  options.env = env;
  options.exclusive = true;
  // Commits during the import need only survive the process; closing syncs.
  options.durable_commits = false;
  std::unique_ptr<xbase::Table> table;
  xbase::Status s = xbase::Table::Open(path.toStdString(), options, &table);
  if (!s.ok()) {
    if (error) *error = QString::fromStdString(s.message());
    return false;
  }
  for (const QString& field : AddressFieldNames()) {
    if (table->FieldIndex(field.toStdString()) < 0) {
      if (error) *error = path + QStringLiteral(" has no field ") + field;
      return false;
    }
  }
  dest->reset(new ImportDestination(std::move(table), env));
  return true;
}

ImportDestination::ImportDestination(xbase::Table* table, xbase::Env* env)
    : table_(table), env_(env != nullptr ? env : xbase::Env::Default()) {}

ImportDestination::ImportDestination(std::unique_ptr<xbase::Table> owned, xbase::Env* env)
    : owned_(std::move(owned)), table_(owned_.get()), env_(env) {}

ImportDestination::~ImportDestination() {
  if (owned_) (void)owned_->Close();
}

xbase::Status ImportDestination::Close() {
  if (!owned_) return xbase::Status::OK();
  return owned_->Close();
}

QStringList ImportDestination::AsciiPairingLabels() const {
  return VisibleLabels(*table_, [](const xbase::FieldDef& def) { return def.type == xbase::field_type::kCharacter; });
}

QStringList ImportDestination::DbfPairingLabels() const {
  return VisibleLabels(*table_, [](const xbase::FieldDef& def) { return def.name != "ISDEL"; });
}

}  // namespace vellumo
