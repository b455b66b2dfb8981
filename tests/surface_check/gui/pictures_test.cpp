// The reference pictures: sizes and pixel format, the home and batch pictures, and the red
// marks of every check picture against the surface layout table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/reference_pictures.h"
#include "pictures/surface_layout.h"

namespace vardel {
namespace {

// Text drawing needs an application object; the window tests of this binary need a full
// QApplication, so one is made here only when no other test has made it yet.
void EnsureApplication() {
    // Any existing application object is kept, whatever its class. A second one is never made.
    if (QCoreApplication::instance() != nullptr) return;
    // QApplication keeps references to argc and argv, so both must outlive it; function statics
    // do.
    static int argc = 1;
    static char name[] = "vardel_gui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
}

class PicturesTest : public ::testing::Test {
protected:
    // This runs once before the first test of the suite, so every picture test has an application
    // for text drawing.
    static void SetUpTestSuite() { EnsureApplication(); }
};

// A pixel counts as red with red at least 200 and green and blue at most 60. For example, (220,
// 40, 40) counts, while (255, 128, 0) does not, since its green exceeds 60.
bool IsRed(QRgb pixel) { return qRed(pixel) >= 200 && qGreen(pixel) <= 60 && qBlue(pixel) <= 60; }

// The area is first clipped to the image, so a rectangle reaching past the edge reads no pixel
// outside it. An area wholly outside gives an empty rectangle, whose loops never run, so the count
// is 0. Both loop bounds are inclusive because QRect's right and bottom are the last pixel inside.
int RedPixelsIn(const QImage& image, const QRect& area) {
    const QRect clipped = area.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (IsRed(image.pixel(x, y))) ++count;
        }
    }
    return count;
}

QRect ToQRect(const ControlRect& r) { return QRect(r.X, r.Y, r.W, r.H); }

// The string_view comparison matches by text, not by pointer.
bool Contains(const std::vector<ControlRect>& rects, std::string_view name) {
    for (const ControlRect& r : rects) {
        if (name == r.Name) return true;
    }
    return false;
}

TEST_F(PicturesTest, EveryPictureHasTheStoredSizeAndFormat) {
    // Valid indices run from 0 to 38. The end of this test checks that indices before, at and
    // beyond 39 give a null image.
    ASSERT_EQ(ReferencePictureCount(), 39);
    for (int i = 0; i < ReferencePictureCount(); ++i) {
        SCOPED_TRACE(i);
        const QImage image = DrawReferencePicture(i);
        EXPECT_EQ(image.width(), 676);
        EXPECT_EQ(image.height(), 500);
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
        EXPECT_EQ(image.dotsPerMeterX(), 2834);
        EXPECT_EQ(image.dotsPerMeterY(), 2834);
    }
    EXPECT_TRUE(DrawReferencePicture(-1).isNull());
    EXPECT_TRUE(DrawReferencePicture(39).isNull());
    EXPECT_TRUE(DrawReferencePicture(45).isNull());
}

TEST_F(PicturesTest, MenuIconIsSixteenSquareAt24Bits) {
    const QImage icon = DrawMenuIcon();
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(icon.height(), 16);
    EXPECT_EQ(icon.format(), QImage::Format_RGB888);
}

TEST_F(PicturesTest, BatchPictureDiffersFromHomePictureOnlyOnTheScreen) {
    const QImage home = DrawReferencePicture(kHomePicture);
    const QImage batch = DrawReferencePicture(kBatchPicture);
    const SurfaceControl* screen = FindControl("SCREEN");
    ASSERT_NE(screen, nullptr);
    const QRect screenRect = ToQRect(screen->Rect);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < home.height(); ++y) {
        for (int x = 0; x < home.width(); ++x) {
            // Only pixels that differ between the two pictures are counted, and each difference is
            // sorted by whether it lies on the SCREEN rectangle.
            if (home.pixel(x, y) == batch.pixel(x, y)) continue;
            if (screenRect.contains(x, y)) {
                ++inside;
            } else {
                ++outside;
            }
        }
    }
    EXPECT_GT(inside, 500);  // the start sign is not a speck
    // The start sign is drawn only inside the screen area.
    EXPECT_EQ(outside, 0);
}

