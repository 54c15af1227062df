// The shipped layout set and its check: the set the build generates passes, the faults the check exists
// for are reported, the set regenerates byte for byte, and the proof sheet puts every name where its
// layout says.
#include "print/item_list_file.h"
#include "print/layout_set.h"
#include "print_fixture.h"
#include "support/pdf_text.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <array>

namespace lm::test
{
namespace
{

using namespace print;

// The generated set: layouts, pictures and copies of the item lists, as the build writes them.
const QString kGenerated = QStringLiteral(LM_DATA_DIR);

class LayoutLintTest : public PrintFixture
{
protected:
    // A copy of a shipped file in the temporary folder, edited line by line.
    void copyEdited(const QString& file, const std::function<void(QStringList&)>& edit)
    {
        QStringList lines = cp932::decode(readFile(shippedDataFile(file))).split(QStringLiteral("\r\n"));
        edit(lines);
        writeFile(path(file), cp932::encode(lines.join(QStringLiteral("\r\n"))));
    }
    static bool mentions(const QStringList& problems, const QString& a, const QString& b)
    {
        for (const QString& p : problems)
            if (p.contains(a) && p.contains(b))
                return true;
        return false;
    }
};

TEST_F(LayoutLintTest, ShippedDataReportsNothing)
{
    const QStringList problems = LayoutLint_All(kGenerated);
    EXPECT_TRUE(problems.isEmpty()) << problems.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

TEST_F(LayoutLintTest, MissingDuplicateAndUnloadableItemsAreReported)
{
    const QString book = QStringLiteral("記録簿(乗用)(2018)");
    const ShippedLayout* layout = shippedLayout(book);
    ASSERT_NE(layout, nullptr);
    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) {
        lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("前々軸制動力(右) ")); });
    });
    QStringList problems = LayoutLint_Layout(tmp.path(), *layout);
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mentions(problems, book, QStringLiteral("lacks 前々軸制動力(右)")));

    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) {
        lines.insert(5, QStringLiteral("車台番号1               ,10,   20.0,   30.0"));
    });
    problems = LayoutLint_Layout(tmp.path(), *layout);
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mentions(problems, book, QStringLiteral("duplicate item 車台番号1")));

    // A width in field 5 fails the load of every layout but the certificate's.
    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) { lines[3] += QStringLiteral(",300"); });
    problems = LayoutLint_Layout(tmp.path(), *layout);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(mentions(problems, book, QStringLiteral("does not load")));

    // An item placed past the paper's edge.
    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) {
        lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("車名1 ")); });
        lines.insert(lines.size() - 1, QStringLiteral("車名1                   ,10,  290.0,   30.0"));
    });
    problems = LayoutLint_Layout(tmp.path(), *layout);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(mentions(problems, book, QStringLiteral("車名1 lies outside the paper")))
        << problems[0].toStdString();

    // A value that ends at its item, placed so near the left edge that its widest value runs off.
    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) {
        lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("前々軸重 ")); });
        lines.insert(lines.size() - 1, QStringLiteral("前々軸重                ,10,    5.0,   30.0"));
    });
    problems = LayoutLint_Layout(tmp.path(), *layout);
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mentions(problems, book,
                         QStringLiteral("前々軸重 runs past the left paper edge with its widest value")))
        << problems[0].toStdString();
}

