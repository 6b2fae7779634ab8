// TLabelDesignScreen ("Label Design Screen"): one label of a set-up laid
// out on a page the size and shape of its stock, with the drawing tools,
// grid and art toggles, zoom, a record preview, the set-up's description
// and its stock. The caller loads the design onto the page, shows the
// window modally and, when it was saved, takes back the description and
// the stock and writes them with the design.
#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "design/model/data_panel.h"
#include "labels/stock/catalogue_picker.h"
#include "labels/stock/stock_record.h"
#include "labels/windows/choose_label_layout.h"
#include "labels/windows/design_window_controls.h"
#include "labels/windows/label_record_navigator.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vellumo {

class TLabelDesignScreen : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 1073;

  // The windows the design window opens; tests put in their own.
  struct Dialogs : DesignObjectDialogs {
    // "Change Layout".
    std::function<LabelLayoutChoice(QWidget*)> choose_layout;
    std::function<std::optional<Stock>(const PickerStart&, QWidget*)> pick_stock;
    std::function<std::optional<StockGeometry>(const StockGeometry&, const QString&, QWidget*)> edit_stock;
  };
  static Dialogs StandardDialogs();

  // `page` holds the set-up's design and must outlive the window; it is
  // bound to `records` (may be null: no preview) while the window is
  // open, and its LabelChangedEvent and DroppedObjectEvent are the
  // window's until it closes (they are left unset). The default font is
  // read from the settings here.
  TLabelDesignScreen(design::TGLabelPanel* page, const Stock& stock, const QString& description, bool new_setup,
                     LabelRecordNavigator* records, QWidget* parent = nullptr, Dialogs dialogs = StandardDialogs());
  ~TLabelDesignScreen() override;

  // ---- Results, for the caller after exec().
  [[nodiscard]] bool saved() const { return controls_->Saved(); }
  // At most 50 characters.
  [[nodiscard]] const QString& description() const { return description_; }
  // The stock as it is now: Change Layout may have replaced it.
  [[nodiscard]] const Stock& stock() const { return stock_; }

  // ---- The page and its editing: mouse, keys, menus, undo.
  [[nodiscard]] design::TGLabelPanel* Page() const { return page_; }
  [[nodiscard]] design::TPageView* PageView() const { return controls_->PageView(); }
  [[nodiscard]] design::TDesignToolBar* ToolBar() const { return controls_->ToolBar(); }
  [[nodiscard]] design::TEditablePage* Editing() const { return controls_->Editing(); }

  // ---- What the user sees and uses.
  [[nodiscard]] bool set_up() const { return controls_->Reporting(); }
  QLineEdit* description_edit() const { return description_edit_; }
  QLabel* template_type() const { return template_type_; }
  QPushButton* font_button() const { return controls_->FontButton(); }
  QLabel* coordinate_left() const { return controls_->CoordinateLeft(); }
  QLabel* coordinate_top() const { return controls_->CoordinateTop(); }
  QAction* show_grid() const { return controls_->ShowGrid(); }
  QAction* snap_to_grid() const { return controls_->SnapToGrid(); }
  QAction* show_art() const { return show_art_; }
  QAction* field_names() const { return controls_->FieldNames(); }
  QToolButton* zoom_up() const { return controls_->ZoomUp(); }
  QToolButton* zoom_down() const { return controls_->ZoomDown(); }
  QLabel* zoom_caption() const { return controls_->ZoomCaptionLabel(); }
  QPushButton* first_record() const { return controls_->RecordButton(DesignWindowControls::Move::kFirst); }
  QPushButton* prior_record() const { return controls_->RecordButton(DesignWindowControls::Move::kPrior); }
  QPushButton* next_record() const { return controls_->RecordButton(DesignWindowControls::Move::kNext); }
  QPushButton* last_record() const { return controls_->RecordButton(DesignWindowControls::Move::kLast); }
  QPushButton* save_button() const { return controls_->SaveButton(); }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* change_layout_button() const { return change_layout_; }
  QPushButton* help_button() const { return help_; }

  // One zoom step; nothing at the end of the range.
  void StepZoom(bool up) { controls_->StepZoom(up); }
  // The user chose a drawing tool (its PanelState).
  void ChooseTool(design::TLPanelState tool) { controls_->ChooseTool(tool); }
  void ChangeLayout();
  void Save() { controls_->Save(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FirstActivation();
  void AddNewAddressBlock();
  void FitPage();
  void ShowTemplateType();
  // "Show art" usable when the stock names art, and down with it.
  void EnableArt();
  void DrawArt();

  design::TGLabelPanel* page_;
  Stock stock_;
  QString description_;
  bool new_setup_;
  Dialogs dialogs_;

  std::unique_ptr<DesignWindowControls> controls_;
  QLineEdit* description_edit_ = nullptr;
  QLabel* template_type_ = nullptr;
  QAction* show_art_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* change_layout_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace vellumo
