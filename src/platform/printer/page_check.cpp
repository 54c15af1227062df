#include "platform/printer/page_check.h"

#include <algorithm>
#include <cmath>

namespace lm::printer
{

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\u3000' || c == u'\t';
}

// One thing drawn on the page that the check looks at.
struct Drawn {
    QRectF box;
    QString name;
    const PrintOp* op = nullptr;
};

// Whether `ring` is a "○" drawn round one character of `word`: about as high as the word and centred
// within a character's width of the character it marks (the way a choice printed on the page is marked).
bool ringRound(const Drawn& ring, const Drawn& word)
{
    if (!ring.op || ring.op->kind != PrintOp::Text || ring.op->text.trimmed() != QStringLiteral("○"))
        return false;
    const double w = ring.box.width();
    return ring.box.height() >= 0.8 * word.box.height() && word.box.left() > ring.box.left() - w / 2 &&
           word.box.left() < ring.box.right();
}

// Whether two drawn texts are one text drawn twice at one place in one style: on paper that is one text
// (a section that prints a value another section of the same page prints too).
bool sameText(const Drawn& a, const Drawn& b)
{
    if (!a.op || !b.op || a.op->kind != PrintOp::Text || b.op->kind != PrintOp::Text)
        return false;
    const TextStyle &s = a.op->style, &t = b.op->style;
    return a.op->text == b.op->text && std::abs(a.op->x1 - b.op->x1) < 0.01 &&
           std::abs(a.op->y1 - b.op->y1) < 0.01 && s.fontName == t.fontName && s.fontSize == t.fontSize &&
           s.bold == t.bold && s.color == t.color;
}

