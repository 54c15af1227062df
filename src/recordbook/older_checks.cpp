// The mark block of the edition-1 record book's vehicle-data page and its tyre and lining values.

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/layout_items.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/older_nuke_rules.h"
#include "recordbook/older_sections.h"
#include "recordbook/tyre_lining.h"

namespace lm::recordbook::older
{

namespace
{

// Prints the mark block of the vehicle-data page and the tyre and lining values, with the two
// print choices of the book deciding which groups appear. OtherChecks_Print walks the mark table
// first, where serviceMark may print a follow-up mark and empty the row's own, and goes on to
// notes, date, names and mileage. TyreLining_Print covers eight wheels and runs either at the end
// of that pass or from the completion section, as PadTiming decides. The print colour stays set
// from one call to the next, so the order of colour calls and prints matters.
const QString kOlderWheelNutNotice = QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい");

void magenta()
{
    print::Print_SetColor(print::kMagenta);
}

void plain()
{
    print::Print_SetColor();
}

// A text at its item; with a width, kept within it by being set smaller before it is cut.
void markAt(const QString& item, const QString& text, float width = 0)
{
    if (width > 0)
        print::Print_ItemFitted(item, text, width);
    else
        print::Print_ItemClip(item, text, 0, print::AlignLeft, 0, 0, false, -1);
}

// The follow-up service mark of a row of a サクレム inspection; may empty the row's own mark.
void serviceMark(const OlderBook& b, MarkRow& row, const MarkRow& row2)
{
    const RecordBookContext& c = b.ctx;
    const int use = c.sharyo.記録簿;
    // Rows numbered 0 to 97 can have a follow-up code; the size test below covers a list that is
    // shorter than that.
    if (!(c.sharyo.検査 == 3 && b.VisualDataChoice != 0 && (use == 0 || use == 1) && row.number >= 0 &&
          row.number < 98))
        return;
    if (row.number >= int(c.service.処理区分.size()))
        return;
    plain();
    const int code = c.service.処理区分[size_t(row.number)];
    const QString item = print::serviceMarkItem(row.item);
    // Codes 1 and 7 take the mark from the second table. The row's own mark is dropped only when
    // AcceptVisual is 1 and the visual choice is not 2, which wants both marks.
    if (code == 1 || code == 7) {
        markAt(item, row2.mark);
        if (b.VisualDataChoice != 2 && c.settings.AcceptVisual == 1)
            row.mark.clear();
    } else if (code == 2 || code == 8) {
        markAt(item, c.settings.JurisdictionBureau == 4 ? QStringLiteral("Ｎ") : QStringLiteral("後"));
        // The row is a reference into the caller's table, so clearing it here means
        // OtherChecks_Print finds an empty mark for this row.
        if (b.VisualDataChoice != 2)
            row.mark.clear();
    }
}

float noteWidth(int row, int use, float current)
{
    // For a use outside 0 to 2 the width passed in is kept; the caller starts with 0, so markAt
    // then prints without fitting.
    if (use < 0 || use > 2)
        return current;
    if (row <= 2)
        return 57;
    if (row <= 5)
        return 63;
    // From row 6 on the width depends on the use: row 7 gets 65 for use 0 but 68 for use 1.
    static const float kAdvice[3] = {65, 68, 63};
    return kAdvice[use];
}

// A name that matches another once its half-width or its full-width blanks are taken out.
bool sameName(const QString& a, const QString& b)
{
    // Each comparison strips one kind of blank from copies of both names. A name with a half-width
    // blank matches the same name without one, but not the same name with a full-width blank.
    return QString(a).remove(u' ') == QString(b).remove(u' ') ||
           QString(a).remove(QChar(0x3000)) == QString(b).remove(QChar(0x3000));
}

void olderMileage(const OlderBook& b)
{
    const BookControls& k = b.ctx.controls;
    if (k.SSCheck3 && b.ctx.FormMode == 3)
        right(QStringLiteral("走行距離"),
              k.ImNumber1[0].Text + QStringLiteral("(") + k.ImNumber1[1].Text + QStringLiteral(")"));
    else
        right(QStringLiteral("走行距離"), FormatPattern(5, k.ImNumber1[0].Value));
}

QString newPartText(const OlderBook& b)
{
    const QString t = b.ctx.settings.NewTyreText;
    // A one-character text gets two leading blanks; a longer or empty one is used as it is.
    return t.size() == 1 ? QStringLiteral("  ") + t : t;
}

QString valueOr(const QString& start, float value, bool isNew, const QString& newText)
{
    QString text = start;
    // Later steps win: a value above 0 replaces the start text, and the new-part text replaces
    // both. A value of 0 on an absent axle therefore keeps the dashes.
    if (value > 0)
        text = FormatPattern(1, value);
    if (isNew)
        text = newText;
    return text;
}

} // namespace

void OtherChecks_Print(const OlderBook& b, OlderMarks& t)
{
    const RecordBookContext& c = b.ctx;
    const BookSettings& s = c.settings;
    const BookControls& k = c.controls;
    const int use = c.sharyo.記録簿;
    if (b.PrintDataChoice != 0) {
        // Both limits are tested, so a MarkCount larger than the table cannot index past its end.
        for (int d = 0; d < t.MarkCount && d < t.MarkTbl.size(); ++d) {
            MarkRow& row = t.MarkTbl[d];
            // This must come before the colour is chosen and the mark is read, as it sets the
            // colour to plain and may clear the mark. Where the second table is shorter, value(d)
            // supplies a default row.
            serviceMark(b, row, t.MarkTbl2.value(d));
            if (row.colour == QStringLiteral("B"))
                plain();
            else
                magenta();
            QString mark = row.mark;
            print::Print_Marks(row.item, mark, false);
        }
    }
    if (b.PrintDataChoice != 0 && b.VisualDataChoice != 1) {
        plain();
        float width = 0;
        for (int n = 1; n <= 8 && n <= t.NoteTbl.size(); ++n) {
            const NameRow& row = t.NoteTbl[n - 1];
            width = noteWidth(n, use, width);
            const QString item =
                row.text == kOlderWheelNutNotice && use == 4 ? row.item + QStringLiteral("ﾄﾚｰﾗｰ") : row.item;
            markAt(item, row.text, width);
        }
        // ColourSwap works the other way round for the maintenance date in Kake_DateAndMileage, so
        // the setting exchanges the colours of the two dates.
        if (s.ColourSwap != 0)
            plain();
        else
            magenta();
        const DateField& date = k.imDate1[0];
        if (date.holdsDate() && s.InspectDateOff == 0) {
            right(QStringLiteral("点検日(年)"), FormatPattern(0, rules::eraYear(date.Value)));
            right(QStringLiteral("点検日(月)"), FormatPattern(0, date.Value.month()));
            right(QStringLiteral("点検日(日)"), FormatPattern(0, date.Value.day()));
        }
    }
    if (b.PrintDataChoice != 0) {
        plain();
        const QString chief = k.Combo1[0];
        // With ChiefRed at 1 the name turns magenta when it also appears in the inspector list;
        // the first match settles it.
        if (s.ChiefRed == 1)
            for (const QString& inspector : k.Combo1List1)
                if (sameName(chief, inspector)) {
                    magenta();
                    break;
                }
        // This entry stands for a name written by hand, so the field is left blank.
        if (chief != QStringLiteral("手書き記入"))
            markAt(QStringLiteral("整備主任者"), chief);
        plain();
        if (s.ChiefComment == 1)
            markAt(QStringLiteral("整備主任者(ｺﾒ)"), QStringLiteral("(記名の無い場合は検査員の氏名に同じ)"));
    }
    // Neither print choice affects this notice; the check must be both set and enabled.
    if (use != 0 && s.HhcType == 0 && k.SSCheck1_11 && k.SSCheck1_11Enabled)
        markAt(use == 4 ? QStringLiteral("アドバイス(1)項目名ﾄﾚｰﾗｰ") : QStringLiteral("アドバイス(1)項目名"),
               kOlderWheelNutNotice);
    plain();
    if (b.PrintDataChoice != 1) {
        print::PrintState& ps = print::printState();
        // The flag is shared print state and is reset after the five names, otherwise later texts
        // would be printed under it too.
        ps.PrtKeepBlanks = s.CompanyBlanks == 1;
        for (int n = 1; n <= 5; ++n)
            markAt(QStringLiteral("会社名%1").arg(n), s.KirokuboCompany.value(n - 1));
        ps.PrtKeepBlanks = false;
    }
    if (k.ImNumber1[0].Value > 0) {
        if (s.MileageTiming != 0) {
            // Leaving here skips nothing further, because the tyre and lining step below also
            // needs a print choice other than 0.
            if (b.PrintDataChoice == 0)
                return;
            if (b.VisualDataChoice != 1)
                olderMileage(b);
        } else if (b.PrintDataChoice != 1) {
            olderMileage(b);
        }
    }
    const int pad = s.PadTiming;
    // PadTiming 1 ties the values to the acceptance marks and 2 to the maintenance results; 0
    // leaves them to Kake_DateAndMileage.
    if (b.PrintDataChoice != 0 &&
        ((pad == 1 && b.VisualDataChoice != 1) || (pad == 2 && b.VisualDataChoice != 0)))
        TyreLining_Print(b);
}

void TyreLining_Print(const OlderBook& b)
{
    const RecordBookContext& c = b.ctx;
    const KensaRec& k = c.kensa;
    const CarModelRec& m = c.carModel;
    const int weights[4] = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    const QString newText = newPartText(b);
    // Wheels run in pairs per axle, so wheels 0 and 1 belong to axle 0 and wheels 6 and 7 to axle
    // 3.
    for (int w = 0; w < 8; ++w) {
        const int axle = w / 2;
        QString pos;
        WheelPos_Text(c, w, pos);
        // Dashes need both a weight of 0 or less and no unknown-weight flag; an axle flagged 1
        // starts from an empty text instead.
        const QString absent =
            weights[axle] <= 0 && m.軸重不明[size_t(axle)] != 1 ? QStringLiteral("-----") : QString();
        magenta();
        const QString item = QStringLiteral("ﾀｲﾔ") + pos;
        if (k.Wタイヤ[size_t(axle)] == 1) {
            // The font change is undone after the two fields so that it does not reach the lining
            // value. The target may be null, in which case the font is left alone.
            printer::PrintDevice* target = print::printState().PrtTarget;
            const QString face = target ? target->style().fontName : QString();
            if (target)
                target->setFontName(QStringLiteral("ＭＳ ゴシック"));
            const auto field = [&](int tyre, const QString& word) {
                QString v =
                    k.タイヤ溝[size_t(tyre)] > 0 ? FormatPattern(1, k.タイヤ溝[size_t(tyre)]) : QString();
                if (k.タイヤ新品[size_t(tyre)] == 1)
                    v = newText;
                right(item + word, markedField(word, v, 6));
            };
            field(w, QStringLiteral("内"));
            // Outer tyres are stored eight places after the inner ones: wheel 3 reads index 3 for
            // the inner and 11 for the outer tyre.
            field(w + 8, QStringLiteral("外"));
            if (target)
                target->setFontName(face);
        } else {
            right(item, valueOr(absent, k.タイヤ溝[size_t(w)], k.タイヤ新品[size_t(w)] == 1, newText));
        }
        plain();
        right(QStringLiteral("ﾗｲﾆﾝｸﾞ") + pos,
              valueOr(absent, k.パッド残り[size_t(w)], k.パッド新品[size_t(w)] == 1, newText));
    }
}

} // namespace lm::recordbook::older
