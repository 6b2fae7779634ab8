// The envelope design window as a user drives it: the page at the
// envelope's size, its tools and guides, zoom, the description, Change
// Size, the record preview, and what Save and Cancel hand back. Dialogs
// are replaced by recorders.
#include "envelopes/windows/envelope_design_screen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/settings_file.h"
#include "core/window_placement.h"
#include "core/settings_file.h"
#include "design/model/intelligent_mail_barcode.h"
#include "design/model/label_shapes.h"
#include "design/model/mailer_identifiers.h"
#include "design/model/text_label.h"
#include "design/toolbar/design_tool_bar.h"
#include "design/view/page_view.h"
#include "design_window_fakes.h"
#include "test_home.h"

namespace vellumo {
namespace {

using design::TLPanelState;

class EnvelopeDesignScreenTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    records_.record.SetField("LNAME", "Smith");
    records_.record.SetLabel("Last Name", "LNAME");
    RecordObjectDialogs(dialogs_, opened_);
    dialogs_.choose_font = [](const QFont&, QWidget*) { return std::optional<QFont>(); };
    dialogs_.choose_size = [this](int number, QWidget*) {
      size_asked_with_ = number;
      return size_chosen_;
    };
  }
  void TearDown() override {
    screen_.reset();
    HomeTest::TearDown();
  }

  TEnvelopeDesignScreen& Open(int number = 20, const QString& description = QStringLiteral("Bills")) {
    screen_ = std::make_unique<TEnvelopeDesignScreen>(&page_, description, number, &records_, nullptr, dialogs_);
    screen_->show();
    return *screen_;
  }
  design::TGGraphicControl* AddBox(QRect bounds) {
    design::TGGraphicControl* box = page_.PlaceObject(std::make_unique<design::TGLabelShapes>(), bounds);
    box->SetBounds(bounds);
    return box;
  }
  QStringList Hints() const {
    QStringList hints;
    for (QAction* action : screen_->Controls().ToolBar()->actions()) {
      if (!action->toolTip().isEmpty()) hints << action->toolTip();
    }
    return hints;
  }
  bool SaveShown() const { return screen_->Controls().SaveButton()->isVisible(); }

  design::TEnvelopePanel page_{dir_.path().toStdString()};
  FakeRecords records_;
  TEnvelopeDesignScreen::Dialogs dialogs_;
  QStringList opened_;
  std::optional<int> size_chosen_;
  int size_asked_with_ = 0;
  std::unique_ptr<TEnvelopeDesignScreen> screen_;
};

TEST_F(EnvelopeDesignScreenTest, OpensOnAPageTheSizeOfTheEnvelope) {
  TEnvelopeDesignScreen& screen = Open(30);  // C4: 12.96 × 9.16 inches
  EXPECT_EQ(screen.windowTitle(), "Envelope Design Screen");
  EXPECT_EQ(page_.Kind(), design::PageKind::kEnvelope);
  EXPECT_EQ(page_.Size(), QSize(1244, 879));
  EXPECT_EQ(screen.description_edit()->text(), "Bills");
  EXPECT_EQ(screen.Controls().ZoomCaptionLabel()->text(), "100%");
  EXPECT_EQ(screen.Controls().ToolBar()->Current(), int(TLPanelState::psPointing));
  EXPECT_FALSE(SaveShown());
  EXPECT_TRUE(screen.change_size_button()->isVisible());
}

TEST_F(EnvelopeDesignScreenTest, AnUnknownSizeIsTakenAsTheDefaultEnvelopeSoThatSaveKeepsTheDesign) {
  TEnvelopeDesignScreen& screen = Open(99);
  EXPECT_EQ(page_.Size(), QSize(912, 396));  // #10
  EXPECT_EQ(screen.number(), 20);
  AddBox(QRect(10, 10, 40, 30));
  screen.Save();
  EXPECT_EQ(page_.Objects().size(), 1u);
  EXPECT_EQ(screen.number(), 20);
}

TEST_F(EnvelopeDesignScreenTest, OffersTheEnvelopeToolsAndToggles) {
  Open();
  const QStringList hints = Hints();
  for (const char* hint :
       {"Selection tool", "Text tool", "Database Field tool", "Multi-line text tool", "Database Mailing Address tool",
        "Rectangle tool", "Ellipse tool", "Round Rectangle tool", "Line Tool", "Clip Art Tool", "Postnet Barcode tool",
        "FIM Barcode tool", "Intelligent Mail Barcode tool", "Show grid", "Snap to Grid",
        "Toggle display of field names or field values", "Show USPS Automation Template",
        "Show current printer 's \"unprintable' \nareas (shown as red dotted line)"}) {
    EXPECT_TRUE(hints.contains(QString::fromLatin1(hint))) << hint;
  }
  // Labels' own tools are not on an envelope.
  EXPECT_FALSE(hints.contains("Counter tool"));
  EXPECT_FALSE(hints.contains("Symbol tool"));
  EXPECT_FALSE(hints.contains("Show art"));
}