QString boxText(const QRectF& r)
{
    return QStringLiteral("(%1–%2, %3–%4 mm)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

QRectF shrunk(const QRectF& r)
{
    return r.adjusted(kPaperTouchMm, kPaperTouchMm, -kPaperTouchMm, -kPaperTouchMm);
}

// Whether the segment passes through the inside of the rectangle (Liang–Barsky clipping).
bool segmentCrosses(QPointF a, QPointF b, const QRectF& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return (t1 - t0) * std::hypot(dx, dy) > 1e-6;
}

// The half-axes of a recorded ellipse, as the painter draws it.
QSizeF ellipseAxes(const PrintOp& op)
{
    const double r = op.x2, aspect = op.y2 > 0 ? op.y2 : 1.0;
    return aspect > 1 ? QSizeF(r / aspect, r) : QSizeF(r, r * aspect);
}

// Whether a circle's outline runs through the inside of a box: the box is neither wholly inside the
// ellipse nor wholly outside it.
bool outlineCuts(const PrintOp& ellipse, const QRectF& r)
{
    const QSizeF ax = ellipseAxes(ellipse);
    if (ax.width() <= 0 || ax.height() <= 0 || r.isEmpty())
        return false;
    auto inside = [&](double x, double y) {
        const double u = (x - ellipse.x1) / ax.width(), v = (y - ellipse.y1) / ax.height();
        return u * u + v * v < 1;
    };
    if (inside(r.left(), r.top()) && inside(r.right(), r.top()) && inside(r.left(), r.bottom()) &&
        inside(r.right(), r.bottom()))
        return false;
    const double nx = std::clamp(ellipse.x1, r.left(), r.right());
    const double ny = std::clamp(ellipse.y1, r.top(), r.bottom());
    return inside(nx, ny);
}

QRectF ellipseBounds(const PrintOp& op)
{
    const QSizeF ax = ellipseAxes(op);
    return QRectF(op.x1 - ax.width(), op.y1 - ax.height(), 2 * ax.width(), 2 * ax.height());
}

QString ruleName(const PrintOp& op)
{
    const QString kind = op.kind == PrintOp::Line  ? QStringLiteral("rule")
                         : op.kind == PrintOp::Box ? QStringLiteral("box edge")
                                                   : QStringLiteral("filled bar");
    return QStringLiteral("%1 (%2, %3)–(%4, %5)")
        .arg(kind)
        .arg(op.x1, 0, 'f', 1)
        .arg(op.y1, 0, 'f', 1)
        .arg(op.x2, 0, 'f', 1)
        .arg(op.y2, 0, 'f', 1);
}

// Whether a rule (line, box outline or filled bar) runs through the inside of a box.
bool ruleCrosses(const PrintOp& op, const QRectF& inner)
{
    const QPointF a(op.x1, op.y1), b(op.x2, op.y2);
    switch (op.kind) {
    case PrintOp::Line:
        return segmentCrosses(a, b, inner);
    case PrintOp::Box: {
        const QPointF c(op.x2, op.y1), d(op.x1, op.y2);
        return segmentCrosses(a, c, inner) || segmentCrosses(c, b, inner) || segmentCrosses(b, d, inner) ||
               segmentCrosses(d, a, inner);
    }
    case PrintOp::FillBox:
        return QRectF(a, b).normalized().intersects(inner);
    default:
        return false;
    }
}

} // namespace

QString PaperFault::describe() const
{
    const QString where = QStringLiteral("page %1: 「%2」 %3").arg(page + 1).arg(text, boxText(box));
    switch (kind) {
    case OffPaper:
        return where + QStringLiteral(" runs off the paper");
    case TextOverRule:
        return where + QStringLiteral(" crosses the ") + other;
    case TextOverText:
        break;
    }
    return where + QStringLiteral(" covers 「%1」 %2").arg(other, boxText(otherBox));
}

QVector<QRectF> Op_InkBoxes(const PrintOp& op)
{
    if (op.kind == PrintOp::Path) {
        const QRectF b = op.path.boundingRect();
        return {
            QRectF(op.x1 + b.left() * op.x2, op.y1 + b.top() * op.x2, b.width() * op.x2, b.height() * op.x2)};
    }
    QVector<QRectF> out;
    if (op.kind != PrintOp::Text)
        return out;
    // One character cell high: the em of the font in the middle of its line (a font's line is higher
    // than its characters, and lines set on the em touch without their ink meeting).
    const double line = measureTextHeight(op.style, op.text);
    const double em = std::min(line, op.style.fontSize * 25.4 / 72.0);
    const double top = op.y1 + (line - em) / 2, height = em;
    qsizetype from = 0;
    while (from < op.text.size()) {
        while (from < op.text.size() && isBlank(op.text.at(from)))
            ++from;
        qsizetype to = from;
        while (to < op.text.size() && !isBlank(op.text.at(to)))
            ++to;
        if (to == from)
            break;
        const double left = from == 0 ? 0 : measureTextWidth(op.style, op.text.left(from));
        const double right = measureTextWidth(op.style, op.text.left(to));
        out.append(QRectF(op.x1 + left, top, right - left, height));
        from = to;
    }
    return out;
}

QVector<PaperFault> Page_Faults(const PrintPage& page, QSizeF paperMm, int pageIndex)
{
    QVector<PaperFault> out;
    QVector<Drawn> texts;
    QVector<const PrintOp*> rules, circles;
    for (const PrintOp& op : page) {
        switch (op.kind) {
        case PrintOp::Text:
        case PrintOp::Path:
            for (const QRectF& box : Op_InkBoxes(op))
                if (!box.isEmpty())
                    texts.append({box, op.kind == PrintOp::Text ? op.text : QStringLiteral("<mark>"), &op});
            break;
        case PrintOp::Line:
        case PrintOp::Box:
        case PrintOp::FillBox:
            rules.append(&op);
            break;
        case PrintOp::Ellipse:
            circles.append(&op);
            break;
        }
    }
    const QRectF paper =
        QRectF(QPointF(0, 0), paperMm).adjusted(-kPaperTouchMm, -kPaperTouchMm, kPaperTouchMm, kPaperTouchMm);
    auto fault = [&](PaperFault::Kind kind, const Drawn& d, const QString& other, const QRectF& otherBox) {
        out.append({kind, pageIndex, d.name, d.box, other, otherBox});
    };
    // Texts against texts, in order of their tops: a text can only meet those starting above its bottom.
    std::sort(texts.begin(), texts.end(),
              [](const Drawn& a, const Drawn& b) { return a.box.top() < b.box.top(); });
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Drawn& a = texts.at(i);
        if (!paper.contains(a.box))
            fault(PaperFault::OffPaper, a, {}, {});
        const QRectF inner = shrunk(a.box);
        for (qsizetype j = i + 1; j < texts.size() && texts.at(j).box.top() < inner.bottom(); ++j) {
            const Drawn& b = texts.at(j);
            if (a.op != b.op && inner.intersects(b.box) && shrunk(b.box).intersects(a.box) &&
                !sameText(a, b) && !ringRound(a, b) && !ringRound(b, a))
                fault(PaperFault::TextOverText, a, b.name, b.box);
        }
        for (const PrintOp* r : rules)
            if (ruleCrosses(*r, inner))
                fault(PaperFault::TextOverRule, a, ruleName(*r),
                      QRectF(QPointF(r->x1, r->y1), QPointF(r->x2, r->y2)));
        for (const PrintOp* c : circles)
            if (outlineCuts(*c, inner))
                fault(PaperFault::TextOverRule, a,
                      QStringLiteral("circle at (%1, %2)").arg(c->x1, 0, 'f', 1).arg(c->y1, 0, 'f', 1),
                      ellipseBounds(*c));
    }
    for (const PrintOp* c : circles)
        if (!paper.contains(ellipseBounds(*c)))
            out.append(
                {PaperFault::OffPaper, pageIndex, QStringLiteral("<circle>"), ellipseBounds(*c), {}, {}});
    return out;
}

QVector<PaperFault> Document_Faults(const QVector<PrintPage>& pages, QSizeF paperMm)
{
    QVector<PaperFault> out;
    for (qsizetype i = 0; i < pages.size(); ++i)
        out += Page_Faults(pages.at(i), paperMm, int(i));
    return out;
}

} // namespace lm::printer
