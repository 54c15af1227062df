#include "platform/printer/print_device.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lm::printer
{

namespace
{

// Text is measured at this resolution whatever the target, so a cut or an alignment comes out the same
// on paper, in the PDF and on the preview.
constexpr double kMeasureDpi = 1200.0;
constexpr double kMmPerInch = 25.4;

QFont fontFor(const TextStyle& style)
{
    QFont f(printFontFamily(style.fontName));
    f.setPointSizeF(style.fontSize > 0 ? style.fontSize : 0.1);
    f.setBold(style.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QImage& measuringDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kMeasureDpi / kMmPerInch * 1000.0));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

// A font's metrics and the widths of the texts measured in it.
struct FontMeasure {
    QFontMetricsF metrics;
    QHash<QString, double> widths; // device pixels
};

// Built once per font (face, size, weight): every measured text of a document asks for its font's metrics,
// and building them resolves the font again. Kept per thread, as fonts are.
FontMeasure& measureFor(const TextStyle& style)
{
    constexpr int kMaxFonts = 256; // far more than a document uses; a bound against unbounded growth
    thread_local QHash<QString, FontMeasure> fonts;
    // The fonts asked for lately: a page measures text after text in a few fonts (a text fitted to its
    // room tries one size after another), and the key of the table is a text built for each look-up.
    // The entries are taken again whenever the table changes (an insert may move its entries).
    struct Recent {
        QString fontName;
        double fontSize = -1;
        bool bold = false;
        FontMeasure* measure = nullptr;
    };
    constexpr int kRecent = 8;
    thread_local std::array<Recent, kRecent> recent;
    thread_local int nextRecent = 0;
    for (const Recent& r : recent)
        if (r.measure && r.fontSize == style.fontSize && r.bold == style.bold && r.fontName == style.fontName)
            return *r.measure;
    const QString key = style.fontName + QChar(0x1f) + QString::number(style.fontSize, 'g', 17) +
                        (style.bold ? QLatin1Char('b') : QLatin1Char('r'));
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        if (fonts.size() >= kMaxFonts)
            fonts.clear();
        it = fonts.insert(key, FontMeasure{QFontMetricsF(fontFor(style), &measuringDevice()), {}});
        recent.fill(Recent{});
    }
    recent[size_t(nextRecent)] = {style.fontName, style.fontSize, style.bold, &*it};
    nextRecent = (nextRecent + 1) % kRecent;
    return *it;
}

const QFontMetricsF& metricsFor(const TextStyle& style)
{
    return measureFor(style).metrics;
}

double toMm(double devicePixels)
{
    return devicePixels * kMmPerInch / kMeasureDpi;
}

Qt::PenStyle penStyle(int drawStyle)
{
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

QSizeF PaperSpec::sizeMm() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    const bool landscape = orientation == QPageLayout::Landscape;
    return landscape ? QSizeF(s.height(), s.width()) : s;
}

QPageSize paperPageSize(int code, const QString& formName, double widthMm, double heightMm)
{
    struct Known {
        int code;
        QPageSize::PageSizeId id;
    };
    static constexpr Known kKnown[] = {
        {1, QPageSize::Letter}, {5, QPageSize::Legal},
        {8, QPageSize::A3},     {9, QPageSize::A4},
        {11, QPageSize::A5},    {12, QPageSize::JisB4},
        {13, QPageSize::JisB5}, {43, QPageSize::Postcard},
        {70, QPageSize::A6},    {69, QPageSize::DoublePostcard},
    };
    if (code != 0 && code != 256) {
        for (const Known& k : kKnown)
            if (k.code == code)
                return QPageSize(k.id);
    }
    if (widthMm > 0 && heightMm > 0)
        return QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, formName, QPageSize::ExactMatch);
    return QPageSize(QPageSize::A4);
}

PaperSpec paperFor(int code, const QString& formName, int orientation, double widthMm, double heightMm,
                   const QString& paperName)
{
    PaperSpec p;
    p.name = paperName;
    p.pageSize = paperPageSize(code, formName, widthMm, heightMm);
    p.orientation = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return p;
}

