// The set-up's design at 30 %.
#include "envelopes/print_window/envelope_display.h"

#include <QVBoxLayout>

#include "core/application_home.h"
#include "core/messages.h"
#include "design/view/page_view.h"
#include "envelopes/default_envelope_design.h"
#include "labels/setup/design_file_names.h"

namespace vellumo {

EnvelopeDisplay::EnvelopeDisplay(const xbase::Table& addresses, QWidget* parent)
    : QWidget(parent),
      record_(addresses),
      page_(design::PageKind::kEnvelope, ProgramDirectory().toStdString()),
      view_(new design::TPageView(&page_, this)) {
  page_.SetRecord(&record_);
  page_.SetZoom(kEnvelopeDisplayZoom);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  ShowSetup(nullptr, std::string());
}

void EnvelopeDisplay::ShowSetup(const EnvelopeSetup* setup, const std::string& sysdata_dir) {
  page_.ClearObjects();
  if (setup != nullptr && DesignFileExists(xbase::Env::Default(), sysdata_dir, setup->design_file)) {
    if (const auto s = page_.LoadFromFile(DesignFilePath(sysdata_dir, setup->design_file)); !s.ok()) {
      ShowInformation(WithReason(QStringLiteral("Unable to read the envelope design"), s));
    }
  }
  FitPageToEnvelope(page_, setup != nullptr ? setup->number : kDefaultEnvelopeNumber);
  RecordMoved();
}

void EnvelopeDisplay::RecordMoved() {
  page_.RefreshAllData();
  view_->PageChanged();
}

}  // namespace vellumo
