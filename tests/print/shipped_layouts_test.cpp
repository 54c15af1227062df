// The record-book layouts shipped for the nationwide edition: one item per item-list line, every item on
// its paper, and already holding everything the layout upgrade would add.
#include "base/run_state.h"
#include "print/kiroku_style.h"
#include "print/layout_set.h"
#include "print_fixture.h"
#include "settings/prtinit_keys.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace lm::test
{
namespace
{

using namespace print;

// The use names as they stand in the picture file names, filled in for %1 by the last test: the
// first gives 記録簿(乗用)(2021).gif.
const QString kUses[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                          QStringLiteral("二輪"), QStringLiteral("トレーラー")};

// Adds the print settings that style selection reads to the open document fixture. Layouts and
// pictures are looked up in the temporary folder unless a test sets other paths.
class ShippedLayoutsTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        // The base must run first: it resets prtIni() and the paths, and would wipe the values set
        // below.
        PrintFixture::SetUp();
        settings::paths().BmpDir = tmp.path();
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        // The values are sized to the key list and addressed by a key's position in it. A key
        // missing from the list would give index -1, so the tests may use only listed keys.
        p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.cond1.I[p.PrtIniKey1.indexOf(QStringLiteral("記録簿バージョン"))] = 4;
        p.PrtScale.fill(100);
        p.PrtScalePv.fill(100);
    }
    static QString shipped(const QString& file) { return QDir(QStringLiteral(LM_DATA_DIR)).filePath(file); }
};

// Puts each book layout in the temporary folder, sets the kind and edition that lead to it, and
// lets Kiroku_SelectStyle pick it. The file must then hold the same bytes as before.
TEST_F(ShippedLayoutsTest, UpgradeLeavesEveryShippedLayoutAsItIs)
{
    settings::PrtIniSettings& p = settings::prtIni();
    int checked = 0;
    for (const ShippedLayout& shippedBook : shippedLayouts()) {
        // Sheets and other types are passed over, and so is the firm's book style 4; the expected
        // count at the end leaves them out as well.
        if (shippedBook.type != ShippedType::Book || shippedBook.name == firmBookStyleName(4))
            continue;
        const QString& name = shippedBook.name;
        SCOPED_TRACE(name.toStdString());
        p.cond1.I[p.PrtIniKey1.indexOf(QStringLiteral("記録簿の種類"))] = shippedBook.kind;
        p.cond1.I[p.PrtIniKey1.indexOf(QStringLiteral("記録簿バージョン"))] = shippedBook.version;
        const QByteArray bytes = readFile(shipped(name + QStringLiteral(".txt")));
        // An empty read would make the byte comparison below pass for a layout that isn't there.
        ASSERT_FALSE(bytes.isEmpty());
        // The selection works on this copy, so an upgrade that did add something would change the
        // temporary file and not the shipped one.
        writeFile(layoutFilePath(name), bytes);
        int periodic = -1;
        QString layout, picture;
        ASSERT_TRUE(Kiroku_SelectStyle(shippedBook.use, 0, periodic, layout, picture, nullptr, false, 0));
        // The name shows that the settings led to this very book; the bytes after it show that
        // nothing was added to its file.
        EXPECT_EQ(layout, name);
        EXPECT_EQ(readFile(layoutFilePath(name)), bytes);
        ++checked;

        // Every line of the kind's list, the OBD and severe-condition lines too, is an item here.
        const LoadedLayout& l = loadedLayout();
        // The list is CP932 text with one item a line, the item's name standing before the first
        // comma. Empty pieces, such as the one after the last line break, are dropped.
        const QStringList items =
            cp932::decode(readFile(shipped(shippedBook.listName + QStringLiteral(".tbl"))))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        StyleLengths s;
        // The lengths themselves are not compared: what counts is that the lookup knows this use,
        // edition and kind.
        ASSERT_TRUE(kirokuStyleLengths(shippedBook.use, shippedBook.version, shippedBook.kind, false, s));
        for (const QString& item : items) {
            int index = 0;
            EXPECT_TRUE(Layout_FindItem(item.section(QLatin1Char(','), 0, 0), index)) << item.toStdString();
        }
        // Items are numbered from 1, so LayoutCount is itself a valid index. A position may be 0
        // but must stay below the paper's width or height.
        for (int i = 1; i <= l.LayoutCount; ++i)
            EXPECT_TRUE(l.LayoutX[i] >= 0 && l.LayoutX[i] < shippedBook.paper.width() && l.LayoutY[i] >= 0 &&
                        l.LayoutY[i] < shippedBook.paper.height())
                << l.LayoutName[i].toStdString();
    }
    // Editions 2 to 4 on every layout; edition 1 on layouts 0 to 12 without a trailer book.
    EXPECT_EQ(checked, 5 * 3 * 22 + 4 * 13);
}

