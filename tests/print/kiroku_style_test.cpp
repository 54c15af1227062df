// Record-book styles: layout and picture names, the mark-string lengths, the confirmation text, and the
// upgrade of an older layout file.
#include "base/run_state.h"
#include "print/kiroku_style.h"
#include "print/kiroku_upgrade.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"
#include "store/kensa_record.h"
#include "store/set_master.h"

#include <QDir>

namespace lm::test
{
namespace
{

using namespace print;

// Fixture with a picture folder of its own, all print scales at 100 percent and both
// inspection-book kinds at 99. With 99 the inspection book follows 記録簿の種類: kind 3 gives the 中部
// book, while an explicit 7 gives the 関東 book even though the main kind is 5.
class KirokuStyleTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::paths().BmpDir = path(QStringLiteral("bmp"));
        QDir().mkpath(settings::paths().BmpDir);
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.PrtScale.fill(100);
        p.PrtScalePv.fill(100);
        set(QStringLiteral("点検簿の種類"), 99);
        set(QStringLiteral("車検でも法定点検でもない点検簿の種類"), 99);
    }
    // Writes a print condition by its key text. The key must be in PrtIniKey1, because indexOf
    // answers -1 for an unknown one and the result is used as an index at once.
    void set(const QString& key, int value)
    {
        settings::PrtIniSettings& p = settings::prtIni();
        p.cond1.I[p.PrtIniKey1.indexOf(key)] = value;
    }
    // Chooses the book for the next Kiroku_SelectStyle or KirokuStyle_Check call. In the names
    // tested below, v 2 stands for the 2007 edition, 3 for 2018 and 4 for 2021, while 0 and 1 lead
    // to the older 別表 books.
    void edition(int k, int v)
    {
        set(QStringLiteral("記録簿の種類"), k);
        set(QStringLiteral("記録簿バージョン"), v);
    }
    // Puts a layout of one item and a picture in place. The picture is only the six-byte GIF
    // signature, which is enough because the style selection is tested for finding the file, not
    // for drawing it. An empty picture name writes the layout alone.
    void ship(const QString& layout, const QString& picture)
    {
        writeLayout(layout, QStringLiteral("車台番号,10,25,40\r\n"));
        if (!picture.isEmpty())
            writeFile(QDir(settings::paths().BmpDir).filePath(picture + QStringLiteral(".gif")), "GIF89a");
    }
};

// One row of the name table. Rows are filled by position, so the order of the fields must stay as
// it is; tenkenbo and tenkenboOther go into the two settings for inspection books.
struct NameCase {
    int bookUse, inspectKind, k, v, tenkenbo, tenkenboOther;
    const char16_t* layout;
    const char16_t* picture; // nullptr: the layout's name
};

