#include "print/print_text.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "print/layout_index.h"
#include "print/layout_items.h"
#include "print/marks.h"
#include "print/print_cuts.h"
#include "print/print_target.h"
#include "settings/key_values.h"
#include "settings/prtinit_settings.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace lm::print
{

namespace
{

printer::PrintDevice* target()
{
    return printState().PrtTarget;
}

// Colour, size and weight of the next text.
void setText(printer::PrintDevice& t, double size, bool bold)
{
    t.setColor(toQColor(printState().PrtColor));
    t.setFontSize(size);
    t.setBold(bold);
}

// Left edge of `text` printed at `x` with the given alignment. Measuring a text shapes it once more, so a
// left-aligned text (most of a page) is not measured at all, and a width already measured in the target's
// font (`measured`, negative when none was) is taken as it is.
double alignedLeft(double x, const QString& text, int align, double measured = -1)
{
    if (align != AlignRight && align != AlignCenter)
        return x;
    const double width = measured >= 0 ? measured : textWidthMm(text);
    return align == AlignRight ? x - width : x - width / 2;
}

// A value in the size `size`: set smaller a quarter point a step when it is wider than `room` mm (0: no
// limit), down to the smallest fitting size, and cut there when it still does not fit. The target's size
// is left at the size chosen; `measured` takes the width of the text returned when it was measured in
// that size (else it is left as it is). fittedToRoom: the room the layout's design gives item i.
QString fittedToWidth(printer::PrintDevice& t, const QString& value, double size, double room,
                      double* measured = nullptr, const QString& label = QString())
{
    t.setFontSize(size);
    if (room <= 0 || value.isEmpty())
        return value;
    if (const double whole = textWidthMm(value); whole <= room) {
        if (measured)
            *measured = whole;
        return value;
    }
    while (size - 0.25 >= kSmallestFitSize && textWidthMm(value) > room) {
        size -= 0.25;
        t.setFontSize(size);
    }
    QString rest;
    const bool keep = printState().PrtKeepBlanks;
    printState().PrtKeepBlanks = true;
    QString head = Text_FitWidth(value, float(room), rest);
    printState().PrtKeepBlanks = keep;
    if (!rest.trimmed().isEmpty())
        PrintCut_Note(label, value, head);
    return head;
}

QString fittedToRoom(printer::PrintDevice& t, int i, const QString& value, double size,
                     double* measured = nullptr)
{
    const LoadedLayout& l = loadedLayout();
    return fittedToWidth(t, value, size, i < l.LayoutRoom.size() ? l.LayoutRoom[i] : 0.0, measured,
                         i < l.LayoutName.size() ? l.LayoutName[i].trimmed() : QString());
}

void shape(printer::PrintOp::Kind kind, float x1, float y1, float x2, float y2, bool useOffset)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    if (useOffset) {
        x1 += printState().PrtOfsX;
        x2 += printState().PrtOfsX;
        y1 -= printState().PrtOfsY;
        y2 -= printState().PrtOfsY;
    }
    t->setColor(toQColor(printState().PrtColor));
    if (kind == printer::PrintOp::Line)
        t->drawLine(x1, y1, x2, y2);
    else if (kind == printer::PrintOp::Box)
        t->drawBox(x1, y1, x2, y2);
    else
        t->fillBox(x1, y1, x2, y2);
}

// A mark glyph: its outline from the shape table, one em of the current size, on the text's baseline,
// in the current colour.
void drawGlyph(printer::PrintDevice& t, double x, double y, QChar c)
{
    const double em = t.style().fontSize * 25.4 / 72.0;
    const double baseline = y + printer::measureTextAscent(t.style());
    t.fillPath(x, baseline - kMarkGlyphBaseline * em, em, markGlyphOutline(c));
}

QString glyphsAsRings(const QString& text)
{
    // A text without a mark glyph (nearly every one) is measured as it is, without a copy.
    const QChar* first = std::find_if(text.cbegin(), text.cend(), isMarkGlyph);
    if (first == text.cend())
        return text;
    QString out = text;
    for (qsizetype i = first - text.cbegin(); i < out.size(); ++i)
        if (isMarkGlyph(out.at(i)))
            out[i] = u'○';
    return out;
}

} // namespace

