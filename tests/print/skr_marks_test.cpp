// The service check items of a visit with their marks, read from the service item table file.
#include "print/skr_marks.h"
#include "print_fixture.h"
#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

namespace lm::test
{
namespace
{

using namespace print;

// Checks how Skr_LoadMarkTable joins the rows of the item table with a visit's string of
// one-character codes to give names and marks for printing. SetUp writes one table and fills the
// extra items of the visit; the tests then vary the codes, the settings or the vehicle and load
// again. The three numbers of a row are positions in the code string, counted from 1, with 0 for
// no position. Vehicle and settings together choose which table file is read.
class SkrMarks : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        // Sized from the key list, so that a test can set an entry by its index, as I[12] below.
        p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        // The last name holds a comma inside quotes, so a plain split at commas would shift its
        // positions.
        writeFile(settings::paths().DataDir + QStringLiteral("/SkrItm0(新).tbl"),
                  cp932::encode(QStringLiteral("エンジンオイル,1,0,0\r\n"
                                               "ブレーキ,0,0,0\r\n"
                                               "タイヤ,0,2,3\r\n"
                                               "ライト,4,0,0\r\n"
                                               "\"ワイパー,ゴム\",3,0,0\r\n")));
        kensa.その他点検名 = {QStringLiteral("追加点検項目の長い名前その一ですよ"), QStringLiteral("二"),
                              QString()};
        kensa.その他点検記号 = QStringLiteral("_a");
    }
    SharyoRec sharyo;
    KensaRec kensa;
    QVector<SkrMarkItem> items;
    std::array<SkrExtraItem, 3> extras;
};

TEST_F(SkrMarks, EachItemShowsTheMarkOfItsFirstPosition)
{
    // With "__ ?", エンジンオイル reads "_" at position 1 and gets ×, ライト reads "?" at 4, and the quoted
    // row reads the space at 3, which gives a full-width space rather than a half-width one.
    EXPECT_EQ(Skr_LoadMarkTable(sharyo, kensa, QStringLiteral("__ ?"), items, extras), 5);
    EXPECT_EQ(items[0].mark, QStringLiteral("×"));
    EXPECT_EQ(items[0].spare, QStringLiteral(" "));
    EXPECT_EQ(items[1].mark, QStringLiteral(" ")) << "no positions";
    EXPECT_EQ(items[2].mark, QString()) << "marks: no first code while the others hold one";
    EXPECT_EQ(items[3].mark, QStringLiteral(" ")) << "a code the table does not hold";
    EXPECT_EQ(items[4].name, QStringLiteral("ワイパー,ゴム"));
    EXPECT_EQ(items[4].mark, QStringLiteral("　"));
    // The name has 17 characters and is cut to 16, losing the final よ.
    EXPECT_EQ(extras[0].name, QStringLiteral("追加点検項目の長い名前その一です"));
    EXPECT_EQ(extras[0].mark, QStringLiteral("×"));
    EXPECT_EQ(extras[1].mark, QStringLiteral("レ"));
    EXPECT_EQ(extras[2].mark, QStringLiteral(" ")) << "no code";
}

TEST_F(SkrMarks, WordFormAndTheFileOfOtherKindsAndSettings)
{
    settings::prtIni().cond1.I[12] = 1; // 自家用乗用目視記号: words
    Skr_LoadMarkTable(sharyo, kensa, QStringLiteral("_"), items, extras);
    EXPECT_EQ(items[0].mark, QStringLiteral("交"));

    sharyo.記録簿 = 2;
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = 15;
    // Book 2 leads to the file numbered 1, and kind 15 adds the (大阪) suffix.
    EXPECT_EQ(SkrItemTable_Path(sharyo),
              settings::paths().DataDir + QStringLiteral("/SkrItm1(新)(大阪).tbl"));
    // SetUp wrote only the SkrItm0 table, so loading from this path throws instead of returning no
    // items.
    EXPECT_THROW(Skr_LoadMarkTable(sharyo, kensa, QString(), items, extras), DbError);
}

TEST_F(SkrMarks, TheOlderFamilyLeavesTheExtraItemsAlone)
{
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    writeFile(settings::paths().DataDir + QStringLiteral("/SRV0(新).tbl"),
              cp932::encode(QStringLiteral("A,1,0,0\r\n")));
    // Filled beforehand, so that both clearing and overwriting by the load would show.
    extras[0].name = QStringLiteral("そのまま");
    EXPECT_EQ(Skr_LoadMarkTable(sharyo, kensa, QStringLiteral("_"), items, extras), 1);
    EXPECT_EQ(extras[0].name, QStringLiteral("そのまま"));
}

} // namespace
} // namespace lm::test
