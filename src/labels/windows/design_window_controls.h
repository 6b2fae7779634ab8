// DesignWindowControls: what the label and envelope design windows share.
// Over one data page it builds the tool bar from the window's tool table
// (with undo and redo, grid, snapping, field names and zoom), the page
// view with its editing, the default-font button and the pointer
// read-out, the record buttons and the "Save" button, and it carries out
// what they do: choosing a tool and back, the dialogs of a dropped
// object, zoom steps, record moves, scrolling keys, and showing "Save"
// once the design changed. Each window adds its own controls around it.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "design/model/data_panel.h"
#include "design/toolbar/tool_icons.h"
#include "labels/windows/label_record_navigator.h"
#include "xbase/field.h"

class QAction;
class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace vellumo::design {
class TDesignToolBar;
class TEditablePage;
class TGMultiLineLabel;
class TGPDLabel;
class TGPLabel;
class TGSymbolLabel;
class TPageView;
}  // namespace vellumo::design

namespace vellumo {

// A button of the tool bar and the drawing tool it chooses.
struct DesignTool {
  design::TLPanelState state;
  const char* hint;
  design::DesignIcon icon;
};
// The button of every drawing tool; each window offers some of them.
const DesignTool& DesignToolOf(design::TLPanelState state);

// The dialogs a design window opens; tests put in their own.
struct DesignObjectDialogs {
  // For an object just drawn; true when the user pressed "Ok".
  std::function<bool(design::TGPLabel&, QWidget*)> text;
  std::function<bool(design::TGSymbolLabel&, QWidget*)> symbol;
  std::function<bool(design::TGPDLabel&, const std::vector<xbase::FieldDef>&, QWidget*)> field;
  std::function<bool(design::TGMultiLineLabel&, QWidget*)> multi_line;
  // The default-font button.
  std::function<std::optional<QFont>(const QFont&, QWidget*)> choose_font;
};
DesignObjectDialogs StandardDesignObjectDialogs();

class DesignWindowControls : public QObject {
 public:
  enum class Move { kFirst, kPrior, kNext, kLast };

  // Builds the controls for `window` over `page` with the buttons of
  // `tools` (the selection tool first), which shows the current
  // record of `records` (may be null: no preview) and takes `font` for new
  // text objects. The page's LabelChangedEvent and DroppedObjectEvent are
  // the controls' until they are destroyed, which unbinds the record and
  // clears both. `window_toggles` adds the window's own toggle buttons
  // between "Snap to Grid" and the field-names toggle. `window_class`
  // names the window's stored placement. REQUIRES: page, records and
  // window outlive the controls.
  DesignWindowControls(QDialog* window, design::TGDataPanel* page, std::span<const design::TLPanelState> tools,
                       LabelRecordNavigator* records, DesignObjectDialogs dialogs, const QFont& font,
                       const QString& window_class,
                       const std::function<void(design::TDesignToolBar&)>& window_toggles);
  ~DesignWindowControls() override;

  // ---- The window's own parts, laid out around the shared ones.
  // The "Description:" edit taking `typed_limit` characters, first in the
  // top row; every change is handed to `changed` and shows "Save". Keys
  // typed in it stay there.
  QLineEdit* AddDescription(const QString& text, int typed_limit, const std::function<void(const QString&)>& changed);
  // The row above the tool bar, which the description starts.
  [[nodiscard]] QHBoxLayout* TopRow() const { return top_row_; }
  // "Cancel" (closes without saving), the window's change button and
  // "Help" (opens `help_context`) after "Save".
  struct WindowButtons {
    QPushButton* cancel;
    QPushButton* change;
    QPushButton* help;
  };
  WindowButtons AddWindowButtons(const QString& change_caption, int help_context);
  // Lays the window out: top row, tool bar, page, read-out, buttons; the
  // page has the focus.
  void LayOut();

  // ---- For the window's layout (the window takes them over).
  [[nodiscard]] design::TDesignToolBar* ToolBar() const { return tools_; }
  [[nodiscard]] design::TPageView* PageView() const { return view_; }
  [[nodiscard]] design::TEditablePage* Editing() const { return editable_; }
  // The default-font button and the read-out.
  [[nodiscard]] QHBoxLayout* ReadoutRow() const { return readout_row_; }
  // The record buttons, room, then "Save" (hidden); the window adds its
  // own buttons after it.
  [[nodiscard]] QHBoxLayout* ButtonRow() const { return button_row_; }
  // A button in the style of the button row, added to it.
  QPushButton* AddButton(const QString& text);

