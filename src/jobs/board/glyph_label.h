#pragma once
// A panel whose caption may hold the private-use mark glyphs (U+E6DB to U+E6E2). No screen font carries
// them, so the panel draws each as the ring that is its outer shape (the shape the printer draws as
// well); the caption itself keeps the glyph, so code reading it sees the real character.

#include <QLabel>

namespace lm::jobs
{

// The caption as the panel draws it: every mark glyph shown as its ring "○".
QString glyphCaptionShown(const QString& caption);

class GlyphLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lm::jobs
