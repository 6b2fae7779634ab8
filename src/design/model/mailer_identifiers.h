// The Intelligent Mail identifiers a mailer prints on every piece: the
// barcode identifier, service type and mailer identifier, kept in the
// settings file's section "Intelligent Mail" once the user gives them, so
// that the barcodes of new designs start with them rather than printing no
// bars until each one is given its own.
#pragma once

#include <string>

namespace vellumo {
class SettingsFile;
}

namespace vellumo::design {

class TGBasePanel;
class TGIMBarCode;

struct MailerIdentifiers {
  std::string barcode_id = "00";
  std::string service_type = "700";
  std::string mailer_id;  // empty: none given yet

  bool operator==(const MailerIdentifiers&) const = default;
};

MailerIdentifiers ReadMailerIdentifiers(const SettingsFile& settings);
// Writes the three keys; the caller saves the file.
void WriteMailerIdentifiers(SettingsFile& settings, const MailerIdentifiers& identifiers);

// The identifiers of the application's settings file.
MailerIdentifiers StoredMailerIdentifiers();

// A barcode that has no mailer identifier takes `identifiers`, with serial
// numbers counted from 1; true when it took them. Nothing changes while
// `identifiers` has no mailer identifier or would not encode.
bool GiveMailerIdentifiers(TGIMBarCode& barcode, const MailerIdentifiers& identifiers);
// The same for every Intelligent Mail barcode of `page`; how many took them.
int GiveMailerIdentifiers(TGBasePanel& page, const MailerIdentifiers& identifiers);

}  // namespace vellumo::design
