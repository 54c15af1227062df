// The shipped item lists: "name,number" lines in CP932 with CR LF, as many as the style has main items,
// OBD item and severe-condition items, numbered by the follow-up service parts.
#include "print/item_list_file.h"
#include "print/kiroku_style.h"
#include "settings/item_lists.h"
#include "support/test_env.h"

#include "platform/codepage/codepage.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

// A file that cannot be opened gives the same empty array as an empty file, so a caller that needs
// the content has to test for emptiness first.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every list a style of the set reads: category, edition and layout 0 or 15.
struct ListCase {
    QString name;
    int category, version, kind;
};
// Tries 5 categories, 4 editions and 2 layouts, 40 combinations in all. Those without a list give
// an empty name, and several can share one list, so a name is kept once, with the first
// combination that yields it.
QVector<ListCase> shippedLists()
{
    QVector<ListCase> lists;
    QSet<QString> seen;
    for (int category = 0; category <= 4; ++category)
        for (int version = 1; version <= 4; ++version)
            for (int kind : {0, 15}) {
                const QString name = settings::styleItemListName(category, version, kind);
                if (!name.isEmpty() && !seen.contains(name)) {
                    seen.insert(name);
                    lists.push_back({name, category, version, kind});
                }
            }
    return lists;
}

TEST(ShippedItemLists, LinesFollowTheStyleLengthsAndTheServiceParts)
{
    const QVector<ListCase> lists = shippedLists();
    // Pins how many distinct lists remain of the 40 combinations, so a name that vanishes or
    // splits in two is noticed.
    EXPECT_EQ(lists.size(), 34);
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray bytes = bytesOf(shippedDataFile(c.name + QStringLiteral(".tbl")));
        ASSERT_FALSE(bytes.isEmpty());
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Starts false, so the check passes only if encoding the decoded text again reports it as
        // plain. The next check looks for the replacement character, which decoding puts where
        // bytes have no meaning.
        bool plain = false;
        cp932::encode(cp932::decode(bytes), &plain);
        EXPECT_TRUE(plain);
        EXPECT_FALSE(cp932::decode(bytes).contains(QChar(0xFFFD)));

        QVector<ItemListLine> lines;
        ASSERT_TRUE(ItemList_Read(shippedDataFile(c.name + QStringLiteral(".tbl")), lines));
        StyleLengths s;
        ASSERT_TRUE(kirokuStyleLengths(c.category, c.version, c.kind, true, s));
        // The order in a file is fixed: main items, then at most one OBD item, then the
        // severe-condition items. The count must match before the loop below, which uses the
        // position alone to tell main items from the rest.
        ASSERT_EQ(lines.size(), s.main + (s.obd ? 1 : 0) + s.severe);
        QSet<QString> names;
        for (int i = 0; i < lines.size(); ++i) {
            const ItemListLine& l = lines[i];
            // Names are the key to the service numbers, so one that appeared twice in a list would
            // be ambiguous.
            EXPECT_FALSE(names.contains(l.name)) << l.name.toStdString();
            names.insert(l.name);
            // A main item carries the number looked up from its name. From position s.main onwards
            // each line carries kAfterMainItems, whatever its name.
            EXPECT_EQ(l.number, i < s.main ? serviceNumberOf(l.name) : kAfterMainItems)
                << i + 1 << " " << l.name.toStdString();
        }
    }
}

// The counts are written out here, not taken from kirokuStyleLengths, so a change made to the
// style lengths and the lists together still shows up.
TEST(ShippedItemLists, CountsOfEveryList)
{
    const struct {
        const char* name;
        int lines;
    } cases[] = {{"NewITM(乗用)(2007)", 90},
                 {"NewITM(乗用)(2018)", 90},
                 {"NewITM(乗用)(2021)", 91},
                 {"NewITM(貨物)(2021)", 111},
                 {"NewITM(事業用)(2007)", 129},
                 {"NewITM(事業用)(2018)", 132},
                 {"NewITM(事業用)(2021)", 133},
                 {"NewITM(トレーラー)(2007)", 41},
                 {"NewITM(トレーラー)(2021)", 44},
                 {"NewITM(二輪)(2018)", 63},
                 {"NewITM(乗用)(大阪)(2007)", 73},
                 {"NewITM(乗用)(大阪)(2021)", 74},
                 {"NewITM(貨物)(大阪)(2018)", 92},
                 {"NewITM(事業用)(大阪)(2021)", 111},
                 {"NewITM(トレーラー)(大阪)(2021)", 38},
                 {"NewITM(二輪)(大阪)(2021)", 63},
                 {"NewITM0(新)", 90},
                 {"NewITM1(新)", 110},
                 {"NewITM2(新)", 129},
                 {"NewITM3(新)", 63}};
    for (const auto& c : cases) {
        QVector<ItemListLine> lines;
        ASSERT_TRUE(ItemList_Read(shippedDataFile(QString::fromUtf8(c.name) + QStringLiteral(".tbl")), lines))
            << c.name;
        EXPECT_EQ(lines.size(), c.lines) << c.name;
    }
    // The regional two-wheeler lists are the plain ones.
    for (const char* year : {"(2007)", "(2018)", "(2021)"})
        EXPECT_EQ(
            bytesOf(shippedDataFile(QStringLiteral("NewITM(二輪)(大阪)%1.tbl").arg(QString::fromUtf8(year)))),
            bytesOf(shippedDataFile(QStringLiteral("NewITM(二輪)%1.tbl").arg(QString::fromUtf8(year)))));
}

