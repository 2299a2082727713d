#include <gtest/gtest.h>

#include "PageCanvas.h"
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

class CanvasTest : public testing::Test {
protected:
    void Use(int32_t dpi, float scale, int32_t originX = 0, int32_t originY = 0)
    {
        device = std::make_unique<RecordingDevice>(dpi, dpi);
        surface = std::make_unique<DrawingSurface>(*device, scale, originX, originY);
    }
    std::unique_ptr<RecordingDevice> device;
    std::unique_ptr<DrawingSurface> surface;
};

TEST_F(CanvasTest, RulesMapMillimetresToPrinterUnits)
{
    Use(600, 1);
    DrawRule(*surface, 3, 5, 0, 0, RuleAcross);
    DrawRule(*surface, 13, 15, 10, 0.2f, RuleAcross);
    DrawRule(*surface, 13, 15, 10, 0.2f, RuleDown);
    const std::vector<DeviceCall>& calls = device->Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(Describe(calls[0]), "move to (0,0)");
    EXPECT_EQ(Describe(calls[1]), "move to (236,236)");
    // round(0.2 / 25.4 x 600) = 5 units wide.
    EXPECT_EQ(Describe(calls[2]), "line (236,236)-(472,236) pen 5");
    EXPECT_EQ(Describe(calls[4]), "line (236,236)-(236,472) pen 5");
}

TEST_F(CanvasTest, ThinRulesUseTheThinnestPen)
{
    struct Case {
        int32_t dpi;
        float scale;
        float width;
        int32_t pen;
    } cases[] = {{96, 1.25f, 0.1f, 0}, {600, 1, 0.1f, 0}, {1200, 1, 0.1f, 0}, {600, 1, 0.2f, 5},
                 {96, 1.25f, 0.2f, 1}, {96, 2, 0.2f, 0},  {300, 1, 0.3f, 4}};
    for (const Case& c : cases) {
        Use(c.dpi, c.scale);
        DrawRule(*surface, 13, 15, 10, c.width, RuleAcross);
        ASSERT_EQ(device->Lines().size(), 1u);
        EXPECT_EQ(device->Lines()[0].size, c.pen) << c.dpi << " dpi, scale " << c.scale << ", width " << c.width;
    }
}

TEST_F(CanvasTest, EmptyRulesOnlyMoveAndTheNextUpdatingTextStartsThere)
{
    Use(254, 1);
    DrawRule(*surface, 63.5f, 37.5f, 0, 0, RuleAcross);
    DrawRule(*surface, 20, 20, 5, 0.0005f, RuleAcross);
    DrawRule(*surface, 63.5f, 37.5f, 0, 0, RuleAcross);
    device->SetTextAlign(AlignBottomUpdateCp);
    PlaceText(*surface, 100, 100, "4", 7);
    ASSERT_TRUE(device->Lines().empty());
    const DeviceCall text = device->Texts().at(0);
    EXPECT_EQ(text.x, 605);
    EXPECT_EQ(text.y, 325);
}

// The rule start rounds before scaling, the text point after: at 96 dpi and zoom 1.25 the same
// page x lands one unit apart.
TEST_F(CanvasTest, RuleStartsAndTextsRoundAtTheirOwnPlaces)
{
    Use(96, 1.25f, 10, -20);
    DrawRule(*surface, 13, 15, 0, 0, RuleAcross);
    device->SetTextAlign(AlignBottom);
    PlaceText(*surface, 13, 15, "x", 11);
    const DeviceCall move = device->Calls().at(0);
    const DeviceCall text = device->Texts().at(0);
    // round(10 / 25.4 x 96) = 38, x 1.25 = 47.5 -> 48; less the origin.
    EXPECT_EQ(move.x, 48 - 10);
    EXPECT_EQ(move.y, 48 + 20);
    // round(10 / 25.4 x 96 x 1.25) = round(47.24) = 47.
    EXPECT_EQ(text.x, 47 - 10);
    EXPECT_EQ(text.y, 47 + 20);
    // round(1.25 x 11 x 96 / 72) = 18.
    EXPECT_EQ(text.size, 18);
}

TEST_F(CanvasTest, A4800DpiDeviceReachesTheFootOfThePage)
{
    Use(4800, 1);
    DrawRule(*surface, 193, 15, 280, 0.2f, RuleDown);
    const DeviceCall line = device->Lines().at(0);
    EXPECT_EQ(line.fromX, 35906);     // round(190 / 25.4 x 4800)
    EXPECT_EQ(line.y, 1890 + 52913);  // round(10 / 25.4 x 4800) + round(280 / 25.4 x 4800)
    device->SetTextAlign(AlignBottom);
    PlaceText(*surface, 190, 295, "x", 9);
    EXPECT_EQ(device->Texts().at(0).y, 54803);  // round(290 / 25.4 x 4800)
}

