// The window's icon decoded by the toolkit, pixel for pixel as Qt's own XPM
// reader has it.
#include <gtest/gtest.h>

#include <QImage>

#include "app/icon.h"
#include "toolkit/xpm_pixels.h"

namespace {

const char* const Small[] = {"3 2 3 1", ". c None", "r c #FF0000", "b c #0000C0", "r.b", "bbr"};

}  // namespace

TEST(XpmPixels, EveryPixelAsQtsOwnReaderHasIt) {
  for (const char* const* xpm : {ProgramIcon, Small}) {
    const TXpmPixels pixels = XpmPixels(xpm);
    const QImage qt = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(qt.isNull());
    ASSERT_EQ(pixels.Width, qt.width());
    ASSERT_EQ(pixels.Height, qt.height());
    ASSERT_EQ(pixels.Argb.size(), static_cast<std::size_t>(qt.width() * qt.height()));
    for (int y = 0; y < qt.height(); ++y)
      for (int x = 0; x < qt.width(); ++x)
        EXPECT_EQ(pixels.Argb[static_cast<std::size_t>(y * qt.width() + x)], qt.pixel(x, y)) << x << ", " << y;
  }
}