// The service screens find the brake pads and linings by a part of their item's name, the first item
// that holds it; every service part is named by exactly one item.
TEST(ShippedItemLists, PadsAndLiningsAreFoundByName)
{
    // 24 entries and 24 distinct ones: no service part is listed twice.
    EXPECT_EQ(servicePartItems().size(), 24);
    EXPECT_EQ(QSet<QString>(servicePartItems().begin(), servicePartItems().end()).size(), 24);
    for (const char* list : {"NewITM0(新)", "NewITM1(新)", "NewITM2(新)", "NewITM(乗用)(大阪)(2007)",
                             "NewITM(貨物)(大阪)(2007)", "NewITM(事業用)(大阪)(2007)"}) {
        QVector<ItemListLine> lines;
        ASSERT_TRUE(ItemList_Read(shippedDataFile(QString::fromUtf8(list) + QStringLiteral(".tbl")), lines));
        for (const QString& word : {QStringLiteral("パッド"), QStringLiteral("ライニング")}) {
            int found = 0;
            // Each match adds 1. The total must be exactly 1: with 0 the service screens would
            // find no item, and with 2 the first would hide the second.
            for (const ItemListLine& l : lines)
                found += l.name.contains(word);
            EXPECT_EQ(found, 1) << list << " " << word.toStdString();
        }
    }
    // The wear rows of the schedule: 10 tyres, 11 front pads, 12 rear linings, then the brake hose.
    EXPECT_EQ(serviceNumberOf(QStringLiteral("走行装置 タイヤの状態")), 10);
    EXPECT_EQ(serviceNumberOf(QStringLiteral("制動装置 ブレーキ・パッドの摩耗")), 11);
    EXPECT_EQ(serviceNumberOf(QStringLiteral("制動装置 ブレーキ・ライニングの摩耗")), 12);
    EXPECT_EQ(serviceNumberOf(QStringLiteral("制動装置 ブレーキ・ホースの損傷")), 13);
    // The name begins with the same group as the three brake items above but gets the general
    // number, so the group alone does not decide; the part after it counts too.
    EXPECT_EQ(serviceNumberOf(QStringLiteral("制動装置 点検項目012")), kOtherMainItem);
}

// Adds nothing to TestEnv; it gives the tests below the path and file helpers under a suite name
// of their own.
class ItemListFileTest : public TestEnv
{
};

TEST_F(ItemListFileTest, ALineWithoutNumberFailsTheRead)
{
    const QString good = path(QStringLiteral("good.tbl"));
    // The part before the comma becomes the name and the part after it the number, so the second
    // line reads as OBD診断の結果 and 98.
    writeFile(good, cp932::encode(QStringLiteral("ハンドル 操作具合,99\r\nOBD診断の結果,98\r\n")));
    QVector<ItemListLine> lines;
    ASSERT_TRUE(ItemList_Read(good, lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].name, QStringLiteral("OBD診断の結果"));
    EXPECT_EQ(lines[1].number, 98);
    const QString bad = path(QStringLiteral("bad.tbl"));
    // Has the right shape, a name and a comma, but words where the number belongs. The read must
    // return false and not take the line with some default number. A missing file gives false as
    // well, so callers have one result to test.
    writeFile(bad, cp932::encode(QStringLiteral("ハンドル 操作具合,かじ取り装置\r\n")));
    EXPECT_FALSE(ItemList_Read(bad, lines));
    EXPECT_FALSE(ItemList_Read(path(QStringLiteral("none.tbl")), lines));
}

} // namespace
} // namespace lm::test