bool Text_PartsCluster(const QString& text, qsizetype at)
{
    return printer::Text_IsVoicedMarkOf(text, at) || Text_InsideCharacter(text, at);
}

QStringList Text_Clusters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Text_PartsCluster(text, i))
            out.last() += text.at(i);
        else
            out << QString(text.at(i));
    }
    return out;
}

qsizetype Text_ClusterCut(const QString& text, qsizetype count)
{
    const qsizetype n = std::clamp<qsizetype>(count, 0, text.size());
    qsizetype cut = n;
    while (cut > 0 && Text_PartsCluster(text, cut))
        --cut;
    if (cut > 0)
        return cut;
    // The head would be empty: it takes its first whole character.
    cut = n;
    while (cut < text.size() && Text_PartsCluster(text, cut))
        ++cut;
    return cut;
}

int findPrintItem(const QString& itemName)
{
    // A name without blanks at its ends (nearly every one) is looked up as it is, without a copy. No
    // blank lies above U+3000, where the names' kanji and kana are.
    const auto blank = [](QChar c) { return c.unicode() <= 0x3000 && c.isSpace(); };
    const bool padded = !itemName.isEmpty() && (blank(itemName.front()) || blank(itemName.back()));
    return Layout_ItemNamed(padded ? itemName.trimmed() : itemName);
}

double textWidthMm(const QString& text)
{
    printer::PrintDevice* t = target();
    return t ? t->textWidth(glyphsAsRings(text)) : 0.0;
}

void outputText(double x, double y, const QString& text)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    // A text without a mark glyph (nearly every one) is drawn whole, as it is.
    const QChar* firstMark = std::find_if(text.cbegin(), text.cend(), isMarkGlyph);
    if (firstMark == text.cend()) {
        t->drawText(x, y, text);
        return;
    }
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isMarkGlyph(text.at(i)))
            continue;
        const QString run = text.mid(from, i - from);
        if (!run.isEmpty() || (i == text.size() && from == 0))
            t->drawText(x, y, run);
        if (i < text.size()) {
            // The drawn mark and the text after it start where this run ends.
            x += t->textWidth(run);
            drawGlyph(*t, x, y, text.at(i));
            x += t->textWidth(QStringLiteral("○"));
        }
        from = i + 1;
    }
}

void Print_TextAt(int size, float x, float y, const QString& text, bool bold, int align)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    setText(*t, size, bold);
    const PrintState& s = printState();
    outputText(alignedLeft(x + s.PrtOfsX, text, align), y - s.PrtOfsY, text);
}

void Print_TextFitted(int size, float x, float y, const QString& text, float width, bool bold, int align,
                      const QString& label)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    setText(*t, size, bold);
    double measured = -1;
    const QString fitted = fittedToWidth(*t, text, size, width, &measured, label);
    const PrintState& s = printState();
    outputText(alignedLeft(x + s.PrtOfsX, fitted, align, measured), y - s.PrtOfsY, fitted);
}

void Print_TextVertical(int size, float x, float y, const QString& text, bool bold, float height)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    setText(*t, size, bold);
    // The column's ink: a line for each character but the last, whose em stands in the middle of its line.
    const qsizetype cells = Text_Clusters(text).size();
    const auto column = [&](double points) {
        const double line = t->textHeight(text), em = std::min(line, points * 25.4 / 72.0);
        return double(cells - 1) * line + (line + em) / 2;
    };
    for (double points = size; height > 0 && points - 0.25 >= kSmallestFitSize && column(points) > height;) {
        points -= 0.25;
        t->setFontSize(points);
    }
    const PrintState& s = printState();
    double cy = y;
    for (const QString& c : Text_Clusters(text)) {
        outputText(x + s.PrtOfsX, cy - s.PrtOfsY, c);
        cy += t->textHeight(c);
    }
}

