// The eco-diagnosis export: one CP932 line of 58 fields with the branch code's letters as digits and
// commas kept out of the texts; a failed lookup writes no file.
#include "jobs/equipment/eco_export_fixture.h"

namespace lm::test
{
namespace
{

using namespace soubi;

TEST_F(EcoExport, OneLineOfFiftyEightFields)
{
    // Assumes that opened() returns a state whose records are complete enough for the export, so
    // the tests below change one value in memory and leave the stored rows alone.
    SoubiState s = opened();
    ASSERT_TRUE(Soubi_EcoExport(s));
    const QByteArray bytes = readFile(file());
    // Checked before chopped(2), which cuts two bytes whatever they are; without the CR LF it
    // would eat the end of field 57.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);
    const QStringList f = cp932::decode(bytes.chopped(2)).split(u',');
    ASSERT_EQ(f.size(), 58);
    EXPECT_EQ(f[1], QStringLiteral("品川　　")) << "stored office keeps its blanks";
    EXPECT_EQ(f[4], QStringLiteral("91"));
    EXPECT_EQ(f[11], QStringLiteral("東京都品川区大井1-2 3  ビル"));
    EXPECT_EQ(f[24], QStringLiteral("ルメスタ"));
    EXPECT_EQ(f[46], QStringLiteral("62.5"));
    EXPECT_EQ(f[57], QStringLiteral("0")) << "no wheelbase";
}

TEST_F(EcoExport, OnlyANumericTypeDesignationIsPaddedToFiveDigits)
{
    struct Case {
        QString designation, category, field;
    };
    // Three digits are padded, so 123 with 0045 gives 00123 and then 0045. A12 holds a letter and
    // stays as it is, and an empty designation adds nothing, not 00000.
    const Case cases[] = {
        {QStringLiteral("123"), QStringLiteral("0045"), QStringLiteral("001230045")},
        {QStringLiteral("12345"), QStringLiteral("0001"), QStringLiteral("123450001")},
        {QStringLiteral("A12"), QStringLiteral("0001"), QStringLiteral("A120001")},
        {QString(), QStringLiteral("0001"), QStringLiteral("0001")},
    };
    for (const Case& c : cases) {
        SoubiState s = opened();
        s.sharyo.型式指定 = c.designation;
        s.sharyo.類別区分 = c.category;
        ASSERT_TRUE(Soubi_EcoExport(s));
        const QStringList f = cp932::decode(readFile(file()).chopped(2)).split(u',');
        ASSERT_EQ(f.size(), 58);
        EXPECT_EQ(f[26], c.field) << c.designation.toStdString();
    }
}

TEST_F(EcoExport, AnUnknownCarNameWritesNoFile)
{
    SoubiState s = opened();
    // Set after opening, so the name lookup fails in the export itself and not while the screen
    // loads.
    s.model.車名コード = 4321;
    EXPECT_FALSE(Soubi_EcoExport(s));
    EXPECT_FALSE(QFile::exists(file()));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("車名の取得に失敗しました。\r\nCSVﾌｧｲﾙは作成されませんでした。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("CSV書込み"));
}

TEST_F(EcoExport, ACharacterTheCsvCannotHoldWritesNoFileAndIsNamed)
{
    SoubiState s = opened();
    // The first character lies outside the BMP and takes two QChars, a surrogate pair. The message
    // has to join them again to name one character and its code point, U+20BB7, instead of half a
    // pair.
    s.kokyaku.依頼者 = QStringLiteral("𠮷田　太郎");
    EXPECT_FALSE(Soubi_EcoExport(s));
    EXPECT_FALSE(QFile::exists(file())) << "never a file with a ? in the name";
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("『依頼者』の「𠮷」(U+20BB7)はCSVﾌｧｲﾙに書き込めない文字です｡\r\n"
                             "CSVﾌｧｲﾙは作成されませんでした。"));
}

} // namespace
} // namespace lm::test