namespace
{

QString familyOfFace(const QString& faceName)
{
    QString key = faceName.normalized(QString::NormalizationForm_KC);
    key.remove(QLatin1Char(' '));
    if (key.contains(QLatin1String("OCR"), Qt::CaseInsensitive))
        return QStringLiteral("OCR B");
    if (key == QStringLiteral("MSゴシック"))
        return QStringLiteral("IPAGothic");
    if (key == QStringLiteral("MS明朝"))
        return QStringLiteral("IPAMincho");
    if (key == QStringLiteral("MSPゴシック"))
        return QStringLiteral("IPAPGothic");
    // Latin faces: metric-compatible substitutes, so numbers take the widths the layouts were drawn for.
    if (key.compare(QStringLiteral("TimesNewRoman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("IPAexGothic");
}

} // namespace

QString printFontFamily(const QString& faceName)
{
    // Folded once per face name: every printed and measured text asks for its family.
    thread_local QHash<QString, QString> families;
    if (const auto it = families.constFind(faceName); it != families.constEnd())
        return *it;
    const QString family = familyOfFace(faceName);
    if (families.size() < 256)
        families.insert(faceName, family);
    return family;
}

double measureTextWidth(const TextStyle& style, const QString& text)
{
    // A page measures the same texts in the same font again and again (a register's dates, names and
    // marks on every row, a text fitted to its room a size at a time): each is shaped once.
    constexpr int kMaxWidths = 8192; // per font; a bound against unbounded growth
    FontMeasure& m = measureFor(style);
    if (const auto it = m.widths.constFind(text); it != m.widths.constEnd())
        return toMm(*it);
    if (m.widths.size() >= kMaxWidths)
        m.widths.clear();
    return toMm(*m.widths.insert(text, m.metrics.horizontalAdvance(text)));
}

double measureTextHeight(const TextStyle& style, const QString& text)
{
    (void)text; // one line of the font, whatever its characters
    return toMm(metricsFor(style).height());
}

double measureTextAscent(const TextStyle& style)
{
    return toMm(metricsFor(style).ascent());
}

bool Text_IsVoicedMarkOf(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const char16_t mark = text.at(at).unicode(), letter = text.at(at - 1).unicode();
    return (mark == 0xFF9E || mark == 0xFF9F) && letter >= 0xFF66 && letter <= 0xFF9D;
}

namespace
{

// How much of the blank after a voiced mark the text after it takes back: the blank the mark leaves after
// its ink beyond the blank its letter leaves, so that the pair stands apart from the next letter as
// letters do.
double blankAfterMark(const QFontMetricsF& m, QChar letter, QChar mark)
{
    const double markBlank = m.horizontalAdvance(mark) - m.boundingRect(mark).right();
    const double letterBlank = m.horizontalAdvance(letter) - m.boundingRect(letter).right();
    return std::max(0.0, markBlank - letterBlank);
}

// A text at its baseline point, each half-width letter with its voiced mark drawn as one.
void drawClustered(QPainter& painter, QPointF at, const QString& text)
{
    qsizetype from = 0;
    double x = at.x();
    std::optional<QFontMetricsF> m;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!Text_IsVoicedMarkOf(text, i))
            continue;
        if (!m)
            m.emplace(painter.font(), painter.device());
        const QString head = text.mid(from, i + 1 - from);
        painter.drawText(QPointF(x, at.y()), head);
        x += m->horizontalAdvance(head) - blankAfterMark(*m, text.at(i - 1), text.at(i));
        from = i + 1;
    }
    painter.drawText(QPointF(x, at.y()), from == 0 ? text : text.mid(from));
}

} // namespace

void paintPage(QPainter& painter, const PrintPage& page)
{
    const double dx = painter.device()->logicalDpiX() / kMmPerInch;
    const double dy = painter.device()->logicalDpiY() / kMmPerInch;
    auto pt = [&](double x, double y) { return QPointF(x * dx, y * dy); };
    // Consecutive texts mostly share their font: it is set, and its ascent found, once for them.
    const TextStyle* fontOf = nullptr;
    double ascent = 0;
    // The pen changes only where the drawing needs another: a change costs the target a new graphics
    // state (a PDF writes one, and the switch between a line's pen and a text's ends and begins one).
    // A text is filled in its pen's colour whatever the pen's width or dashes, so a text after a line of
    // its colour keeps the line's pen.
    painter.setBrush(Qt::NoBrush);
    const auto usePen = [&painter](const QPen& pen) {
        if (painter.pen() != pen)
            painter.setPen(pen);
    };
    for (const PrintOp& op : page) {
        const TextStyle& s = op.style;
        if (op.kind != PrintOp::Text) {
            // A line width of 1 is the thinnest line the target draws; wider lines grow by 0.1 mm a step.
            const double widthPx = s.drawWidth <= 1 ? 0.0 : (s.drawWidth * 0.1) * dx;
            usePen(QPen(s.color, widthPx, penStyle(s.drawStyle)));
        }
        switch (op.kind) {
        case PrintOp::Text: {
            if (!fontOf || fontOf->fontName != s.fontName || fontOf->fontSize != s.fontSize ||
                fontOf->bold != s.bold) {
                painter.setFont(fontFor(s));
                ascent = measureTextAscent(s);
                fontOf = &s;
            }
            if (painter.pen().style() == Qt::NoPen || painter.pen().color() != s.color)
                painter.setPen(s.color);
            drawClustered(painter, pt(op.x1, op.y1 + ascent), op.text);
            break;
        }
        case PrintOp::Line:
            painter.drawLine(pt(op.x1, op.y1), pt(op.x2, op.y2));
            break;
        case PrintOp::Box:
            painter.drawRect(QRectF(pt(op.x1, op.y1), pt(op.x2, op.y2)).normalized());
            break;
        case PrintOp::FillBox:
            painter.fillRect(QRectF(pt(op.x1, op.y1), pt(op.x2, op.y2)).normalized(), s.color);
            break;
        case PrintOp::Ellipse: {
            // The radius is the larger half-axis; the aspect is height to width.
            const double r = op.x2, aspect = op.y2 > 0 ? op.y2 : 1.0;
            const double rx = aspect > 1 ? r / aspect : r;
            const double ry = aspect > 1 ? r : r * aspect;
            painter.drawEllipse(pt(op.x1, op.y1), rx * dx, ry * dy);
            break;
        }
        case PrintOp::Path: {
            QTransform toDevice;
            toDevice.translate(op.x1 * dx, op.y1 * dy);
            toDevice.scale(op.x2 * dx, op.x2 * dy);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(toDevice.map(op.path), s.color);
            painter.restore();
            break;
        }
        }
    }
}

void PrintDevice::add(PrintOp op)
{
    op.style = style_;
    pages_.last().append(std::move(op));
}

void PrintDevice::drawText(double x, double y, const QString& text)
{
    PrintOp op;
    op.kind = PrintOp::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    add(std::move(op));
}

void PrintDevice::drawLine(double x1, double y1, double x2, double y2)
{
    add(PrintOp{PrintOp::Line, x1, y1, x2, y2, {}, {}, {}});
}

void PrintDevice::drawBox(double x1, double y1, double x2, double y2)
{
    add(PrintOp{PrintOp::Box, x1, y1, x2, y2, {}, {}, {}});
}

void PrintDevice::fillBox(double x1, double y1, double x2, double y2)
{
    add(PrintOp{PrintOp::FillBox, x1, y1, x2, y2, {}, {}, {}});
}

void PrintDevice::drawEllipse(double cx, double cy, double radius, double aspect)
{
    add(PrintOp{PrintOp::Ellipse, cx, cy, radius, aspect, {}, {}, {}});
}

void PrintDevice::fillPath(double x, double y, double scale, const QPainterPath& path)
{
    PrintOp op;
    op.kind = PrintOp::Path;
    op.x1 = x;
    op.y1 = y;
    op.x2 = scale;
    op.path = path;
    add(std::move(op));
}

void PrintDevice::drawRecorded(const PrintPage& ops)
{
    pages_.last().append(ops);
}

void PrintDevice::startDoc()
{
    pages_ = {PrintPage{}};
}

void PrintDevice::newPage()
{
    pages_.append(PrintPage{});
}

void PrintDevice::abortDoc()
{
    pages_ = {PrintPage{}};
}

namespace
{
PrintDeviceHooks deviceHooks;
} // namespace

void PrintDevice_SetHooks(const PrintDeviceHooks& hooks)
{
    deviceHooks = hooks;
}

bool PrintDevice_Released(PrintDevice& device)
{
    return deviceHooks.released && deviceHooks.released(device);
}

void PrintDevice_Retaken(PrintDevice& device)
{
    if (deviceHooks.retaken)
        deviceHooks.retaken(device);
}

} // namespace lm::printer