// Every part's quantity prints on its part's line, right of the part's widest name, in every shipped
// layout that has a parts column; a quantity put below its part is reported.
TEST_F(LayoutLintTest, EveryQuantityStandsBesideItsPart)
{
    int pairs = 0;
    for (const ShippedLayout& layout : shippedLayouts()) {
        QStringList problems = LayoutLint_Layout(kGenerated, layout);
        EXPECT_TRUE(problems.filter(QStringLiteral("部品数量")).isEmpty())
            << problems.filter(QStringLiteral("部品数量")).mid(0, 3).join(u'\n').toStdString();
        const LoadedLayout& l = loadedLayout();
        for (int i = 1; i <= l.LayoutCount; ++i) {
            const QString name = l.LayoutName[i].trimmed();
            if (!name.startsWith(QStringLiteral("部品数量(")))
                continue;
            int part = 0;
            ASSERT_TRUE(Layout_FindItem(layoutPairLead(name), part)) << layout.name.toStdString();
            EXPECT_FLOAT_EQ(l.LayoutY[i], l.LayoutY[part])
                << layout.name.toStdString() << " " << name.toStdString();
            EXPECT_GT(l.LayoutX[i], l.LayoutX[part])
                << layout.name.toStdString() << " " << name.toStdString();
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 1000);

    const QString book = QStringLiteral("記録簿(乗用)(2021)");
    copyEdited(book + QStringLiteral(".txt"), [](QStringList& lines) {
        for (QString& l : lines)
            if (l.startsWith(QStringLiteral("部品数量(2) "))) {
                QStringList f = l.split(u',');
                f[3] = QString::number(f[3].trimmed().toDouble() + 2.2);
                l = f.join(u',');
            }
    });
    const QStringList problems = LayoutLint_Layout(tmp.path(), *shippedLayout(book));
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        mentions(problems, book, QStringLiteral("部品数量(2) does not stand on the line of 部品名(2)")));
}

