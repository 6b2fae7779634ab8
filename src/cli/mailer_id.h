// The USPS mailer identifier that the default designs' Intelligent Mail
// barcodes carry when printed from the command line (--mailer-id).
#pragma once

#include <string>

#include "design/model/data_panel.h"

namespace cli {

// Empty when `id` can head the barcodes' tracking codes (6 digits, or 9
// beginning with 9), else why not.
std::string MailerIdError(const std::string& id);

// Every Intelligent Mail barcode of `page` carries `mailer_id`, with serial
// numbers counted from 1 per piece; with an empty one they print no bars.
void GiveBarcodesMailerId(const std::string& mailer_id, vellumo::design::TGDataPanel& page);

}  // namespace cli
