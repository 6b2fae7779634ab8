// How the printer takes envelopes: where the envelope lies across the feed
// path, the orientation the page is printed in, which side faces up and,
// in landscape, which way the printer turns the page. Kept in the settings
// file's section "Envelope Feed", and told in the "Envelope Print" window.
#pragma once

#include <QString>

namespace vellumo {

class SettingsFile;

enum class FeedPosition { kLeft = 0, kRight = 1, kCentre = 2 };

struct FeedMethod {
  FeedPosition position = FeedPosition::kCentre;
  bool landscape = true;
  bool facing_down = true;
  // The printer turns landscape pages clockwise onto the paper; matters
  // only in landscape.
  bool clockwise = false;

  bool operator==(const FeedMethod&) const = default;
};

// The stored method; missing keys take their defaults, and a position
// that is none of the three is the centre.
FeedMethod ReadFeedMethod(const SettingsFile& settings);
// Writes the four keys; the caller saves the file.
void WriteFeedMethod(SettingsFile& settings, const FeedMethod& method);

// "Position: Left\r\n" (Right, Center), "Orientation : Portrait" or
// "Orientation : Landscape" and a line break, "Clockwise Rotation" and a
// line break when set, then "Facing Down" or "Facing Up".
QString FeedMethodText(const FeedMethod& method);

}  // namespace vellumo