// Names that only some layouts print are required exactly there, with the alignment the print gives
// them there.
TEST_F(LayoutLintTest, LayoutSpecificItemsAreRequiredWhereTheyPrint)
{
    auto find = [](int kind, int use, int version, const QString& name, LayoutItemName& out) {
        for (const LayoutItemName& n : recordBookItemNames(kind, use, version))
            if (n.name == name) {
                out = n;
                return true;
            }
        return false;
    };
    const struct {
        int kind, use, version;
        const char16_t* name;
        bool held;
    } kCases[] = {
        // The frame layouts print the general completion rows, units, remarks and the separate brake.
        {19, 2, 3, u"分離ﾌﾞﾚｰｷ枠1", true},
        {19, 4, 3, u"分離ﾌﾞﾚｰｷ枠10", true},
        {5, 4, 4, u"制動力", true},
        {5, 4, 4, u"全輪ﾛｯｸ", true},
        {5, 4, 4, u"牽引車", true},
        {19, 4, 2, u"牽引車", true},
        {0, 0, 4, u"牽引車", false},
        {0, 4, 4, u"牽引車", true},
        {5, 0, 4, u"前々軸制動力(軸重%)", true},
        {19, 0, 4, u"軸重不明(後々軸)", true},
        {19, 0, 4, u"ﾛｯｸ確認(前々軸)", true},
        {5, 0, 4, u"前々軸制動力(右単位K)", true},
        {5, 4, 4, u"前々軸ローラー湿潤", true},
        {19, 0, 4, u"HLTｵｰﾊﾞｰｽｹｰﾙ判定（右主灯）", true},
        {5, 0, 4, u"速度計の誤差(＋)", true},
        {19, 0, 4, u"ｻｲﾄﾞｽﾘｯﾌﾟ(OUT)", true},
        {5, 0, 4, u"警音器(ﾃｽﾀ)", true},
        {5, 0, 4, u"黒煙(文字)", true},
        {19, 0, 4, u"検査員", true},
        {5, 1, 4, u"荷台容積比", true},
        {19, 0, 4, u"備考欄1", true},
        // What the frame layouts never print.
        {5, 0, 4, u"カットオフ有(右)", false},
        {19, 0, 4, u"指示針の振れ(中央)", false},
        {19, 0, 4, u"CO", false},
        {5, 0, 4, u"CO", true},
        {19, 0, 4, u"ブレーキ単位(kg)", false},
        // Layout 19 strikes its empty fields through.
        {19, 0, 4, u"速度計の誤差(斜線1)", true},
        {19, 0, 4, u"右主灯(取付高さ)欄(斜線2)", true},
        {19, 0, 4, u"排気騒音(斜線1)", true},
        {5, 0, 4, u"速度計の誤差(斜線1)", false},
        // Layout 14 rings the side with the smaller tread or lining at its headings.
        {14, 0, 4, u"タイヤの残り溝(前前輪左右左)", true},
        {14, 1, 3, u"ライニング、パッドの残厚(後後輪左右右)", true},
        {14, 3, 4, u"タイヤの残り溝(前前輪左右左)", false},
        {0, 0, 4, u"タイヤの残り溝(前前輪左右左)", false},
        // Layout 15's advice box and the registration date of 15 and 18 in its corrected spelling.
        {15, 0, 4, u"メンテナンスに関するアドバイス1", true},
        {0, 0, 4, u"メンテナンスに関するアドバイス1", false},
        {15, 0, 4, u"登録年月日(日)(元号)(漢字)", true},
        {18, 2, 3, u"登録年月日(日)(元号)(漢字)", true},
        {15, 0, 4, u"登録年月日(日(元号)(漢字))", false},
        // The next inspection date in the letter- and kanji-era families on the general layouts.
        {0, 0, 4, u"次回点検(年)(元号)(アルファベット)", true},
        {7, 2, 2, u"次回点検(日)(元号)(漢字)", true},
        {1, 0, 4, u"次回点検(年)", false},
        {12, 0, 4, u"次回点検(年)(元号)(アルファベット)", false},
    };
    for (const auto& c : kCases) {
        LayoutItemName n;
        EXPECT_EQ(find(c.kind, c.use, c.version, QString::fromUtf16(c.name), n), c.held)
            << c.kind << "/" << c.use << "/" << c.version << " " << QString::fromUtf16(c.name).toStdString();
    }

    const struct {
        int kind;
        const char16_t* name;
        ItemAlign align;
        int atLeast; // columns of the widest value
    } kAligned[] = {
        {0, u"車台番号2", ItemAlign::Right, 20},      {2, u"車台番号2", ItemAlign::Left, 20},
        {12, u"車台番号2", ItemAlign::Right, 20},     {15, u"車台番号", ItemAlign::Centre, 20},
        {0, u"前々軸重", ItemAlign::Right, 8},        {0, u"走行距離", ItemAlign::Right, 7},
        {0, u"次回点検(年)", ItemAlign::Centre, 2},   {0, u"有効年月日(年)", ItemAlign::Right, 2},
        {0, u"ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)", ItemAlign::Right, 10}, {5, u"前々軸制動力(右)", ItemAlign::Right, 6},
        {14, u"型式", ItemAlign::Centre, 20},         {0, u"型式", ItemAlign::Left, 20},
        {0, u"ﾀｲﾔ(後前左)内", ItemAlign::Right, 6},   {0, u"使用者氏名1", ItemAlign::Left, 50},
    };
    for (const auto& c : kAligned) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString() + " on layout " + std::to_string(c.kind));
        LayoutItemName n;
        ASSERT_TRUE(find(c.kind, 0, 4, name, n));
        EXPECT_EQ(n.align, c.align);
        EXPECT_EQ(layoutAlign(c.kind, name, n.align), c.align);
        EXPECT_GE(n.valueChars, c.atLeast);
    }
}