TEST_F(PicturesTest, HomeAndBatchPicturesMarkNothing) {
    for (int index : {kHomePicture, kBatchPicture}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(MarkedControls(index).empty());
        const QImage image = DrawReferencePicture(index);
        // The home and batch pictures carry no red pixel at all. The base drawing therefore never
        // meets IsRed, which the check pictures below rely on.
        EXPECT_EQ(RedPixelsIn(image, image.rect()), 0);
    }
}

// Every check picture is red inside each control it marks, and nowhere inside a control it
// does not mark (so neither a mark nor an arrow lands on the wrong control).
TEST_F(PicturesTest, CheckPicturesAreRedExactlyOnTheirTargets) {
    // Indices 1 to 37 are the check pictures, and each must mark at least one control.
    for (int index = 1; index <= 37; ++index) {
        SCOPED_TRACE(index);
        const QImage image = DrawReferencePicture(index);
        const std::vector<ControlRect> marked = MarkedControls(index);
        ASSERT_FALSE(marked.empty());
        for (const ControlRect& r : marked) {
            EXPECT_GT(RedPixelsIn(image, ToQRect(r)), 0) << r.Name;
        }
        for (const SurfaceControl& c : SurfaceControls()) {
            // Sections are skipped here, as in the overlap check, so their areas may hold red from
            // the controls they contain.
            if (c.Kind == ControlKind::kSection || Contains(marked, c.Rect.Name)) continue;
            EXPECT_EQ(RedPixelsIn(image, ToQRect(c.Rect)), 0) << c.Rect.Name;
        }
    }
}

// Which controls each check's picture marks, with the check-to-picture numbering the
// checks use (check 24 shows image 25, check 25 shows image 24).
TEST_F(PicturesTest, EachCheckPictureMarksTheControlsOfItsCheck) {
    // Count is the number of marked controls. First and Last are the names at the two ends of
    // MarkedControls, so only the ends of that order are checked.
    struct Case {
        int Check;
        int Image;
        std::size_t Count;
        const char* First;
        const char* Last;
    };
    const Case cases[] = {
        {1, 1, 1, "TALKBACK TALK A", "TALKBACK TALK A"},
        {2, 2, 1, "TALKBACK TALK B", "TALKBACK TALK B"},
        {3, 3, 1, "MONITOR DIM", "MONITOR DIM"},
        {4, 4, 1, "CONFIG/PREAMP 48V", "CONFIG/PREAMP 48V"},
        {5, 5, 1, "CONFIG/PREAMP INVERT", "CONFIG/PREAMP INVERT"},
        {6, 6, 1, "CONFIG/PREAMP LOW CUT", "CONFIG/PREAMP LOW CUT"},
        {7, 7, 1, "BUS MIXES MONO BUS", "BUS MIXES MONO BUS"},
        {8, 8, 1, "GATE GATE", "GATE GATE"},
        {9, 9, 1, "DYNAMICS COMPRESSOR", "DYNAMICS COMPRESSOR"},
        {10, 10, 1, "EQUALIZER EQ", "EQUALIZER EQ"},
        {11, 11, 1, "EQUALIZER LOW", "EQUALIZER LOW"},
        {12, 12, 1, "EQUALIZER LOW MID", "EQUALIZER LOW MID"},
        {13, 13, 1, "EQUALIZER HIGH MID", "EQUALIZER HIGH MID"},
        {14, 14, 1, "EQUALIZER HIGH", "EQUALIZER HIGH"},
        {15, 15, 1, "BUS MIXES MAIN LR BUS", "BUS MIXES MAIN LR BUS"},
        {16, 16, 17, "CH 1 SELECT", "MAIN SELECT"},
        {17, 17, 1, "DAW REMOTE DAW REMOTE", "DAW REMOTE DAW REMOTE"},
        {18, 18, 17, "CH 1 SOLO", "MAIN SOLO"},
        {19, 19, 1, "BUSES/GROUPS SENDS ON FADER", "BUSES/GROUPS SENDS ON FADER"},
        {20, 20, 17, "CH 1 MUTE", "MAIN MUTE"},
        {21, 21, 4, "INPUTS CH 1-16", "INPUTS BUS 1-16"},
        {22, 22, 4, "BUSES/GROUPS DCA 1-8", "BUSES/GROUPS MATRIX"},
        {23, 23, 6, "MUTE GROUP 1", "MUTE GROUP 6"},
        {24, 25, 17, "CH 1 SCRIBBLE", "MAIN SCRIBBLE"},
        {25, 24, 1, "SCREEN", "SCREEN"},
        {26, 26, 17, "CH 1 SCRIBBLE", "MAIN SCRIBBLE"},
        {27, 27, 17, "CH 1 FADER", "MAIN FADER"},
        {28, 28, 10, "CONFIG/PREAMP VIEW", "ASSIGN VIEW"},
        {29, 29, 1, "CONFIG/PREAMP GAIN", "CONFIG/PREAMP GAIN"},
        {30, 30, 1, "CONFIG/PREAMP FREQUENCY", "CONFIG/PREAMP FREQUENCY"},
        {31, 31, 1, "GATE THRESHOLD", "GATE THRESHOLD"},
        {32, 32, 1, "DYNAMICS THRESHOLD", "DYNAMICS THRESHOLD"},
        {33, 33, 1, "EQUALIZER GAIN", "EQUALIZER GAIN"},
        {34, 34, 1, "EQUALIZER FREQUENCY", "EQUALIZER FREQUENCY"},
        {35, 35, 1, "EQUALIZER Q", "EQUALIZER Q"},
        {36, 36, 1, "BUS MIXES PAN/BAL", "BUS MIXES PAN/BAL"},
        {37, 37, 1, "BUS MIXES LEVEL", "BUS MIXES LEVEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Check);
        // The mapping is checked both ways. For example, check 24 maps to picture 25, whose spec
        // must name check 24 again.
        EXPECT_EQ(PictureOfCheck(c.Check), c.Image);
        const PictureSpec* spec = FindPictureSpec(c.Image);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->Check, c.Check);
        const std::vector<ControlRect> marked = MarkedControls(c.Image);
        // This is an assertion so that front and back are never called on a list of the wrong
        // size, in particular an empty one.
        ASSERT_EQ(marked.size(), c.Count);
        EXPECT_STREQ(marked.front().Name, c.First);
        EXPECT_STREQ(marked.back().Name, c.Last);
    }
    // Checks outside 1 to 37 map to -1, and an out-of-range picture marks nothing.
    EXPECT_EQ(PictureOfCheck(0), -1);
    EXPECT_EQ(PictureOfCheck(38), -1);
    EXPECT_TRUE(MarkedControls(-1).empty());
    EXPECT_TRUE(MarkedControls(39).empty());
}

