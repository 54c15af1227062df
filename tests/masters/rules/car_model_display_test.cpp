// The row display of the car-model master: a stored row into the entry fields with its limits, units and
// codes, and the normal values written back only where the stored ones differ.
#include "masters/car_model_fixture.h"
#include "platform/vb/vb.h"

namespace lm::test
{
namespace
{

using namespace masters;

const QString kDisplayCar = QStringLiteral("ルメスタ自動車");

// Most tests start from normalRow() and change a few columns with an UPDATE, so whatever the
// display writes back can be traced to those columns.
class CarModelDisplay : public CarModelTest
{
protected:
    // A row that is already normal: every value the display writes back is stored as it would write it.
    void normalRow(const QString& category, const QString& extraColumns = {}, const QVariantList& extra = {})
    {
        // The values stand in the order of the columns, and extraColumns has to begin with a comma
        // because it is appended to the same text. Flags 1 and 2 with equal amounts describe
        // limits that lie evenly around zero.
        model(
            kDisplayCar,
            QStringLiteral(
                "型式指定, 類別区分, 長さ, 幅, 高さ, 長さ2, 幅2, 高さ2, SST判定種別, ・燃料種類, ・エンジン, "
                "オパシ車種, SSTフラグ1_保安, SST基準値1_保安, SSTフラグ2_保安, SST基準値2_保安, "
                "SSTフラグ1_社内, SST基準値1_社内, SSTフラグ2_社内, SST基準値2_社内") +
                extraColumns,
            QVariantList{"12345", category, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 5.0, 2, 5.0, 1, 4.0, 2, 4.0} +
                extra);
    }
};

// Each size is judged on its own. A length of 1200 becomes 120 while 1199 stays, a height of 1000
// becomes 100, and a width of 999 stays even though the length and height beside it are converted.
TEST_F(CarModelDisplay, DimensionsInMillimetresShowInCentimetres)
{
    struct Case {
        int l, w, h;
        double el, ew, eh;
    };
    const Case cases[] = {{4695, 1695, 1450, 469.5, 169.5, 145},
                          {1200, 999, 1000, 120, 999, 100},
                          {1199, 249, 380, 1199, 249, 380}};
    int n = 1;
    // The categories 0001 to 0003 are padded, so the list sorts the rows in the order of the cases
    // and the row number can serve as the case index.
    for (const Case& c : cases)
        model(kDisplayCar, QStringLiteral("型式指定, 類別区分, 長さ, 幅, 高さ, 長さ2, 幅2, 高さ2"),
              {"12345", QStringLiteral("%1").arg(n++, 4, 10, QChar(u'0')), c.l, c.w, c.h, c.l, c.w, c.h});
    open(kDisplayCar);
    for (int row = 0; row < 3; ++row) {
        list.current = row;
        Row_Disp(snap, env, list);
        const Case& c = cases[row];
        EXPECT_EQ(number(8).Value, c.el) << row;
        EXPECT_EQ(number(9).Value, c.ew) << row;
        EXPECT_EQ(number(10).Value, c.eh) << row;
        EXPECT_EQ(number(18).Value, c.el) << row;
        EXPECT_EQ(number(20).Value, c.eh) << row;
    }
    // The stored sizes stay as they were.
    EXPECT_EQ(value(kDisplayCar, QStringLiteral("SELECT 長さ FROM M車種 WHERE 類別区分 = '0001'")), 4695);
}

// The opening already shows the only row, so the fallback values are displayed and the normal ones
// stored without a call of Row_Disp here.
TEST_F(CarModelDisplay, AnAllNullRowShowsTheLimitsAndIsStoredNormal)
{
    model(kDisplayCar, QStringLiteral("型式指定, 類別区分"), {"12345", "0001"});
    open(kDisplayCar);
    EXPECT_EQ(snap.f.SSPanel1[0], "12345");
    EXPECT_EQ(snap.f.SSPanel1[1], "0001");
    // The code that a Null falls back to depends on the field: 9999 for these two, 9 for the group
    // below.
    EXPECT_EQ(Cm_TagCode(text(1)), 9999);
    EXPECT_EQ(Cm_TagCode(text(4)), 9999);
    for (int i : {5, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(Cm_TagCode(text(i)), 9) << i;
    // 999.8f is a float literal because the expected number is the single-precision value widened
    // to double; a plain 999.8 would not compare equal.
    const std::pair<int, double> shown[] = {{1, 99},     {2, 99},     {3, 99999},   {4, 99999},   {5, 99999},
                                            {6, 999999}, {7, 999999}, {8, 0},       {9, 0},       {10, 0},
                                            {12, 32767}, {15, 32767}, {16, 999.8f}, {17, 999.8f}, {0, 0},
                                            {25, 0},     {27, 0},     {21, 0},      {22, 5},      {24, 4}};
    for (const auto& [field, expected] : shown)
        EXPECT_EQ(number(field).Value, expected) << field;
    EXPECT_TRUE(snap.f.imText2.Text.isEmpty());
    EXPECT_EQ(snap.f.CSComboBox1[2].Code, 0);
    EXPECT_EQ(snap.f.CSComboBox1[3].Code, 0);
    EXPECT_EQ(snap.f.LvCheck1, 0);
    EXPECT_EQ(snap.f.LvChoice1, 0);
    EXPECT_EQ(text(7).Text, "0.00");

    // The file itself is queried, since the fields alone would not show whether the normal values
    // were stored.
    const QString stored =
        QStringLiteral("SELECT 長さ, 幅, 高さ2, SST判定種別, ・燃料種類, ・エンジン, オパシ車種, "
                       "SSTフラグ1_保安, SST基準値1_保安, SSTフラグ2_社内, SST基準値2_社内 FROM M車種");
    auto db = dao::Database::open(carFile(kDisplayCar), true);
    auto rs = db->openQuery(stored);
    ASSERT_FALSE(rs.eof());
    // The Null limits are stored as flag 1 with 5.0 up to flag 2 with 5.0, and likewise with 4.0
    // for the second pair. That is why fields 22 and 24 show 5 and 4 around a centre of 0.
    const QVariantList expected{0, 0, 0, 0, 9, 9, 9, 1, 5.0, 2, 4.0};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(vb::CDbl(rs.value(i)), expected[i].toDouble()) << rs.fieldName(i).toStdString();
    rs.close();
    db->close();
}

// "47.0kw" selects choice 1 and loses its unit in the field. "1.99" has no unit, and showing it
// second proves that the choice left by the first row is set back to 0.
TEST_F(CarModelDisplay, DisplacementUnitFollowsTheStoredText)
{
    model(kDisplayCar, QStringLiteral("型式指定, 類別区分, 排気量"), {"12345", "0001", "47.0kw"});
    model(kDisplayCar, QStringLiteral("型式指定, 類別区分, 排気量"), {"12345", "0002", "1.99"});
    open(kDisplayCar);
    EXPECT_EQ(snap.f.LvChoice1, 1);
    EXPECT_EQ(snap.s.KwMode, 1);
    EXPECT_EQ(text(7).Text, "47.0");
    list.current = 1;
    Row_Disp(snap, env, list);
    EXPECT_EQ(snap.f.LvChoice1, 0);
    EXPECT_EQ(text(7).Text, "1.99");
}

// With fuel 1 the opacity kind 7 becomes 2 and engine 10 stays; with fuel 8 kind 3 stays and
// engine 0 becomes 11; with fuel 0 kind 4 becomes 9 and engine 0 stays.
TEST_F(CarModelDisplay, OpacityFuelsShowTheOpacityKindAndStoreBothCodes)
{
    normalRow(QStringLiteral("0001"));
    // This UPDATE has no WHERE, so it must run while the first row is the only one in the table.
    sql(kDisplayCar, QStringLiteral("UPDATE M車種 SET ・燃料種類 = 1, オパシ車種 = 7, ・エンジン = 10"));
    normalRow(QStringLiteral("0002"));
    sql(kDisplayCar,
        QStringLiteral("UPDATE M車種 SET ・燃料種類 = 8, オパシ車種 = 3 WHERE 類別区分 = '0002'"));
    normalRow(QStringLiteral("0003"));
    sql(kDisplayCar, QStringLiteral("UPDATE M車種 SET オパシ車種 = 4 WHERE 類別区分 = '0003'"));
    open(kDisplayCar);
    // The fields are checked before the loop, which overwrites them with the other rows.
    EXPECT_EQ(text(9).Kind, "オパシメーター");
    EXPECT_EQ(Cm_TagCode(text(9)), 2);
    // The opening has shown row 0. Codes are stored only for a row that is shown, so the other two
    // have to be displayed before the table is read.
    for (int row : {1, 2}) {
        list.current = row;
        Row_Disp(snap, env, list);
    }
    const QString q = QStringLiteral("SELECT オパシ車種 || '/' || ・エンジン FROM M車種 ORDER BY 類別区分");
    EXPECT_EQ(column(kDisplayCar, q), (QVariantList{"2/10", "3/11", "9/0"}));
}

TEST_F(CarModelDisplay, ANormalRowIsNotWrittenWhenShown)
{
    normalRow(QStringLiteral("0001"), QStringLiteral(", 前後軸重, ・軸操舵"), {0, 1});
    // The digest covers the whole file, so a write to any column is noticed, not just to those
    // named here.
    auto digest = [&] {
        return QCryptographicHash::hash(readFile(carFile(kDisplayCar)), QCryptographicHash::Sha256).toHex();
    };
    const QByteArray before = digest();
    open(kDisplayCar);
    // The row is shown a second time, because a repeated display must not write either.
    list.current = 0;
    Row_Disp(snap, env, list);
    EXPECT_EQ(digest(), before);
    // No front-rear axle: the side-slip axle count shows code 0, the stored one stays.
    EXPECT_EQ(Cm_TagCode(text(13)), 0);
    EXPECT_EQ(value(kDisplayCar, QStringLiteral("SELECT ・軸操舵 FROM M車種")), 1);
}

// Flag 1 counts as the negative side and flag 2 as the positive. The limits +9 and +1 give centre
// 5 and half-width 4 in direction 2; -7 and +3 give centre -2, shown as 2 in direction 1, and
// half-width 5.
TEST_F(CarModelDisplay, OrderedLimitsBecomeDirectionCentreAndHalfWidth)
{
    normalRow(QStringLiteral("0001"));
    sql(kDisplayCar,
        QStringLiteral("UPDATE M車種 SET SSTフラグ1_保安 = 2, SST基準値1_保安 = 9.0, SSTフラグ2_保安 = 2, "
                       "SST基準値2_保安 = 1.0, SSTフラグ1_社内 = 1, SST基準値1_社内 = 7.0, "
                       "SSTフラグ2_社内 = 2, SST基準値2_社内 = 3.0"));
    open(kDisplayCar);
    EXPECT_EQ(snap.f.CSComboBox1[2].Code, 2);
    EXPECT_EQ(number(21).Value, 5.0);
    EXPECT_EQ(number(22).Value, 4.0);
    EXPECT_EQ(snap.f.CSComboBox1[3].Code, 1);
    EXPECT_EQ(number(23).Value, 2.0);
    EXPECT_EQ(number(24).Value, 5.0);
    // The first pair was stored with the larger limit in front and is written back with the
    // smaller one first.
    EXPECT_EQ(
        column(kDisplayCar, QStringLiteral("SELECT SST基準値1_保安 || '/' || SST基準値2_保安 FROM M車種")),
        QVariantList{"1.0/9.0"});
}

TEST_F(CarModelDisplay, NothingIsShownWhileTheFrameIsClosedOrTheKeyIsNull)
{
    model(kDisplayCar, QStringLiteral("型式指定, 類別区分, 通称名"), {"12345", "0001", "ルメスタ"});
    // The type number is left out, so it is stored as Null.
    model(kDisplayCar, QStringLiteral("類別区分, 通称名"), {"0002", "NULLKEY"});
    open(kDisplayCar);
    ASSERT_EQ(list.count(), 2);
    ASSERT_EQ(list.gridRow(0).型式指定, QVariant()); // a Null key sorts first
    // The opening chose the first row, the one with the Null key, and therefore filled nothing in.
    EXPECT_TRUE(text(2).Text.isEmpty());
    list.current = 1;
    // From here on the current row has a key, so only the closed frame, and after it the hold, can
    // keep the fields empty.
    snap.v.Frame1Enabled = false;
    Row_Disp(snap, env, list);
    EXPECT_TRUE(text(2).Text.isEmpty());
    snap.v.Frame1Enabled = true;
    snap.s.DisplayHold = true;
    Row_Disp(snap, env, list);
    EXPECT_TRUE(text(2).Text.isEmpty());
    snap.s.DisplayHold = false;
    // The pending number differs from the row's own on purpose: the row's key 12345 has to win,
    // and the pending one is used up by the display.
    snap.s.PendingTypeNo = QStringLiteral("00123");
    Row_Disp(snap, env, list);
    EXPECT_EQ(text(2).Text, "ルメスタ");
    EXPECT_EQ(snap.f.SSPanel1[0], "12345");
    EXPECT_TRUE(snap.s.PendingTypeNo.isEmpty());
}

} // namespace
} // namespace lm::test
