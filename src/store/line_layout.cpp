/*
 * Converts between the line arrays of a visit record and the three text columns of a line group.
 * Templates hold the common algorithm, and small overloads for SagyoRec and BuhinRec supply what
 * differs: the name member, the action column and the cut of the code. Before writing, firstMisfit
 * should report no line, because packGroup does not check widths itself. On reading, unpackGroup
 * fills only lines that have a stored slot, so a reused record needs clearLines first. Nothing is
 * kept between calls.
 */
#include "store/line_layout.h"

#include "platform/vb/vb.h"

#include <cmath>

namespace lm::lines
{

namespace
{

constexpr int kSlotWidth = 16;
constexpr int kCodeWidth = 15;
constexpr int kQuantityWidth = 4;
const QChar kTextEnd(u'^');
// A caret inside a name would end it early on reading: it is stored as the full-width caret.
const QChar kWideCaret(u'＾');

// A one-character field as the "@" format writes it: a space when empty.
QString oneChar(const QString& s)
{
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

QString layoutSlotOf(const QString& kubun, const QString& code)
{
    // Padding and then cutting gives exactly 15 characters for any code: 区分 "A" with code "123"
    // becomes "A123" and 12 spaces. 区分 is not cut, so a longer one would make the slot wider than
    // 16 and displace the slots after it.
    return oneChar(kubun) + (code + QString(kCodeWidth, QLatin1Char(' '))).left(kCodeWidth);
}

bool namePresent(const QString& code, const QString& name)
{
    return !vb::Trim(code).isEmpty() && !vb::Trim(name).isEmpty();
}

QString storableName(QString name)
{
    name.replace(kTextEnd, kWideCaret);
    return name;
}

QString quantityText(float q)
{
    return vb::Format(static_cast<double>(q), QStringLiteral("00.0"));
}

bool quantityFits(float q)
{
    // Testing the formatted length catches values that round up: 99.96 becomes "100.0", five
    // characters, and is refused, while 5 becomes "05.0" and fits. NaN and infinity are ruled out
    // first.
    return std::isfinite(q) && q >= 0.0f && quantityText(q).size() == kQuantityWidth;
}

// Table-specific pieces of the two twin layouts.
QString& nameOf(SagyoRec& r, int i)
{
    return r.指示名[i];
}
QString& nameOf(BuhinRec& r, int i)
{
    return r.部品名[i];
}
const QString& nameOf(const SagyoRec& r, int i)
{
    return r.指示名[i];
}
const QString& nameOf(const BuhinRec& r, int i)
{
    return r.部品名[i];
}

// Work names are stored as held; part names without surrounding blanks.
QString storedName(const SagyoRec& r, int i)
{
    return storableName(r.指示名[i]);
}
QString storedName(const BuhinRec& r, int i)
{
    return storableName(vb::Trim(r.部品名[i]));
}

QString actionField(const SagyoRec&)
{
    return QStringLiteral("処置");
}
QString actionField(const BuhinRec&)
{
    return QStringLiteral("数量");
}

bool actionFits(const SagyoRec& r, int i)
{
    // A blank 処置 of any length passes, because packAction replaces it with a single space.
    return vb::Trim(r.処置[i]).isEmpty() || r.処置[i].size() <= 1;
}
bool actionFits(const BuhinRec& r, int i)
{
    return quantityFits(r.数量[i]);
}

QString packAction(SagyoRec& r, int i)
{
    // Changes the caller's record too, so that it agrees with what a later read returns.
    if (vb::Trim(r.処置[i]).isEmpty())
        r.処置[i] = QStringLiteral(" ");
    return oneChar(r.処置[i]);
}
QString packAction(BuhinRec& r, int i)
{
    return quantityText(r.数量[i]);
}

// Work codes are the slot's last 15 characters, part codes characters 2 to 16.
QString slotCode(const SagyoRec&, const QString& slot)
{
    // For a full 16-character slot both cuts give the same text; they differ only when a slot is
    // shorter.
    return slot.right(kCodeWidth);
}
QString slotCode(const BuhinRec&, const QString& slot)
{
    return slot.mid(1, kCodeWidth);
}

void unpackAction(SagyoRec& r, int i, int k, const QVariant& actions)
{
    // A Null action column leaves 処置 as it was, whereas the parts version below treats it as an
    // error.
    if (!actions.isNull())
        r.処置[i] = actions.toString().mid(k, 1);
}
void unpackAction(BuhinRec& r, int i, int k, const QVariant& actions)
{
    if (actions.isNull())
        throw vb::VbError(vb::ErrTypeMismatch);
    r.数量[i] = vb::CSng(vb::CDbl(actions.toString().mid(kQuantityWidth * k, kQuantityWidth)));
}

void clearAction(SagyoRec& r, int i)
{
    r.処置[i].clear();
}
void clearAction(BuhinRec& r, int i)
{
    r.数量[i] = 0.0f;
}

template <class Rec> bool present(const Rec& rec, int line)
{
    return namePresent(rec.コード[line], nameOf(rec, line));
}

// The field of a present line that the layout cannot hold, or "" when the line fits.
template <class Rec> QString misfitField(const Rec& rec, int i)
{
    // An absent line is never stored, so whatever it holds cannot break the layout.
    if (!present(rec, i))
        return QString();
    if (rec.区分[i].size() > 1)
        return QStringLiteral("区分");
    if (rec.コード[i].size() > kCodeWidth)
        return QStringLiteral("コード");
    if (!actionFits(rec, i))
        return actionField(rec);
    return QString();
}

template <class Rec> Misfit misfit(const Rec& rec)
{
    // Stops at the first line that does not fit; later ones show up only after that one is
    // corrected.
    for (int i = 0; i < LineCount; ++i) {
        const QString field = misfitField(rec, i);
        if (!field.isEmpty())
            return {i, field};
    }
    return {};
}

template <class Rec> GroupColumns pack(Rec& rec, int table, int group)
{
    QString codes, actions, texts;
    for (int k = 0; k < LinesPerGroup; ++k) {
        // Groups and positions count from 0, tables from 1: table 2, group 3, k = 1 is (2 - 1) *
        // 30 + 3 * 3 + 1 = 40.
        const int i = lineIndex(table, group, k);
        if (!present(rec, i))
            continue;
        codes += layoutSlotOf(rec.区分[i], rec.コード[i]);
        actions += packAction(rec, i);
        texts += storedName(rec, i) + kTextEnd;
    }
    return {codes, actions, texts};
}

template <class Rec> void unpack(Rec& rec, int table, int group, const GroupColumns& columns)
{
    // Without a code column the group has no stored lines, and the record's lines keep their
    // present content.
    if (columns.codes.isNull())
        return;
    const QString codes = columns.codes.toString();
    int p = 0; // start of the next name in the text column
    for (int k = 0; k < LinesPerGroup; ++k) {
        const QString slot = codes.mid(kSlotWidth * k, kSlotWidth);
        // Slots are stored without gaps, so an empty one means that the column has ended.
        if (slot.isEmpty())
            continue;
        const int i = lineIndex(table, group, k);
        rec.区分[i] = slot.left(1);
        // The padding is kept: a code stored as "123" comes back with its trailing spaces, 15
        // characters long.
        rec.コード[i] = slotCode(rec, slot);
        unpackAction(rec, i, k, columns.actions);
        // Tested only once a slot exists, so a group without lines may lack its text column. A
        // throw here or below leaves the record partly filled, including this line's 区分 and コード.
        if (columns.texts.isNull())
            throw vb::VbError(vb::ErrTypeMismatch);
        const QString texts = columns.texts.toString();
        // Names vary in length, so each search starts behind the previous caret. In "AB^C^" the
        // first finds 2 and yields "AB", the next starts at 3, finds 4 and yields "C". Two carets
        // in a row yield an empty name.
        const int q = texts.indexOf(kTextEnd, p);
        if (q < 0)
            throw vb::VbError(vb::ErrInvalidCall);
        nameOf(rec, i) = texts.mid(p, q - p);
        p = q + 1;
    }
}

template <class Rec> void clear(Rec& rec)
{
    // Covers all 120 lines, hence all four tables, not just one group.
    for (int i = 0; i < LineCount; ++i) {
        rec.区分[i].clear();
        rec.コード[i].clear();
        clearAction(rec, i);
        nameOf(rec, i).clear();
    }
}

} // namespace

bool isPresent(const SagyoRec& rec, int line)
{
    return present(rec, line);
}
bool isPresent(const BuhinRec& rec, int line)
{
    return present(rec, line);
}
Misfit firstMisfit(const SagyoRec& rec)
{
    return misfit(rec);
}
Misfit firstMisfit(const BuhinRec& rec)
{
    return misfit(rec);
}
// The record is not const because packing work lines can rewrite a blank 処置.
GroupColumns packGroup(SagyoRec& rec, int table, int group)
{
    return pack(rec, table, group);
}
GroupColumns packGroup(BuhinRec& rec, int table, int group)
{
    return pack(rec, table, group);
}
void unpackGroup(SagyoRec& rec, int table, int group, const GroupColumns& columns)
{
    unpack(rec, table, group, columns);
}
void unpackGroup(BuhinRec& rec, int table, int group, const GroupColumns& columns)
{
    unpack(rec, table, group, columns);
}
void clearLines(SagyoRec& rec)
{
    clear(rec);
}
void clearLines(BuhinRec& rec)
{
    clear(rec);
}

} // namespace lm::lines
