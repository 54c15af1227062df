// The screens' mark-glyph font, built from the printer's shape table: it holds the eight glyphs, labels
// show them through it, and each glyph has the outline the printer draws.
#include "print/marks.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace print;

const QString kFamily = QString::fromUtf16(kMarkGlyphFamily);

TEST(MarkGlyphFont, HoldsEveryGlyph)
{
    ASSERT_TRUE(MarkGlyphFont_Load());
    const QFontMetrics metrics(QFont(kFamily, 20));
    const QRawFont raw = QRawFont::fromFont(QFont(kFamily, 20), QFontDatabase::Any);
    EXPECT_EQ(raw.familyName(), kFamily);
    for (char32_t c = kFirstMarkGlyph; c <= kLastMarkGlyph; ++c) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << int(c);
        EXPECT_TRUE(raw.supportsCharacter(c)) << int(c);
    }
    EXPECT_FALSE(raw.supportsCharacter(U'A')); // the font holds the marks and nothing else
}

// A label in the program's own face shows the glyphs through the mark font: the bare ring and the ring
// with its cross differ, and neither is a blank.
TEST(MarkGlyphFont, LabelsShowTheGlyphs)
{
    ASSERT_TRUE(MarkGlyphFont_Load());
    QLabel label;
    label.setFont(QFont(QStringLiteral("IPAexGothic"), 20));
    label.resize(120, 40);
    auto shown = [&](const QString& text) {
        label.setText(text);
        return label.grab().toImage();
    };
    const QImage ring = shown(QStringLiteral("\uE6DB"));
    const QImage cross = shown(QStringLiteral("\uE6DD"));
    const QImage blank = shown(QStringLiteral("　"));
    EXPECT_NE(ring, cross);
    EXPECT_NE(ring, blank);
    EXPECT_NE(cross, blank);
}

// The font's outline of each glyph covers the same points as the printer's outline of the same glyph.
TEST(MarkGlyphFont, GlyphsHaveThePrintersOutlines)
{
    ASSERT_TRUE(MarkGlyphFont_Load());
    constexpr double kEm = 1000.0;
    const QRawFont raw = QRawFont::fromFont(QFont(kFamily), QFontDatabase::Any);
    ASSERT_TRUE(raw.isValid());
    QRawFont font = raw;
    font.setPixelSize(kEm);
    for (char16_t c = kFirstMarkGlyph; c <= kLastMarkGlyph; ++c) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(c)));
        ASSERT_EQ(glyphs.size(), 1);
        // The font's path has its origin on the baseline; the printer's starts at the em's top.
        QPainterPath fromFont = font.pathForGlyph(glyphs[0]);
        fromFont.translate(0, kMarkGlyphBaseline * kEm);
        const QPainterPath printed = QTransform::fromScale(kEm, kEm).map(markGlyphOutline(QChar(c)));
        int differ = 0;
        for (int x = 5; x < 1000; x += 10)
            for (int y = 5; y < 1000; y += 10)
                differ += fromFont.contains(QPointF(x, y)) != printed.contains(QPointF(x, y));
        EXPECT_LE(differ, 20) << int(c); // points on an edge may fall either way
    }
}

} // namespace
} // namespace lm::test
