// The position tables of the result, measuring-key and service screens and the pictures drawn from them:
// every label the screens place is in its table once per picture, lies on its picture, and the shown
// frames do not overlap; the generator writes every shipped screen and button picture again byte for byte.
#include "print/button_pictures.h"
#include "print/screen_picture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

// Reads a position table from LM_SCREENS_DIR, while the pictures it is held against come from
// LM_DATA_DIR. The function returns a value, so it can't use ASSERT: a table that doesn't open is
// recorded as a failure, and the caller goes on with what parsing empty bytes gives.
QVector<ScreenPlace> table(const QString& name)
{
    QFile f(QDir(QStringLiteral(LM_SCREENS_DIR)).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return ScreenPlaces_Parse(f.readAll());
}

// Indexes of a control on one area of a table, each counted.
QMap<int, int> indexes(const QVector<ScreenPlace>& places, const QString& control, QChar area)
{
    // QMap's operator[] inserts 0 for an index not met before, so the first place counts 1 and a
    // duplicate counts 2. Hidden places are counted too.
    QMap<int, int> seen;
    for (const ScreenPlace& p : places)
        if (p.control == control && p.area == area)
            ++seen[p.index];
    return seen;
}

// The map indexes() must equal when every index from `from` to `to`, both included, stands exactly
// once, apart from those in `except`. Whole maps are compared, so a missing, a doubled and an
// extra index all fail.
QMap<int, int> once(int from, int to, std::initializer_list<int> except = {})
{
    QMap<int, int> m;
    for (int i = from; i <= to; ++i)
        if (std::find(except.begin(), except.end(), i) == except.end())
            m[i] = 1;
    return m;
}

TEST(ScreenTables, EveryLabelOncePerPicture)
{
    const QVector<ScreenPlace> result = table(QStringLiteral("ResultForm.tsv"));
    // Labels 67 to 69 are the ones these three areas leave out: 82 indexes less 3 gives 79 on
    // each. The K and O areas below hold just those three.
    for (QChar area : {u'4', u'2', u'T'})
        EXPECT_EQ(indexes(result, QStringLiteral("Label1"), area), once(0, 81, {67, 68, 69}))
            << char(area.unicode());
    for (QChar area : {u'K', u'O'})
        EXPECT_EQ(indexes(result, QStringLiteral("Label1"), area), once(67, 69)) << char(area.unicode());

    const QVector<ScreenPlace> keys = table(QStringLiteral("SokkeyForm.tsv"));
    EXPECT_EQ(indexes(keys, QStringLiteral("Label2"), u'N'), once(0, 45));
    EXPECT_EQ(indexes(keys, QStringLiteral("Label2"), u'O'), once(0, 42, {20, 21, 22}));
    // 0 to 42 is 43 indexes, and without 20, 21 and 22 that leaves 40.
    EXPECT_EQ(indexes(keys, QStringLiteral("Label2"), u'O').size(), 40);

    const QVector<ScreenPlace> skr = table(QStringLiteral("SkrForm.tsv"));
    EXPECT_EQ(indexes(skr, QStringLiteral("Label4"), u'S'), once(0, 30));
    EXPECT_EQ(indexes(skr, QStringLiteral("Label5"), u'S'), once(0, 30));
    // The two label sets take 31 rows each, so a total of 62 means the table has no row for
    // another area or control.
    EXPECT_EQ(skr.size(), 62);
}

// The two-wheel arrangement of the result labels keeps the places the result judgement moves them to.
TEST(ScreenTables, TwoWheelArrangementOfTheResultLabels)
{
    const QVector<ScreenPlace> result = table(QStringLiteral("ResultForm.tsv"));
    // Gives the first matching row. An index the area lacks gives a default ScreenPlace without
    // failing here; EveryLabelOncePerPicture is the test that shows such a gap.
    auto at = [&](QChar area, int index) {
        for (const ScreenPlace& p : result)
            if (p.area == area && p.control == QStringLiteral("Label1") && p.index == index)
                return p;
        return ScreenPlace{};
    };
    // Positions are in twips, as the table stores them, and are compared before any rounding to
    // pixels.
    const struct {
        int index, left, top;
    } moved[] = {{0, 2510, 1755},  {16, 2510, 3555}, {2, 5210, 1755},  {18, 5210, 2655}, {19, 5210, 3555},
                 {22, 2510, 4455}, {24, 5210, 4005}, {25, 5210, 4455}, {65, 5210, 855}};
    for (const auto& m : moved) {
        EXPECT_EQ(at(u'2', m.index).left, m.left) << m.index;
        EXPECT_EQ(at(u'2', m.index).top, m.top) << m.index;
    }
    // Label 17 keeps the top it has on area 4, and label 45 keeps its left but has a top of its
    // own.
    EXPECT_EQ(at(u'2', 17).top, at(u'4', 17).top);
    EXPECT_EQ(at(u'2', 45).left, at(u'4', 45).left);
    EXPECT_EQ(at(u'2', 45).top, 3435);
    EXPECT_EQ(at(u'2', 56).top, 4410);
    // A hidden place keeps its row in the table, so visibility is checked for each area: label 70
    // is hidden on area 4 and shown on area T.
    EXPECT_TRUE(at(u'2', 47).hidden);
    EXPECT_TRUE(at(u'4', 70).hidden);
    EXPECT_FALSE(at(u'T', 70).hidden);
}

TEST(ScreenTables, PicturesHoldTheirPlacesWithoutOverlap)
{
    for (const ScreenPictureFile& f : ScreenPicture_Files()) {
        SCOPED_TRACE(f.picture.toStdString());
        const QVector<ScreenPlace> places = table(f.table);
        const QImage shipped(QDir(QStringLiteral(LM_DATA_DIR)).filePath(f.picture));
        ASSERT_FALSE(shipped.isNull());
        // Both sizes are whole pixels after integer division of the twips. This check also covers
        // the certificate screen, which is skipped only after it.
        EXPECT_EQ(shipped.size(), QSize(f.widthTwips / kTwipsPerPixel, f.heightTwips / kTwipsPerPixel));
        if (f.table == QStringLiteral("DoitForm.tsv"))
            continue; // the certificate screen's own tests check its picture
        QVector<QRect> cells;
        for (const ScreenPlace& p : places) {
            if (p.area != f.area)
                continue;
            // Each value is cut down to whole pixels separately, as the picture's own size is
            // above.
            const QRect field(p.left / kTwipsPerPixel, p.top / kTwipsPerPixel, p.width / kTwipsPerPixel,
                              p.height / kTwipsPerPixel);
            // Every place of the area must lie on the picture, even one that is hidden or has no
            // label; the frame checks below leave those out.
            EXPECT_TRUE(shipped.rect().contains(field)) << p.control.toStdString() << p.index;
            if (p.label.isEmpty() || p.hidden)
                continue;
            const QRect cell = ScreenPicture_Cell(places, p);
            EXPECT_TRUE(shipped.rect().contains(cell)) << p.control.toStdString() << p.index;
            // A cell's top-left pixel must not be white, which shows that something is drawn where
            // the table puts the frame. A picture out of step with its table fails here even when
            // the sizes agree.
            EXPECT_NE(shipped.pixel(cell.topLeft()), qRgb(255, 255, 255)) << p.index;
            // Each cell is compared with the ones kept before it, so each pair is checked once and
            // no cell is compared with itself.
            for (const QRect& other : cells)
                EXPECT_FALSE(cell.intersects(other)) << p.control.toStdString() << p.index;
            cells << cell;
        }
        // Without this, an area code matching no shown label would pass with nothing compared.
        EXPECT_FALSE(cells.isEmpty());
    }
}

// The room after each labelled place a picture shows, where a unit follows its value, lies on the picture
// and touches no frame drawn there, on every picture of every table.
TEST(ScreenTables, TheRoomAfterAPlaceTouchesNoFrame)
{
    for (const ScreenPictureFile& f : ScreenPicture_Files()) {
        SCOPED_TRACE(f.picture.toStdString());
        const QVector<ScreenPlace> places = table(f.table);
        const QRect picture(0, 0, f.widthTwips / kTwipsPerPixel, f.heightTwips / kTwipsPerPixel);
        // All frames are gathered first, because the room after one place may run into the frame
        // of a place further down the table.
        QVector<QRect> frames;
        for (const ScreenPlace& p : places)
            if (p.area == f.area && !p.label.isEmpty() && !p.hidden)
                frames << ScreenPicture_Cell(places, p);
        for (const ScreenPlace& p : places) {
            if (p.area != f.area || p.label.isEmpty() || p.hidden)
                continue;
            const QRect room = ScreenPicture_Beside(places, p, picture.width());
            // An empty room leaves nothing to place after the value, so it is passed over and not
            // counted as a failure.
            if (room.isEmpty())
                continue;
            // The room must also stay two pixels clear of each edge of the picture. The frames it
            // is held against next include the place's own.
            EXPECT_TRUE(picture.adjusted(2, 2, -2, -2).contains(room)) << p.control.toStdString() << p.index;
            for (const QRect& frame : frames)
                EXPECT_FALSE(room.intersects(frame)) << p.control.toStdString() << p.index;
        }
    }
}

TEST(ScreenTables, ButtonPicturesOfTheNewScreens)
{
    for (const char* name : {"注意.gif", "通信.gif", "編集.gif", "取消.gif"}) {
        // The generator test takes its expected file count from the same list, so a name in it is
        // also one the generator has to write.
        EXPECT_TRUE(ButtonPicture_Names().contains(QString::fromUtf8(name)));
        const QImage shipped(QDir(QStringLiteral(LM_DATA_DIR)).filePath(QString::fromUtf8(name)));
        // An image that can't be loaded has size 0 by 0, so a missing file fails here too.
        EXPECT_EQ(shipped.size(), QSize(kButtonPictureSize, kButtonPictureSize)) << name;
    }
}

class ScreenPictureRegeneration : public TestEnv
{
protected:
    // Runs the generator with the arguments and compares every file it wrote with the shipped one.
    void regenerate(const QStringList& args, int expected)
    {
        // args[1] must be the output folder, since the files are read back from there. It should
        // hold nothing else, as every file in it is counted and compared.
        QProcess tool;
        tool.start(QStringLiteral(LM_PICTURE_TOOL), args);
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const QDir out(args[1]);
        const QStringList written = out.entryList(QDir::Files);
        // The loop below sees only files that were written, so this count is what catches a
        // picture the generator left out.
        EXPECT_EQ(written.size(), expected);
        for (const QString& name : written) {
            QFile a(out.filePath(name)), b(QDir(QStringLiteral(LM_DATA_DIR)).filePath(name));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            // A written picture with no shipped file of that name ends the comparison here.
            ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << name.toStdString();
            // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of the failure
            // message.
            EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
        }
    }
};

TEST_F(ScreenPictureRegeneration, GeneratorWritesTheShippedScreenAndButtonPictures)
{
    // Each run gets an output folder of its own, so the files of one don't enter the other's
    // count. Only the screens need the folder of position tables as a third argument.
    regenerate({QStringLiteral("--screens"), path(QStringLiteral("screens")), QStringLiteral(LM_SCREENS_DIR)},
               int(ScreenPicture_Files().size()));
    regenerate({QStringLiteral("--buttons"), path(QStringLiteral("buttons"))},
               int(ButtonPicture_Names().size()));
}

} // namespace
} // namespace lm::test
