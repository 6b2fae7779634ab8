// The size window: which entry it opens on and what Ok and Cancel return.
#include "envelopes/windows/choose_envelope_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

namespace vellumo {
namespace {

TEST(ChooseEnvelopeLayoutTest, ListsEverySizeAsWritten) {
  const TChooseEnvelopeLayout chooser(20);
  EXPECT_EQ(chooser.windowTitle(), "Envelope Size");
  ASSERT_EQ(chooser.sizes()->count(), 16);
  EXPECT_EQ(chooser.sizes()->item(0)->text(), "Envelope #9 3 7/8 x 8 7/8 inches");
  EXPECT_EQ(chooser.sizes()->item(6)->text(), "Envelope C5 162 x 229 mm ");
  EXPECT_EQ(chooser.sizes()->item(7)->text(), "Envelope C4  229 x 324 mm");
  EXPECT_EQ(chooser.sizes()->item(15)->text(), "6 3/4 Envelope 3 5/8 x 6 1/2 inches");
}

TEST(ChooseEnvelopeLayoutTest, OpensOnTheCurrentSizeOrTheFirst) {
  EXPECT_EQ(TChooseEnvelopeLayout(20).sizes()->currentRow(), 1);
  EXPECT_EQ(TChooseEnvelopeLayout(30).sizes()->currentRow(), 7);
  EXPECT_EQ(TChooseEnvelopeLayout(19).sizes()->currentRow(), 0);
  EXPECT_EQ(TChooseEnvelopeLayout(99).sizes()->currentRow(), 0);
  EXPECT_EQ(TChooseEnvelopeLayout(99).chosen(), 19);
}

TEST(ChooseEnvelopeLayoutTest, WithNothingSelectedTheNumberPassedInComesBack) {
  TChooseEnvelopeLayout chooser(99);
  chooser.sizes()->clearSelection();
  EXPECT_EQ(chooser.chosen(), 99);
}

TEST(ChooseEnvelopeLayoutTest, AskReturnsTheChosenSizeOnOkAndNothingOnCancel) {
  QTimer::singleShot(0, [] {
    auto* chooser = qobject_cast<TChooseEnvelopeLayout*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    chooser->sizes()->setCurrentRow(7);
    chooser->accept();
  });
  EXPECT_EQ(TChooseEnvelopeLayout::Ask(20, nullptr), 30);

  QTimer::singleShot(0, [] {
    auto* chooser = qobject_cast<TChooseEnvelopeLayout*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    chooser->sizes()->setCurrentRow(7);
    chooser->reject();
  });
  EXPECT_EQ(TChooseEnvelopeLayout::Ask(20, nullptr), std::nullopt);
}

}  // namespace
}  // namespace vellumo