void Print_ItemText(const QString& itemName, const QString& value, int align, float dx, float dy, bool bold)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = target();
    if (i == 0 || !t)
        return;
    const LoadedLayout& l = loadedLayout();
    const PrintState& s = printState();
    setText(*t, l.LayoutSize[i], bold);
    double width = -1;
    const QString text = fittedToRoom(*t, i, value, l.LayoutSize[i], &width);
    const double x = alignedLeft(l.LayoutX[i] + dx + s.PrtOfsX, text, align, width);
    Layout_Drawn(i, text);
    outputText(x, l.LayoutY[i] + dy - s.PrtOfsY, text);
}

void Print_ItemClip(const QString& itemName, const QString& value, float width, int align, float dx, float dy,
                    bool bold, float size)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = target();
    if (i == 0 || !t || value.isEmpty())
        return;
    const LoadedLayout& l = loadedLayout();
    const PrintState& s = printState();
    const double pt = size == -1 ? l.LayoutSize[i] : size;
    setText(*t, pt, bold);
    // Without a width of its own a value keeps to the room the layout gives the item.
    double measured = -1;
    const QString text = width == 0 ? fittedToRoom(*t, i, value, pt, &measured) : value;
    double x = alignedLeft(l.LayoutX[i] + dx + s.PrtOfsX, text, align, measured);
    const double y = l.LayoutY[i] + dy - s.PrtOfsY;
    Layout_Drawn(i, text);
    if (width == 0 && s.PrtKeepBlanks) {
        outputText(x, y, text); // what Text_FitWidth gives back of it: the whole text, blanks and all
        return;
    }
    QString rest;
    const QString head = Text_FitWidth(text, width, rest);
    if (!rest.trimmed().isEmpty())
        PrintCut_Note(itemName.trimmed(), value, head);
    outputText(x, y, head);
}

void Print_BrakeLimit(const QString& itemName, const QString& text, int unit)
{
    Print_ItemClip(itemName, text, 0, AlignLeft, unit == 1 ? -kBrakeLimitNShiftMm : 0.0f, 0, false, -1);
}

QString Text_FitWidth(const QString& text, float width, QString& rest, float fontSize)
{
    rest.clear();
    QString head;
    if (width == 0) {
        head = text;
    } else {
        printer::PrintDevice* t = target();
        if (t && fontSize != -1)
            t->setFontSize(fontSize);
        head = text;
        // Widths grow with every character: a text that fits whole needs no cutting point.
        const bool fitsWhole = textWidthMm(text) <= width;
        for (qsizetype n = 1; !fitsWhole && n <= text.size(); ++n) {
            if (Text_PartsCluster(text, n))
                continue; // a letter is measured with its voiced mark
            if (textWidthMm(text.left(n)) > width) {
                qsizetype cut = n - 1;
                while (Text_PartsCluster(text, cut))
                    --cut;
                head = text.left(cut);
                rest = text.mid(cut);
                break;
            }
        }
    }
    if (printState().PrtKeepBlanks)
        return head;
    qsizetype b = 0, e = head.size();
    while (b < e && head.at(b) == u' ')
        ++b;
    while (e > b && head.at(e - 1) == u' ')
        --e;
    return head.mid(b, e - b);
}

