#include "jobs/board/glyph_label.h"

#include "print/marks.h"

#include <QPainter>
#include <QStyle>

namespace lm::jobs
{

QString glyphCaptionShown(const QString& caption)
{
    QString shown = caption;
    for (QChar& c : shown)
        if (print::isMarkGlyph(c))
            c = u'○';
    return shown;
}

void GlyphLabel::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    const QString shown = glyphCaptionShown(caption);
    if (shown == caption) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame as every panel has it, then the caption with the glyphs drawn as rings.
    QFrame::paintEvent(event);
    QPainter p(this);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags,
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace lm::jobs
