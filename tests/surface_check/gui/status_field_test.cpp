// The coloured status field as painted: the colours and the edges of a part, a
// transparent background, blinking, and refused part numbers.
#include <QFont>
#include <QImage>

#include <memory>

#include "app/status_field.h"
#include "shell_test_support.h"

namespace vardel::testing {
namespace {

// The field is 300 x 26 pixels. ColumnIs walks all 26 rows, and the right-edge checks count back
// from kWidth, so both numbers set where the edges are expected.
constexpr int kWidth = 300;
constexpr int kHeight = 26;
// The bar's own background is magenta, unlike any part colour, so a magenta pixel shows that no
// part was painted there.
const QColor kBarColour(255, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kTeal(15, 192, 208);

class StatusFieldTest : public ::testing::Test {
protected:
    // Each test gets a new field with an auto-filled magenta background, and a bold 14-point Arial
    // font that the tests pass by pointer.
    void SetUp() override {
        EnsureApplication();
        field_ = std::make_unique<StatusField>();
        field_->resize(kWidth, kHeight);
        QPalette palette = field_->palette();
        palette.setColor(QPalette::Window, kBarColour);
        field_->setPalette(palette);
        field_->setAutoFillBackground(true);
        font_ = QFont(QStringLiteral("Arial"));
        font_.setPointSize(14);
        font_.setBold(true);
    }
    // Converting to RGB32 makes pixelColor return opaque colours, so they compare exactly with the
    // QColor constants.
    QImage Paint() { return field_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Only exact matches count, so anti-aliased text edges are left out; that is why text is
    // checked as "more than 20" pixels rather than a fixed count.
    static int CountPixels(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
        }
        return count;
    }
    static bool ColumnIs(const QImage& image, int x, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != colour) return false;
        }
        return true;
    }

    std::unique_ptr<StatusField> field_;  // made in SetUp, once the application exists
    QFont font_;
};

// Worked for width 300: column 0 stays magenta, columns 1 to 296 are teal, and columns 297 to 299
// stay magenta.
TEST_F(StatusFieldTest, PartZeroIsFilledOnePixelInFromTheLeftAndThreeFromTheRight) {
    ASSERT_TRUE(field_->SetStatusField(0, QStringLiteral("Status"), ColourValue(Rgb{255, 255, 0}),
                                       ColourValue(Rgb{15, 192, 208}), 37, &font_));
    const QImage image = Paint();
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(ColumnIs(image, 0, kBarColour));
    EXPECT_TRUE(ColumnIs(image, 1, kTeal));
    EXPECT_TRUE(ColumnIs(image, kWidth - 4, kTeal));
    for (int x = kWidth - 3; x < kWidth; ++x) EXPECT_TRUE(ColumnIs(image, x, kBarColour)) << x;
    // The text is drawn in yellow, centred: none of it near the edges.
    EXPECT_GT(CountPixels(image, kYellow), 20);
    // Columns 1 to 3, 10 and 290 are entirely teal, so the centred text reaches none of them.
    for (int x : {1, 2, 3, 10, kWidth - 10}) EXPECT_TRUE(ColumnIs(image, x, kTeal)) << x;
}

TEST_F(StatusFieldTest, ATransparentPartShowsTheBarsOwnBackground) {
    ASSERT_TRUE(
        field_->SetStatusField(0, QStringLiteral("Status"), ColourValue(Rgb{255, 255, 0}), kTransparent, 37, &font_));
    const QImage image = Paint();
    EXPECT_EQ(CountPixels(image, kTeal), 0);
    EXPECT_TRUE(ColumnIs(image, 5, kBarColour));
    EXPECT_GT(CountPixels(image, kYellow), 20);
}

TEST_F(StatusFieldTest, BlinkHidesTheTextOrSwapsTheColours) {
    ASSERT_TRUE(field_->SetStatusField(0, QStringLiteral("Status"), ColourValue(Rgb{255, 255, 0}),
                                       ColourValue(Rgb{15, 192, 208}), 37, &font_));
    // Blink mode 1 hides the text on alternate ticks, and setting it starts the blink timer.
    ASSERT_TRUE(field_->SetBlink(0, 1));
    EXPECT_TRUE(field_->BlinkTimerActive());
    // BlinkTick is driven by hand here, so the states do not depend on the timer's timing.
    field_->BlinkTick();  // state 1: hidden
    QImage image = Paint();
    EXPECT_EQ(CountPixels(image, kYellow), 0);
    EXPECT_TRUE(ColumnIs(image, 5, kTeal));
    field_->BlinkTick();  // state 0: shown
    EXPECT_GT(CountPixels(Paint(), kYellow), 20);

    // In mode 2 the first tick swaps the colours: the background turns yellow and the text is
    // drawn in teal.
    ASSERT_TRUE(field_->SetBlink(0, 2));
    field_->BlinkTick();  // state 1: colours swapped
    image = Paint();
    EXPECT_TRUE(ColumnIs(image, 5, kYellow));
    EXPECT_GT(CountPixels(image, kTeal), 20);
}

TEST_F(StatusFieldTest, PartsOutsideZeroToFifteenAreRefused) {
    for (int part : {-1, 16, 100}) {
        // A refused part keeps no record, so Record returns nullptr for it.
        EXPECT_FALSE(field_->SetStatusField(part, QStringLiteral("x"), 0, 0, 37, nullptr)) << part;
        EXPECT_EQ(field_->Record(part), nullptr) << part;
    }
    EXPECT_TRUE(field_->SetStatusField(15, QStringLiteral("x"), 0, 0, 37, nullptr));
    // SetBlink refuses part 3 because no text was ever set on it.
    EXPECT_FALSE(field_->SetBlink(3, 1));  // never set
}

TEST_F(StatusFieldTest, ALaterCallReplacesTheTextAndLookOfThePart) {
    ASSERT_TRUE(field_->SetStatusField(0, QStringLiteral("first"), 1, 2, 37, nullptr));
    ASSERT_TRUE(field_->SetStatusField(0, QString::fromUtf8("second \xC3\x98"), 3, 4, 33, &font_));
    const StatusFieldRec* rec = field_->Record(0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->Text, "second \xC3\x98");
    EXPECT_EQ(rec->TextColour, 3);
    EXPECT_EQ(rec->BackColour, 4);
    EXPECT_EQ(rec->Format, 33);
    // Passing a font pointer leaves a non-zero Font in the record.
    EXPECT_NE(rec->Font, 0);
    EXPECT_EQ(rec->BlinkState, -1);
}

TEST_F(StatusFieldTest, OtherPartsKeepTheirLeftEdge) {
    // Part 0 ends at x = 100, and part 1 runs from there to the right edge. Part 1's left edge
    // gets no one-pixel inset, yet its three-pixel right inset stays: columns 100 to 296 are red
    // and column 297 is magenta. Part 0 was never set, so column 99 shows the bar colour.
    field_->SetParts({100, -1});
    ASSERT_TRUE(field_->SetStatusField(1, QString(), 0, ColourValue(Rgb{255, 0, 0}), 37, nullptr));
    const QImage image = Paint();
    EXPECT_TRUE(ColumnIs(image, 99, kBarColour));
    EXPECT_TRUE(ColumnIs(image, 100, QColor(255, 0, 0)));
    EXPECT_TRUE(ColumnIs(image, kWidth - 4, QColor(255, 0, 0)));
    EXPECT_TRUE(ColumnIs(image, kWidth - 3, kBarColour));
}

}  // namespace
}  // namespace vardel::testing
