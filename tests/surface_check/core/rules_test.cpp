// Text rules, the disk file helpers, the status field records and the message box logic.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/disk_files.h"
#include "core/msg_box.h"
#include "core/status_field.h"
#include "core/text_rules.h"
#include "support/scratch_folder.h"

namespace vardel {
namespace {

// Each pair is an input and whether IsDottedIpv4 must accept it. A valid input has exactly four
// dot-separated decimal parts, each from 0 to 255 with no leading zero and at most three digits,
// and nothing else in the string. Blanks, a CR, a sign, a prefix length, extra options, letters,
// an empty part or a fifth part all make it fail, and so does the empty string.
TEST(TextRules, DottedIpv4) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.1.16", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"10.0.0.1", true},
        {"", false},
        {"256.1.1.1", false},
        {"1.2.3", false},
        {"1.2.3.4.", false},
        {".1.2.3.4", false},
        {"1..2.3", false},
        {"1.2.3.4 ", false},
        {"1.2.3.4\r", false},
        {"01.2.3.4", false},
        {"1.2.3.0004", false},
        {"1.2.3.-4", false},
        {"a.b.c.d", false},
        {"1.2.3.4 -o x", false},
        {"1.2.3.4/24", false},
        {"+1.2.3.4", false},
        {"1.2.3.4.5", false},
    };
    // The quoted text is printed only when a case fails, so a trailing blank or CR in the failing
    // input stays visible.
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsDottedIpv4(text), valid) << '"' << text << '"';
}

// FirstLine cuts at the first CR or LF, whichever comes first, so input starting with "\r\n" gives
// an empty line. TrimAddress only strips blanks, tabs, CR and LF at the two ends, and a blank
// inside the address is left in place.
TEST(TextRules, FirstLineAndTrim) {
    EXPECT_EQ(FirstLine("10.0.0.1\r\nsecond"), "10.0.0.1");
    EXPECT_EQ(FirstLine("10.0.0.1\rsecond"), "10.0.0.1");
    EXPECT_EQ(FirstLine("10.0.0.1\nsecond"), "10.0.0.1");
    EXPECT_EQ(FirstLine("10.0.0.1"), "10.0.0.1");
    EXPECT_EQ(FirstLine(""), "");
    EXPECT_EQ(FirstLine("\r\n10.0.0.1"), "");
    // A first line that begins with these three bytes comes back without them.
    EXPECT_EQ(FirstLine("\xEF\xBB\xBFx\r\n"), "x");
    EXPECT_EQ(TrimAddress(" \t10.0.0.1 \r\n"), "10.0.0.1");
    EXPECT_EQ(TrimAddress("1.2. 3.4"), "1.2. 3.4");
}

TEST(TextRules, ArgumentsAndPaths) {
    // The vector puts the address at index 2 and the command at index 6, each as one element, with
    // the port fixed at "10023". An empty address still takes its slot, so the indexes never
    // shift.
    EXPECT_EQ(CommandToolArguments("", "/-stat/selidx ,i 0"),
              (std::vector<std::string>{"-c", "-i", "", "-p", "10023", "-o", "/-stat/selidx ,i 0", "-e", "-n"}));
    // The blank in the folder stays inside the one joined string.
    EXPECT_EQ(JoinFolder("/a b/c", "qnk.exe"), "/a b/c/qnk.exe");
    // JoinFolder adds a slash only when the folder does not already end in a slash or backslash.
    EXPECT_EQ(JoinFolder("/a/", "qnk.exe"), "/a/qnk.exe");
    EXPECT_EQ(JoinFolder("C:\\x\\", "qnk.exe"), "C:\\x\\qnk.exe");
    // An empty folder becomes "." before the join.
    EXPECT_EQ(JoinFolder("", "qnk.exe"), "./qnk.exe");
    // ConfigFileBytes appends CR LF, so a 12-character address gives the 14 bytes that the disk
    // test checks.
    EXPECT_EQ(ConfigFileBytes("192.168.1.16"), std::string("192.168.1.16\r\n"));
}

