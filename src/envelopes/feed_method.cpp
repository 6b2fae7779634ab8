// The feed method in the settings file and as text.
#include "envelopes/feed_method.h"

#include "core/settings_file.h"

namespace vellumo {
namespace {

const QString kSection = QStringLiteral("Envelope Feed");
const QString kPositionKey = QStringLiteral("Position");
const QString kOrientationKey = QStringLiteral("Orientation");
const QString kFacingKey = QStringLiteral("Facing");
const QString kClockwiseKey = QStringLiteral("ClockWiseRotation");

}  // namespace

FeedMethod ReadFeedMethod(const SettingsFile& settings) {
  const FeedMethod defaults;
  FeedMethod method;
  const int position = settings.ReadInt(kSection, kPositionKey, int(defaults.position));
  method.position = position == int(FeedPosition::kLeft)    ? FeedPosition::kLeft
                    : position == int(FeedPosition::kRight) ? FeedPosition::kRight
                                                            : FeedPosition::kCentre;
  method.landscape = settings.ReadInt(kSection, kOrientationKey, defaults.landscape ? 1 : 0) != 0;
  method.facing_down = settings.ReadInt(kSection, kFacingKey, defaults.facing_down ? 1 : 0) != 0;
  method.clockwise = settings.ReadBool(kSection, kClockwiseKey, defaults.clockwise);
  return method;
}

void WriteFeedMethod(SettingsFile& settings, const FeedMethod& method) {
  settings.WriteInt(kSection, kPositionKey, int(method.position));
  settings.WriteInt(kSection, kOrientationKey, method.landscape ? 1 : 0);
  settings.WriteInt(kSection, kFacingKey, method.facing_down ? 1 : 0);
  settings.WriteBool(kSection, kClockwiseKey, method.clockwise);
}

QString FeedMethodText(const FeedMethod& method) {
  QString text;
  switch (method.position) {
    case FeedPosition::kLeft: text = QStringLiteral("Position: Left\r\n"); break;
    case FeedPosition::kRight: text = QStringLiteral("Position: Right\r\n"); break;
    case FeedPosition::kCentre: text = QStringLiteral("Position: Center\r\n"); break;
  }
  text += method.landscape ? QStringLiteral("Orientation : Landscape\r\n") : QStringLiteral("Orientation : Portrait\r\n");
  if (method.clockwise) text += QStringLiteral("Clockwise Rotation\r\n");
  text += method.facing_down ? QStringLiteral("Facing Down") : QStringLiteral("Facing Up");
  return text;
}

}  // namespace vellumo
