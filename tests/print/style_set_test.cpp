// The record sheet's style set shipped in the data folder: every style the sheet can open has its
// pictures and position files; a position file has one record per item of its list, in the fields the
// sheet reads; the pictures frame every place without overlap; and the generator writes every shipped
// file again byte for byte.
#include "print/kiroku_style.h"
#include "print/style_geometry.h"
#include "print/style_set.h"
#include "support/test_env.h"

#include "platform/codepage/codepage.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

TEST(StyleNames, EveryCategoryEditionAndLayout)
{
    const struct {
        int c, v, k;
        const char *maint, *severe, *pos, *severePos;
    } cases[] = {
        {0, 3, 0, "整備(乗用)(2018)", "シビア(乗用)(2018)", "整備(乗用)(2018)", ""},
        {0, 1, 0, "整備乗用", "シビア乗用", "別表6(整備)", ""},
        {3, 0, 14, "整備二輪", "シビア二輪", "別表5(整備)", ""},
        {1, 4, 15, "整備(貨物)(大阪)(2021)", "シビア(貨物)(大阪)(2021)", "整備(貨物)(大阪)(2021)",
         "シビア(貨物)(大阪)(2021)"},
        {2, 5, 15, "整備(事業)(大阪)(2007)", "シビア(事業)(大阪)(2007)", "整備(事業)(大阪)(2007)",
         "シビア(事業)(大阪)(2007)"},
        {3, 4, 15, "整備(二輪)(2021)", "シビア(二輪)(2021)", "整備(二輪)(2021)", ""},
        {4, 2, 0, "整備(トレーラー)(2007)", "シビア(トレーラー)(2007)", "整備(トレーラー)(2007)", ""},
        {4, 1, 0, "", "", "", ""},
        {4, 0, 15, "", "", "", ""},
        {4, 5, 0, "", "", "", ""},
        {5, 4, 0, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << " " << c.v << " " << c.k);
        const StyleNames n = styleNames(c.c, c.v, c.k);
        EXPECT_EQ(n.maintenance, QString::fromUtf8(c.maint));
        EXPECT_EQ(n.severe, QString::fromUtf8(c.severe));
        EXPECT_EQ(n.maintenancePos, QString::fromUtf8(c.pos));
        EXPECT_EQ(n.severePos, QString::fromUtf8(c.severePos));
    }
}

// Every combination the sheet can open finds its files in the shipped folder.
TEST(ShippedStyleSet, EveryStyleHasItsPicturesAndPositionFiles)
{
    QSet<QString> pictures, positions;
    for (int c = 0; c <= 4; ++c)
        for (int v = 0; v <= 5; ++v)
            for (int k : {0, 11, 14, 15}) {
                const StyleNames n = styleNames(c, v, k);
                if (n.maintenance.isEmpty())
                    continue;
                pictures << n.maintenance << n.severe;
                positions << n.maintenancePos;
                if (!n.severePos.isEmpty())
                    positions << n.severePos;
                if (k == 11 && v == 4 && c <= 2)
                    pictures << obdOnlyPictureName(c);
            }
    EXPECT_EQ(pictures.size(), 65);
    EXPECT_EQ(positions.size(), 43);
    for (const QString& p : pictures) {
        EXPECT_TRUE(QFile::exists(shippedDataFile(p + QStringLiteral(".gif")))) << p.toStdString();
        EXPECT_TRUE(StyleSet_PictureNames().contains(p)) << p.toStdString();
    }
    for (const QString& p : positions)
        EXPECT_TRUE(QFile::exists(shippedDataFile(p + QStringLiteral(".txt")))) << p.toStdString();
    const QStringList names = StyleSet_PictureNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), pictures);
}

