#include "store/job_rows.h"

#include "store/step_bits.h"

#include <QHash>

namespace lm
{

namespace
{

// The step words of a board or history row: a flag per bit, each stage's verdict pair, the line
// reservation and the vehicle kind each one code.
template <class Rec> void mergeSteps(Rec& row, const Rec& base, const Rec& edited, const Rec& now)
{
    Row_MergeWord(row.進捗状況1, base.進捗状況1, edited.進捗状況1, now.進捗状況1, steps::kProg1Codes);
    Row_MergeWord(row.進捗状況2, base.進捗状況2, edited.進捗状況2, now.進捗状況2, steps::kProg2Codes);
}

// The lines of a visit as the line field lists give them: four columns a line (区分, コード, 処置 or 数量,
// 指示名 or 部品名).
constexpr int kLineColumns = 4;
constexpr int kCodeColumn = 1;
constexpr int kNameColumn = 3;

// A stored text compares without the blanks its column pads it with.
bool sameCell(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString().trimmed() == b.toString().trimmed();
    return Row_SameValue(a, b);
}

// The used lines of one image of a visit's lines, each under what it is: code and name, and which line of
// that code and name it is.
template <class Rec> struct LineSet {
    QVector<int> lines;
    QStringList keys;
    QHash<QString, int> at; // key → index into lines

    LineSet(const Rec& r, const fields::FieldList<Rec>& f)
    {
        QHash<QString, int> seen;
        for (int i = 0; i < LineCount; ++i) {
            const QString key = nameOf(r, f, i);
            if (key.isEmpty())
                continue;
            const QString k = key + u'\x1f' + QString::number(seen[key]++);
            at.insert(k, int(lines.size()));
            lines << i;
            keys << k;
        }
    }
    // The line of `key`, or -1.
    int line(const QString& key) const
    {
        const auto it = at.constFind(key);
        return it == at.constEnd() ? -1 : lines[*it];
    }
    // What a line is, as the refusal names it: its code and name (empty for an unused line).
    static QString nameOf(const Rec& r, const fields::FieldList<Rec>& f, int line)
    {
        const QString code = f[line * kLineColumns + kCodeColumn].write(r).toString().trimmed();
        const QString name = f[line * kLineColumns + kNameColumn].write(r).toString().trimmed();
        if (code.isEmpty() && name.isEmpty())
            return QString();
        return code.isEmpty() || name.isEmpty() ? code + name : code + u' ' + name;
    }
};

template <class Rec> bool sameLine(const fields::FieldList<Rec>& f, const Rec& a, int i, const Rec& b, int j)
{
    for (int c = 0; c < kLineColumns; ++c)
        if (!sameCell(f[i * kLineColumns + c].write(a), f[j * kLineColumns + c].write(b)))
            return false;
    return true;
}

template <class Rec>
[[noreturn]] void refuseLine(const fields::FieldList<Rec>& f, const Rec& r, int line, const QString& kind)
{
    const QString name = kind + u'【' + LineSet<Rec>::nameOf(r, f, line) + u'】';
    throw WriteFailed{DbChangedElsewhere, Row_RefusalText(RowGuard{RowGuard::Changed}, name)};
}

// See Sagyo_MergeLines.
template <class Rec>
Rec mergeLines(const Rec& base, const Rec& edited, const Rec& now, const fields::FieldList<Rec>& f,
               const QString& kind)
{
    const LineSet<Rec> b(base, f), e(edited, f), n(now, f);
    struct Placed {
        const Rec* rec;
        int line;
        QString key;
    };
    QVector<Placed> out;
    // The edit's lines in the edit's order.
    for (qsizetype k = 0; k < e.keys.size(); ++k) {
        const QString& key = e.keys[k];
        const int el = e.lines[k], bl = b.line(key), nl = n.line(key);
        if (bl >= 0 && sameLine(f, edited, el, base, bl)) {
            // Left as it was here: as stored now, or gone when the other workstation removed it.
            if (nl >= 0)
                out.push_back({&now, nl, key});
            continue;
        }
        // Changed or added here: refused when the other workstation made it something else meanwhile.
        const bool keptThere =
            nl >= 0 ? sameLine(f, now, nl, edited, el) || (bl >= 0 && sameLine(f, now, nl, base, bl))
                    : bl < 0;
        if (!keptThere)
            refuseLine(f, edited, el, kind);
        out.push_back({&edited, el, key});
    }
    // The lines removed here go, unless the other workstation changed them meanwhile.
    for (qsizetype k = 0; k < b.keys.size(); ++k) {
        const int nl = n.line(b.keys[k]);
        if (e.line(b.keys[k]) < 0 && nl >= 0 && !sameLine(f, now, nl, base, b.lines[k]))
            refuseLine(f, now, nl, kind);
    }
    // The lines added on the other workstation, each after the line it follows there.
    for (qsizetype k = 0; k < n.keys.size(); ++k) {
        const QString& key = n.keys[k];
        if (b.line(key) >= 0 || e.line(key) >= 0)
            continue;
        qsizetype at = 0;
        for (qsizetype p = k - 1; p >= 0 && at == 0; --p)
            for (qsizetype o = 0; o < out.size(); ++o)
                if (out[o].key == n.keys[p]) {
                    at = o + 1;
                    break;
                }
        out.insert(at, {&now, n.lines[k], key});
    }
    if (out.size() > LineCount)
        throw WriteFailed{DbChangedElsewhere,
                          QStringLiteral("他の端末で追加された%1と合わせると%2行を超えるため登録できません｡")
                              .arg(kind)
                              .arg(LineCount)};
    Rec row = edited;
    const Rec blank{};
    for (int j = 0; j < LineCount; ++j) {
        const bool used = j < out.size();
        const Rec& from = used ? *out[j].rec : blank;
        const int line = used ? out[j].line : j;
        for (int c = 0; c < kLineColumns; ++c)
            f[j * kLineColumns + c].read(row, f[line * kLineColumns + c].write(from));
    }
    return row;
}

} // namespace

void Index_MergePacked(IndexRec& row, const IndexRec& base, const IndexRec& edited, const IndexRec& now)
{
    mergeSteps(row, base, edited, now);
    // The single-test items and flags: a bit each.
    Row_MergeWord(row.汎用フラグ1, base.汎用フラグ1, edited.汎用フラグ1, now.汎用フラグ1);
    Row_MergeWord(row.汎用フラグ2, base.汎用フラグ2, edited.汎用フラグ2, now.汎用フラグ2);
}

void Kokyaku_MergePacked(KokyakuRec& row, const KokyakuRec& base, const KokyakuRec& edited,
                         const KokyakuRec& now)
{
    mergeSteps(row, base, edited, now);
}

void Sharyo_MergePacked(SharyoRec& row, const SharyoRec& base, const SharyoRec& edited, const SharyoRec& now)
{
    Row_MergeChars(row.記録簿その他, base.記録簿その他, edited.記録簿その他, now.記録簿その他);
    Row_MergeElements(row.ODOメーター交換, base.ODOメーター交換, edited.ODOメーター交換, now.ODOメーター交換);
}

void Kensa_MergePacked(KensaRec& row, const KensaRec& base, const KensaRec& edited, const KensaRec& now)
{
    Row_MergeMarks(row.入検目視, base.入検目視, edited.入検目視, now.入検目視);
    Row_MergeMarks(row.整備結果, base.整備結果, edited.整備結果, now.整備結果);
    Row_MergeMarks(row.完検目視, base.完検目視, edited.完検目視, now.完検目視);
    Row_MergeMarks(row.特殊点検記号, base.特殊点検記号, edited.特殊点検記号, now.特殊点検記号);
    Row_MergeMarks(row.その他点検記号, base.その他点検記号, edited.その他点検記号, now.その他点検記号);
    Row_MergeMarks(row.OBD診断入検目視, base.OBD診断入検目視, edited.OBD診断入検目視, now.OBD診断入検目視);
    Row_MergeMarks(row.OBD診断整備結果, base.OBD診断整備結果, edited.OBD診断整備結果, now.OBD診断整備結果);
    Row_MergeElements(row.特殊点検名, base.特殊点検名, edited.特殊点検名, now.特殊点検名);
    Row_MergeElements(row.その他点検名, base.その他点検名, edited.その他点検名, now.その他点検名);
    Row_MergeElements(row.アドバイス, base.アドバイス, edited.アドバイス, now.アドバイス);
    Row_MergeElements(row.パッド残り, base.パッド残り, edited.パッド残り, now.パッド残り);
    Row_MergeElements(row.タイヤ溝, base.タイヤ溝, edited.タイヤ溝, now.タイヤ溝);
    Row_MergeElements(row.パッド新品, base.パッド新品, edited.パッド新品, now.パッド新品);
    Row_MergeElements(row.タイヤ新品, base.タイヤ新品, edited.タイヤ新品, now.タイヤ新品);
    Row_MergeElements(row.ブレーキロック, base.ブレーキロック, edited.ブレーキロック, now.ブレーキロック);
    Row_MergeElements(row.Wタイヤ, base.Wタイヤ, edited.Wタイヤ, now.Wタイヤ);
    Row_MergeElements(row.HLT_OVS, base.HLT_OVS, edited.HLT_OVS, now.HLT_OVS);
    // Each stage's verdict word holds a two-bit code per test and standard, the measuring keys and their
    // results a two-bit code per key: a save changes the codes of its own tests, each code whole.
    for (size_t stage = 0; stage < row.判定.size(); ++stage)
        Row_MergeCodes(row.判定[stage], base.判定[stage], edited.判定[stage], now.判定[stage], 2);
    Row_MergeCodes(row.測定キー, base.測定キー, edited.測定キー, now.測定キー, 2);
    Row_MergeCodes(row.合否, base.合否, edited.合否, now.合否, 2);
}

void Shashu_MergePacked(ShashuRec& row, const ShashuRec& base, const ShashuRec& edited, const ShashuRec& now)
{
    Row_MergeElements(row.軸重不明, base.軸重不明, edited.軸重不明, now.軸重不明);
    CarModel_NormalizeSideSlip(row, 0);
}

SagyoRec Sagyo_MergeLines(const SagyoRec& base, const SagyoRec& edited, const SagyoRec& now)
{
    return mergeLines(base, edited, now, Sagyo_LineFields(), QStringLiteral("作業"));
}

BuhinRec Buhin_MergeLines(const BuhinRec& base, const BuhinRec& edited, const BuhinRec& now)
{
    return mergeLines(base, edited, now, Buhin_LineFields(), QStringLiteral("部品"));
}

} // namespace lm
