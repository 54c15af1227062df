/*
 * Compares database rows held as column and value pairs, and merges an edit with what the store
 * holds now. The merges are three-way: a value as first read, the same value as edited, and the
 * value stored at present, where an untouched part follows the store and a touched part follows
 * the edit. Whole rows, strings and packed integers are each merged at their own grain, and
 * Row_SameValue decides equality for the row functions. The remaining functions turn changed
 * values and refused writes into Japanese text for the user. Nothing here writes to the database.
 */
#include "store/row_edit.h"

#include "platform/vb/vb.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

namespace lm
{

namespace
{

// A stored bit or a single character compares as the number it holds.
bool isNumber(const QVariant& v)
{
    return vb::isNumberType(v) || v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::Char;
}

bool isWhole(const QVariant& v)
{
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// Returns a pointer into the row, good only while that row is left unaltered. A null pointer means
// the column is absent, which callers keep apart from a column present with a null value.
const QVariant* valueOf(const RowValues& row, const QString& column)
{
    for (const auto& [name, value] : row)
        if (name == column)
            return &value;
    return nullptr;
}

} // namespace

bool Row_SameValue(const QVariant& a, const QVariant& b)
{
    // Null equals only null, so a null and a zero count as different.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (isNumber(a) && isNumber(b)) {
        // Whole numbers are compared as 64-bit integers because a double cannot tell neighbours
        // apart above 2^53.
        if (isWhole(a) && isWhole(b))
            return a.toLongLong() == b.toLongLong();
        return a.toDouble() == b.toDouble();
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    // Mixed types end up here, so the number 5 and the text "5" are the same value.
    return a.toString() == b.toString();
}

RowValues Row_ValuesIn(const dao::Recordset& rs, const QStringList& columns)
{
    RowValues out;
    out.reserve(columns.size());
    for (const QString& c : columns)
        out.push_back({c, rs.value(c)});
    return out;
}

// Walks the columns of the later row: one missing from the earlier row counts as changed, while
// one found only in the earlier row is not reported.
QStringList Row_Changed(const RowValues& before, const RowValues& after)
{
    QStringList out;
    for (const auto& [column, value] : after) {
        const QVariant* was = valueOf(before, column);
        if (!was || !Row_SameValue(*was, value))
            out << column;
    }
    return out;
}

// The result keeps the order of the row, not that of the column list.
RowValues Row_Only(const RowValues& row, const QStringList& columns)
{
    RowValues out;
    for (const auto& [column, value] : row)
        if (columns.contains(column))
            out.push_back({column, value});
    return out;
}

QStringList Row_Columns(const RowValues& row)
{
    QStringList out;
    for (const auto& [column, value] : row)
        out << column;
    return out;
}

// With base 5, edited 5 and now 7 the result is 7. With edited 6 and now 7 the result stays 6 and
// the column is also listed as a conflict; had now been 6 too, both sides agree and there is no
// conflict.
RowMerge<RowValues> Row_Merge(const RowValues& base, const RowValues& edited, const RowValues& now)
{
    RowMerge<RowValues> m{edited, {}, {}};
    for (auto& [column, value] : m.row) {
        const QVariant* was = valueOf(base, column);
        const QVariant* there = valueOf(now, column);
        if (was && Row_SameValue(*was, value)) {
            // If the present row lacks the column, the edited value stays, which here equals the
            // base.
            if (there)
                value = *there;
            continue;
        }
        m.edited << column;
        // A column absent from base or now still counts as edited but cannot conflict, as there is
        // nothing to compare it with.
        if (was && there && !Row_SameValue(*there, *was) && !Row_SameValue(*there, value))
            m.conflicts << column;
    }
    return m;
}

// Merges position by position: base "000", edited "010" and now "001" give "011". Unequal lengths
// leave the target untouched, so the caller must have set it beforehand. The target must not be
// the same object as base or edited, since it is overwritten before they are read.
void Row_MergeChars(QString& into, const QString& base, const QString& edited, const QString& now)
{
    if (base.size() != edited.size() || base.size() != now.size())
        return;
    into = now;
    for (qsizetype i = 0; i < base.size(); ++i)
        if (edited.at(i) != base.at(i))
            into[i] = edited.at(i);
}

void Row_MergeMarks(QString& into, const QString& base, const QString& edited, const QString& now)
{
    // A string shorter than another holds blanks in the places it lacks: a mark string stored empty (or
    // shorter) showed a blank per item, so a blank left alone there keeps what the string stored now holds.
    // Past the end of the string stored now there is nothing to keep: the edit's marks go there (a string the
    // screen lengthened to its style). A string the edit made shorter than the screen's stands as edited.
    if (edited.size() < base.size())
        return;
    const qsizetype n = std::max({base.size(), edited.size(), now.size()});
    const auto at = [](const QString& s, qsizetype i) { return i < s.size() ? s.at(i) : QChar(u' '); };
    into = now;
    // Base "", edited " 1" and now "2" give "21": the first place was left blank and keeps the
    // stored mark, the second lies past the stored string and takes the edit's.
    for (qsizetype i = 0; i < n; ++i) {
        const bool take = i < now.size() ? at(edited, i) != at(base, i) : i < edited.size();
        if (!take)
            continue;
        // Pads with blanks so that the indexed write below lands inside the string.
        if (into.size() <= i)
            into = into.leftJustified(i + 1, u' ');
        into[i] = at(edited, i);
    }
}

// Each code is a mask of bits that belong together. One changed bit widens the change to the whole
// mask, otherwise two edits could blend into a value nobody chose: for mask 0xF, base 1, edited 2
// and now 4 would give 6 bit by bit, but give 2 here. Bits outside the masks are merged singly.
void Row_MergeWord(int32_t& into, int32_t base, int32_t edited, int32_t now, std::span<const uint32_t> codes)
{
    uint32_t changed = uint32_t(edited) ^ uint32_t(base);
    for (const uint32_t code : codes)
        if ((changed & code) != 0)
            changed |= code;
    into = int32_t((uint32_t(now) & ~changed) | (uint32_t(edited) & changed));
}

void Row_MergeCodes(int32_t& into, int32_t base, int32_t edited, int32_t now, int width)
{
    const uint32_t field = (1u << width) - 1u;
    std::array<uint32_t, 32> codes{};
    std::size_t n = 0;
    // Only fields that fit whole are built: width 4 gives eight, while width 5 gives six and
    // leaves the top two bits to be merged singly.
    for (int shift = 0; shift + width <= 32; shift += width)
        codes[n++] = field << shift;
    Row_MergeWord(into, base, edited, now, std::span<const uint32_t>(codes.data(), n));
}

QString Row_RefusalText(const RowGuard& g, const QString& rowName)
{
    switch (g.outcome) {
    case RowGuard::Changed:
        return rowName + QStringLiteral("は他の端末で変更されています｡\r\n"
                                        "保存されている内容を確認してから登録し直して下さい｡");
    case RowGuard::Gone:
        return rowName + QStringLiteral("は他の端末で削除されています｡");
    default:
        // An empty text tells the caller that this outcome has no refusal message.
        return QString();
    }
}

QString Row_ValueText(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("（空欄）");
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
        const QDate d = value.toDate();
        // The zero date stands for no date and reads as blank; for other dates the time of day is
        // dropped.
        return d.isValid() && d != dao::zeroDate().date() ? d.toString(QStringLiteral("yyyy/MM/dd"))
                                                          : QStringLiteral("（空欄）");
    }
    const QString text = value.toString();
    return text.trimmed().isEmpty() ? QStringLiteral("（空欄）") : text;
}

namespace
{
// The values another workstation changed since the screen opened, one a line, then what was not done.
QString changedElsewhereText(const QStringList& changed, const QString& notDone)
{
    return QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n") +
           changed.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + notDone;
}
} // namespace

QString Row_PrintRefusalText(const QStringList& changed)
{
    return changedElsewhereText(changed, QStringLiteral("印字も保存もしていません｡"));
}

QStringList Row_ChangedNow(const RowValues& shown, const RowValues& now)
{
    QStringList out;
    for (const auto& [column, was] : shown) {
        const auto there =
            std::find_if(now.begin(), now.end(), [&](const auto& n) { return n.first == column; });
        const QVariant value = there == now.end() ? QVariant() : there->second;
        // A column that has vanished is reported as well, with the blank text as its value.
        if (there == now.end() || !Row_SameValue(value, was))
            out << column + u'【' + Row_ValueText(value) + u'】';
    }
    return out;
}

QString Row_DeleteRefusalText(const QStringList& changed)
{
    return changedElsewhereText(changed, QStringLiteral("削除していません｡"));
}

namespace detail
{

QString sourceName(const dao::Database& db)
{
    // Drops the folder and only the last suffix, so "a.b.mdb" gives "a.b".
    return QFileInfo(db.path()).completeBaseName();
}

QString sourceName(const dao::Workspace&)
{
    return QStringLiteral("DaoWs");
}

} // namespace detail

} // namespace lm
