// "Paper Feed Method" as a user drives it: the clockwise choice only for
// landscape, the picture following each choice, and what "Ok" and
// "Cancel" give back.
#include "envelopes/job/envelope_feed.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "envelopes/feed_picture.h"
#include "modal_steps.h"

namespace vellumo {
namespace {

const FeedMethod kPortraitUpLeft{FeedPosition::kLeft, false, false, false};

TEST(EnvelopeFeedTest, ClockwiseRotationIsOfferedOnlyOnceLandscapeIsChosen) {
  TEnvelopeFeed window(kPortraitUpLeft);
  EXPECT_TRUE(window.clockwise_box()->isHidden());
  window.landscape_button()->click();
  EXPECT_FALSE(window.clockwise_box()->isHidden());
  EXPECT_TRUE(window.method().landscape);
  window.portrait_button()->click();
  EXPECT_TRUE(window.clockwise_box()->isHidden());
  EXPECT_FALSE(window.method().landscape);

  TEnvelopeFeed landscape(FeedMethod{FeedPosition::kRight, true, true, true});
  EXPECT_FALSE(landscape.clockwise_box()->isHidden());
  EXPECT_TRUE(landscape.clockwise_box()->isChecked());
  EXPECT_TRUE(landscape.right_button()->isChecked());
  EXPECT_TRUE(landscape.down_button()->isChecked());
}

TEST(EnvelopeFeedTest, ThePictureFollowsEveryChoice) {
  TEnvelopeFeed window(kPortraitUpLeft);
  const auto shown = [&window] { return window.picture()->pixmap().toImage(); };
  EXPECT_EQ(shown(), DrawFeedPicture(kPortraitUpLeft).convertToFormat(shown().format()));
  window.right_button()->click();
  window.down_button()->click();
  window.landscape_button()->click();
  window.clockwise_box()->click();
  const FeedMethod chosen{FeedPosition::kRight, true, true, true};
  EXPECT_EQ(window.method(), chosen);
  EXPECT_EQ(shown(), DrawFeedPicture(chosen).convertToFormat(shown().format()));
}

TEST(EnvelopeFeedTest, OkGivesTheChosenMethodAndCancelNothing) {
  ModalSteps steps;
  steps.step = [](QWidget* modal) {
    auto* window = qobject_cast<TEnvelopeFeed*>(modal);
    if (window == nullptr) return;
    window->centre_button()->click();
    window->landscape_button()->click();
    window->ok_button()->click();
  };
  EXPECT_EQ(TEnvelopeFeed::Ask(kPortraitUpLeft, nullptr),
            std::optional<FeedMethod>(FeedMethod{FeedPosition::kCentre, true, false, false}));

  steps.step = [](QWidget* modal) {
    auto* window = qobject_cast<TEnvelopeFeed*>(modal);
    if (window == nullptr) return;
    window->down_button()->click();
    window->cancel_button()->click();
  };
  EXPECT_EQ(TEnvelopeFeed::Ask(kPortraitUpLeft, nullptr), std::nullopt);
}

}  // namespace
}  // namespace vellumo