TEST_F(KirokuStyleTest, NamesOfEveryKindOfBook)
{
    const NameCase cases[] = {
        {0, 0, 0, 2, 99, 99, u"記録簿(乗用)(2007)", nullptr},
        {1, 3, 7, 3, 99, 99, u"記録簿(貨物)(関東)(2018)", nullptr},
        {2, 0, 0, 1, 99, 99, u"記録簿(別表3)(新)", u"記録簿(別表3)(新)(2004)"},
        {3, 0, 3, 0, 99, 99, u"記録簿(別表5)(中部)", nullptr},
        {4, 0, 15, 4, 99, 99, u"記録簿(トレーラー)(大阪)(2021)", nullptr},
        {0, 4, 3, 4, 99, 99, u"記録簿(乗用)(中部)点検(2021)", nullptr},
        {0, 4, 5, 2, 7, 99, u"記録簿(乗用)(関東)点検(2007)", nullptr},
        {1, 5, 0, 2, 99, 0, u"記録簿(貨物)その他の点検(2007)", nullptr},
        {0, 5, 0, 1, 99, 99, u"記録簿(別表6)(新)その他の点検", nullptr},
        {0, 1, 0, 2, 99, 99, u"記録簿(乗用)その他の点検(2007)", nullptr}, // kind 1: a periodic book
    };
    for (const NameCase& c : cases) {
        const QString layout = QString::fromUtf16(c.layout);
        const QString picture = c.picture ? QString::fromUtf16(c.picture) : layout;
        SCOPED_TRACE(layout.toStdString());
        edition(c.k, c.v);
        set(QStringLiteral("点検簿の種類"), c.tenkenbo);
        set(QStringLiteral("車検でも法定点検でもない点検簿の種類"), c.tenkenboOther);
        // Only the expected names are put in place for a row, so a wrongly built name normally
        // ends in a missing file and not just in a failed comparison.
        ship(layout, picture);
        // Both outputs start with values that no row expects, so a call that leaves one of them
        // unwritten fails the comparisons below.
        int periodic = -1;
        QString l, p = QStringLiteral("caller");
        ASSERT_TRUE(Kiroku_SelectStyle(c.bookUse, c.inspectKind, periodic, l, p, nullptr, true, 0));
        EXPECT_EQ(l, layout);
        EXPECT_EQ(p, picture);
        // The conditional applies to the whole "or": kinds 0 and 3 give 0, and the kinds 1, 4 and
        // 5 in the table give 1.
        EXPECT_EQ(periodic, c.inspectKind == 0 || c.inspectKind == 3 ? 0 : 1);
        EXPECT_EQ(loadedLayout().layoutName, layout);
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(KirokuStyleTest, PicturesOfTheEditionsWithPicturesOfTheirOwn)
{
    int periodic = 0;
    QString l, p;
    edition(2, 2);
    set(QStringLiteral("種別や用途の○"), 1);
    // With the setting above at 1 the picture gets a "1" before its year while the layout keeps
    // the plain name, so the two names have to be built separately.
    ship(QStringLiteral("記録簿(貨物)(協会)(2007)"), QStringLiteral("記録簿(貨物)(協会)1(2007)"));
    ASSERT_TRUE(Kiroku_SelectStyle(1, 0, periodic, l, p, nullptr, true, 0));
    EXPECT_EQ(p, QStringLiteral("記録簿(貨物)(協会)1(2007)"));

    edition(12, 3);
    ship(QStringLiteral("記録簿(乗用)(様式12)(2018)"), QStringLiteral("記録簿(乗用)(様式12入)(2018)"));
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, true, 0));
    EXPECT_EQ(p, QStringLiteral("記録簿(乗用)(様式12入)(2018)"));

    // In mode 1 the picture name may differ from the layout in its year too: the 2021 layout goes
    // with a picture marked 完 and 2007.
    edition(5, 4);
    ship(QStringLiteral("記録簿(乗用)(様式5)(2021)"), QStringLiteral("記録簿(乗用完)(様式5)(2007)"));
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, true, 1));
    EXPECT_EQ(l, QStringLiteral("記録簿(乗用)(様式5)(2021)"));
    EXPECT_EQ(p, QStringLiteral("記録簿(乗用完)(様式5)(2007)"));
    // The parts print (mode 2) keeps the caller's picture.
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, true, 2));
    EXPECT_EQ(p, QStringLiteral("記録簿(乗用完)(様式5)(2007)"));
}

TEST_F(KirokuStyleTest, ScaleComesFromTheTableOnlyForDesignatedBooks)
{
    // The table holds the vertical scale before the horizontal one. Slot 1 therefore becomes
    // LayoutScale, 0.98, and slot 0 becomes LayoutScaleY, 0.95; the x position 100 is loaded as
    // 98.
    settings::prtIni().PrtScale[0] = 95; // 記録簿(自家用乗用)縦
    settings::prtIni().PrtScale[1] = 98; // 記録簿(自家用乗用)横
    edition(0, 2);
    writeLayout(QStringLiteral("記録簿(乗用)(2007)"), QStringLiteral("車台番号,10,100,100\r\n"));
    writeFile(QDir(settings::paths().BmpDir).filePath(QStringLiteral("記録簿(乗用)(2007).gif")), "GIF89a");
    int periodic = 0;
    QString l, p;
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, false, 0));
    EXPECT_FLOAT_EQ(loadedLayout().LayoutScale, 0.98f);
    EXPECT_FLOAT_EQ(loadedLayout().LayoutScaleY, 0.95f);
    EXPECT_FLOAT_EQ(loadedLayout().LayoutX[1], 98.0f);

    set(QStringLiteral("点検簿の種類"), 7);
    ship(QStringLiteral("記録簿(乗用)(関東)点検(2007)"), QStringLiteral("記録簿(乗用)(関東)点検(2007)"));
    ASSERT_TRUE(Kiroku_SelectStyle(0, 4, periodic, l, p, nullptr, false, 0));
    // The table still holds 95 and 98, but an inspection of kind 4 is printed at full size. The
    // factors are set back to 1, so those of the book loaded before do not carry over.
    EXPECT_FLOAT_EQ(loadedLayout().LayoutScale, 1.0f);
    EXPECT_FLOAT_EQ(loadedLayout().LayoutScaleY, 1.0f);
}