void Print_FitFontSize(const QString& itemName, const QString& value, float& size, float width, int align)
{
    // The room the layout gives the item bounds the width asked for.
    const int i = findPrintItem(itemName);
    const LoadedLayout& l = loadedLayout();
    if (const float room = i > 0 && i < l.LayoutRoom.size() ? l.LayoutRoom[i] : 0.0f;
        room > 0 && (width <= 0 || room < width))
        width = room;
    float dy = 0;
    QString rest;
    Text_FitWidth(value, width, rest, size);
    // Shrinks a quarter point (and moves down a twentieth of a millimetre) a step, down to the smallest size.
    while (!rest.isEmpty() && size - 0.25f >= kSmallestFitSize) {
        size -= 0.25f;
        dy += 0.05f;
        Text_FitWidth(value, width, rest, size);
    }
    const QString head = Text_FitWidth(value, width, rest, size);
    if (!rest.trimmed().isEmpty())
        PrintCut_Note(itemName.trimmed(), value, head);
    Print_ItemClip(itemName, head, 0, align, 0, dy, false, size);
}

void Print_ItemFitted(const QString& itemName, const QString& value, float width)
{
    const int i = findPrintItem(itemName);
    if (i == 0 || value.isEmpty())
        return;
    float size = loadedLayout().LayoutSize[i];
    Print_FitFontSize(itemName, value, size, width, AlignLeft);
}

void Print_ItemClipWithin(const QString& itemName, const QString& value, float height, int align)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = target();
    if (i == 0 || !t || value.isEmpty())
        return;
    float size = loadedLayout().LayoutSize[i];
    if (height > 0) {
        t->setFontSize(size);
        while (size - 0.25f >= kSmallestFitSize && t->textHeight(value) > height) {
            size -= 0.25f;
            t->setFontSize(size);
        }
    }
    Print_ItemClip(itemName, value, 0, align, 0, 0, false, size);
}

namespace
{

float itemFontSize(const QString& itemName)
{
    const int i = findPrintItem(itemName);
    return i > 0 ? loadedLayout().LayoutSize[i] : 0.0f;
}

// The lines of a text at their items, each kept within its width: set smaller together before the last
// line is cut (Text_ShrinkTogether), the last line fitted within its width down to the smallest size.
void printTogether(const QStringList& items, const QString& text, const QStringList& lines,
                   const QList<float>& widths)
{
    if (items.isEmpty())
        return;
    const float start = itemFontSize(items.last());
    const LinesTogether r = Text_ShrinkTogether(text, lines, widths, start);
    const bool shrunk = r.size < start;
    for (qsizetype k = 0; k + 1 < items.size(); ++k)
        Print_ItemClip(items[k], r.lines.value(k), 0, AlignLeft, 0, 0, false,
                       shrunk ? std::min(r.size, itemFontSize(items[k])) : -1.0f);
    if (const QString last = r.lines.value(items.size() - 1); !last.isEmpty()) {
        float size = r.size;
        Print_FitFontSize(items.last(), last, size, widths.value(items.size() - 1), AlignLeft);
    }
}

} // namespace

LinesTogether Text_ShrinkTogether(const QString& text, const QStringList& lines, const QList<float>& widths,
                                  float size)
{
    LinesTogether out{lines, size};
    const qsizetype n = lines.size();
    if (n < 2 || widths.size() < n)
        return out;
    const auto lastFits = [&] {
        QString beyond;
        Text_FitWidth(out.lines.last(), widths.at(n - 1), beyond, kSmallestFitSize);
        return beyond.trimmed().isEmpty();
    };
    while (!lastFits() && out.size - 0.25f >= kSmallestFitSize) {
        out.size -= 0.25f;
        QString rest = text;
        out.lines.clear();
        for (qsizetype k = 0; k + 1 < n; ++k) {
            QString beyond;
            out.lines << Text_FitWidth(rest, widths.at(k), beyond, out.size);
            rest = beyond;
        }
        out.lines << rest;
    }
    return out;
}

