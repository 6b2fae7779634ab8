// Checking a mailer identifier and giving it to a page's barcodes.
#include "mailer_id.h"

#include "design/barcodes/intelligent_mail_encoder.h"
#include "design/model/intelligent_mail_barcode.h"

namespace cli {

std::string MailerIdError(const std::string& id) {
  vellumo::IntelligentMailFields fields{"00", "700", id, std::string(id.size() == 9 ? 6 : 9, '0'), ""};
  return vellumo::IntelligentMailFieldError(fields);
}

void GiveBarcodesMailerId(const std::string& mailer_id, vellumo::design::TGDataPanel& page) {
  for (const auto& object : page.Objects()) {
    if (auto* barcode = dynamic_cast<vellumo::design::TGIMBarCode*>(object.get())) {
      barcode->MailerId = mailer_id;
      barcode->SerialFromCounter = true;
      barcode->SerialStart = 1;
    }
  }
}

}  // namespace cli
