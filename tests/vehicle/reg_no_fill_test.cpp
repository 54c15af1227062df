// The registration number with visible blanks.
#include "vehicle/reg_no_fill.h"
#include "vehicle/vehicle_id.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

TEST(RegNoFillBlank, BlanksOfEveryPartBecomeVisible)
{
    // The empty kana is passed on purpose, so that a full-width blank stands in its place.
    const QString disp =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("30"), QString(), QStringLiteral("12"));
    // Office 4, class 3, kana 1 and serial 4, plus three separators, make 15.
    ASSERT_EQ(disp.size(), 15);
    // Only padding turns visible; the separators stay blank.
    EXPECT_EQ(RegNo_FillBlank(disp), QStringLiteral("品川＿＿ 30_ ＿ __12"));
    EXPECT_EQ(RegNo_FillBlank(QStringLiteral("練馬　　 500 あ 1234")),
              QStringLiteral("練馬＿＿ 500 あ 1234"));
}

} // namespace
} // namespace lm::test
