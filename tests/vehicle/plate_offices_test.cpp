/*
 * Checks how the office name on a number plate leads to a prefecture and to an address for the
 * postcode search. The fixed cases compare both results for the same office, once without company
 * lines and, for 富士山, with lines that decide between two prefectures. The last test holds the
 * built-in office table against the master file in the source tree, so an office added to or
 * removed from one of them must be changed in the other too.
 */
#include "vehicle/plate_offices.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

const QStringList NoCompany;

struct OfficeCase {
    const char* office;
    const char* prefecture;
    const char* searchAddress;
};

class PlateOffice : public ::testing::TestWithParam<OfficeCase>
{
};

TEST_P(PlateOffice, PrefectureAndSearchAddress)
{
    const OfficeCase& c = GetParam();
    const QString office = QString::fromUtf8(c.office);
    EXPECT_EQ(GetAdministrativeDivisions(office, NoCompany), QString::fromUtf8(c.prefecture)) << c.office;
    EXPECT_EQ(MailNo_SearchAddress(office, QString(), NoCompany), QString::fromUtf8(c.searchAddress))
        << c.office;
}

// The address is the prefecture plus the office name and 市, unless the office has a place of its
// own, such as 寝屋川市 for 大阪. 筑富 has an address but no prefecture. Wide blanks around a name are
// ignored, and 品川区 is not taken for 品川.
INSTANTIATE_TEST_SUITE_P(
    Offices, PlateOffice,
    ::testing::Values(
        OfficeCase{"品川", "東京都", "東京都品川区"}, OfficeCase{"八王子", "東京都", "東京都八王子市"},
        OfficeCase{"宮城", "宮城県", "宮城県宮城市"}, OfficeCase{"仙台", "宮城県", "宮城県仙台市"},
        OfficeCase{"なにわ", "大阪府", "大阪府大阪市"}, OfficeCase{"大阪", "大阪府", "大阪府寝屋川市"},
        OfficeCase{"庄内", "山形県", "山形県東田川郡"}, OfficeCase{"三河", "愛知県", "愛知県豊田市"},
        OfficeCase{"尾張小牧", "愛知県", "愛知県小牧市"}, OfficeCase{"とちぎ", "栃木県", "栃木県栃木市"},
        OfficeCase{"筑豊", "福岡県", "福岡県筑豊市"}, OfficeCase{"筑富", "", "筑後市"},
        OfficeCase{"和歌山", "和歌山県", "和歌山県和歌山市"},
        OfficeCase{"京都南検", "京都府", "京都府京都南検市"},
        OfficeCase{"　品川　", "東京都", "東京都品川区"}, OfficeCase{"中古新規", "", ""},
        OfficeCase{"", "", ""}, OfficeCase{"品川区", "", ""}));

TEST(PlateOffice, FujisanByCompanyAddress)
{
    const QStringList kofu = {QStringLiteral("株式会社サンプル"), QStringLiteral("山梨県"), QString(),
                              QStringLiteral("甲府市丸の内1-1"), QString()};
    EXPECT_EQ(GetAdministrativeDivisions(QStringLiteral("富士山"), kofu), QStringLiteral("山梨県"));
    EXPECT_EQ(GetAdministrativeDivisions(QStringLiteral("富士山"), {QStringLiteral("南アルプス市")}),
              QStringLiteral("山梨県"));
    // a place name split over two lines still counts: the lines are read as one text
    EXPECT_EQ(
        GetAdministrativeDivisions(QStringLiteral("富士山"), {QStringLiteral("北杜"), QStringLiteral("市")}),
        QStringLiteral("山梨県"));
    const QStringList fuji = {QStringLiteral("静岡県富士市")};
    EXPECT_EQ(GetAdministrativeDivisions(QStringLiteral("富士山"), fuji), QStringLiteral("静岡県"));
    // The company lines settle only the prefecture; the town is still formed from the office name,
    // not from 富士市.
    EXPECT_EQ(MailNo_SearchAddress(QStringLiteral("富士山"), QString(), fuji),
              QStringLiteral("静岡県富士山市"));
}

TEST(PlateOffice, TypedAddressIsSearchedAsItIs)
{
    // A typed address takes precedence over the office, whose own result would be 東京都品川区.
    EXPECT_EQ(MailNo_SearchAddress(QStringLiteral("品川"), QStringLiteral("横浜市中区"), NoCompany),
              QStringLiteral("横浜市中区"));
}

// Every office of the shipped office master has a prefecture, and the table holds no other office.
TEST(PlateOffice, SameOfficesAsShippedMaster)
{
    QFile file(QStringLiteral(LM_SOURCE_DIR "/data/masters/各種マスター/M支局名.tsv"));
    // Ends the test at once, because an unopened file would leave the set empty and cause
    // misleading failures further down.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.readLine(); // header
    QSet<QString> shipped;
    while (!in.atEnd()) {
        // The name is in the second tab-separated column. 中古新規 is left out because it has no
        // prefecture, as the table of cases above shows.
        const QString name = in.readLine().section(u'\t', 1, 1);
        if (!name.isEmpty() && name != u"中古新規")
            shipped.insert(name);
    }
    const QStringList names = plateOfficeNames();
    // The count catches an office entered twice, which the comparison as sets below would hide.
    EXPECT_EQ(names.size(), 111);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), shipped);
    for (const QString& name : names)
        EXPECT_FALSE(GetAdministrativeDivisions(name, NoCompany).isEmpty()) << name.toStdString();
}

} // namespace
} // namespace lm
