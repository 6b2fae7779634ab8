// TVelEnvelopes ("Print Envelope"): the envelope set-ups of ENVELOPE.DBF,
// kept through Modify, New, Delete and Clone; the current set-up's design
// filled with the current address record, with buttons that move through
// the address records; which records to print, the printer set-up, and
// Print and Preview through the envelope job.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "envelopes/envelope_setup.h"
#include "envelopes/print_window/envelope_setup_actions.h"
#include "labels/windows/label_record_navigator.h"
#include "labels/windows/label_setup_rules.h"
#include "labels/windows/setup_grid.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vellumo {

class EnvelopeDisplay;
class WhatToPrintPanel;

class TVelEnvelopes : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1082;
  // "First", "Last", "Org", "City": the fields FNAME, LNAME, ORG, CITY.
  static constexpr int kRecordFieldCount = 4;

  // `setups` is the open ENVELOPE.DBF, `addresses` the main window's
  // address table; both must outlive the window. `filter_set`: the main
  // window has a filter in force. The set-ups are put in description
  // order, deleted rows hidden, and the envelope preferences are put on
  // the shared printer.
  TVelEnvelopes(xbase::Table* setups, xbase::Table* addresses, bool filter_set, QWidget* parent = nullptr,
                EnvelopeSetupActions actions = StandardEnvelopeSetupActions());
  ~TVelEnvelopes() override;

  // ---- The user's commands.
  void NewSetup();
  void ModifySetup();
  void DeleteSetup();
  void CloneSetup();
  void PrintEnvelopes(bool preview);
  void PrinterSetup();

  [[nodiscard]] const WhatToPrint& what_to_print() const { return what_; }

  QTableWidget* grid() const { return grid_; }
  EnvelopeDisplay* display() const { return display_; }
  QLineEdit* record_field(int i) const { return record_fields_[i]; }
  // First, previous, next, last.
  QPushButton* move_button(int i) const { return move_buttons_[i]; }
  WhatToPrintPanel* what_to_print_panel() const { return what_panel_; }
  QPushButton* modify_button() const { return commands_.modify; }
  QPushButton* new_button() const { return commands_.add; }
  QPushButton* delete_button() const { return commands_.remove; }
  QPushButton* clone_button() const { return commands_.clone; }
  QPushButton* printer_setup_button() const { return printer_setup_; }
  QPushButton* preview_button() const { return preview_; }
  QPushButton* print_button() const { return print_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* help_button() const { return help_; }

 private:
  void BuildSetupPanel(QBoxLayout* layout);
  void BuildRecordPanel(QBoxLayout* layout);
  void BuildButtons(QBoxLayout* layout);

  // Lists the set-ups again with row `recno` current (the first when it
  // is not listed), then shows it.
  void ShowSetups(uint32_t recno);
  // The grid's row chosen: its set-up becomes the table's current row.
  void SetupChosen(int row);
  void SetButtons();
  // Reads the current set-up; false (the user told) when there is none or
  // it cannot be read.
  bool ReadCurrent(EnvelopeSetup* setup);
  // The design window on `edit`, and the list and display after a save.
  void EditSetup(const EnvelopeSetupEdit& edit);
  // One of the record buttons; the record shown and the display follow.
  void MoveRecord(xbase::Status (LabelRecordNavigator::*move)());
  void ShowRecord();

  xbase::Table& setups_;
  xbase::Table& addresses_;
  EnvelopeSetupActions actions_;
  std::string sysdata_;
  WhatToPrint what_;
  TableRecordNavigator records_;

  QTableWidget* grid_ = nullptr;
  EnvelopeDisplay* display_ = nullptr;
  std::array<QLineEdit*, kRecordFieldCount> record_fields_{};
  std::array<QPushButton*, 4> move_buttons_{};
  WhatToPrintPanel* what_panel_ = nullptr;
  SetupCommandButtons commands_{};
  QPushButton* printer_setup_ = nullptr;
  QPushButton* preview_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace vellumo