// A passenger or goods book holds a follow-up service-mark item for each list line numbered 0 to 23;
// the check of the item list reports one that is missing.
// The blank A4 slip draws its form from its items: every field's box lies on the page and overlaps no
// other, its label and value stand inside it, and every part line sits inside its column.
TEST_F(LayoutLintTest, TheBlankA4SlipIsAFormOfSeparateBoxes)
{
    QHash<QString, QPointF> at;
    for (const QString& line :
         cp932::decode(readFile(shippedDataFile(QStringLiteral("部品票(白紙A4横).txt"))))
             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','));
        at.insert(f[0].trimmed(), QPointF(f[2].toDouble(), f[3].toDouble()));
    }
    const QRectF page(0, 0, 297, 210);
    QVector<QPair<QString, QRectF>> boxes;
    for (const QString& f : partsSlipA4Fields()) {
        SCOPED_TRACE(f.toStdString());
        const QString a = QStringLiteral("外枠1(") + f + QLatin1Char(')');
        const QString b = QStringLiteral("外枠2(") + f + QLatin1Char(')');
        ASSERT_TRUE(at.contains(a) && at.contains(b));
        const QRectF box = QRectF(at[a], at[b]).normalized();
        EXPECT_TRUE(page.contains(box));
        EXPECT_GT(box.width(), 10);
        EXPECT_GE(box.height(), 10);
        for (const QString& inner : {QStringLiteral("項目名(") + f + QLatin1Char(')'),
                                     QStringLiteral("横線1(") + f + QLatin1Char(')'),
                                     QStringLiteral("横線2(") + f + QLatin1Char(')')})
            EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(at.value(inner, QPointF(-1, -1))))
                << inner.toStdString();
        if (at.contains(f)) {
            EXPECT_TRUE(box.contains(at[f]));
        }
        for (const auto& [other, r] : boxes)
            EXPECT_FALSE(r.intersected(box).width() > 0.01 && r.intersected(box).height() > 0.01)
                << other.toStdString();
        boxes.append({f, box});
    }
    const QRectF left = QRectF(at[QStringLiteral("外枠1(部品名L)")], at[QStringLiteral("外枠2(数量L)")]);
    const QRectF right = QRectF(at[QStringLiteral("外枠1(部品名R)")], at[QStringLiteral("外枠2(数量R)")]);
    for (int k = 1; k <= kSlipLines; ++k) {
        const QPointF name = at.value(QStringLiteral("部品名(%1)").arg(k), QPointF(-1, -1));
        const QPointF quantity = at.value(QStringLiteral("部品数量(%1)").arg(k), QPointF(-1, -1));
        EXPECT_TRUE(left.contains(name) || right.contains(name)) << k;
        EXPECT_TRUE(left.contains(quantity) || right.contains(quantity)) << k;
    }
}

TEST_F(LayoutLintTest, ServiceMarkItemsFollowTheListsMainLines)
{
    const struct {
        const char16_t* book;
        bool marks;
    } kCases[] = {{u"記録簿(乗用)(2021)", true},
                  {u"記録簿(貨物)(様式19)(2018)", true},
                  {u"記録簿(事業用)(2021)", false},
                  {u"記録簿(トレーラー)(2007)", false}};
    for (const auto& c : kCases) {
        const QString book = QString::fromUtf16(c.book);
        SCOPED_TRACE(book.toStdString());
        const ShippedLayout* layout = shippedLayout(book);
        ASSERT_NE(layout, nullptr);
        QVector<ItemListLine> lines;
        ASSERT_TRUE(ItemList_Read(shippedDataFile(layout->listName + QStringLiteral(".tbl")), lines));
        const QHash<QString, LayoutItemName> table = layoutItemTable(*layout, kGenerated);
        int numbered = 0;
        for (const ItemListLine& line : lines) {
            const bool main = line.number >= 0 && line.number <= 23;
            numbered += main;
            EXPECT_EQ(table.contains(serviceMarkItem(line.name)), c.marks && main) << line.name.toStdString();
        }
        EXPECT_GT(numbered, 0);
    }

    // Removed from the passenger book, the first line's service-mark item is reported by the list check.
    const QString book = QStringLiteral("記録簿(乗用)(2021)"), list = QStringLiteral("NewITM(乗用)(2021)");
    writeFile(path(list + QStringLiteral(".tbl")), readFile(shippedDataFile(list + QStringLiteral(".tbl"))));
    QVector<ItemListLine> lines;
    ASSERT_TRUE(ItemList_Read(shippedDataFile(list + QStringLiteral(".tbl")), lines));
    const QString sk = serviceMarkItem(lines.first().name);
    copyEdited(book + QStringLiteral(".txt"), [&sk](QStringList& l) {
        l.removeIf([&sk](const QString& x) { return x.section(QLatin1Char(','), 0, 0).trimmed() == sk; });
    });
    const QStringList problems = LayoutLint_ItemList(tmp.path(), list);
    EXPECT_TRUE(mentions(problems, list, sk + QStringLiteral(" is no item of ") + book))
        << problems.join(QLatin1Char('\n')).toStdString();
}

