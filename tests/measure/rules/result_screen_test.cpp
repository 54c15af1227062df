// The result review screen's small decisions without its widgets: the stage caption, the button that
// takes the focus, the face of the road-test text, the screen shown again on closing, when a correction
// is offered and where its number box opens, which registrations close the screen, and the editions of
// the label places.
#include "measure/result_edit.h"
#include "measure/result_layout.h"
#include "measure/result_screen.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace measure;

TEST(ResultScreenRules, TheStageTheFocusTheRoadTestFaceAndTheScreenShownAgain)
{
    EXPECT_EQ(Result_PhaseCaption(0), QStringLiteral("前検査"));
    EXPECT_EQ(Result_PhaseCaption(1), QStringLiteral("完成検査"));
    EXPECT_EQ(Result_FocusButton(true), 0) << "登録 while it is shown";
    EXPECT_EQ(Result_FocusButton(false), 1) << "終了 in the product";

    const int faces[][2] = {{1, 10}, {4, 10}, {5, 8}, {6, 7}, {7, 6}, {12, 6}};
    for (const auto& f : faces)
        EXPECT_EQ(Result_RoadTestPointSize(f[0]), f[1]) << f[0] << " lines";

    EXPECT_EQ(Result_ScreenRestored(ResultOpen{true}), ScreenId::SokkeyForm)
        << "opened from the measuring keys";
    EXPECT_EQ(Result_ScreenRestored(ResultOpen{false}), std::nullopt) << "opened from the menu";
}

TEST(ResultScreenRules, ACorrectionIsOfferedOnlyInADevelopmentBuildWithBothKeysOnAValue)
{
    struct Case {
        bool shown, product, control, shift;
        int index;
        bool offered;
    };
    const Case cases[] = {
        {true, false, true, true, 0, true},   {true, false, true, true, 71, true},
        {true, false, true, true, 72, false}, // a mark, not a value
        {true, false, true, false, 5, false}, {true, false, false, true, 5, false},
        {true, true, true, true, 5, false},   // the product corrects nothing
        {false, false, true, true, 5, false}, // 登録 hidden
    };
    for (const Case& c : cases)
        EXPECT_EQ(Result_EditOffered(c.shown, c.product, c.control, c.shift, c.index), c.offered)
            << (&c - cases);
}

TEST(ResultScreenRules, TheNumberBoxOpensOverItsLabelOnTheSheetOrTheReadingsPicture)
{
    const QRect label(100, 200, 60, 20); // right edge 159
    struct Case {
        int index;
        bool readings;
        int pointSize;
        QRect box;
    };
    const Case cases[] = {
        {10, false, 14, QRect(160 - 72 + 4, 197, 72, 28)}, // a value on the sheet
        {66, false, 14, QRect(160 - 72 + 4, 197, 72, 28)},
        {67, true, 12, QRect(160 - 52 + 6, 195, 52, 26)}, // the first smoke reading
        {69, true, 12, QRect(160 - 52 + 6, 195, 52, 26)},
        {70, false, 14, QRect(160 - 72 + 4, 197, 72, 28)},
    };
    for (const Case& c : cases) {
        const EditPlace p = Result_EditPlace(c.index, label);
        EXPECT_EQ(p.onReadings, c.readings) << c.index;
        EXPECT_EQ(p.pointSize, c.pointSize) << c.index;
        EXPECT_EQ(p.geometry, c.box) << c.index;
    }
}

TEST(ResultScreenRules, TheLabelPlacesFollowTheSheetAndTheSmokeMeter)
{
    EXPECT_EQ(Result_PlaceArea(QStringLiteral("計測結果4輪")), QChar(u'4'));
    EXPECT_EQ(Result_PlaceArea(QStringLiteral("計測結果2輪")), QChar(u'2'));
    EXPECT_EQ(Result_PlaceArea(QStringLiteral("計測結果トレーラー")), QChar(u'T'));
    EXPECT_EQ(Result_SmokePlaceArea(0), QChar(u'K'));
    EXPECT_EQ(Result_SmokePlaceArea(1), QChar(u'O'));
    EXPECT_TRUE(Result_PmShown(QStringLiteral("計測結果4輪"), 1));
    EXPECT_FALSE(Result_PmShown(QStringLiteral("計測結果4輪"), 0)) << "black smoke";
    EXPECT_FALSE(Result_PmShown(QStringLiteral("計測結果2輪"), 1));
    EXPECT_FALSE(Result_PmShown(QStringLiteral("計測結果トレーラー"), 1));
}

} // namespace
} // namespace lm::test