TEST_F(CanvasTest, TextsAreCutAt499Characters)
{
    Use(254, 1);
    PlaceText(*surface, 20, 20, std::string(600, 'a'), 7);
    PlaceText(*surface, 20, 20, std::string(499, 'b'), 7);
    std::string letters;
    for (int k = 0; k < 600; ++k) letters += "\u015f";
    PlaceText(*surface, 20, 20, letters, 7);
    EXPECT_EQ(device->Texts().at(0).text, std::string(499, 'a'));
    EXPECT_EQ(device->Texts().at(1).text, std::string(499, 'b'));
    EXPECT_EQ(device->Texts().at(2).text, letters.substr(0, 2 * 499));  // characters, not bytes
}

// A text is shown whole at a smaller size where one down to three quarters of its own fits it:
// a 10-point text at 9 points (cells of 32 units, 16 a character) or 8 (28 units); only below
// that floor is it shortened, at the floor.
TEST_F(CanvasTest, TextsGoSmallerBeforeTheyEndInTheEllipsis)
{
    struct Case {
        const char* text;
        float room;
        std::string placed;
        int32_t cell;
    };
    const std::string dots(Ellipsis);
    const Case cases[] = {
        {"Lord's", 10.5f, "Lord's", 35},                                      // fits at 10 points
        {"Lord's", 9.6f, "Lord's", 32},                                       // 9 points
        {"Lord's", 8.4f, "Lord's", 28},                                       // 8 points, the floor
        {"Lord's", 8.3f, "Lord" + dots, 28}, {"Old Trafford", 1.3f, "", 28},  // not even the ellipsis fits
    };
    EXPECT_EQ(SmallestFittedSize(11), 8);
    EXPECT_EQ(SmallestFittedSize(9), 7);
    EXPECT_EQ(SmallestFittedSize(6), 5);
    for (const Case& c : cases) {
        Use(254, 1);
        device->SetTextAlign(AlignBottom);
        PlaceTextWithin(*surface, 20, 20, c.text, 10, c.room);
        ASSERT_EQ(device->Texts().size(), 1u);
        EXPECT_EQ(device->Texts()[0].text, c.placed) << c.text << " in " << c.room << " mm";
        EXPECT_EQ(device->Texts()[0].size, c.cell) << c.text << " in " << c.room << " mm";
    }
}

// At 254 dpi (10 units to the millimetre) a 10-point text has a cell of 35 units: the recording
// device makes n characters 35n / 2 units wide.
TEST_F(CanvasTest, TextsLongerThanTheirRoomEndInTheEllipsis)
{
    struct Case {
        const char* text;
        float room;
        std::string fitted;
    };
    const std::string dots(Ellipsis);
    const Case cases[] = {
        {"Lord's", 10.5f, "Lord's"},           // 6 characters, 105 units: fits exactly
        {"Lord's", 10.4f, "Lord" + dots},      // the start and the ellipsis take 5 characters
        {"Old Trafford", 8.5f, "Old" + dots},  // no space before the ellipsis
        {"Old Trafford", 1.7f, dots},
        {"Old Trafford", 1.6f, ""},  // not even the ellipsis fits
        {"", 0, ""},
        // Cut between whole characters, however many bytes each takes.
        {"\u0141ukasz", 10.5f, "\u0141ukasz"},
        {"\u0141ukasz", 10.4f, "\u0141uka" + dots},
        {"\u015e\u015f\u015e\u015f\u015e\u015f\u015e", 7.0f, "\u015e\u015f\u015e" + dots},
    };
    for (const Case& c : cases) {
        Use(254, 1);
        EXPECT_EQ(FitText(*surface, c.text, c.room, 10), c.fitted) << c.text << " in " << c.room << " mm";
    }
    // At twice the scale the cell is 71 units and a millimetre 20: the room is the page's.
    Use(254, 2);
    EXPECT_FLOAT_EQ(TextWidthMm(*surface, "Headingley", 10), 17.75f);
    EXPECT_EQ(FitText(*surface, "Headingley", 17.75f, 10), "Headingley");
    EXPECT_EQ(FitText(*surface, "Headingley", 17.7f, 10), "Headingl" + dots);
}

TEST_F(CanvasTest, CurrentPositionReadsBackInMillimetres)
{
    Use(96, 1.25f, 30, 40);
    device->MoveTo(200, 300);
    const PagePoint point = CurrentPagePoint(*surface);
    EXPECT_NEAR(point.x, (200 + 30) * 25.4 / (1.25 * 96) + 3, 1e-4);
    EXPECT_NEAR(point.y, (300 + 40) * 25.4 / (1.25 * 96) + 5, 1e-4);
}

}  // namespace