void Print_ItemsTogether(const QStringList& items, const QString& text, const QStringList& lines)
{
    QStringList present, parts;
    QList<float> widths;
    QString carried;
    const LoadedLayout& l = loadedLayout();
    for (qsizetype k = 0; k < items.size(); ++k) {
        const int i = findPrintItem(items[k]);
        carried += lines.value(k);
        if (i == 0)
            continue;
        present << items[k];
        parts << carried;
        carried.clear();
        widths << (i < l.LayoutRoom.size() ? l.LayoutRoom[i] : 0.0f);
    }
    if (!parts.isEmpty())
        parts.last() += carried;
    // A line without a room of its own is printed as it stands.
    if (!target() || std::find(widths.begin(), widths.end(), 0.0f) != widths.end()) {
        for (qsizetype k = 0; k < present.size(); ++k)
            Print_ItemText(present[k], parts[k], AlignLeft, 0, 0, false);
        return;
    }
    printTogether(present, text, parts, widths);
}

void Print_ItemSlices(const QStringList& items, const QString& text, int lineChars, int firstChars)
{
    QStringList lines;
    for (const QString& item : items)
        if (findPrintItem(item) > 0)
            lines << item;
    printer::PrintDevice* t = target();
    if (!t || lines.isEmpty() || text.isEmpty())
        return;
    // Each line but the last takes its characters; the last the rest. Each line is kept within the room
    // the layout gives its item (what the item holds), else within the width of a line's characters at
    // full width: set smaller, a line takes what its room holds, not the count it takes at its size.
    QStringList parts;
    QList<float> widths;
    QString rest = text;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int chars = k == 0 && firstChars > 0 ? firstChars : lineChars;
        t->setFontSize(itemFontSize(lines[k]));
        // Within the room the layout gives the line, where it is narrower.
        const int i = findPrintItem(lines[k]);
        const float room = i < loadedLayout().LayoutRoom.size() ? loadedLayout().LayoutRoom[i] : 0.0f;
        const float full = float(textWidthMm(QString(chars, QChar(0x3042))));
        widths << (room > 0 ? room : full);
        const qsizetype n = k + 1 < lines.size() ? Text_ClusterCut(rest, chars) : rest.size();
        parts << rest.left(n);
        rest = rest.mid(n);
    }
    printTogether(lines, text, parts, widths);
}

void Print_ItemLines(const QString& text, const QString& itemName, int lineLen, int firstLen, int firstAlign,
                     int midAlign, int lastAlign)
{
    int n = 0;
    for (int idx = 0; Layout_FindItem(itemName + QString::number(n + 1), idx);)
        ++n;
    QString rest = text;
    for (int j = 1; j <= n; ++j) {
        QString piece;
        int align;
        if (j == 1) {
            piece = rest.left(Text_ClusterCut(rest, firstLen == 0 ? lineLen : firstLen));
            align = firstAlign;
        } else if (j == n) {
            piece = rest;
            align = lastAlign;
        } else {
            piece = rest.left(Text_ClusterCut(rest, lineLen));
            align = midAlign;
        }
        Print_ItemClip(itemName + QString::number(j), piece, 0, align, 0, 0, false);
        rest = rest.mid(piece.size());
    }
}

namespace
{

// The item of a fitted print with the target set up for it (colour, the item's size), and the item's
// place with the document's offsets; nothing when the layout has no such item.
struct FittedItem {
    printer::PrintDevice* t = nullptr;
    double x = 0, y = 0;
    float width = 0; // compared with text widths as single-precision values, as the layouts store it
};
std::optional<FittedItem> fittedItem(const QString& itemName)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = target();
    if (i == 0 || !t)
        return std::nullopt;
    const LoadedLayout& l = loadedLayout();
    const PrintState& s = printState();
    t->setColor(toQColor(s.PrtColor));
    t->setFontSize(l.LayoutSize[i]);
    return FittedItem{t, l.LayoutX[i] + s.PrtOfsX, l.LayoutY[i] - s.PrtOfsY, l.LayoutOpt5Sng[i]};
}

void shiftedText(const QString& itemName, const QString& text, double dx, double dy)
{
    if (const std::optional<FittedItem> f = fittedItem(itemName)) {
        const int i = findPrintItem(itemName);
        Layout_Drawn(i, text);
        outputText(f->x + dx, f->y + dy, fittedToRoom(*f->t, i, text, loadedLayout().LayoutSize[i]));
    }
}

} // namespace

