#include "certificate/print/certificate_lines.h"

#include "base/text_helpers.h"
#include "certificate/print/paper_certificate.h"
#include "print/box_limits.h"
#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/print_cuts.h"
#include "print/print_target.h"
#include "print/print_text.h"

#include <QRegularExpression>

namespace lm::certificate
{

namespace
{

// A line item of the loaded layout: its width (fifth value) and font size; absent when the layout lacks
// it.
struct LineItem {
    QString name;
    bool present = false;
    float width = 0;
    float size = 0;
};

LineItem lineItem(const QString& name)
{
    LineItem item;
    item.name = name;
    const int i = print::findPrintItem(name);
    if (i == 0)
        return item;
    const print::LoadedLayout& l = print::loadedLayout();
    item.present = true;
    item.width = l.LayoutOpt5Sng.value(i);
    item.size = l.LayoutSize.value(i);
    return item;
}

// An item the text can be fitted into: present, with a width.
bool fits(const LineItem& item)
{
    return item.present && item.width > 0;
}

// The head of the text that fits the item; the rest goes to `rest`.
QString fitInto(const QString& text, const LineItem& item, QString& rest)
{
    return print::Text_FitWidth(text, item.width, rest, item.size);
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void printAt(const QString& item, const QString& text, float width = 0)
{
    print::Print_ItemClip(item, text, width, print::AlignLeft, 0, 0, false);
}

// A line of a name too long for its four characters, shrunk until it takes no more room than four
// characters of the item's size.
void shrunkLine(const QString& item, const QString& text)
{
    const LineItem line = lineItem(item);
    if (!line.present)
        return;
    printer::PrintDevice* t = print::printState().PrtTarget;
    if (!t)
        return;
    t->setFontSize(line.size);
    float size = line.size;
    print::Print_FitFontSize(item, text, size, float(print::textWidthMm(QStringLiteral("保険会社"))),
                             print::AlignLeft);
}

// The certificate number, insurer and contractor of one insurance row, printed as row n.
void insuranceRow(int n, const QString& certNo, const QString& insurer, const QString& contractor,
                  const QString& userName, const HotekiPrintFlags& flags, const HotekiPrintSettings& set)
{
    const QString suffix = print::certificateRowSuffix(n);
    // Certificate number: 20 characters over one or two lines, split where the font leaves room.
    const QString c = QStringLiteral("証書番号") + suffix;
    const int most = print::Box_Limit(print::Box::CertificateNumber).columns;
    const QString p = (certNo + QString(most, u' ')).left(most);
    if (certNo.trimmed().size() > most)
        print::PrintCut_Note(c, certNo, p);
    const int first = set.CertificateFont == set.PrintFont ? 11 : 16;
    if (blank(p.mid(first)))
        printAt(c + QStringLiteral("1行"), p.left(first));
    else {
        printAt(c + QStringLiteral("2行1"), p.left(first));
        printAt(c + QStringLiteral("2行2"), p.mid(first));
    }
    // Insurer: four characters a line, at most two lines; whole on one line when the contractor's place
    // holds it.
    const QString i = QStringLiteral("保険会社") + suffix;
    if (flags.ContractorRight) {
        printAt(i + QStringLiteral("1行"), insurer);
        return;
    }
    const QString whole = insurer.trimmed();
    if (whole.size() > 8) {
        // A longer name keeps every character: two halves, each shrunk to the width four characters of
        // the line's own size take.
        const int half = int((whole.size() + 1) / 2);
        shrunkLine(i + QStringLiteral("2行1"), whole.left(half));
        shrunkLine(i + QStringLiteral("2行2"), whole.mid(half));
    } else if (const QString q = (insurer + QString(8, u' ')).left(8); blank(q.mid(4)))
        printAt(i + QStringLiteral("1行"), q.left(4));
    else {
        printAt(i + QStringLiteral("2行1"), q.left(4));
        printAt(i + QStringLiteral("2行2"), q.mid(4));
    }
    // Contractor: the user is marked with a circled "使" in place of the name.
    const QString b = QStringLiteral("契約者名") + suffix;
    if (!contractor.isEmpty() && contractor == userName) {
        const LineItem circle = lineItem(b + QStringLiteral("1行○"));
        if (circle.present) {
            float x = 0, y = 0, r = 0;
            print::Layout_ItemPos(circle.name, x, y, r);
            print::Print_Circle(x, y, r, 0.5f, 2, false);
        }
        printAt(b + QStringLiteral("1行使"), QStringLiteral("使"));
        return;
    }
    Hoteki_PrintFittedLines(contractor, b);
}

// Prints the text on the two lines when it fits them whole (the head that fits the first, the rest on the
// second); false, printing nothing, when it does not.
// A line that takes what is left of a text: set smaller down to the smallest size the layout allows
// within the line's width, and cut there (the cut noted for the print's confirmation).
void lastLine(const LineItem& line, const QString& text)
{
    if (text.trimmed().isEmpty() || !line.present)
        return;
    float size = line.size;
    print::Print_FitFontSize(line.name, text, size, line.width, print::AlignLeft);
}

bool printOnTwoLines(const QString& text, const LineItem& first, const LineItem& second)
{
    // Each line prints the part it holds: a line clipped over a rest the next line prints would be noted
    // as a cut that is none.
    QString rest1, rest2;
    const QString head1 = fitInto(text, first, rest1);
    const QString head2 = fitInto(rest1, second, rest2);
    if (!blank(rest2))
        return false;
    printAt(first.name, head1, first.width);
    printAt(second.name, head2, second.width);
    return true;
}

// The user name's second line: as wide as the first when the layout gives it no width of its own.
LineItem secondNameLine(const LineItem& first)
{
    LineItem second = lineItem(QStringLiteral("使用者氏名2行2"));
    if (second.width <= 0)
        second.width = first.width;
    return second;
}

} // namespace

void Hoteki_PrintUserName(const QString& name)
{
    static const QRegularExpression breakRun(QStringLiteral("[ \u3000]{3}"));
    const QRegularExpressionMatch m = breakRun.match(name);
    if (m.hasMatch()) {
        const LineItem first = lineItem(QStringLiteral("使用者氏名2行1"));
        lastLine(first, Text_SqueezeBlanks(name.left(m.capturedStart())));
        lastLine(secondNameLine(first), Text_SqueezeBlanks(name.mid(m.capturedEnd())));
        return;
    }
    const QString text = Text_SqueezeBlanks(name);
    const LineItem one = lineItem(QStringLiteral("使用者氏名1行"));
    // Without the one-line item the split follows the first of the two lines.
    const LineItem measure = fits(one) ? one : lineItem(QStringLiteral("使用者氏名2行1"));
    if (!fits(measure))
        return;
    QString rest;
    const QString head = fitInto(text, measure, rest);
    if (fits(one) && blank(rest)) {
        printAt(one.name, text);
        return;
    }
    // The two lines are set smaller together before the second is cut.
    const LineItem first = lineItem(QStringLiteral("使用者氏名2行1"));
    const LineItem second = secondNameLine(first);
    const print::LinesTogether both = print::Text_ShrinkTogether(
        text, {head, rest}, {fits(first) ? first.width : measure.width, second.width}, second.size);
    const bool shrunk = both.size < second.size;
    print::Print_ItemClip(first.name, both.lines.value(0), 0, print::AlignLeft, 0, 0, false,
                          shrunk ? std::min(both.size, first.size) : -1.0f);
    LineItem last = second;
    last.size = both.size;
    lastLine(last, both.lines.value(1));
}

void Hoteki_PrintFittedLines(const QString& text, const QString& stem)
{
    if (text.isEmpty())
        return;
    QString rest1, rest2;
    const LineItem one = lineItem(stem + QStringLiteral("1行"));
    if (fits(one)) {
        fitInto(text, one, rest1);
        if (blank(rest1)) {
            printAt(one.name, text);
            return;
        }
    }
    const LineItem two1 = lineItem(stem + QStringLiteral("2行1")),
                   two2 = lineItem(stem + QStringLiteral("2行2"));
    if (fits(two1) && fits(two2) && printOnTwoLines(text, two1, two2))
        return;
    const LineItem three1 = lineItem(stem + QStringLiteral("3行1")),
                   three2 = lineItem(stem + QStringLiteral("3行2")),
                   three3 = lineItem(stem + QStringLiteral("3行3"));
    if (!fits(three1) || !fits(three2))
        return;
    // Two smaller lines before three: measured in their own size, which need not be the three lines'
    // (a line without a width of its own is as wide as the three lines').
    LineItem shrunk1 = lineItem(stem + QStringLiteral("2行1縮")),
             shrunk2 = lineItem(stem + QStringLiteral("2行2縮"));
    if (shrunk1.present && shrunk2.present) {
        shrunk1.width = shrunk1.width > 0 ? shrunk1.width : three1.width;
        shrunk2.width = shrunk2.width > 0 ? shrunk2.width : three2.width;
        if (printOnTwoLines(text, shrunk1, shrunk2))
            return;
    }
    if (!three3.present)
        return;
    const QString head1 = fitInto(text, three1, rest1);
    const QString head2 = fitInto(rest1, three2, rest2);
    printAt(three1.name, head1, three1.width);
    printAt(three2.name, head2, three2.width);
    // What does not fit the third line is not printed; a third line without a width of its own (as the
    // layout upgrade adds it) is as wide as the first.
    printAt(three3.name, rest2, three3.width > 0 ? three3.width : three1.width);
}

void Hoteki_PrintInsuranceRows(const HotekiSnapshot& snap, const HotekiPrintFlags& flags,
                               const HotekiPrintSettings& set)
{
    const QString userName = snap.f.imText1[2].Text.trimmed();
    int n = 1;
    for (int place = 0; place < 3; ++place) {
        const int panel = snap.f.InsRowPanel[size_t(place)];
        if (panel < 6 || panel > 8)
            continue;
        const InsuranceRow& row = snap.f.Ins[size_t(panel - 6)];
        const QString c = row.CertNo.trimmed(), i = row.Insurer.trimmed(), k = row.Holder.trimmed();
        const bool empty = c.isEmpty() && i.isEmpty() && k.isEmpty();
        if (empty && flags.InsPackUp)
            continue;
        if (empty)
            Hoteki_StrikeItem(QStringLiteral("保険%1行目").arg(n), set);
        else
            insuranceRow(n, c, i, k, userName, flags, set);
        ++n;
    }
    if (flags.InsPackUp)
        for (int m = n; m <= 3; ++m)
            Hoteki_StrikeItem(QStringLiteral("保険%1行目").arg(m), set);
}

} // namespace lm::certificate