// The layout table: unique names that the picture table can find, every control on the
// console, and no two controls on top of each other.
TEST_F(PicturesTest, LayoutTableIsConsistent) {
    const QRect console = ToQRect(kConsoleRect);
    std::set<std::string> names;
    const auto controls = SurfaceControls();
    for (const SurfaceControl& c : controls) {
        // set::insert returns false as its second member when the name was already present.
        EXPECT_TRUE(names.insert(c.Rect.Name).second) << "duplicate " << c.Rect.Name;
        // QRect::contains with a rectangle requires the control to lie wholly inside the console,
        // not just to overlap it.
        EXPECT_TRUE(console.contains(ToQRect(c.Rect))) << c.Rect.Name;
        // The pointer comparison requires FindControl to return this very table entry, not a copy.
        // For a duplicated name it would fail on the later entry.
        EXPECT_EQ(FindControl(c.Rect.Name), &c);
    }
    EXPECT_EQ(FindControl("NO SUCH CONTROL"), nullptr);
    for (const PictureSpec& spec : kPictureSpecs) {
        for (const char* name : spec.Names) {
            // Null entries in Names are unused slots and are skipped.
            if (name != nullptr) {
                EXPECT_NE(FindControl(name), nullptr) << spec.Index << " " << name;
            }
        }
    }
    // Starting j after i compares each pair once. Because a QRect's right edge is x + w - 1,
    // controls may share a border line without intersecting.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Kind == ControlKind::kSection) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[j].Kind == ControlKind::kSection) continue;
            EXPECT_FALSE(ToQRect(controls[i].Rect).intersects(ToQRect(controls[j].Rect)))
                << controls[i].Rect.Name << " / " << controls[j].Rect.Name;
        }
    }
}

}  // namespace
}  // namespace vardel