// A periodic file of an edition takes the record book's vehicle data, marks and parts column when the
// record book serves periodic inspections; the plain, (関東) and (大阪) statutory files are sheets of their
// own as well, the other inspections' files are not; the statutory files take only the identity of the
// vehicle data. No completion section prints on any of them.
TEST_F(LayoutLintTest, PeriodicFilesHoldTheNamesOfEveryPrintThatReachesThem)
{
    const struct {
        const char16_t* file;
        const char16_t* removed; // reported when removed
        bool sheet;              // holds the sheet's own names
    } kCases[] = {
        {u"記録簿(乗用)(中部)点検(2021)", u"型式類別", false},
        {u"記録簿(貨物)(関東)点検(2018)", u"氏名2行1", true},
        {u"記録簿(貨物)(関東)その他の点検(2018)", u"車両登録番号", false},
        {u"記録簿(トレーラー)点検(2007)", u"車名と型式", true},
        {u"記録簿(事業用)(大阪)点検(2021)", u"部品名(3)抹消", true},
    };
    for (const auto& c : kCases) {
        const QString file = QString::fromUtf16(c.file), removed = QString::fromUtf16(c.removed);
        SCOPED_TRACE(file.toStdString());
        const ShippedLayout* layout = shippedLayout(file);
        ASSERT_NE(layout, nullptr);
        QStringList names;
        for (const LayoutItemName& n : requiredItemNames(*layout, QString()))
            names << n.name;
        EXPECT_TRUE(names.contains(QStringLiteral("車両登録番号")));
        EXPECT_TRUE(names.contains(QStringLiteral("その他点検(1)記号")));
        EXPECT_EQ(names.contains(QStringLiteral("氏名1行")), c.sheet);
        // A statutory inspection prints only the vehicle's identity of the book's vehicle data.
        EXPECT_EQ(names.contains(QStringLiteral("依頼欄1")), file.contains(QStringLiteral("その他の点検")));
        EXPECT_FALSE(names.contains(QStringLiteral("前々軸制動力(右)")));
        copyEdited(file + QStringLiteral(".txt"), [&removed](QStringList& lines) {
            lines.removeIf([&removed](const QString& l) {
                return l.section(QLatin1Char(','), 0, 0).trimmed() == removed;
            });
        });
        const QStringList problems = LayoutLint_Layout(tmp.path(), *layout);
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(mentions(problems, file, QStringLiteral("lacks ") + removed));
    }
}

