// The mailer's Intelligent Mail identifiers in the settings file, and new
// barcodes taking them.
#include "design/model/mailer_identifiers.h"

#include "core/application_home.h"
#include "core/settings_file.h"
#include "design/model/base_panel.h"
#include "design/model/intelligent_mail_barcode.h"

namespace vellumo::design {
namespace {

const QString kSection = QStringLiteral("Intelligent Mail");
const QString kBarcodeIdKey = QStringLiteral("BarcodeId");
const QString kServiceTypeKey = QStringLiteral("ServiceType");
const QString kMailerIdKey = QStringLiteral("MailerId");
// Counted serial numbers start here, as the command line's do.
constexpr int32_t kFirstSerial = 1;

std::string Read(const SettingsFile& settings, const QString& key, const std::string& fallback) {
  return settings.ReadString(kSection, key, QString::fromStdString(fallback)).trimmed().toStdString();
}

// Whether a barcode with these identifiers and counted serial numbers
// encodes for a record without a routing code.
bool Encodes(const MailerIdentifiers& identifiers) {
  TGIMBarCode probe;
  probe.BarcodeIdentifier = identifiers.barcode_id;
  probe.ServiceType = identifiers.service_type;
  probe.MailerId = identifiers.mailer_id;
  probe.SerialFromCounter = true;
  probe.SerialStart = kFirstSerial;
  IntelligentMailFields fields = probe.Fields();
  fields.routing_code.clear();
  return IntelligentMailFieldError(fields).empty();
}

}  // namespace

MailerIdentifiers ReadMailerIdentifiers(const SettingsFile& settings) {
  const MailerIdentifiers defaults;
  return {Read(settings, kBarcodeIdKey, defaults.barcode_id), Read(settings, kServiceTypeKey, defaults.service_type),
          Read(settings, kMailerIdKey, defaults.mailer_id)};
}

void WriteMailerIdentifiers(SettingsFile& settings, const MailerIdentifiers& identifiers) {
  settings.WriteString(kSection, kBarcodeIdKey, QString::fromStdString(identifiers.barcode_id));
  settings.WriteString(kSection, kServiceTypeKey, QString::fromStdString(identifiers.service_type));
  settings.WriteString(kSection, kMailerIdKey, QString::fromStdString(identifiers.mailer_id));
}

MailerIdentifiers StoredMailerIdentifiers() { return ReadMailerIdentifiers(SettingsFile(SettingsFilePath())); }

bool GiveMailerIdentifiers(TGIMBarCode& barcode, const MailerIdentifiers& identifiers) {
  if (!barcode.MailerId.empty() || identifiers.mailer_id.empty() || !Encodes(identifiers)) return false;
  barcode.BarcodeIdentifier = identifiers.barcode_id;
  barcode.ServiceType = identifiers.service_type;
  barcode.MailerId = identifiers.mailer_id;
  barcode.SerialFromCounter = true;
  barcode.SerialStart = kFirstSerial;
  return true;
}

int GiveMailerIdentifiers(TGBasePanel& page, const MailerIdentifiers& identifiers) {
  int given = 0;
  for (const std::unique_ptr<TGGraphicControl>& object : page.Objects()) {
    auto* barcode = dynamic_cast<TGIMBarCode*>(object.get());
    if (barcode != nullptr && GiveMailerIdentifiers(*barcode, identifiers)) ++given;
  }
  return given;
}

}  // namespace vellumo::design
