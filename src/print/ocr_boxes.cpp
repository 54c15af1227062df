/*
 * Spreads texts over the one-character controls of an OCR sheet, reads them back, and prints rows
 * of characters and marks at layout items. The filling functions first shape a text, then write
 * its characters to consecutive control indexes. Some of them also colour a label for each
 * character, and Ocr_PrintMarks later reads those colours to decide where to print a bar. The
 * labels are therefore the state that links filling with printing, and must be set before the
 * marks are printed.
 */
#include "print/ocr_boxes.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_index.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::print
{

namespace
{

// A box holds one character (Text_Characters): a text is padded and cut by characters, never inside one.
QStringList boxes(const QString& s, int n)
{
    return Text_CharacterBoxes(s, n);
}

QString padded(const QString& s, int n)
{
    return boxes(s, n).join(QString());
}

// The last n characters of s (all of them when it has fewer).
QStringList lastChars(const QString& s, int n)
{
    // Clamping both values lets a short text come back whole and gives an empty list for n of zero
    // or less.
    const QStringList chars = Text_Characters(s);
    return chars.mid(qMax<qsizetype>(chars.size() - qMax(n, 0), 0));
}

QString rightAligned(const QString& s, int n)
{
    // Text that is too long loses its front: "12345" in three boxes gives "345", while "12" in
    // four gives "  12".
    QStringList chars = lastChars(s, n);
    while (chars.size() < n)
        chars.prepend(QStringLiteral(" "));
    return chars.join(QString());
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'　';
}

bool isBlankBox(const QString& c)
{
    return c.size() == 1 && isBlank(c.at(0));
}

QString narrow(const QString& s)
{
    return vb::StrConv(s, vb::vbNarrow);
}

// Stands in for the address library's compaction of a lot number's head: blanks squeezed.
QString compact(const QString& head)
{
    return Text_SqueezeBlanks(head);
}

// A lot-number or character box needs no mark for a digit, a half-width blank or a hyphen (narrowed).
bool plainLotChar(const QString& c)
{
    // A character made of several code units cannot be plain.
    if (c.size() != 1)
        return false;
    const QChar ch = c.at(0);
    // isDigit also accepts full-width digits, hence the limit to ASCII. A full-width hyphen passes
    // through the narrowing, but a full-width blank does not.
    return ch.isDigit() && ch.unicode() < 128 ? true : ch == u' ' || narrow(c) == QStringLiteral("-");
}

void markLabel(OcrSheet& form, int index, const QString& c, const QString& plain)
{
    form.setLabel3(index, kLabelWhite);
    if (c.size() != 1 || !plain.contains(c.at(0)))
        form.setLabel3(index, kLabelMarked);
}

} // namespace

qsizetype findThreeBlanks(const QString& text)
{
    // A text shorter than three characters never enters the loop.
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if (isBlank(text.at(i)) && isBlank(text.at(i + 1)) && isBlank(text.at(i + 2)))
            return i;
    return -1;
}

int ocrNumberLength(int kind)
{
    switch (kind) {
    case 4:
    case 5:
        return 23;
    case 6:
    case 10:
        return 7;
    case 7:
    case 8:
    case 9:
        return 20;
    default:
        return 0;
    }
}

void Ocr_FillBoxes(OcrSheet& form, const QString& text, int length, int first)
{
    // Padding to length means boxes beyond the text are overwritten too, so nothing of an earlier,
    // longer text remains.
    const QStringList t = boxes(Text_SqueezeBlanks(text), length);
    for (int k = 0; k < length; ++k)
        form.setImText2(first + k, isBlankBox(t.at(k)) ? QString() : t.at(k));
}

void Ocr_ClearBoxes(OcrSheet& form, int count, int first)
{
    for (int k = 0; k < count; ++k)
        form.setImText2(first + k, QString());
}

void Ocr_FillBoxesNum(OcrSheet& form, QString& code, QString& chome, QString& number, int length, int first,
                      int labelFirst, quint32 markColour)
{
    // The three texts are changed in place, so the caller gets back what the boxes hold.
    code = padded(code, 12);
    chome = padded(chome, 2);
    number = number.trimmed();
    const qsizetype p = findThreeBlanks(number);
    if (p >= 0) {
        // The part before the blanks is compacted on its own and gets one blank back; the tail
        // starts one character after p, so that blank is not doubled.
        const QString head = compact(number.left(p)) + u' ';
        const QString tail = number.mid(p + 1);
        number = Text_SqueezeBlanks(head + tail);
    }
    number = padded(number, length);
    // A negative first shapes the texts without touching the form.
    if (first < 0)
        return;
    // The code and 丁目 take boxes 0 to 13 and have no labels. With first 10 and labelFirst 0, the
    // first lot character goes to box 24 and label 0.
    const QStringList s = boxes(code, 12) + boxes(chome, 2) + boxes(number, length);
    for (int k = 0; k < s.size(); ++k) {
        const QString& c = s.at(k);
        form.setImText2(first + k, c == QStringLiteral(" ") ? QString() : c);
        if (k >= 14)
            form.setLabel3(labelFirst + k - 14, plainLotChar(c) ? kLabelWhite : markColour);
    }
}

void Ocr_ClearBoxesAll(OcrSheet& form, int count, int firstBox, int firstLabel)
{
    // Here count covers the lot number alone: a count of 20 clears 34 boxes but whitens 20 labels.
    for (int k = 0; k < count + 14; ++k)
        form.setImText2(firstBox + k, QString());
    for (int k = 0; k < count; ++k)
        form.setLabel3(firstLabel + k, kLabelWhite);
}

void Ocr_NumberBoxes(const QString& text, OcrSheet& form, int first, int digits, int alignment, int digitMode,
                     int kind, int digitsOnly)
{
    const int L = ocrNumberLength(kind);
    QString s;
    // Mode 2 takes the text as it is, without the hyphen, zero and digit rules below.
    if (digitMode == 2) {
        s = rightAligned(text, L);
    } else {
        s = Text_KeepAlnum(text.toUpper());
        const qsizetype p = s.indexOf(u'-');
        if (p >= 0 && kind >= 4 && kind <= 10) {
            // For "ABC-1234", kinds 6 and 10 give "1234" in mode 0 and "ABC1234" otherwise. The
            // other kinds give "ABC1234" in mode 0 and keep the hyphen otherwise. Only the first
            // hyphen is treated.
            const QString before = s.left(p), after = s.mid(p + 1);
            if (kind == 6 || kind == 10)
                s = digitMode == 0 ? after : before + after;
            else if (digitMode == 0)
                s = before + after;
        }
        if (kind == 6 || kind == 8 || kind == 9 || kind == 10) {
            const QString t = lastChars(s.trimmed(), digits).join(QString());
            if (digitsOnly == 0) {
                s = t;
            } else {
                // Walks back over the trailing digits: "A12B345" gives "345", and a text ending in
                // a letter gives nothing.
                qsizetype b = t.size();
                while (b > 0 && t.at(b - 1) >= u'0' && t.at(b - 1) <= u'9')
                    --b;
                s = t.mid(b);
            }
        }
        // For "0012" in seven panels, 0 gives "12" at the left and 1 gives it at the right; 2 and
        // 3 do the same with the zeros kept. Other values skip the padding, so panels beyond the
        // text are not written.
        switch (alignment) {
        case 0:
            Text_StripLeadingZeros(s);
            s = padded(s, L);
            break;
        case 1:
            Text_StripLeadingZeros(s);
            s = rightAligned(s, L);
            break;
        case 2:
            s = padded(s, L);
            break;
        case 3:
            s = rightAligned(s, L);
            break;
        default:
            break;
        }
    }
    const QStringList chars = Text_Characters(s.toUpper());
    for (int k = 0; k < chars.size(); ++k) {
        form.setSSPanel2(first + k, chars.at(k));
        // The label has the same index as its panel, and a hyphen counts as plain.
        markLabel(form, first + k, chars.at(k), QStringLiteral("0123456789 -"));
    }
}

void Ocr_DigitPanels(const QString& text, OcrSheet& form, int first, int labelFirst)
{
    const QStringList chars = Text_Characters(text);
    for (int k = 0; k < chars.size(); ++k) {
        form.setSSPanel2(first + k, chars.at(k));
        // Labels have their own first index here, and a hyphen is marked because the list lacks
        // it.
        markLabel(form, labelFirst + k, chars.at(k), QStringLiteral("0123456789 "));
    }
}

void Ocr_FillCharBoxes(const QString& text, int length, const OcrControls& controls, int first,
                       const OcrLabels* labels, int labelFirst)
{
    const QStringList t = boxes(text, length);
    // The array's name, in either case, decides which property receives the characters.
    const bool asText = controls.name.toUpper().contains(QStringLiteral("TEXT"));
    for (int i = 1; i <= length; ++i) {
        const QString& c = t.at(i - 1);
        controls.set(first + i - 1, c, asText);
        if (!labels || !labels->setBackColor)
            continue;
        try {
            labels->setBackColor(labelFirst + i - 1, plainLotChar(c) ? kLabelWhite : kLabelMarked);
        } catch (const std::exception&) {
            // A label the sheet lacks leaves the others coloured.
        }
    }
}

QString Ocr_BoxesToText(const OcrSheet& form, int kind, int first, int count)
{
    QString out;
    for (int i = 0; i < count; ++i) {
        const QString v = kind == 0 ? form.imText2(first + i) : form.SSPanel2(first + i);
        // An empty control reads as one blank, so later characters keep their positions.
        out += v.isEmpty() ? QStringLiteral(" ") : v;
    }
    return out;
}

void Ocr_PrintBoxes(const QString& itemName, const QString& text, float pitch, int count)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = printState().PrtTarget;
    // Nothing is drawn when the layout lacks the item, no printer target is set, or the text is
    // empty.
    if (i == 0 || !t || text.isEmpty())
        return;
    const LoadedLayout& l = loadedLayout();
    t->setColor(toQColor(printState().PrtColor));
    t->setFontSize(l.LayoutSize[i]);
    const double x0 = l.LayoutX[i] + printState().PrtOfsX;
    const double y = l.LayoutY[i] - printState().PrtOfsY;
    const QStringList chars = Text_Characters(text);
    Layout_Drawn(i, text);
    // Stops at the shorter of count and text, each character being placed from x0 so that widths
    // do not add up.
    for (int j = 0; j < count && j < chars.size(); ++j)
        outputText(x0 + j * double(pitch), y, chars.at(j));
}

void Ocr_PrintMarks(const QString& itemName, const OcrSheet& form, int firstLabel, float pitch, int count)
{
    const int i = findPrintItem(itemName);
    printer::PrintDevice* t = printState().PrtTarget;
    if (i == 0 || !t)
        return;
    const LoadedLayout& l = loadedLayout();
    t->setColor(toQColor(printState().PrtColor));
    const float x0 = l.LayoutX[i] + printState().PrtOfsX;
    const float y = l.LayoutY[i] - printState().PrtOfsY;
    Layout_Drawn(i, itemName);
    // Compares with white rather than with kLabelMarked, because Ocr_FillBoxesNum takes its mark
    // colour from the caller.
    for (int j = 0; j < count; ++j)
        if (form.Label3(firstLabel + j) != kLabelWhite)
            Print_FillBox(x0 + j * pitch, y, x0 + j * pitch + 5, y + 0.6f, false);
}

} // namespace lm::print