TEST_F(EnvelopeDesignScreenTest, ASmallDragWithTheTextToolMakesAWidenedTextAndReturnsToSelection) {
  TEnvelopeDesignScreen& screen = Open();
  screen.Controls().ToolBar()->ToolAction(int(TLPanelState::psLabel))->trigger();
  EXPECT_EQ(page_.PanelState(), TLPanelState::psLabel);
  design::TGGraphicControl* text = page_.CreateObjectInRect(QRect(40, 30, 10, 5));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->ClassName(), "TGPLabel");
  EXPECT_GE(text->Width(), 50);
  EXPECT_GE(text->Height(), 15);
  EXPECT_EQ(opened_, QStringList({"text"}));
  EXPECT_EQ(page_.PanelState(), TLPanelState::psPointing);
  EXPECT_EQ(screen.Controls().ToolBar()->Current(), int(TLPanelState::psPointing));
  EXPECT_TRUE(SaveShown());
}

TEST_F(EnvelopeDesignScreenTest, TheFimToolDrawsAFimMark) {
  TEnvelopeDesignScreen& screen = Open();
  screen.Controls().ChooseTool(TLPanelState::psFIMBarCode);
  design::TGGraphicControl* fim = page_.CreateObjectInRect(QRect(500, 2, 40, 40));
  ASSERT_NE(fim, nullptr);
  EXPECT_EQ(fim->ClassName(), "TGFIMBarCode");
}

TEST_F(EnvelopeDesignScreenTest, ADrawnIntelligentMailBarcodeTakesTheMailersIdentifiersOnceGiven) {
  TEnvelopeDesignScreen& screen = Open();
  screen.Controls().ChooseTool(TLPanelState::psIMBarCode);
  auto* before = dynamic_cast<design::TGIMBarCode*>(page_.CreateObjectInRect(QRect(500, 340, 300, 20)));
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->MailerId, "") << "none given yet";

  SettingsFile settings(SettingsFilePath());
  design::WriteMailerIdentifiers(settings, {"00", "700", "123456"});
  ASSERT_TRUE(settings.Save());
  screen.Controls().ChooseTool(TLPanelState::psIMBarCode);
  auto* after = dynamic_cast<design::TGIMBarCode*>(page_.CreateObjectInRect(QRect(500, 300, 300, 20)));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->MailerId, "123456");
  EXPECT_TRUE(after->SerialFromCounter);
  EXPECT_EQ(before->MailerId, "") << "only the barcode just drawn";
}

TEST_F(EnvelopeDesignScreenTest, ZoomStopsAt150And50AndIsNoChange) {
  TEnvelopeDesignScreen& screen = Open();
  for (int i = 0; i < 6; ++i) screen.Controls().ZoomUp()->click();
  EXPECT_EQ(screen.Controls().ZoomCaptionLabel()->text(), "150%");
  EXPECT_FLOAT_EQ(page_.Zoom(), 1.5f);
  for (int i = 0; i < 12; ++i) screen.Controls().ZoomDown()->click();
  EXPECT_EQ(screen.Controls().ZoomCaptionLabel()->text(), "50%");
  EXPECT_FALSE(SaveShown());
}