TEST_F(KirokuStyleTest, MissingFilesAreReportedOrDisableThePreview)
{
    edition(0, 2);
    writeLayout(QStringLiteral("記録簿(乗用)(2007)"), QStringLiteral("車台番号,10,25,40\r\n"));
    int periodic = 0;
    QString l, p;
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, false, 0)); // silent without a picture
    bool enabled = true;
    const ButtonHandle button{[] { return true; }, [&enabled](bool on) { enabled = on; }};
    // With a button given, a missing picture disables the button and the selection still succeeds
    // without a message.
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, &button, true, 0));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // In mode 1 the same missing picture is an error: the call fails and names the picture in a
    // prompt.
    EXPECT_FALSE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, true, 1));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("完検印字確認"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ビットマップ 『記録簿(乗用)(2007)』 が見つかりません！\r\n"
                             "本システムは実行しようとした処理に対応していません！"));
    // No layout was written for kind 4, so the position file is reported here and not the picture.
    edition(4, 2);
    EXPECT_FALSE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, false, 1));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ポジション 『記録簿(乗用)(九州)(2007)』 が見つかりません！\r\n"
                             "本システムは実行しようとした処理に対応していません！"));
    // Kind 22 leads to no style name at all, so the message has no file to name and uses its own
    // wording.
    edition(22, 2);
    EXPECT_FALSE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, false, 1));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ポジションおよびビットマップを特定できません！"));
}

TEST_F(KirokuStyleTest, ChainBookIsAskedOnlyWhenItMayApply)
{
    edition(0, 2);
    settings::prtIni().cond1.I[63] = 1;
    settings::prtIni().cond1.I[102] = 1;
    settings::prtIni().PrtScale[20] = 90;
    ship(QStringLiteral("記録簿(乗用)(2007)"), QStringLiteral("記録簿(乗用)(2007)"));
    ship(QStringLiteral("記録簿(貨物)(2007)"), QStringLiteral("記録簿(貨物)(2007)"));
    ship(firmBookStyleName(1), firmBookStyleName(1));
    int periodic = 0;
    QString l, p;
    // The two silent calls come first so that one check covers both: category 0 with the flag off,
    // and category 1 with it on. Only category 0 with the flag on leads to the question.
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, false, 0));
    ASSERT_TRUE(Kiroku_SelectStyle(1, 0, periodic, l, p, nullptr, true, 0));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The answer has to be queued before the call, since the question is asked while the style is
    // being selected.
    prompter.answer(AnsYes);
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, l, p, nullptr, true, 0));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, firmBookTitle());
    EXPECT_EQ(l, firmBookStyleName(1));
    EXPECT_TRUE(printState().FirmBookChosen);
    // The vertical factor comes from slot 20 of the scale table, 90 percent, and not from the
    // slots of the ordinary passenger-car book.
    EXPECT_FLOAT_EQ(loadedLayout().LayoutScaleY, 0.9f);
    EXPECT_EQ(loadedLayout().LayoutCount, 1); // the chain book is loaded as it is
}

// One row of expected string lengths. entry applies to both 入検目視 and 整備結果; when it is -1 the
// record must stay as it was, and the other three lengths are not looked at.
struct LengthCase {
    int k, v, u;
    int entry, completion, special, other; // -1: unchanged
};

