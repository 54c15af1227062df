// The record-book layouts shipped for the nationwide edition: one item per item-list line, every item on
// its paper, and already holding everything the layout upgrade would add.
#include "print/kiroku_style.h"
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

const QString kUses[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                          QStringLiteral("二輪"), QStringLiteral("トレーラー")};

class ShippedLayoutsTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::paths().BmpDir = tmp.path();
        settings::PrtIniSettings& p = settings::prtIni();
        p.PrtIniKey1 = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
        p.cond1 = settings::SectionValues(int(p.PrtIniKey1.size()));
        p.cond1.I[p.PrtIniKey1.indexOf(QStringLiteral("記録簿バージョン"))] = 4;
        p.PrtScale.fill(100);
        p.PrtScalePv.fill(100);
    }
    static QString shipped(const QString& file) { return QDir(QStringLiteral(LM_DATA_DIR)).filePath(file); }
};

TEST_F(ShippedLayoutsTest, UpgradeLeavesEveryShippedLayoutAsItIs)
{
    for (int u = 0; u < 5; ++u) {
        const QString name = QStringLiteral("記録簿(%1)(2021)").arg(kUses[u]);
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readFile(shipped(name + QStringLiteral(".txt")));
        ASSERT_FALSE(bytes.isEmpty());
        writeFile(layoutFilePath(name), bytes);
        EXPECT_TRUE(QFile::exists(shipped(name + QStringLiteral(".gif"))));
        writeFile(path(name + QStringLiteral(".gif")), readFile(shipped(name + QStringLiteral(".gif"))));
        int periodic = -1;
        QString layout, picture;
        ASSERT_TRUE(Kiroku_SelectStyle(u, 0, periodic, layout, picture, nullptr, true));
        EXPECT_EQ(layout, name);
        EXPECT_EQ(readFile(layoutFilePath(name)), bytes);

        const LoadedLayout& l = loadedLayout();
        for (int i = 1; i <= l.LayoutCount; ++i) {
            EXPECT_TRUE(l.LayoutX[i] >= 0 && l.LayoutX[i] < 297 && l.LayoutY[i] >= 0 && l.LayoutY[i] < 420)
                << l.LayoutName[i].toStdString();
        }
        // Every line of the kind's 2021 list, the OBD and severe-condition lines too, is an item here.
        const QString tbl = QStringLiteral("NewITM(%1)(2021).tbl").arg(kUses[u]);
        const QStringList items =
            cp932::decode(readFile(shipped(tbl))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        StyleLengths s;
        ASSERT_TRUE(kirokuStyleLengths(u, 4, 0, false, s));
        ASSERT_EQ(items.size(), s.main + (s.obd ? 1 : 0) + s.severe);
        for (const QString& item : items) {
            int index = 0;
            EXPECT_TRUE(Layout_FindItem(item.section(QLatin1Char(','), 0, 0), index)) << item.toStdString();
        }
    }
}

TEST_F(ShippedLayoutsTest, PictureIsDrawnFromTheLayout)
{
    writeLayout(QStringLiteral("記録簿(様式)"), QStringLiteral("車台番号,10,100,50\r\n"));
    const QString gif = path(QStringLiteral("記録簿(様式).gif"));
    QProcess tool;
    tool.start(QStringLiteral(LM_PICTURE_TOOL), {tmp.path(), QStringLiteral("記録簿(様式)"), gif,
                                                 QStringLiteral("200"), QStringLiteral("100")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(readFile(gif).startsWith("GIF8"));
    const QImage image(gif);
    ASSERT_EQ(image.size(), QSize(600, 300)); // 3 pixels a millimetre
    // The item's box starts at its place: its top-left corner is drawn, the paper around it is white.
    EXPECT_NE(image.pixel(300, 150), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(290, 140), qRgb(255, 255, 255));

    for (const QString& use : kUses) {
        const QImage shippedPicture(shipped(QStringLiteral("記録簿(%1)(2021).gif").arg(use)));
        EXPECT_EQ(shippedPicture.size(), QSize(891, 1260)) << use.toStdString();
    }
}

} // namespace
} // namespace lm::test