TEST_F(EnvelopeDesignScreenTest, KeypadPlusZoomsUnlessTheDescriptionHasTheFocus) {
  TEnvelopeDesignScreen& screen = Open();
  screen.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  QWidget* surface = screen.Controls().PageView()->Surface();
  surface->setFocus();
  QTest::keyRelease(surface, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(screen.Controls().ZoomCaptionLabel()->text(), "110%");
  screen.description_edit()->setFocus();
  QTest::keyRelease(screen.description_edit(), Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(screen.Controls().ZoomCaptionLabel()->text(), "110%");
}

TEST_F(EnvelopeDesignScreenTest, GuidesFollowTheirTogglesAtTheZoomWithoutChangingTheDesign) {
  TEnvelopeDesignScreen& screen = Open(23);  // #14: 11.5 inches wide
  EXPECT_FALSE(page_.ShowTemplate);
  EXPECT_FALSE(page_.ShowPrintableArea);
  screen.show_template()->trigger();
  screen.show_margins()->trigger();
  EXPECT_TRUE(page_.ShowTemplate);
  EXPECT_TRUE(page_.ShowPrintableArea);
  screen.Controls().StepZoom(false);  // 90 %
  const TemplateZones zones = page_.TemplateZonesOnScreen();
  const QRectF address = zones[size_t(TemplateZoneKind::kAddress)].area;
  EXPECT_EQ(qRound(1104 * 0.9) - address.left(), std::trunc(9.75 * 96 * 0.9));
  screen.show_template()->trigger();
  EXPECT_FALSE(page_.ShowTemplate);
  EXPECT_FALSE(SaveShown());
}

TEST_F(EnvelopeDesignScreenTest, TypingADescriptionShowsSaveAndKeeps50Characters) {
  TEnvelopeDesignScreen& screen = Open();
  EXPECT_EQ(screen.description_edit()->maxLength(), 50);
  screen.description_edit()->clear();
  QTest::keyClicks(screen.description_edit(), QString(55, 'd'));
  EXPECT_TRUE(SaveShown());
  screen.Save();
  EXPECT_TRUE(screen.saved());
  EXPECT_EQ(screen.description(), QString(50, 'd'));
}

TEST_F(EnvelopeDesignScreenTest, ChangeSizeResizesThePageAndPullsObjectsBackInside) {
  TEnvelopeDesignScreen& screen = Open(20);
  design::TGGraphicControl* box = AddBox(QRect(850, 350, 40, 30));  // near the #10's bottom-right corner
  screen.Controls().SaveButton()->hide();

  screen.change_size_button()->click();  // cancelled
  EXPECT_EQ(size_asked_with_, 20);
  EXPECT_EQ(screen.number(), 20);
  EXPECT_FALSE(SaveShown());

  size_chosen_ = 38;  // 6 3/4: 6.5 × 3.625 inches
  screen.change_size_button()->click();
  EXPECT_EQ(screen.number(), 38);
  EXPECT_EQ(page_.Size(), QSize(624, 348));
  // Back where it can be seen and grabbed, so that Save keeps it.
  EXPECT_EQ(box->Bounds().topLeft(), QPoint(624 - 20, 348 - 10));
  EXPECT_TRUE(SaveShown());
  screen.Save();
  EXPECT_EQ(page_.Objects().size(), 1u);
}

TEST_F(EnvelopeDesignScreenTest, SaveDropsObjectsOutsideTheEnvelope) {
  TEnvelopeDesignScreen& screen = Open(20);
  design::TGGraphicControl* inside = AddBox(QRect(10, 10, 40, 30));
  AddBox(QRect(2000, 10, 40, 30));
  ASSERT_EQ(page_.Objects().size(), 2u);
  screen.Save();
  ASSERT_EQ(page_.Objects().size(), 1u);
  EXPECT_EQ(page_.Objects().front().get(), inside);
  EXPECT_EQ(screen.result(), QDialog::Accepted);
}

TEST_F(EnvelopeDesignScreenTest, CancelHandsNothingBack) {
  TEnvelopeDesignScreen& screen = Open(20);
  size_chosen_ = 30;
  screen.change_size_button()->click();
  screen.cancel_button()->click();
  EXPECT_FALSE(screen.saved());
  EXPECT_EQ(screen.result(), QDialog::Rejected);
}

TEST_F(EnvelopeDesignScreenTest, RecordButtonsRefreshTheDataObjects) {
  TEnvelopeDesignScreen& screen = Open();
  screen.Controls().ChooseTool(TLPanelState::psDataLabel);
  auto* field = dynamic_cast<design::TGPDLabel*>(page_.CreateObjectInRect(QRect(40, 40, 80, 20)));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Caption, "Smith");
  screen.Controls().SaveButton()->hide();
  records_.record.SetField("LNAME", "Jones");
  screen.Controls().RecordButton(DesignWindowControls::Move::kLast)->click();
  EXPECT_EQ(field->Caption, "Jones");
  EXPECT_EQ(records_.moves, QStringList({"last"}));
  EXPECT_FALSE(SaveShown());
}

TEST_F(EnvelopeDesignScreenTest, ClosingStoresThePlacement) {
  TEnvelopeDesignScreen& screen = Open();
  screen.resize(700, 500);
  screen.cancel_button()->click();
  EXPECT_TRUE(SettingsFile(SettingsFilePath()).HasKey(PlacementSection("TEnvelopeDesignScreen", 96), "Bottom"));
}

}  // namespace
}  // namespace vellumo