// Records as the sheet reads them: as many as the style's main (or severe) items, four fields (five on
// the regional books), each a 16-bit Integer.
TEST(ShippedStyleSet, PositionFilesHoldOneRecordPerItem)
{
    for (const StylePosFile& f : StyleSet_PositionFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        QFile file(shippedDataFile(f.name + QStringLiteral(".txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        const QStringList lines = cp932::decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        StyleLengths s;
        ASSERT_TRUE(kirokuStyleLengths(f.category, f.version, f.kind, true, s));
        EXPECT_EQ(lines.size(), f.severe ? s.severe : s.main);
        for (const QString& line : lines) {
            const QStringList fields = line.split(u',');
            EXPECT_EQ(fields.size(), f.fiveFields ? 5 : 4) << line.toStdString();
            for (int i = 0; i < 4 && i < fields.size(); ++i) {
                bool ok = false;
                const int value = fields[i].toInt(&ok);
                EXPECT_TRUE(ok && value >= -32768 && value <= 32767) << line.toStdString();
            }
        }
    }
    const QVector<StylePosFile> files = StyleSet_PositionFiles();
    for (const char* name : {"整備(二輪)(2021)", "別表5(整備)", "別表3(整備)"})
        for (const StylePosFile& f : files)
            if (f.name == QString::fromUtf8(name)) {
                EXPECT_FALSE(f.fiveFields);
                EXPECT_EQ(f.records.size(), f.category == 3 ? 59 : 123);
            }
}

// Rectangles closer than this share an edge (bordered cells of the older books overlap by one line).
constexpr int kSharedEdge = 15;

TEST(ShippedStyleSet, PicturesFrameEveryPlaceWithoutOverlap)
{
    for (const QString& name : StyleSet_PictureNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(shippedDataFile(name + QStringLiteral(".gif")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(6) == "GIF89a");
        const QImage image(file.fileName());
        ASSERT_FALSE(image.isNull());
        const QVector<QRect> rects = StyleSet_PictureRects(name);
        EXPECT_FALSE(rects.isEmpty() && !name.startsWith(QStringLiteral("シビア(二輪)")) &&
                     name != QStringLiteral("シビア二輪"));
        for (int i = 0; i < rects.size(); ++i) {
            const QRect px(rects[i].x() / 15, rects[i].y() / 15, rects[i].width() / 15,
                           rects[i].height() / 15);
            EXPECT_TRUE(image.rect().contains(px.adjusted(0, 0, 1, 1))) << i;
            EXPECT_NE(image.pixel(px.topLeft()), qRgb(255, 255, 255)) << i;
            for (int j = i + 1; j < rects.size(); ++j) {
                const QRect both = rects[i].intersected(rects[j]);
                EXPECT_FALSE(both.width() > kSharedEdge && both.height() > kSharedEdge) << i << " " << j;
            }
        }
    }
}

TEST(ShippedStyleSet, MaintenancePictureNamesABoxPerItem)
{
    const QVector<QRect> rects = StyleSet_PictureRects(QStringLiteral("整備(乗用)(2021)"));
    EXPECT_EQ(rects.size(), 82 + 3); // the items and the three advice boxes of the 2021 book
    const QImage image(shippedDataFile(QStringLiteral("整備(乗用)(2021).gif")));
    // Each item's name is written left of its box.
    for (int i = 0; i < 82; ++i) {
        const QRect px(rects[i].x() / 15, rects[i].y() / 15, rects[i].width() / 15, rects[i].height() / 15);
        int ink = 0;
        for (int x = px.left() - 60; x < px.left() - 2; ++x)
            for (int y = px.top() + 2; y < px.bottom() - 1; ++y)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 10) << i;
    }
    const QImage severe(shippedDataFile(QStringLiteral("シビア(乗用)(2021).gif")));
    EXPECT_EQ(severe.width(), (kSevereFrameDesignWidth - 90) / 15);
}

// The OBD item of the layout-11 pictures sits at the left edge on the goods and business books: its
// name is written on its right, so the clerk sees what the box stands for.
TEST(ShippedStyleSet, ObdOnlyPicturesNameTheirItem)
{
    for (int category = 0; category <= 2; ++category) {
        const QString name = obdOnlyPictureName(category);
        SCOPED_TRACE(name.toStdString());
        const QVector<QRect> rects = StyleSet_PictureRects(name);
        ASSERT_EQ(rects.size(), 1);
        const QImage image(shippedDataFile(name + QStringLiteral(".gif")));
        ASSERT_FALSE(image.isNull());
        const QRect px(rects[0].x() / 15, rects[0].y() / 15, rects[0].width() / 15, rects[0].height() / 15);
        int ink = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = px.top() + 2; y < px.bottom() - 1; ++y)
                if (x < px.left() - 1 || x > px.right() + 1)
                    ink += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 30) << "the name beside the box";
    }
}

class StyleSetRegeneration : public TestEnv
{
};

// The generator writes every shipped file of the set again, byte for byte.
TEST_F(StyleSetRegeneration, GeneratorWritesTheShippedFiles)
{
    const QString out = path(QStringLiteral("set"));
    QProcess tool;
    tool.start(QStringLiteral(LM_PICTURE_TOOL),
               {QStringLiteral("--styles"), out, QStringLiteral(LM_DATA_DIR)});
    ASSERT_TRUE(tool.waitForFinished(300000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList written = QDir(out).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 65 + 43);
    for (const QString& name : written) {
        QFile a(QDir(out).filePath(name)), b(shippedDataFile(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
    }
}

} // namespace
} // namespace lm::test