QString Print_ItemFit(const QString& itemName, const QString& text, bool testOnly)
{
    const std::optional<FittedItem> f = fittedItem(itemName);
    if (!f)
        return text;
    if (testOnly)
        return float(textWidthMm(text)) > f->width ? QString() : text;
    // The head grows while the head with its next character stays narrower than the item.
    // The cut falls between whole drawn characters: a letter and its voiced mark go together.
    const auto characterEnd = [&](qsizetype from) {
        qsizetype end = from + 1;
        while (end < text.size() && Text_PartsCluster(text, end))
            ++end;
        return end;
    };
    qsizetype n = text.isEmpty() ? 0 : characterEnd(0);
    while (n < text.size()) {
        const qsizetype next = characterEnd(n);
        if (float(textWidthMm(text.left(next))) >= f->width)
            break;
        n = next;
    }
    Layout_Drawn(findPrintItem(itemName), text.left(n));
    outputText(f->x, f->y, text.left(n));
    return text.mid(n);
}

void Print_ItemCol(const QString& itemName, const QString& text, int column)
{
    shiftedText(itemName, text, column * 11.0, 0);
}

void Print_ItemRow(const QString& itemName, const QString& text, int row)
{
    shiftedText(itemName, text, 0, row * 4.2);
}

void Print_ItemCell(const QString& itemName, const QString& text, qint32 column, int row)
{
    shiftedText(itemName, text, column * 5.5, row * 4.25);
}

void Print_ItemPair(const QString& itemName, const QString& first, const QString& second)
{
    const std::optional<FittedItem> f = fittedItem(itemName);
    if (!f)
        return;
    const auto left = [](double x, const QString& mark) {
        return mark.size() == 1 ? x : x - textWidthMm(mark) / 4;
    };
    Layout_Drawn(findPrintItem(itemName), first + second);
    outputText(left(f->x, first), f->y, first);
    outputText(left(f->x + 7, second), f->y, second);
}

void Print_Line(float x1, float y1, float x2, float y2, bool useOffset)
{
    shape(printer::PrintOp::Line, x1, y1, x2, y2, useOffset);
}

void Print_Box(float x1, float y1, float x2, float y2, bool useOffset)
{
    shape(printer::PrintOp::Box, x1, y1, x2, y2, useOffset);
}

void Print_FillBox(float x1, float y1, float x2, float y2, bool useOffset)
{
    shape(printer::PrintOp::FillBox, x1, y1, x2, y2, useOffset);
}

void Print_Circle(float x, float y, float radius, float aspect, float drawWidth, bool useOffset)
{
    printer::PrintDevice* t = target();
    if (!t)
        return;
    if (useOffset) {
        x += printState().PrtOfsX;
        y -= printState().PrtOfsY;
    }
    t->setColor(toQColor(printState().PrtColor));
    t->setDrawWidth(drawWidth);
    t->drawEllipse(x, y, radius, aspect);
    t->setDrawWidth(1);
}

bool MaxLoad_AskBracket(int useCode, int capA, int capB, qint32 loadA, qint32 loadB, qint32 loadC)
{
    if (qint64(loadA) + loadB + loadC != 0 || capA + capB <= 0)
        return false;
    if (useCode == 2 && settings::prt1Int(settings::prtinit::c1::kBusNoLoadBracket) == 1)
        return true;
    if (settings::prt1Int(settings::prtinit::c1::kLoadBracketAsk) != 1)
        return false;
    int buttons = 4; // Yes/No
    const int answer =
        Msg_Question(QStringLiteral("この車両の乗車定員はカッコ付きですが最大積載量は0㎏です｡\r\n"
                                    "最大積載量をカッコ付きデータとして2段印字しますか？"),
                     QStringLiteral("【重要】最大積載量の印字フォーマット確認"), buttons);
    return answer == AnsNo;
}

} // namespace lm::print