// The marks of a book follow its edition: goods vehicles check a third special structure from 2021 on,
// trailers have seven other checks, layouts 11 and 14 their own counts and no advice lines.
TEST_F(LayoutLintTest, MarkLinesFollowTheEditionAndTheLayout)
{
    auto has = [](int kind, int use, int version, const QString& name) {
        for (const LayoutItemName& n : recordBookItemNames(kind, use, version))
            if (n.name == name)
                return true;
        return false;
    };
    const struct {
        int kind, use, version;
        const char16_t* name;
        bool held;
    } kCases[] = {
        {0, 1, 4, u"特殊な構造点検(3)記号", true},  {0, 1, 3, u"特殊な構造点検(3)記号", false},
        {0, 0, 4, u"特殊な構造点検(3)記号", false}, {11, 1, 4, u"特殊な構造点検(1)記号", false},
        {0, 0, 4, u"その他点検(5)記号", true},      {0, 0, 3, u"その他点検(4)記号", false},
        {0, 4, 2, u"その他点検(7)記号", true},      {0, 4, 2, u"アドバイス(7)項目名", true},
        {11, 2, 4, u"その他点検(9)記号", true},     {11, 2, 4, u"その他点検(10)記号", false},
        {14, 1, 3, u"その他点検(24)記号", true},    {14, 1, 3, u"アドバイス(1)項目名", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(has(c.kind, c.use, c.version, QString::fromUtf16(c.name)), c.held)
            << c.kind << "/" << c.use << "/" << c.version << " " << QString::fromUtf16(c.name).toStdString();
}

TEST_F(LayoutLintTest, ItemListsAreHeldToTheirFormatAndTheirLayouts)
{
    const struct {
        const char16_t* list;
        int lines;
    } kShipped[] = {{u"NewITM(乗用)(2021)", 91},
                    {u"NewITM(乗用)(大阪)(2021)", 74},
                    {u"NewITM(二輪)(2021)", 63},
                    {u"NewITM(事業用)(2018)", 132},
                    {u"NewITM(トレーラー)(2007)", 41}};
    for (const auto& c : kShipped) {
        const QString list = QString::fromUtf16(c.list);
        SCOPED_TRACE(list.toStdString());
        EXPECT_EQ(cp932::decode(readFile(shippedDataFile(list + QStringLiteral(".tbl"))))
                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                      .size(),
                  c.lines);
        EXPECT_TRUE(LayoutLint_ItemList(kGenerated, list).isEmpty());
    }

    const QString list = QStringLiteral("NewITM(乗用)(2021)");
    const QString tbl = list + QStringLiteral(".tbl");
    const QString book = QStringLiteral("記録簿(乗用)(2021)");
    writeFile(path(book + QStringLiteral(".txt")), readFile(shippedDataFile(book + QStringLiteral(".txt"))));
    const QStringList lines =
        cp932::decode(readFile(shippedDataFile(tbl))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString obdName = lines[82].section(QLatin1Char(','), 0, 0);
    const struct {
        const char* what;
        std::function<void(QStringList&)> editList;
        std::function<void(QStringList&)> editLayout;
        const char16_t* expected;
    } kCases[] = {
        {"cut to 90 lines", [](QStringList& l) { l = l.mid(0, 90) + QStringList{QString()}; }, nullptr,
         u"90 lines, the style has 91"},
        {"98 among the main items",
         [](QStringList& l) { l[10] = l[10].section(QLatin1Char(','), 0, 0) + QStringLiteral(",98"); },
         nullptr, u"main line 11 numbered 98"},
        {"not name,number", [](QStringList& l) { l[3] = l[3].section(QLatin1Char(','), 0, 0); }, nullptr,
         u"line 4 is not"},
        {"OBD name missing from the layout", nullptr,
         [&obdName](QStringList& l) {
             l.removeIf([&obdName](const QString& x) { return x.startsWith(obdName); });
         },
         u"is no item of 記録簿(乗用)(2021)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        writeFile(path(tbl), readFile(shippedDataFile(tbl)));
        writeFile(path(book + QStringLiteral(".txt")),
                  readFile(shippedDataFile(book + QStringLiteral(".txt"))));
        if (c.editList)
            copyEdited(tbl, c.editList);
        if (c.editLayout)
            copyEdited(book + QStringLiteral(".txt"), c.editLayout);
        const QStringList problems = LayoutLint_ItemList(tmp.path(), list);
        EXPECT_TRUE(mentions(problems, tbl, QString::fromUtf16(c.expected)))
            << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(LayoutLintTest, RegeneratedSetEqualsTheShippedFiles)
{
    const QString out = path(QStringLiteral("set"));
    // Written from the item lists where they lie in the sources, into an empty folder.
    const QStringList problems = LayoutSet_WriteAll(out, QStringLiteral(LM_DATA_DIR));
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // The pictures, drawn by four processes sharing the set.
    constexpr int kParts = 4;
    std::array<QProcess, kParts> tools;
    for (int k = 0; k < kParts; ++k)
        tools[size_t(k)].start(QStringLiteral(LM_PICTURE_TOOL), {QStringLiteral("--records"), out, out,
                                                                 QStringLiteral("%1/%2").arg(k).arg(kParts)});
    for (QProcess& tool : tools) {
        ASSERT_TRUE(tool.waitForFinished(280000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    int compared = 0;
    for (const ShippedLayout& l : shippedLayouts()) {
        QStringList files = {l.name + QStringLiteral(".txt")};
        for (const QString& picture : l.pictures)
            files.append(picture + QStringLiteral(".gif"));
        for (const QString& f : files) {
            const QByteArray made = readFile(QDir(out).filePath(f));
            ASSERT_FALSE(made.isEmpty()) << f.toStdString();
            EXPECT_EQ(made, readFile(shippedDataFile(f))) << f.toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST_F(LayoutLintTest, ProofSheetPutsEveryNameAtItsPlace)
{
    for (const char16_t* name :
         {u"記録簿(乗用)(2021)", u"記録簿(事業用)(様式19)(2018)", u"部品票(白紙A4横)", u"部品票"}) {
        const QString layoutName = QString::fromUtf16(name);
        SCOPED_TRACE(layoutName.toStdString());
        const QString pdf = path(QStringLiteral("proof.pdf"));
        QString error;
        ASSERT_TRUE(LayoutLint_Proof(kGenerated, layoutName, pdf, error)) << error.toStdString();
        QVector<PdfWord> words;
        ASSERT_TRUE(pdfWords(pdf, words));
        const ShippedLayout* shippedLayout_ = shippedLayout(layoutName);
        ASSERT_NE(shippedLayout_, nullptr);
        const LoadedLayout& l = loadedLayout();
        ASSERT_GT(l.LayoutCount, 10);
        for (const PdfWord& w : words)
            EXPECT_LE(ptToMm(w.xMax), shippedLayout_->paper.width() + 0.01) << w.text.toStdString();
        // Each name stands where its value prints: from X, ending at X or centred on X.
        const QHash<QString, LayoutItemName> table = layoutItemTable(*shippedLayout_, QString());
        int ending = 0, centred = 0;
        for (int i = 1; i <= l.LayoutCount; ++i) {
            const QString name = l.LayoutName[i].trimmed();
            const QString first =
                name.section(QLatin1Char(' '), 0, 0).normalized(QString::NormalizationForm_KC);
            const ItemAlign align = table.value(name).align;
            ending += align == ItemAlign::Right;
            centred += align == ItemAlign::Centre;
            bool found = false;
            for (const PdfWord& w : words) {
                // The text extraction gives some kanji as their radical forms, which the compatibility
                // normalisation turns back into the kanji: the name itself must stand there.
                if (w.text.normalized(QString::NormalizationForm_KC) != first)
                    continue;
                const double anchor = align == ItemAlign::Right    ? ptToMm(w.xMax)
                                      : align == ItemAlign::Centre ? (ptToMm(w.xMin) + ptToMm(w.xMax)) / 2
                                                                   : ptToMm(w.xMin);
                if (qAbs(anchor - l.LayoutX[i]) <= 0.5 && qAbs(ptToMm(w.yMin) - l.LayoutY[i]) <= 0.5) {
                    found = true;
                    break;
                }
            }
            EXPECT_TRUE(found) << l.LayoutName[i].toStdString();
        }
        // A book holds values that end at their items and values centred on them.
        if (shippedLayout_->type == ShippedType::Book) {
            EXPECT_GT(ending, 0);
            EXPECT_GT(centred, 0);
        }
    }
}

TEST_F(LayoutLintTest, ProofOfAFormKeepsEveryNameToItsBox)
{
    for (const char16_t* name :
         {u"指示書(乗用)(2021)", u"指示書(貨物)(2018)", u"重量税(関東)", u"自賠責(標準)"}) {
        const QString layoutName = QString::fromUtf16(name);
        SCOPED_TRACE(layoutName.toStdString());
        const QString pdf = path(QStringLiteral("proof.pdf"));
        QString error;
        ASSERT_TRUE(LayoutLint_Proof(kGenerated, layoutName, pdf, error)) << error.toStdString();
        QVector<PdfWord> words;
        ASSERT_TRUE(pdfWords(pdf, words));
        const QVector<FormBox> boxes = LayoutSet_FormBoxes(*shippedLayout(layoutName), kGenerated, error);
        ASSERT_FALSE(boxes.isEmpty()) << error.toStdString();
        for (const FormBox& b : boxes) {
            const QString first =
                b.item.section(QLatin1Char(' '), 0, 0).normalized(QString::NormalizationForm_KC);
            // A mark cell's name follows the cell on its row; any other name stands inside its box.
            const QRectF room = b.mark || b.circle ? QRectF(b.box.right(), b.box.top(), 297, b.box.height())
                                                   : b.box.adjusted(-0.3, -0.3, 0.3, 0.3);
            bool found = false;
            for (const PdfWord& w : words)
                if (w.text.normalized(QString::NormalizationForm_KC) == first &&
                    room.contains(QPointF(ptToMm(w.xMin), ptToMm(w.yMin))) &&
                    (b.mark || b.circle || room.contains(QPointF(ptToMm(w.xMax), ptToMm(w.yMax)))))
                    found = true;
            EXPECT_TRUE(found) << b.item.toStdString();
        }
    }
}

TEST_F(LayoutLintTest, ProofOfAFormFollowsAnItemTheShopMoved)
{
    // The order number and a mark moved 40 mm to the right in the shop's copy of the sheet: their names
    // stand at the new places, the form's boxes where they were.
    const QString sheet = QStringLiteral("指示書(乗用)(2021)");
    const QString mark = QStringLiteral("かじ取り装置 パワー・ステアリング・オイルの量、漏れ");
    QHash<QString, QPointF> moved;
    copyEdited(sheet + QStringLiteral(".txt"), [&](QStringList& lines) {
        for (QString& line : lines) {
            QStringList f = line.split(QLatin1Char(','));
            const QString name = f.value(0).trimmed();
            if (name != QStringLiteral("オーダーNO") && name != mark)
                continue;
            f[2] = QString::number(f[2].trimmed().toDouble() + 40, 'f', 1);
            moved.insert(name, QPointF(f[2].toDouble(), f[3].trimmed().toDouble()));
            line = f.join(QLatin1Char(','));
        }
    });
    ASSERT_EQ(moved.size(), 2);
    const QString list = QStringLiteral("NewITM(乗用)(2021).tbl");
    writeFile(path(list), readFile(shippedDataFile(list)));
    const QString pdf = path(QStringLiteral("proof.pdf"));
    QString error;
    ASSERT_TRUE(LayoutLint_Proof(tmp.path(), sheet, pdf, error)) << error.toStdString();
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(pdf, words));
    QString boxError;
    double cellRight = 0, cellX = 0;
    for (const FormBox& b : LayoutSet_FormBoxes(*shippedLayout(sheet), kGenerated, boxError))
        if (b.item == mark) {
            cellRight = b.box.right();
            cellX = formBoxX(b);
        }
    ASSERT_GT(cellRight, 0);
    // The left end of the word on the item's line.
    const auto leftOf = [&](const QString& first, double y) {
        for (const PdfWord& w : words)
            if (w.text.normalized(QString::NormalizationForm_KC) ==
                    first.normalized(QString::NormalizationForm_KC) &&
                qAbs(ptToMm(w.yMin) - y) < 1.5)
                return ptToMm(w.xMin);
        return -1.0;
    };
    const QPointF order = moved.value(QStringLiteral("オーダーNO")), cell = moved.value(mark);
    EXPECT_NEAR(leftOf(QStringLiteral("オーダーNO"), order.y()), order.x(), 0.5);
    EXPECT_NEAR(leftOf(QStringLiteral("かじ取り装置"), cell.y()), cell.x() + cellRight + 0.5 - cellX, 0.5);
}

} // namespace
} // namespace lm::test
