// TEnvelopeDesignScreen ("Envelope Design Screen"): one envelope set-up's
// design laid out on an envelope page of its size, with the drawing tools,
// grid, the automation template and printer-margin guides, zoom, a record
// preview and the set-up's description. The caller loads the design onto
// the page and gives it the printer's page, shows the window modally and,
// when it was saved, takes back the description and the size and writes
// them with the design.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "design/model/envelope_panel.h"
#include "labels/windows/design_window_controls.h"
#include "labels/windows/label_record_navigator.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace vellumo {

// The guide toggles' hints.
inline constexpr const char* kShowTemplateHint = "Show USPS Automation Template";
inline constexpr const char* kShowMarginsHint =
    "Show current printer 's \"unprintable' \rareas (shown as red dotted line)";

class TEnvelopeDesignScreen : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1080;

  // The windows the design window opens; tests put in their own.
  struct Dialogs : DesignObjectDialogs {
    // "Change Size": the chosen paper number, nothing on "Cancel".
    std::function<std::optional<int>(int number, QWidget*)> choose_size;
  };
  static Dialogs StandardDialogs();

  // `page` holds the set-up's design and must outlive the window; it is
  // bound to `records` (may be null: no preview) while the window is open.
  // `number` is the envelope's paper number; a number no envelope has is
  // taken as the default #10 envelope. The default font of new text
  // objects is the label designs' default.
  TEnvelopeDesignScreen(design::TEnvelopePanel* page, const QString& description, int number,
                        LabelRecordNavigator* records, QWidget* parent = nullptr, Dialogs dialogs = StandardDialogs());
  ~TEnvelopeDesignScreen() override;

  // ---- Results, for the caller after exec().
  [[nodiscard]] bool saved() const { return controls_->Saved(); }
  // At most 50 characters.
  [[nodiscard]] const QString& description() const { return description_; }
  // The size as it is now: "Change Size" may have changed it.
  [[nodiscard]] int number() const { return number_; }

  // ---- The page and the shared design controls.
  [[nodiscard]] design::TEnvelopePanel* Page() const { return page_; }
  [[nodiscard]] DesignWindowControls& Controls() const { return *controls_; }

  // ---- What only this window has.
  QLineEdit* description_edit() const { return description_edit_; }
  QAction* show_template() const { return show_template_; }
  QAction* show_margins() const { return show_margins_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* change_size_button() const { return change_size_; }
  QPushButton* help_button() const { return help_; }

  void ChangeSize();
  void Save() { controls_->Save(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitPage();

  design::TEnvelopePanel* page_;
  QString description_;
  int number_;
  Dialogs dialogs_;

  std::unique_ptr<DesignWindowControls> controls_;
  QLineEdit* description_edit_ = nullptr;
  QAction* show_template_ = nullptr;
  QAction* show_margins_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* change_size_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace vellumo
