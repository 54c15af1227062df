// The mark of an inspection item found by its name: the list chosen by record-book category and layout,
// the string chosen by the job's progress, the shown glyph, and the write into both mark strings that
// changes neither when one of them is too short.
#include "print/item_marks.h"
#include "print/marks.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace print;

// Fixture that puts two shipped item lists into the test's data folder: the category 0 list and
// the Osaka list of category 1. The other lists stay absent, and the missing-list test depends on
// that.
class ItemMarks : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        for (const QString& list :
             {QStringLiteral("NewITM0(新).tbl"), QStringLiteral("NewITM(貨物)(大阪)(2007).tbl")})
            QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/data/") + list,
                        settings::paths().DataDir + u'/' + list);
    }
    static SharyoRec vehicle(int kind)
    {
        SharyoRec v;
        v.記録簿 = uint8_t(kind);
        return v;
    }
};

TEST_F(ItemMarks, GetReadsTheItemsMarkAsItsGlyph)
{
    IndexRec job;
    KensaRec k;
    // Items count from 1, so the ninth character "/" belongs to パッド and the tenth "_" to ライニング.
    // 整備結果 has a blank in ninth place, so the glyph returned for パッド tells which of the two
    // strings was read.
    k.入検目視 = QStringLiteral("ﾚﾚﾚﾚﾚﾚﾚﾚ/_ﾚﾚﾚ");
    k.整備結果 = QStringLiteral("ﾚﾚﾚﾚﾚﾚﾚﾚ ﾚﾚﾚﾚ");
    // パッド is the 9th item of the private passenger car's list.
    EXPECT_EQ(Get_ItemMark(QStringLiteral("パッド"), job, vehicle(0), k), QStringLiteral("／"));
    EXPECT_EQ(Get_ItemMark(QStringLiteral("ライニング"), job, vehicle(0), k), QStringLiteral("×"));
    job.進捗状況1 = int32_t(prog1::MaintResults);
    EXPECT_EQ(Get_ItemMark(QStringLiteral("パッド"), job, vehicle(0), k), QStringLiteral("　"))
        << "once maintenance results are saved they are read";
    k.整備結果 = QStringLiteral("ﾚﾚ");
    EXPECT_EQ(Get_ItemMark(QStringLiteral("パッド"), job, vehicle(0), k), QStringLiteral("レ"))
        << "a short string reads as the first mark";
    EXPECT_EQ(Get_ItemMark(QStringLiteral("パッド"), job, vehicle(3), k), QString())
        << "no list for 記録簿 3";
    EXPECT_EQ(Get_ItemMark(QStringLiteral("無い項目"), job, vehicle(0), k), QString());
    // An unknown item name and a category without a list both give an empty string without a
    // prompt. Only a list file that should be there but is not gets reported, as
    // AMissingListIsReportedByNameAndFindsNothing shows.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ItemMarks, TheOsakaLayoutReadsItsOwnList)
{
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = 15;
    EXPECT_EQ(ItemMark_Position(QStringLiteral("パッド"), 1), 9) << "NewITM1(新) would give 11";
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboKind] = 0;
    EXPECT_EQ(ItemMark_Position(QStringLiteral("パッド"), 0), 9);
}

TEST_F(ItemMarks, AMissingListIsReportedByNameAndFindsNothing)
{
    IndexRec job;
    KensaRec k;
    // Twenty marks reach well past item 9, so the failures below come from the absent list and not
    // from a short string.
    k.入検目視 = k.整備結果 = QString(20, u'ﾚ');
    EXPECT_EQ(Get_ItemMark(QStringLiteral("パッド"), job, vehicle(1), k), QString());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("NewITM1(新).tbl")));
    EXPECT_FALSE(Set_ItemMark(QStringLiteral("パッド"), vehicle(1), k, QStringLiteral("／")));
    EXPECT_EQ(k.入検目視, QString(20, u'ﾚ'));
}

TEST_F(ItemMarks, SetWritesBothStringsOrNeither)
{
    KensaRec k;
    k.入検目視 = QString(20, u'ﾚ');
    k.整備結果 = QString(20, u'a');
    ASSERT_TRUE(Set_ItemMark(QStringLiteral("パッド"), vehicle(0), k, QStringLiteral("／")));
    // Item 9 is index 8. The full-width ／ passed in is stored as a half-width "/", and it replaces
    // a character, so the length stays 20.
    EXPECT_EQ(k.入検目視.at(8), u'/');
    EXPECT_EQ(k.整備結果.at(8), u'/');
    EXPECT_EQ(k.入検目視.size(), 20);

    k.整備結果 = QStringLiteral("aaaa");
    // ライニング is item 10: 入検目視 has room for it with 20 marks, 整備結果 with 4 has not. Comparing the
    // whole record catches a write to the first string made before the second one's length is
    // known.
    const KensaRec before = k;
    EXPECT_FALSE(Set_ItemMark(QStringLiteral("ライニング"), vehicle(0), k, QStringLiteral("レ")));
    EXPECT_EQ(k, before) << "a short 整備結果 changes neither string";
    EXPECT_FALSE(Set_ItemMark(QStringLiteral("パッド"), vehicle(4), k, QStringLiteral("／")));
    EXPECT_EQ(k, before);
}

} // namespace
} // namespace lm::test