  // ---- The controls.
  [[nodiscard]] QPushButton* FontButton() const { return font_button_; }
  [[nodiscard]] QLabel* CoordinateLeft() const { return coordinate_left_; }
  [[nodiscard]] QLabel* CoordinateTop() const { return coordinate_top_; }
  [[nodiscard]] QAction* ShowGrid() const { return show_grid_; }
  [[nodiscard]] QAction* SnapToGrid() const { return snap_to_grid_; }
  [[nodiscard]] QAction* FieldNames() const { return field_names_; }
  [[nodiscard]] QToolButton* ZoomUp() const { return zoom_up_; }
  [[nodiscard]] QToolButton* ZoomDown() const { return zoom_down_; }
  [[nodiscard]] QLabel* ZoomCaptionLabel() const { return zoom_caption_; }
  [[nodiscard]] QPushButton* RecordButton(Move move) const { return record_buttons_[int(move)]; }
  [[nodiscard]] QPushButton* SaveButton() const { return save_; }
  [[nodiscard]] const QFont& DefaultFont() const { return font_; }

  // ---- The window's first activation: the placement is restored; after
  // ReportChanges, changes of the page show "Save"; undoing stops at the
  // design as it is at MarkUndoStart.
  // The placement is stored whenever the window closes.
  void RestorePlacement();
  void ReportChanges();
  void MarkUndoStart();
  [[nodiscard]] bool Reporting() const { return !first_activation_; }

  // "Save": objects outside the page or without size are deleted, and the
  // window closes accepted.
  void Save();
  [[nodiscard]] bool Saved() const { return saved_; }

  // ---- What the controls do, for the window and its tests.
  // Shows "Save" once changes are reported.
  void ShowSave();
  // One zoom step; nothing at the end of the range. No change of the design.
  void StepZoom(bool up);
  // The user chose a drawing tool; the window's ToolRefusal may refuse it.
  void ChooseTool(design::TLPanelState tool);
  void BackToSelection();
  void MoveRecord(Move move);
  // The page view after the page's size changed.
  void PageResized();
  void Repaint();
  // Runs `change` without it counting as a change of the design.
  void Quietly(const std::function<void()>& change);

  // A refusal told to the user when a tool may not be used; nothing lets it.
  std::function<std::optional<QString>(design::TLPanelState)> ToolRefusal;
  // Called after the default font changed.
  std::function<void(const QFont&)> FontChosen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar(std::span<const design::TLPanelState> tools,
                    const std::function<void(design::TDesignToolBar&)>& window_toggles);
  void BuildZoom();
  void BuildRows();
  void PageChanged();
  void ObjectDropped();
  void EditDropped(design::TGGraphicControl& object);
  void ChooseDefaultFont();
  void ShowPointer(QPoint units);
  // Page Up/Down, Home and End scroll; keypad plus and minus zoom on release.
  bool WindowKey(QKeyEvent* key);

  QDialog* window_;
  design::TGDataPanel* page_;
  LabelRecordNavigator* records_;
  DesignObjectDialogs dialogs_;
  QFont font_;
  QString window_class_;
  // True until the first activation ran: the page's changes before it
  // are the caller's loading, not the user's.
  bool first_activation_ = true;
  // Set while a zoom step, a record move or a display change runs: what
  // the page reports then is no change of the design.
  bool quiet_ = false;
  bool saved_ = false;
  QWidget* keys_kept_in_ = nullptr;

  design::TPageView* view_ = nullptr;
  design::TEditablePage* editable_ = nullptr;
  design::TDesignToolBar* tools_ = nullptr;
  QHBoxLayout* top_row_ = nullptr;
  QHBoxLayout* readout_row_ = nullptr;
  QHBoxLayout* button_row_ = nullptr;
  QPushButton* font_button_ = nullptr;
  QLabel* coordinate_left_ = nullptr;
  QLabel* coordinate_top_ = nullptr;
  QAction* show_grid_ = nullptr;
  QAction* snap_to_grid_ = nullptr;
  QAction* field_names_ = nullptr;
  QToolButton* zoom_up_ = nullptr;
  QToolButton* zoom_down_ = nullptr;
  QLabel* zoom_caption_ = nullptr;
  QPushButton* record_buttons_[4] = {};
  QPushButton* save_ = nullptr;
};

}  // namespace vellumo