// Every use class, inspection kind, edition and regulation edition finds its layout and picture in the
// shipped folder.
TEST_F(ShippedLayoutsTest, StyleSelectionFindsEveryShippedStyle)
{
    // A copy of the shipped folder: the upgrade of a vehicle-inspection book may write to its layout.
    const QString folder = path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // QFile::copy doesn't overwrite, so this relies on the folder being new to the test.
    for (const QString& f : QDir(QStringLiteral(LM_DATA_DIR)).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped(f), QDir(folder).filePath(f)));
    // Layouts and pictures are both looked up in the copy, so a style passes only if the shipped
    // folder has what it needs.
    settings::paths().PosDir = folder;
    settings::paths().BmpDir = folder;
    settings::PrtIniSettings& p = settings::prtIni();
    // Sets one setting by its key. The values stay in place between calls, so each pass of the
    // loops sets all four.
    auto set = [&p](const char16_t* key, int value) {
        p.cond1.I[p.PrtIniKey1.indexOf(QString::fromUtf16(key))] = value;
    };
    struct Case {
        int inspectKind, tenkenbo, tenkenboOther;
    };
    // Kind 4 is tried with different values of 点検簿の種類 and kind 5 with different values of the
    // other setting, 99 standing in the one not varied. Kind 0 has 99 in both.
    const Case kCases[] = {{0, 99, 99}, {4, 7, 99},  {4, 15, 99}, {4, 99, 99}, {4, 0, 99},
                           {5, 99, 7},  {5, 99, 15}, {5, 99, 99}, {5, 99, 0}};
    int found = 0;
    for (int version = 2; version <= 4; ++version)
        for (int kind = 0; kind <= 21; ++kind)
            for (int mode : {0, 1})
                for (int use = 0; use < 5; ++use)
                    for (const Case& c : kCases) {
                        set(u"記録簿の種類", kind);
                        set(u"記録簿バージョン", version);
                        set(u"点検簿の種類", c.tenkenbo);
                        set(u"車検でも法定点検でもない点検簿の種類", c.tenkenboOther);
                        int periodic = -1;
                        QString layout, picture;
                        const bool ok = Kiroku_SelectStyle(use, c.inspectKind, periodic, layout, picture,
                                                           nullptr, true, mode);
                        // Stops at the first combination that finds no style and prints it, with
                        // whatever names were filled in by then.
                        ASSERT_TRUE(ok) << use << " " << c.inspectKind << " " << kind << " " << version << " "
                                        << layout.toStdString() << " " << picture.toStdString();
                        ++found;
                    }
    // Finding a style must not put a question to the clerk in any of the combinations.
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Editions, kinds, modes, uses and cases multiply to 5940. A change to a loop's range or to
    // the case table needs the same change here.
    EXPECT_EQ(found, 3 * 22 * 2 * 5 * 9);

    set(u"記録簿の種類", 5);
    set(u"記録簿バージョン", 4);
    // Only the kind and edition were set anew; the two 点検簿 settings still hold the last case's 99
    // and 0.
    int periodic = -1;
    QString layout, picture;
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, layout, picture, nullptr, true, 1));
    EXPECT_EQ(picture, QStringLiteral("記録簿(乗用完)(様式5)(2007)"));
    set(u"記録簿の種類", 12);
    // The layout and the picture are named separately: with mode 0 the picture carries 入 after
    // 様式12, while the layout has the plain name.
    ASSERT_TRUE(Kiroku_SelectStyle(0, 0, periodic, layout, picture, nullptr, true, 0));
    EXPECT_EQ(picture, QStringLiteral("記録簿(乗用)(様式12入)(2021)"));
    EXPECT_EQ(layout, QStringLiteral("記録簿(乗用)(様式12)(2021)"));
}

TEST_F(ShippedLayoutsTest, PictureIsDrawnFromTheLayout)
{
    // The item stands at 100 across and 50 down, in millimetres. At 3 pixels a millimetre its
    // corner falls on pixel (300, 150).
    writeLayout(QStringLiteral("記録簿(様式)"), QStringLiteral("車台番号,10,100,50\r\n"));
    const QString gif = path(QStringLiteral("記録簿(様式).gif"));
    QProcess tool;
    // The tool gets the layout folder, the layout's name, the file to write and the paper's width
    // and height: 200 by 100 gives 600 by 300 pixels.
    tool.start(QStringLiteral(LM_PICTURE_TOOL), {tmp.path(), QStringLiteral("記録簿(様式)"), gif,
                                                 QStringLiteral("200"), QStringLiteral("100")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // GIF87a and GIF89a files both begin with these four bytes, so either version passes.
    EXPECT_TRUE(readFile(gif).startsWith("GIF8"));
    const QImage image(gif);
    ASSERT_EQ(image.size(), QSize(600, 300)); // 3 pixels a millimetre
    // The item's box starts at its place: its top-left corner is drawn, the paper around it is white.
    EXPECT_NE(image.pixel(300, 150), qRgb(255, 255, 255));
    // Ten pixels left of and above the corner is still bare paper, so a box drawn too early would
    // show here.
    EXPECT_EQ(image.pixel(290, 140), qRgb(255, 255, 255));

    for (const QString& use : kUses) {
        const QImage shippedPicture(shipped(QStringLiteral("記録簿(%1)(2021).gif").arg(use)));
        // At the same 3 pixels a millimetre this is paper of 297 by 420. A picture that is missing
        // loads as an empty image and fails on its size.
        EXPECT_EQ(shippedPicture.size(), QSize(891, 1260)) << use.toStdString();
    }
    // The landscape books and sheets are drawn on their own paper.
    EXPECT_EQ(QImage(shipped(QStringLiteral("記録簿(乗用)(様式12入)(2021).gif"))).size(), QSize(891, 630));
    EXPECT_EQ(QImage(shipped(QStringLiteral("記録簿(貨物)点検(2018).gif"))).size(), QSize(891, 655));
}

} // namespace
} // namespace lm::test
