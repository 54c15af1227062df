/*
 * Turns one-character inspection codes into the marks or words a form shows, draws those marks at
 * a layout item's place, and builds the symbols of the progress list from two flag words. Code
 * lookups go through findEntry and two tables built once; the book helpers then narrow the result
 * to the codes a column accepts. Print_Marks takes its position from the loaded layout and its
 * target, offsets and colour from the shared print state. Glyph outlines come from a resource
 * parsed on first use. Progress_Mark and MarkLegend share the same column numbers, so a symbol
 * changed in one needs the same change in the other.
 */
#include "print/marks.h"

#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_index.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "store/stage_verdict.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>

namespace lm::print
{

namespace
{

QString glyph(char16_t c)
{
    return QString(QChar(c));
}

// Joins the entries with no separator, the code directly followed by its text: the first two
// entries give "ﾚレaレ" as marks and "ﾚ良好a良好" as words. The order of the entries is therefore part
// of the result.
QString concatTable(const QVector<MarkEntry>& entries, bool words)
{
    QString out;
    for (const MarkEntry& e : entries)
        out += e.code + (words ? e.word : e.mark);
    return out;
}

// The main table is searched first, the completion table only on request. The pointer leads into a
// static table, so it stays valid after the return; it is null for an unknown code.
const MarkEntry* findEntry(QChar code, bool withCompletion)
{
    for (const MarkEntry& e : markCodeEntries())
        if (e.code == code)
            return &e;
    if (withCompletion)
        for (const MarkEntry& e : completionMarkEntries())
            if (e.code == code)
                return &e;
    return nullptr;
}

// The inner mark of the composed ring for a one-character mark.
QString composedInner(const QString& mark)
{
    // Needs a non-empty mark; Print_Marks comes here only with exactly one character.
    const QChar c = mark.at(0);
    // The first glyph has an empty inner mark in markGlyphInner, so it is tested apart and gets ○,
    // as ordinary characters do.
    return isMarkGlyph(c) && c.unicode() != kFirstMarkGlyph ? markGlyphInner(c) : QStringLiteral("○");
}

// The second character of a composed dismantled word.
QString composedWordTail(const QString& word)
{
    static const QStringList kWords = {QStringLiteral("分良"), QStringLiteral("分交"), QStringLiteral("分修"),
                                       QStringLiteral("分調"), QStringLiteral("分締"), QStringLiteral("分清"),
                                       QStringLiteral("分給")};
    // Only the second character is returned because Print_Marks has drawn the leading 分 itself: 分良
    // gives 良. A word outside the list gives 分.
    return kWords.contains(word) ? word.mid(1, 1) : QStringLiteral("分");
}

} // namespace

const QVector<MarkEntry>& markCodeEntries()
{
    // The first eleven meanings have two codes each, such as '_' and 'b' for ×; the seven
    // dismantled ones that follow have one. The blank codes hold full-width spaces, not empty
    // strings, so that they still count as known codes where an empty mark means an unknown one.
    static const QVector<MarkEntry> entries = {
        {u'ﾚ', QStringLiteral("レ"), QStringLiteral("良好")},
        {u'a', QStringLiteral("レ"), QStringLiteral("良好")},
        {u'_', QStringLiteral("×"), QStringLiteral("交換")},
        {u'b', QStringLiteral("×"), QStringLiteral("交換")},
        {u'$', QStringLiteral("△"), QStringLiteral("修理")},
        {u'c', QStringLiteral("△"), QStringLiteral("修理")},
        {u'A', QStringLiteral("Ａ"), QStringLiteral("調整")},
        {u'd', QStringLiteral("Ａ"), QStringLiteral("調整")},
        {u'T', QStringLiteral("Ｔ"), QStringLiteral("締付")},
        {u'e', QStringLiteral("Ｔ"), QStringLiteral("締付")},
        {u'C', QStringLiteral("Ｃ"), QStringLiteral("清掃")},
        {u'f', QStringLiteral("Ｃ"), QStringLiteral("清掃")},
        {u'L', QStringLiteral("Ｌ"), QStringLiteral("給油")},
        {u'g', QStringLiteral("Ｌ"), QStringLiteral("給油")},
        {u'&', QStringLiteral("Ｐ"), QStringLiteral("省略")},
        {u'r', QStringLiteral("Ｐ"), QStringLiteral("省略")},
        {u' ', QStringLiteral("　"), QStringLiteral("　　")},
        {u'q', QStringLiteral("　"), QStringLiteral("　　")},
        {u'/', QStringLiteral("／"), QStringLiteral("／　")},
        {u'p', QStringLiteral("／"), QStringLiteral("／　")},
        {u':', QStringLiteral("○"), QStringLiteral("分解")},
        {u'o', QStringLiteral("○"), QStringLiteral("分解")},
        {u'h', glyph(0xE6DC), QStringLiteral("分良")},
        {u'i', glyph(0xE6DD), QStringLiteral("分交")},
        {u'j', glyph(0xE6DE), QStringLiteral("分修")},
        {u'k', glyph(0xE6DF), QStringLiteral("分調")},
        {u'l', glyph(0xE6E0), QStringLiteral("分締")},
        {u'm', glyph(0xE6E1), QStringLiteral("分清")},
        {u'n', glyph(0xE6E2), QStringLiteral("分給")},
    };
    return entries;
}

const QVector<MarkEntry>& completionMarkEntries()
{
    static const QVector<MarkEntry> entries = [] {
        // Seven letters run parallel to the seven words and to consecutive glyphs: 's' gives
        // U+E6DC and 分良, 'z' gives U+E6E2 and 分給. There is no 't', and 'T' is already 締付 in the
        // main table. Letters, words and glyphs must stay in the same order.
        const QString lower = QStringLiteral("suvwxyz");
        const QStringList words = {QStringLiteral("分良"), QStringLiteral("分交"), QStringLiteral("分修"),
                                   QStringLiteral("分調"), QStringLiteral("分締"), QStringLiteral("分清"),
                                   QStringLiteral("分給")};
        QVector<MarkEntry> out;
        // The upper-case letters repeat the same marks and words; only bookMarkClass tells the two
        // cases apart.
        for (const QString& codes : {lower, lower.toUpper()})
            for (int i = 0; i < 7; ++i)
                out.append({codes.at(i), glyph(char16_t(0xE6DC + i)), words.at(i)});
        return out;
    }();
    return entries;
}

QString MarkCodeTable()
{
    return concatTable(markCodeEntries(), false);
}

QString CompletionGlyphTable()
{
    return concatTable(completionMarkEntries(), false);
}

QString MarkWordTable()
{
    return concatTable(markCodeEntries(), true);
}

QString CompletionMarkTable()
{
    return concatTable(completionMarkEntries(), true);
}

// Returns the first character found in neither table. An empty string has no stranger, and a
// half-width space is a known code.
std::optional<QChar> MarkString_Stranger(const QString& marks)
{
    for (const QChar c : marks)
        if (!findEntry(c, true))
            return c;
    return std::nullopt;
}

// An unknown code gives an empty string, whereas a blank code gives a full-width space; bookSetHas
// relies on this difference.
QString markOfCode(QChar code, bool withCompletion)
{
    const MarkEntry* e = findEntry(code, withCompletion);
    return e ? e->mark : QString();
}

QString wordOfCode(QChar code, bool withCompletion)
{
    const MarkEntry* e = findEntry(code, withCompletion);
    return e ? e->word : QString();
}

QString acceptWordOfCode(QChar code)
{
    // The words pair with kAcceptCodes by position, so both must keep the same order, and a code
    // added there needs its character here or the index runs past the end.
    static const QString kWords = QStringLiteral("良交修調締清給省　／分");
    const qsizetype i = kAcceptCodes.indexOf(code);
    return i >= 0 ? QString(kWords.at(i)) : QString();
}

// A code without a text in the chosen form contributes just itself. "a_" becomes "aレ_×" as marks
// and "a良好_交換" as words.
QString markTableOf(const QString& codes, MarkForm form)
{
    QString out;
    for (const QChar c : codes) {
        out += c;
        switch (form) {
        case MarkForm::Mark:
            out += markOfCode(c, true);
            break;
        case MarkForm::Word:
            out += wordOfCode(c, true);
            break;
        case MarkForm::AcceptWord:
            out += acceptWordOfCode(c);
            break;
        }
    }
    return out;
}

bool bookSetHas(BookCodeSet set, QChar code, MarkForm form)
{
    // The sets differ in more than order: the first lacks 'ﾚ', '&', 'r' and '/', while the second
    // holds letters only and takes 'r' but not 'A', 'T', 'C' or 'L'. The comparison is
    // case-sensitive, which keeps 's' and 'S' separate codes.
    static const QString kMaintI = QStringLiteral("a_b$cAdTeCfLg qp:ohijklmnsuvwxyzSUVWXYZ");
    static const QString kMaintII = QStringLiteral("abcdefgrqpohijklmnsuvwxyzSUVWXYZ");
    switch (set) {
    case BookCodeSet::Full:
        return !markOfCode(code, true).isEmpty();
    case BookCodeSet::Accept:
        return kAcceptCodes.contains(code);
    case BookCodeSet::MaintI:
        // The space code is refused as a mark but accepted in the other forms; 'q', the other
        // blank code, is accepted in all of them.
        return kMaintI.contains(code) && !(code == u' ' && form == MarkForm::Mark);
    case BookCodeSet::MaintII:
        return kMaintII.contains(code);
    }
    return false;
}

QString bookMarkText(QChar code, BookCodeSet set, MarkForm form)
{
    // A code outside the set yields one half-width space, not an empty string. For example '&' as
    // a mark gives "Ｐ" in the full set but " " in MaintI.
    if (!bookSetHas(set, code, form))
        return QStringLiteral(" ");
    switch (form) {
    case MarkForm::Mark:
        return markOfCode(code, true);
    case MarkForm::Word:
        return wordOfCode(code, true);
    case MarkForm::AcceptWord:
        return acceptWordOfCode(code);
    }
    return QStringLiteral(" ");
}

int bookMarkClass(QChar code)
{
    // The three strings share no character and together cover both code tables, so -1 means a code
    // that neither table knows. The dismantled codes 'h' to 'n' belong to class 0 although they
    // are lower-case letters; 's' is in class 1 and 'S' in class 2.
    static const QString kClasses[3] = {QStringLiteral("ﾚ_$ATCL& /:hijklmn"),
                                        QStringLiteral("abcdefgrqposuvwxyz"), QStringLiteral("SUVWXYZ")};
    for (int c = 0; c < 3; ++c)
        if (kClasses[c].contains(code))
            return c;
    return -1;
}

MarkState markStateOf(const QString& shown)
{
    const QString m = vb::TrimAll(vb::StrConv(shown, vb::vbWide));
    // The null string in this list equals any empty one, so a blank mark counts as still to do.
    static const QStringList kToDo = {QString(), QStringLiteral("○"), QStringLiteral("分解"),
                                      QStringLiteral("分")};
    static const QStringList kGood = {QStringLiteral("レ"),   QStringLiteral("良好"), QStringLiteral("Ｐ"),
                                      QStringLiteral("省略"), QStringLiteral("／"),   QStringLiteral("良"),
                                      QStringLiteral("省")};
    if (kToDo.contains(m))
        return MarkState::ToDo;
    // Whatever is in neither list is Done. 良好 is Good, but 分良 is Done, since the dismantled words
    // are not listed.
    return kGood.contains(m) ? MarkState::Good : MarkState::Done;
}

uint32_t markColourOf(const QString& shown)
{
    switch (markStateOf(shown)) {
    case MarkState::ToDo:
        return kColourToDo;
    case MarkState::Good:
        return kColourGood;
    case MarkState::Done:
        break;
    }
    return kColourDone;
}

QString markGlyphInner(QChar c)
{
    // The shape table of the glyphs: the ring is common; this is what sits inside it.
    static const QString kInner[] = {QString(),
                                     QStringLiteral("レ"),
                                     QStringLiteral("×"),
                                     QStringLiteral("△"),
                                     QStringLiteral("Ａ"),
                                     QStringLiteral("Ｔ"),
                                     QStringLiteral("Ｃ"),
                                     QStringLiteral("Ｌ")};
    // The entries follow the code points upward from kFirstMarkGlyph, and isMarkGlyph is the only
    // guard on the index. A range widened there needs entries added here. The empty result stands
    // both for the bare ring and for a character that is no mark glyph.
    return isMarkGlyph(c) ? kInner[c.unicode() - kFirstMarkGlyph] : QString();
}

namespace
{

// Parses one contour list of the shape table ("M x y L x y Q cx cy x y Z ...", font units, y up) into
// em units with y downwards.
void appendContours(QPainterPath& path, const QStringList& tokens)
{
    constexpr double kUnits = 1000.0;
    // Reads the coordinate pair at i and i + 1. The font's y grows upwards, so it is subtracted
    // from the baseline: a point at 500, 500 lands at x 0.5 and half an em above the baseline. A
    // number missing at the end of the list reads as 0.
    auto at = [&](qsizetype i) {
        return QPointF(tokens.value(i).toDouble() / kUnits,
                       kMarkGlyphBaseline - tokens.value(i + 1).toDouble() / kUnits);
    };
    // The header has no step because the operations differ in length: three tokens for M and L,
    // five for Q with its control point, one for the rest.
    for (qsizetype i = 0; i < tokens.size();) {
        const QString& op = tokens[i];
        if (op == QStringLiteral("M")) {
            path.moveTo(at(i + 1));
            i += 3;
        } else if (op == QStringLiteral("L")) {
            path.lineTo(at(i + 1));
            i += 3;
        } else if (op == QStringLiteral("Q")) {
            path.quadTo(at(i + 1), at(i + 3));
            i += 5;
        } else {
            // Z ends up here, as does a token that is none of the letters above. It still advances
            // by one, so the loop ends on any input.
            path.closeSubpath();
            ++i;
        }
    }
}

// The shape table: the ring's contours and each glyph's inner contours.
struct GlyphTable {
    QStringList ring;
    // Keyed by the glyph's code unit; the ring's contours are kept once and added when an outline
    // is built.
    QMap<char16_t, QStringList> inner;
};

const GlyphTable& glyphTable()
{
    // Read once, on the first call. If the resource can't be opened, the empty table is kept for
    // the rest of the run and the outlines come out empty.
    static const GlyphTable table = [] {
        GlyphTable t;
        QFile f(QStringLiteral(":/print/mark_glyphs.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return t;
        for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // The first token is the key, either "ring" or a hexadecimal code such as E6DC; the
            // rest are contour tokens. The line is not empty here, so there is a token to take. A
            // repeated key replaces the earlier line.
            QStringList tokens = line.split(u' ', Qt::SkipEmptyParts);
            const QString key = tokens.takeFirst();
            if (key == QStringLiteral("ring"))
                t.ring = tokens;
            else
                t.inner.insert(char16_t(key.toUInt(nullptr, 16)), tokens);
        }
        return t;
    }();
    return table;
}

} // namespace

QPainterPath markGlyphOutline(QChar c)
{
    QPainterPath path;
    // With winding fill, areas where the inner mark overlaps the ring stay filled; the default
    // odd-even rule would cut them out. The hole of the ring then depends on its contours running
    // in opposite directions.
    path.setFillRule(Qt::WindingFill);
    const GlyphTable& t = glyphTable();
    // A glyph without a line of its own gets no outline at all, not even the ring. A line holding
    // only a key is enough for the ring to be drawn alone.
    if (!isMarkGlyph(c) || !t.inner.contains(c.unicode()))
        return path;
    appendContours(path, t.ring);
    appendContours(path, t.inner.value(c.unicode()));
    return path;
}

bool MarkGlyphFont_Load()
{
    // -2 means not tried yet, -1 is Qt's answer for a failed load, and 0 or more is a loaded font.
    // The font is registered at most once, and a failure is not tried again.
    static int id = -2;
    if (id == -2)
        id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LumestaMarks.ttf"));
    if (id < 0)
        return false;
    // The program's faces fall back on the mark font for the private-use glyphs.
    const QString marks = QString::fromUtf16(kMarkGlyphFamily);
    QStringList faces = {QGuiApplication::font().family(), QStringLiteral("IPAexGothic"),
                         QStringLiteral("IPAGothic"),      QStringLiteral("IPAPGothic"),
                         QStringLiteral("IPAexMincho"),    QStringLiteral("IPAMincho")};
    // The mark family itself too: a face asked for by that name (the program's own face, where the mark
    // font leads it) then resolves as one asked for by the alias it stands behind, its fallbacks asked
    // with the request's style hint, not the typewriter hint of the mark font's one width.
    faces << marks;
    // This runs on later calls too, so an application font set in the meantime gets its fallback;
    // the test keeps a face from collecting the same substitute twice.
    for (const QString& face : faces)
        if (!QFont::substitutes(face).contains(marks, Qt::CaseInsensitive))
            QFont::insertSubstitution(face, marks);
    return true;
}

void Print_Marks(const QString& itemName, QString& mark, bool composed)
{
    const QString kept = mark;
    const int i = findPrintItem(itemName);
    PrintState& s = printState();
    // With an unknown item, no target or an empty mark nothing is drawn, and the caller's mark
    // stays as it was.
    if (i == 0 || !s.PrtTarget || kept.isEmpty()) {
        mark = kept;
        return;
    }
    printer::PrintDevice& t = *s.PrtTarget;
    Layout_Drawn(i, kept);
    const LoadedLayout& l = loadedLayout();
    const double size = l.LayoutSize[i];
    // The offsets work in opposite senses: with both at 2, an item at 50, 50 is printed at 52, 48.
    const double x = l.LayoutX[i] + s.PrtOfsX;
    const double y = l.LayoutY[i] - s.PrtOfsY;
    const QString ring = QStringLiteral("○");
    if (composed && kept.size() == 1) {
        // The size is set before measuring because the shifts are fractions of the enlarged ring.
        // An item of 10 pt gets a ring of 17.5 pt, and a ring 7 mm wide moves 2 mm to the left.
        t.setFontSize(size * 1.75);
        t.setColor(toQColor(kMagenta));
        outputText(x - textWidthMm(ring) / 3.5, y - t.textHeight(ring) / 4, ring);
        const QString inner = composedInner(kept);
        // The inner mark goes back to the item's own size and is drawn after the ring, so it lies
        // on top. Its smaller shifts are taken from its own measurements.
        t.setFontSize(size);
        t.setColor(toQColor(s.PrtColor));
        outputText(x - textWidthMm(inner) / 8, y - t.textHeight(inner) / 10, inner);
    } else if (composed) {
        // The two characters are placed half a width to either side of x. With characters 4 mm
        // wide, 分 starts at x - 2 and the tail at x + 2, so they stand side by side without a gap.
        const QString head = QStringLiteral("分");
        t.setFontSize(size);
        t.setColor(toQColor(kMagenta));
        outputText(x - textWidthMm(head) / 2, y, head);
        const QString tail = composedWordTail(kept);
        t.setColor(toQColor(s.PrtColor));
        outputText(x + textWidthMm(tail) / 2, y, tail);
    } else if (kept == ring || (kept.size() == 1 && isMarkGlyph(kept.at(0)))) {
        // Ring marks are drawn half as large again, 18 pt for an item of 12 pt, and moved back by
        // a quarter of their width and height to make up for the growth. This leaves the larger
        // size set on the target, which is why each branch sets its own size.
        t.setFontSize(size * 1.5);
        t.setColor(toQColor(s.PrtColor));
        outputText(x - textWidthMm(kept) / 4, y - t.textHeight(kept) / 4, kept);
    } else {
        t.setFontSize(size);
        t.setColor(toQColor(s.PrtColor));
        // A single character stands exactly at the item's place; a longer text moves left by a
        // quarter of its width, so a word 8 mm wide starts 2 mm earlier.
        const double left = kept.size() == 1 ? x : x - textWidthMm(kept) / 4;
        outputText(left, y, kept);
    }
    mark = kept;
}

// ---- Progress marks ------------------------------------------------------------------------------------

namespace
{

// True if at least one of the bits is set, not all of them; measureCell passes two reservation
// flags at once and means either.
bool has(uint32_t word, uint32_t bits)
{
    return (word & bits) != 0;
}

QString identityCell(uint32_t f1, uint32_t f2)
{
    // Until the vehicle is registered the cell stays empty, whatever the other bits say.
    if (!has(f1, prog1::Registered))
        return {};
    const QString mark = has(f1, prog1::SkInspection) ? QStringLiteral("★")
                         : has(f2, prog2::Statutory)  ? QStringLiteral("◎")
                         : has(f2, prog2::OtherJob)   ? QStringLiteral("○")
                                                      : QStringLiteral("●");
    static const std::pair<uint32_t, const char16_t*> kinds[] = {
        {prog2::KindPassenger, u"乗"}, {prog2::KindGoods, u"貨"},    {prog2::KindBusiness, u"事"},
        {prog2::KindLight, u"軽"},     {prog2::KindTwoWheel, u"二"}, {prog2::KindTrailer, u" ト"}};
    // The first kind in the table's order wins, and without a kind the mark stands alone.
    // Registered, light and statutory together give "軽◎".
    for (const auto& [bit, prefix] : kinds)
        if (has(f2, bit))
            return QString::fromUtf16(prefix) + mark;
    return mark;
}

// The measuring cell; `reserved` tells whether it shows a reservation.
QString measureCell(uint32_t f1, uint32_t f2, bool& reserved)
{
    // The flag is switched ahead of each group of returns, so it is right at whichever one is
    // taken. Moving a test across one of these assignments changes what the caller takes for a
    // reservation.
    reserved = true;
    if (has(f1, prog1::CompReserved | prog1::CompReserved2))
        return QStringLiteral("完予");
    if (has(f1, prog1::CompSingle))
        return QStringLiteral("完単");
    reserved = false;
    // A stage not judged (both bits), or passed by a result with items left unmeasured, has not passed.
    const bool compGaps = has(f2, prog2::CompUnmeasured), preGaps = has(f2, prog2::PreUnmeasured);
    const auto stageText = [](StageVerdict v, bool gaps, const QString& stage) {
        // Gaps turn a pass from ● into ▲, the same sign as a stage not judged, and a failure from
        // ※ into △. A failed completion with items unmeasured reads "完△".
        switch (v) {
        case StageVerdict::NotJudged:
            return stage + QStringLiteral("▲");
        case StageVerdict::Failed:
            return stage + (gaps ? QStringLiteral("△") : QStringLiteral("※"));
        case StageVerdict::Passed:
            return stage + (gaps ? QStringLiteral("▲") : QStringLiteral("●"));
        case StageVerdict::None:
            break;
        }
        return QString();
    };
    // The completion stage is settled before the preliminary one is looked at, so a completion
    // result hides a preliminary reservation that is still set. Only a verdict of None lets the
    // preliminary tests run.
    if (const StageVerdict v = StageVerdict_Read(f1, 1); v != StageVerdict::None)
        return stageText(v, compGaps, QStringLiteral("完"));
    reserved = true;
    if (has(f1, prog1::PreReserved | prog1::PreReserved2))
        return QStringLiteral("前予");
    if (has(f1, prog1::PreSingle))
        return QStringLiteral("前単");
    reserved = false;
    return stageText(StageVerdict_Read(f1, 0), preGaps, QStringLiteral("前"));
}

QString certificateCell(uint32_t f1, uint32_t f2, bool& stickerUnconfirmed)
{
    // Without the electronic flag only the paper states count, and issued wins over entered.
    if (!has(f2, prog2::ECert)) {
        if (has(f1, prog1::CertIssued))
            return QStringLiteral("●");
        return has(f1, prog1::CertEntered) ? QStringLiteral("○") : QString();
    }
    QString cell;
    // An error outranks readiness for upload, which outranks the confirmations. The confirmations
    // count only once the certificate is entered, and the issuer's hides the inspector's.
    if (has(f2, prog2::ECertError))
        cell = QStringLiteral("※");
    else if (has(f2, prog2::ECertUpload))
        cell = QStringLiteral("■");
    else if (has(f1, prog1::CertEntered))
        cell = has(f2, prog2::ECertIssuer)      ? QStringLiteral("◆")
               : has(f2, prog2::ECertInspector) ? QStringLiteral("▲")
                                                : QStringLiteral("△");
    // Printing is added to the state, not put in its place: ready for upload and printed gives
    // "■□", printed alone "□". The sticker flag is only ever raised here, so its starting value
    // comes from the caller.
    if (has(f1, prog1::CertIssued)) {
        cell += QStringLiteral("□");
        if (has(f2, prog2::StickerUnconfirmed))
            stickerUnconfirmed = true;
    }
    return cell;
}

// The first true rule wins, so the order in which a caller lists its rules is their precedence. If
// none holds, the cell is empty.
QString pick(std::initializer_list<std::pair<bool, const char16_t*>> rules)
{
    for (const auto& [when, text] : rules)
        if (when)
            return QString::fromUtf16(text);
    return {};
}

} // namespace

ProgressMarks Progress_Mark(uint32_t f1, uint32_t f2, const ProgressMarkSettings& s)
{
    ProgressMarks m;
    // Columns are numbered from 2 as in the list: column 2 is cells[0] and column 17 is cells[15].
    // A column skipped by a setting below keeps its initial value.
    auto cell = [&m](int column) -> QString& { return m.cells[size_t(column - 2)]; };
    const bool paper = s.HhcType == 0, fileLink = s.HhcType == 5 || s.HhcType == 6;
    cell(2) = identityCell(f1, f2);
    cell(3) = pick({{has(f1, prog1::Equipment), u"●"}});
    if (s.HhcType != 0 && s.HhcType != 2 && s.HhcType != 6)
        cell(4) = pick({{has(f1, prog1::EquipmentSent), u"●"}});
    if (s.InstrHandwritten != 1)
        cell(5) = pick({{has(f1, prog1::Instructions) && has(f1, prog1::InstrPrinted), u"●"},
                        {has(f1, prog1::Instructions), u"○"},
                        {has(f2, prog2::RequestsPrinted), u"▲"},
                        {has(f2, prog2::RequestsEntered), u"△"}});
    if (s.PartsHandwritten != 1)
        cell(6) = pick(
            {{has(f1, prog1::Parts) && has(f1, prog1::PartsPrinted), u"●"}, {has(f1, prog1::Parts), u"○"}});
    if (!paper) {
        // A gaps flag counts only together with its stage's own flag, and a completion entry hides
        // the acceptance one. The rules with gaps must come first, or the plain mark would always
        // win.
        cell(7) = pick({{has(f1, prog1::CompletionVisual) && has(f2, prog2::CompletionVisualGaps), u"▲"},
                        {has(f1, prog1::CompletionVisual), u"●"},
                        {has(f1, prog1::AcceptVisual) && has(f2, prog2::AcceptVisualGaps), u"△"},
                        {has(f1, prog1::AcceptVisual), u"○"}});
        cell(8) = pick({{has(f1, prog1::MaintResults) && has(f2, prog2::MaintGaps), u"▲"},
                        {has(f1, prog1::MaintResults), u"●"}});
    }
    cell(9) = measureCell(f1, f2, m.reserved);
    // Has to follow measureCell, which sets m.reserved; the line flag means something only for a
    // reservation.
    m.line2 = m.reserved && has(f2, prog2::OnLine2);
    cell(10) = pick({{has(f2, prog2::KeysFlagged), u"※"}, {has(f1, prog1::MeasureKeys), u"●"}});
    if (!fileLink) {
        cell(11) = pick({{has(f2, prog2::BookMaint), u"●"},
                         {has(f1, prog1::BookAccept), u"◎"},
                         {has(f1, prog1::BookVehicle), u"○"}});
        cell(12) = pick({{has(f1, prog1::BookCompletion), u"●"}});
    } else {
        // With these types column 11 is left out and column 12 carries all four stages, so the
        // signs shift: a printed maintenance result is ● in column 11 otherwise, but ◎ here, where
        // ● is the completion.
        cell(12) = pick({{has(f1, prog1::BookCompletion), u"●"},
                         {has(f2, prog2::BookMaint), u"◎"},
                         {has(f1, prog1::BookAccept), u"○"},
                         {has(f1, prog1::BookVehicle), u"△"}});
    }
    cell(13) = pick({{has(f1, prog1::WeightTax), u"●"}});
    cell(14) = pick({{has(f1, prog1::OcrPrinted), u"●"}});
    // With the link off the first rule can't hold, and the cell falls back to the printed and
    // entered flags.
    cell(15) = pick({{s.EJibaiLinkOn == 1 && has(f2, prog2::InsuranceEJibai), u"■"},
                     {has(f1, prog1::InsurancePrinted), u"●"},
                     {has(f2, prog2::InsuranceEntered), u"○"}});
    cell(16) = certificateCell(f1, f2, m.stickerUnconfirmed);
    cell(17) = pick({{has(f1, prog1::DiagPrinted), u"●"}, {has(f1, prog1::DiagEntered), u"○"}});
    return m;
}

QString ProgressCaption_WithCounts(int line1, int line2)
{
    // The format always shows at least one digit, so a line without reservations reads 0 and not
    // blank.
    return QStringLiteral("作業進捗                  ") + QStringLiteral("検査ライン①予約台数  ") +
           vb::Format(double(line1), QStringLiteral("##0")) + QStringLiteral(" 台　　検査ライン②予約台数  ") +
           vb::Format(double(line2), QStringLiteral("##0")) + QStringLiteral(" 台");
}

QString MarkLegend(int column, const MarkLegendSettings& s)
{
    auto b = [](const char16_t* mark) {
        return QStringLiteral("[") + QString::fromUtf16(mark) + QStringLiteral("]");
    };
    // Shared by the columns that know only entered and printed, and the opening part of the
    // insurance legend.
    const QString enteredPrinted =
        b(u"●") + QStringLiteral("入力済・印字済　") + b(u"○") + QStringLiteral("入力済・未印字");
    switch (column) {
    case 2:
        return QStringLiteral("<左側> ") +
               QStringLiteral("[乗]乗用　[貨]貨物　[事]事業用　[軽]軽　[二]二輪") +
               (s.KirokuboVersion >= 2 ? QStringLiteral("　[ト]トレーラー") : QString()) +
               QStringLiteral("　<右側> [") + QStringLiteral("●") + QStringLiteral("]通常車検　[") +
               QStringLiteral("★") + QStringLiteral("]ＳＫ車検　") + QStringLiteral("[") +
               QStringLiteral("◎") + QStringLiteral("]法定点検　[") + QStringLiteral("○") +
               QStringLiteral("]その他");
    case 3:
    case 10:
        return b(u"●") + QStringLiteral("入力済");
    case 4:
        return b(u"●") + QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞへ転送済　") + b(u"―") + QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞ未使用");
    case 5:
        return b(u"●") + QStringLiteral("入力済・印字済　") + b(u"○") + QStringLiteral("入力済・未印字　") +
               b(u"△") + QStringLiteral("依頼事項のみ入力済　") + b(u"▲") +
               QStringLiteral("依頼事項のみ印字済");
    case 6:
    case 17:
        return enteredPrinted;
    case 7:
        return b(u"○") + QStringLiteral("入検目視入力済　") + b(u"△") +
               QStringLiteral("入検目視入力済(未入力項目あり)　") + b(u"●") +
               QStringLiteral("完検目視入力済　") + b(u"▲") +
               QStringLiteral("完検目視入力済(未入力項目あり)");
    case 8:
        return b(u"●") + QStringLiteral("入力済　") + b(u"▲") + QStringLiteral("入力済(未入力項目あり)");
    case 9:
        return QStringLiteral("<左側> [完]完成検査　[前]前検査　") + QStringLiteral("<右側> ") + b(u"●") +
               QStringLiteral("合格　") + b(u"▲") + QStringLiteral("未判定(未計測あり)　") + b(u"※") +
               QStringLiteral("不合格　") + b(u"△") + QStringLiteral("未計測あり不合格　") +
               QStringLiteral("[予][単]検査予約済");
    case 11:
        return b(u"○") + QStringLiteral("車両諸元印字済　") + b(u"◎") + QStringLiteral("受入目視印字済　") +
               b(u"●") + QStringLiteral("整備結果印字済");
    case 12:
        // The same two types as in Progress_Mark, where this column takes over the stages of
        // column 11; the two tests must agree or the legend explains the wrong signs.
        if (s.HhcType == 5 || s.HhcType == 6)
            return b(u"△") + QStringLiteral("車両諸元印字済　") + b(u"○") +
                   QStringLiteral("受入目視印字済　") + b(u"◎") + QStringLiteral("整備結果印字済　") +
                   b(u"●") + QStringLiteral("検査結果印字済");
        return b(u"●") + QStringLiteral("印字済");
    case 13:
    case 14:
        return b(u"●") + QStringLiteral("印字済");
    case 15:
        return enteredPrinted + (s.EJibaiLinkOn == 1
                                     ? QStringLiteral("　") + b(u"■") + QStringLiteral("入力済・eJIBAI出力済")
                                     : QString());
    case 16:
        // Both kinds are explained together because certificateCell decides between paper and
        // electronic by a flag of the single record, not by this setting.
        if (s.EHotekiMode == 2)
            return QStringLiteral("<紙> ") + b(u"●") + QStringLiteral("印字済　") + b(u"○") +
                   QStringLiteral("入力済　") + QStringLiteral("<電子> ") + b(u"△") +
                   QStringLiteral("入力済　") + b(u"▲") + QStringLiteral("確認済(検査員)　") + b(u"◆") +
                   QStringLiteral("確認済(交付者)") + QStringLiteral("　") + b(u"■") +
                   QStringLiteral("アップ可　") + b(u"※") + QStringLiteral("エラー　　") + b(u"□") +
                   QStringLiteral("印字済");
        return enteredPrinted;
    default:
        // Columns outside 2 to 17 have no legend.
        return {};
    }
}

} // namespace lm::print