TEST(TextRules, PointSizeFromFontHeight) {
    // The point size is the absolute height times 72 over the dots per inch. The sign of the
    // height is ignored: both -12 and 12 give 12 * 72 / 96 = 9.
    EXPECT_EQ(PointSizeFromHeight(-12, 96), 9);
    EXPECT_EQ(PointSizeFromHeight(12, 96), 9);
    // 16 * 72 / 96 = 12, and a height of 0 gives 0.
    EXPECT_EQ(PointSizeFromHeight(-16, 96), 12);
    EXPECT_EQ(PointSizeFromHeight(0, 96), 0);
    EXPECT_EQ(PointSizeFromHeight(-15, 144), 8);  // 7.5 rounds to even
}

// Each test gets its own scratch folder. Path names a file inside that folder, and Slurp reads a
// whole file back as a string.
class DiskFiles : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.File(name); }
    std::string Slurp(const std::string& path) const { return dir_.Read(path); }
    qn::test::ScratchFolder dir_{"vardel-core-disk"};
};

TEST_F(DiskFiles, ReplaceWritesExactBytes) {
    const std::string path = Path("config.ini");
    ASSERT_TRUE(DiskReplaceFile(path, ConfigFileBytes("192.168.1.16")));
    EXPECT_EQ(Slurp(path), "192.168.1.16\r\n");
    // Checking the size on disk confirms the byte count itself, not only the text read back.
    EXPECT_EQ(std::filesystem::file_size(path), 14u);
    // A second replace overwrites the file instead of appending to it, and it must leave no ".tmp"
    // file beside the target.
    ASSERT_TRUE(DiskReplaceFile(path, ConfigFileBytes("10.0.0.1")));
    EXPECT_EQ(Slurp(path), "10.0.0.1\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // DiskReadFile returns the whole file as one string inside the optional.
    EXPECT_EQ(DiskReadFile(path), std::optional<std::string>("10.0.0.1\r\n"));
}

TEST_F(DiskFiles, FailedReplaceKeepsTheOldFile) {
    const std::string path = Path("config.ini");
    ASSERT_TRUE(DiskReplaceFile(path, "10.0.0.1\r\n"));
    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(path + ".tmp");
    // The replace goes through path + ".tmp", so with a folder at that name it returns false and
    // the earlier contents stay as they were.
    EXPECT_FALSE(DiskReplaceFile(path, "10.0.0.2\r\n"));
    EXPECT_EQ(Slurp(path), "10.0.0.1\r\n");
    // A target whose parent folder does not exist fails as well.
    EXPECT_FALSE(DiskReplaceFile(Path("missing/config.ini"), "x"));
}

TEST_F(DiskFiles, ReadAndOpenNeedARegularFile) {
    // A missing path is neither readable nor openable.
    EXPECT_FALSE(DiskReadFile(Path("none")).has_value());
    EXPECT_FALSE(DiskFileOpensForReading(Path("none")));
    // A folder counts as not readable even though the name exists.
    std::filesystem::create_directory(Path("qnk.exe"));
    EXPECT_FALSE(DiskFileOpensForReading(Path("qnk.exe")));
    EXPECT_FALSE(DiskReadFile(Path("qnk.exe")).has_value());
    std::ofstream(Path("empty.ini")).close();
    // An empty regular file opens and reads as an empty string, not as no value.
    EXPECT_TRUE(DiskFileOpensForReading(Path("empty.ini")));
    EXPECT_EQ(DiskReadFile(Path("empty.ini")), std::optional<std::string>(""));
}

// ---- Status field ----------------------------------------------------------------------------

TEST(StatusField, PartsRecordsAndReplacement) {
    StatusFieldTable table;
    // Parts outside the table are refused at both ends, -1 and 16.
    EXPECT_FALSE(table.Set(-1, "x", 0, 0, 37));
    EXPECT_FALSE(table.Set(16, "x", 0, 0, 37));
    // A part that was never set reads back as null.
    EXPECT_EQ(table.Get(0), nullptr);
    // ColourValue packs red into the low byte and blue into the high byte: {255, 255, 0} is
    // 0x00FFFF and {15, 192, 208} is 0xD0C00F. ColourFromValue unpacks in the same order.
    const std::int64_t yellow = ColourValue({255, 255, 0});
    const std::int64_t back = ColourValue({15, 192, 208});
    EXPECT_EQ(yellow, 0x00FFFF);
    EXPECT_EQ(back, 0xD0C00F);
    // A new record starts with BlinkState -1 and BlinkMode 0.
    ASSERT_TRUE(table.Set(0, "first", yellow, back, 37, 7));
    const StatusFieldRec* rec = table.Get(0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->BlinkState, -1);
    EXPECT_EQ(rec->BlinkMode, 0);
    // Setting a part again updates the same record in place, so a pointer taken earlier from Get
    // still points at the current values. A Set without the last argument puts Font back to 0.
    ASSERT_TRUE(table.Set(0, "second", yellow, back, 37));
    EXPECT_EQ(table.Get(0), rec);  // the record is kept
    EXPECT_EQ(rec->Text, "second");
    EXPECT_EQ(rec->Font, 0);
    EXPECT_EQ(ColourFromValue(back), (Rgb{15, 192, 208}));
}

TEST(StatusField, PaintPlan) {
    StatusFieldTable table;
    table.Set(0, "t", 1, 2, 37);
    table.Set(1, "u", 1, kTransparent, 37);
    // For the bounds {0, 0, 900, 20}, part 0's area moves its left edge in by 1 and its right edge
    // in by 3. The text area moves both edges in by 2 more.
    const StatusPaint p0 = PlanStatusPaint(*table.Get(0), {0, 0, 900, 20});
    EXPECT_EQ(p0.Area, (Rect{1, 0, 897, 20}));
    EXPECT_EQ(p0.TextArea, (Rect{3, 0, 895, 20}));
    EXPECT_TRUE(p0.Fill);
    // Part 1 keeps its left edge and only loses 3 on the right. A back colour of kTransparent
    // turns the fill off.
    const StatusPaint p1 = PlanStatusPaint(*table.Get(1), {100, 0, 200, 20});
    EXPECT_EQ(p1.Area, (Rect{100, 0, 197, 20}));
    EXPECT_FALSE(p1.Fill);
    // Blinking: mode 2 swaps the colours while the state is 1, mode 1 hides the text.
    ASSERT_TRUE(table.SetBlink(0, 2));
    // TickBlink returns true while any part blinks and advances each blinking part's state.
    EXPECT_TRUE(table.TickBlink());
    const StatusPaint swapped = PlanStatusPaint(*table.Get(0), {0, 0, 10, 10});
    EXPECT_EQ(swapped.TextColour, 2);
    EXPECT_EQ(swapped.BackColour, 1);
    ASSERT_TRUE(table.SetBlink(1, 1));
    EXPECT_TRUE(table.TickBlink());  // part 0 back to 0, part 1 to 1
    // Mode 1 in state 1 clears DrawText, while part 0, ticked back to 0, shows its normal text
    // colour again.
    EXPECT_FALSE(PlanStatusPaint(*table.Get(1), {0, 0, 10, 10}).DrawText);
    EXPECT_EQ(PlanStatusPaint(*table.Get(0), {0, 0, 10, 10}).TextColour, 1);
    StatusFieldTable quiet;
    quiet.Set(0, "t", 1, 2, 37);
    // A table where no part blinks makes TickBlink return false.
    EXPECT_FALSE(quiet.TickBlink());
    // SetBlink fails on a part that has no record.
    EXPECT_FALSE(quiet.SetBlink(3, 1));
}

// ---- Message box -----------------------------------------------------------------------------

TEST(MsgBox, ButtonsDefaultsAndResults) {
    // Each button set gives its captions in order, and a caption's place in that list is the
    // button number that MsgBoxDefaultButton returns and MsgBoxResult reads.
    EXPECT_EQ(MsgBoxButtons(MsgBoxButtonSet::Ok), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(MsgBoxButtons(MsgBoxButtonSet::YesNo), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(MsgBoxButtons(MsgBoxButtonSet::YesNoCancel), (std::vector<std::string>{"Yes", "No", "Cancel"}));
    using A = MsgBoxAnswer;
    // Each row is an answer, a button count and the default button expected.
    const struct {
        MsgBoxAnswer answer;
        int count, button;
    } defaults[] = {{A::Yes, 3, 1}, {A::No, 3, 2}, {A::Cancel, 3, 3}, {A::None, 3, 1},
                    {A::No, 1, 1},  {A::Cancel, 2, 1}, {A::No, 2, 2}};
    // Yes, No and Cancel map to buttons 1, 2 and 3, and None maps to 1. An answer whose number is
    // above the button count falls back to 1, as No with one button or Cancel with two.
    for (const auto& d : defaults) {
        EXPECT_EQ(MsgBoxDefaultButton(d.answer, d.count), d.button) << static_cast<int>(d.answer) << "/" << d.count;
    }
    EXPECT_EQ(MsgBoxResult(1), MsgBoxAnswer::Yes);
    EXPECT_EQ(MsgBoxResult(2), MsgBoxAnswer::No);
    EXPECT_EQ(MsgBoxResult(3), MsgBoxAnswer::Cancel);
    // Button number 0 gives None.
    EXPECT_EQ(MsgBoxResult(0), MsgBoxAnswer::None);
    // An empty caption is replaced by "MsgBox:", and any other caption is kept as it is.
    EXPECT_EQ(MsgBoxCaption(""), "MsgBox:");
    EXPECT_EQ(MsgBoxCaption("Mixer Model Selected"), "Mixer Model Selected");
}

TEST(MsgBox, CountdownCaptions) {
    // The number shown is the total seconds minus the whole seconds elapsed: at 3000 ms of 5 s it
    // is 2, and at 5000 ms it reaches 0.
    std::vector<std::string> shown;
    for (int elapsed = 1000; elapsed <= 5000; elapsed += 1000)
        shown.push_back(MsgBoxCountdownCaption("OK", 5, elapsed));
    EXPECT_EQ(shown, (std::vector<std::string>{"OK (4)", "OK (3)", "OK (2)", "OK (1)", "OK (0)"}));
}

// Every character 6 pixels wide.
int Measure(std::string_view text) { return static_cast<int>(text.size()) * 6; }

TEST(MsgBox, WidthsByButtonCount) {
    // The minimum width depends on the button count: 120 for one, 205 for two and 300 for three,
    // with each button 80 wide.
    const MsgBoxLayout two = LayOutMsgBox("Hi", MsgBoxButtonSet::YesNo, 1920, 1080, Measure);
    EXPECT_EQ(two.Width, 205);
    EXPECT_EQ(two.Lines, 1);
    const MsgBoxLayout three = LayOutMsgBox("Hi", MsgBoxButtonSet::YesNoCancel, 1920, 1080, Measure);
    EXPECT_EQ(three.Width, 300);
    EXPECT_EQ(three.ButtonWidth, 80);
    const MsgBoxLayout one = LayOutMsgBox("  Hi  ", MsgBoxButtonSet::Ok, 1920, 1080, Measure);
    // The text is trimmed before it is measured, so "  Hi  " counts as 12 px.
    EXPECT_EQ(one.Text, "Hi");
    EXPECT_EQ(one.Width, 120);
    // The text is centred: (120 - 12) / 2 = 54.
    EXPECT_EQ(one.TextLeft, (120 - 12) / 2);
    // The height is a 15 px margin, 36 px per text line, a 15 px gap, the 25 px button and a 15 px
    // bottom margin, which makes 106.
    EXPECT_EQ(one.Height, 15 + 36 + 15 + 25 + 15);
    // The box is centred on the screen width.
    EXPECT_EQ(one.X, (1920 - 120) / 2);
    ASSERT_EQ(one.Buttons.size(), 1u);
    EXPECT_EQ(one.Buttons[0].X, 20);
    // The button row starts below the top margin, one text line and the gap: 15 + 36 + 15 = 66.
    EXPECT_EQ(one.Buttons[0].Y, 15 + 15 + 36);
    // Two buttons sit half a button and half a gap either side of the middle.
    EXPECT_EQ(two.Buttons[0].X, (205 - 80) / 2 - 47);
    EXPECT_EQ(two.Buttons[1].X, (205 - 80) / 2 + 47);
    // With three buttons the middle one starts at (300 - 80) / 2 = 110 and its neighbours 95 away,
    // at 15 and 205.
    EXPECT_EQ(three.Buttons[0].X, 110 - 95);
    EXPECT_EQ(three.Buttons[2].X, 110 + 95);
}

TEST(MsgBox, WrappingAndScrolling) {
    // 60 characters: 360 px, wider than 300 - 40, so the box is 300 wide and the text wraps.
    const std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll";
    const MsgBoxLayout wide = LayOutMsgBox(text, MsgBoxButtonSet::Ok, 1920, 1080, Measure);
    EXPECT_EQ(wide.Width, 300);
    EXPECT_EQ(wide.Lines, 2);
    // Two lines still fit the screen, so there is no scrolling.
    EXPECT_FALSE(wide.Scrolling);
    // The model list: ten CR-separated lines each get their own line.
    const std::string list =
        "-----------------------------------\rFor: Behringer X32 Compact\r"
        "-----------------------------------\rBehringer X32 Producer\rBehringer X32\r"
        "Behringer Wing\rMidas M32\rMidas M32R\rMidas M32 Live\rMidas M32R Live";
    const MsgBoxLayout model = LayOutMsgBox(list, MsgBoxButtonSet::Ok, 1920, 1080, Measure);
    // Each CR starts a new line, so the ten parts give ten lines even though each is narrower than
    // the area.
    EXPECT_EQ(model.Lines, 10);
    // The 35-character dash line sets the width: 35 * 6 + 40 = 250.
    EXPECT_EQ(model.Width, 35 * 6 + 40);
    // A small screen: the text scrolls.
    const MsgBoxLayout small = LayOutMsgBox(list, MsgBoxButtonSet::Ok, 800, 600, Measure);
    EXPECT_TRUE(small.Scrolling);
    // On a 600-high screen the box is held to half, 300. The lines that fit are (300 - 70) / 36 =
    // 6, where 70 is the two margins, the gap and the button.
    EXPECT_EQ(small.Height, 300);
    EXPECT_EQ(small.Lines, (300 - 70) / 36);
    // Smaller screens (1280x800 and 1024x600 at scale 2, and less): the room left above and below
    // is half the screen, and the text keeps at least one line.
    struct Small {
        int ScreenHeight;
        int Height;
        int Lines;
    };
    // The rule is the same at each height: 400 gives 200 and (200 - 70) / 36 = 3 lines, and 300
    // gives 150 and 2 lines. At 200 and below, half the screen is less than 106, the height of a
    // one-line box, so the box stays 106 with one line.
    for (const Small& c : {Small{400, 200, 3}, Small{300, 150, 2}, Small{200, 106, 1}, Small{100, 106, 1}}) {
        const MsgBoxLayout tiny = LayOutMsgBox(list, MsgBoxButtonSet::Ok, 640, c.ScreenHeight, Measure);
        EXPECT_TRUE(tiny.Scrolling) << c.ScreenHeight;
        EXPECT_EQ(tiny.Height, c.Height) << c.ScreenHeight;
        EXPECT_EQ(tiny.Lines, c.Lines) << c.ScreenHeight;
        // The button's bottom edge plus its lower margin must still lie inside the box.
        EXPECT_LE(tiny.Buttons[0].Y + 25 + 15, tiny.Height) << c.ScreenHeight;
    }
    // A word wider than the area gets a line of its own.
    EXPECT_EQ(CountWrappedLines("a " + std::string(60, 'x') + " b", 260, Measure), 3);
}

}  // namespace
}  // namespace vardel
