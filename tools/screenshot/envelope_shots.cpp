// The envelope windows drawn over the sample records: a new #10 set-up in
// its design window, template on and zoomed to fit, then stored and shown
// in the "Print Envelope" window.
#include "envelope_shots.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <memory>

#include "core/application_home.h"
#include "core/system_tables.h"
#include "envelopes/envelope_setup.h"
#include "envelopes/print_window/vel_envelopes.h"
#include "envelopes/windows/envelope_design_screen.h"
#include "envelopes/windows/envelope_setup_edit.h"

namespace vellumo::screenshot {
namespace {

bool Save(QWidget& window, const QString& path) {
  QApplication::processEvents();
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

bool SaveEnvelopeWindows(xbase::Table& addresses, const QString& design_path, const QString& window_path) {
  std::unique_ptr<xbase::Table> setups;
  if (!OpenEnvelopeTable(&setups)) {
    std::fprintf(stderr, "cannot open the envelope set-ups\n");
    return false;
  }
  const std::string sysdata = SystemDataDirectory().toStdString();
  EnvelopeSetupEdit edit;
  if (!BeginNewEnvelopeSetup(sysdata, kDefaultEnvelopeNumber, &edit).ok() || !addresses.GoTop().ok()) return false;

  bool design_saved = false;
  const bool stored = ModifyEnvelopeSetup(*setups, sysdata, edit, &addresses, nullptr,
                                          [&](TEnvelopeDesignScreen& designer) {
                                            designer.resize(1000, 560);
                                            designer.show();
                                            designer.description_edit()->setText(QStringLiteral("Business #10"));
                                            designer.show_template()->trigger();
                                            design_saved = Save(designer, design_path);
                                            return design_saved;
                                          });
  if (!design_saved) return false;
  if (!stored) {
    std::fprintf(stderr, "cannot store the sample envelope set-up\n");
    return false;
  }
  TVelEnvelopes window(setups.get(), &addresses, false);
  window.show();
  return Save(window, window_path);
}

}  // namespace vellumo::screenshot