TEST_F(KirokuStyleTest, MarkStringsAreFittedToTheStyle)
{
    const LengthCase cases[] = {
        {0, 4, 1, 110, 23, 3, 5}, {0, 2, 4, 41, 23, 0, 7},   {15, 2, 3, -1, -1, -1, -1},
        {15, 3, 4, 38, 23, 0, 0}, {11, 2, 2, 123, 23, 0, 9}, {0, 0, 0, 90, 20, 2, 3},
        {15, 2, 0, 73, 23, 0, 0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " v " << c.v << " u " << c.u);
        edition(c.k, c.v);
        KensaRec rec;
        rec.入検目視 = QStringLiteral("abc");
        // 130 characters exceed the longest expected length, 123, so this string has to be cut in
        // each fitted row, while the three characters of 入検目視 have to be padded.
        rec.整備結果 = QString(130, u'a');
        rec.完検目視 = QStringLiteral("s");
        rec.特殊点検記号 = QStringLiteral("pp");
        rec.その他点検記号 = QStringLiteral("o");
        ASSERT_TRUE(KirokuStyle_Check(c.u, rec));
        if (c.entry < 0) {
            EXPECT_EQ(rec.入検目視, QStringLiteral("abc"));
            continue;
        }
        // Padding goes at the end and keeps the marks already there. For a length of 110 the
        // result is "abc" followed by 107 blanks.
        EXPECT_EQ(rec.入検目視, (QStringLiteral("abc") + QString(200, u' ')).left(c.entry));
        EXPECT_EQ(rec.整備結果.size(), c.entry);
        EXPECT_EQ(rec.完検目視.size(), c.completion);
        EXPECT_EQ(rec.特殊点検記号.size(), c.special);
        EXPECT_EQ(rec.その他点検記号.size(), c.other);
    }
    edition(0, 1);
    KensaRec rec;
    rec.入検目視 = QStringLiteral("abc");
    // Category 4 has no lengths in edition 1. The check then fails with a prompt and leaves the
    // strings as they were, instead of fitting them to some default.
    EXPECT_FALSE(KirokuStyle_Check(4, rec));
    EXPECT_EQ(rec.入検目視, QStringLiteral("abc"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿様式エラー"));

    edition(11, 2);
    SetRec set;
    set.シビア目視記号 = QStringLiteral("x");
    // The settings record is fitted by the same style: 123 marks, as in the row for kind 11 and
    // category 2 above. The severe-use marks have a string of their own, here padded from one
    // character to six.
    ASSERT_TRUE(KirokuStyle_Check2(2, set));
    EXPECT_EQ(set.受入目視記号.size(), 123);
    EXPECT_EQ(set.シビア目視記号, QStringLiteral("x     "));
}

// The counts every list, position file and picture of a style take: two-wheelers have theirs but are
// not fitted; only the 2021 edition of 乗用, 貨物 and 事業用 has an OBD item.
TEST_F(KirokuStyleTest, LengthsOfTwoWheelersAndTheOBDItem)
{
    // The columns run u, v, k here, against k, v, u in LengthCase, so rows cannot be copied from
    // one table to the other. For category 0 the main and severe counts make 82 + 8 = 90, the
    // entry length expected for kind 0 in the table above.
    const struct {
        int u, v, k;
        int main, severe, completion, other;
        bool fitted, obd;
    } cases[] = {
        {3, 0, 0, 59, 4, 20, 0, false, false},   {3, 4, 15, 59, 4, 23, 0, false, false},
        {3, 3, 14, 59, 4, 23, 30, false, false}, {0, 4, 0, 82, 8, 23, 5, true, true},
        {2, 4, 15, 96, 14, 23, 0, true, true},   {1, 3, 0, 104, 6, 23, 3, true, false},
        {4, 4, 0, 43, 1, 23, 7, true, false},    {0, 1, 0, 82, 8, 23, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "u " << c.u << " v " << c.v << " k " << c.k);
        StyleLengths s;
        // Two-wheelers succeed here as well. Callers learn from fitted, not from the return value,
        // that the strings are to be left alone.
        ASSERT_TRUE(kirokuStyleLengths(c.u, c.v, c.k, false, s));
        EXPECT_EQ(s.main, c.main);
        EXPECT_EQ(s.severe, c.severe);
        EXPECT_EQ(s.completion, c.completion);
        EXPECT_EQ(s.other, c.other);
        EXPECT_EQ(s.fitted, c.fitted);
        EXPECT_EQ(s.obd, c.obd);
    }
}

TEST_F(KirokuStyleTest, ConfirmationNamesTheBookWhatPrintsAndThePaper)
{
    EXPECT_EQ(Kiroku_PrintConfirm(0, 0, false, QString(), true, false, 1),
              QStringLiteral("指定整備記録簿に完成検査結果と交換部品を印字します｡\r\n"
                             "プリンターに指定整備記録簿(自家用乗用)をセットして下さい｡\r\n"
                             "プリンターの印刷可のランプを点灯させて下さい｡\r\n"
                             "準備ができたら[OK]を選択して下さい｡\r\n"));
    const QString text =
        Kiroku_PrintConfirm(2, 4, true, QStringLiteral("その他の部品は別紙参照の事"), true, false, 0);
    // When the parts do not fit, a warning follows the first sentence and quotes the text that
    // will be printed in the last parts cell.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("分解整備記録簿に選択したデータを印字します｡\r\n\r\n"
                                       "部品数が多過ぎて記録簿の部品欄へ印字し切れません！\r\n"
                                       "最終部品欄に「その他の部品は別紙参照の事」と印字しますが\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("プリンターに分解整備記録簿(事業用)をセットして下さい｡")));
    set(QStringLiteral("交換部品票印字"), 1);
    // With the separate parts slip turned on the warning is dropped, although the flag for too
    // many parts is still true.
    EXPECT_FALSE(
        Kiroku_PrintConfirm(2, 4, true, QString(), true, false, 0).contains(QStringLiteral("部品数")));
}

TEST_F(KirokuStyleTest, UpgradeAddsMissingGroupsOnceAndCorrectsPlaces)
{
    edition(0, 2);
    const QString name = QStringLiteral("記録簿(事業用)(2007)");
    // The two lines test different things: the first has other coordinates and a fifth field, the
    // second has the right numbers written with two decimals. Only the first may be rewritten, and
    // it loses its fifth field.
    writeLayout(name, QStringLiteral("受付(年)                ,10,   50.0,  300.0,  5\r\n"
                                     "受付(月)                ,10,  79.00, 337.50\r\n"));
    ship(QString(), QString());
    writeFile(QDir(settings::paths().BmpDir).filePath(name + QStringLiteral(".gif")), "GIF89a");
    int periodic = 0;
    QString l, p;
    ASSERT_TRUE(Kiroku_SelectStyle(2, 0, periodic, l, p, nullptr, false, 0));
    const QString once = cp932::decode(readFile(layoutFilePath(name)));
    const QStringList lines = once.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("受付(年)                ,10,   56.5,  337.5"));
    EXPECT_EQ(lines[1], QStringLiteral("受付(月)                ,10,  79.00, 337.50")); // same numbers: kept
    EXPECT_EQ(lines[2], QStringLiteral("整備主任者              ,10,  255.0,  191.5"));
    int index = 0;
    // upgradeGroups takes kind, category, edition, so 0, 2, 2 is the 事業用 book of 2007. Each group
    // is recognised by its check item, which must be in the loaded layout after the upgrade.
    for (const UpgradeGroup& g : upgradeGroups(0, 2, 2, false, false))
        EXPECT_TRUE(Layout_FindItem(g.checkItem, index)) << g.checkItem.toStdString();
    EXPECT_TRUE(Layout_FindItem(QStringLiteral("定常騒音(斜線2)"), index));
    EXPECT_FALSE(QFileInfo::exists(path(name + QStringLiteral(".org"))));

    ASSERT_TRUE(Kiroku_SelectStyle(2, 0, periodic, l, p, nullptr, false, 0));
    // The second selection finds all check items present and the places correct, so the text stays
    // identical. Without this the file would grow at each use.
    EXPECT_EQ(cp932::decode(readFile(layoutFilePath(name))), once);
}

TEST_F(KirokuStyleTest, GroupsOfSingleEditionsFollowTheirConditions)
{
    // Returns the lines of the first group with the given check item, or an empty list when the
    // style has no such group. The return type is written out because an empty pair of braces
    // cannot be deduced.
    auto find = [](int k, int u, int v, const QString& check) -> QStringList {
        for (const UpgradeGroup& g : upgradeGroups(k, u, v, false, false))
            if (g.checkItem == check)
                return g.lines;
        return {};
    };
    const QString brake = QStringLiteral("制動力(手動%単位K)");
    // The same check item gives groups of different size by category: none for 4, 13 lines for 0
    // and 22 for 2.
    EXPECT_TRUE(find(2, 4, 2, brake).isEmpty());
    EXPECT_EQ(find(2, 0, 2, brake).size(), 13);
    EXPECT_EQ(find(2, 1, 2, brake).first(), QStringLiteral("前々軸制動力(右単位K)   ,10,   51.0,  237.5"));
    EXPECT_EQ(find(2, 2, 2, brake).size(), 22);
    // This group belongs to edition 1 of kind 8 alone among the two editions tried, while the
    // group for その他点検(9) below appears in edition 3 and not in 1.
    EXPECT_EQ(find(8, 0, 1, QStringLiteral("オパシ単位備考欄2")).size(), 19);
    EXPECT_TRUE(find(8, 0, 2, QStringLiteral("オパシ単位備考欄2")).isEmpty());
    const QStringList other = find(11, 2, 3, QStringLiteral("その他点検(9)記号"));
    ASSERT_EQ(other.size(), 12);
    EXPECT_EQ(other.last(), QStringLiteral("その他点検(9)記号       ,8, 274.00,  70.20"));
    EXPECT_TRUE(find(11, 2, 1, QStringLiteral("その他点検(9)記号")).isEmpty());
}

} // namespace
} // namespace lm::test
