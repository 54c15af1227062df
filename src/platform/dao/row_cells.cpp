// The whole-row save by a key (Database::writeByKey): the row searched through the key's index, the
// columns whose cells differ from what it holds rewritten (a row that holds them all is left as it is), or
// the row added from the cells a writer set, by statements made once per table and kept.

#include "platform/dao/dao_connection.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/stored_cell.h"
#include "platform/dao/utf8_text.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace lm::dao
{

using detail::FieldInfo;

RowCells::RowCells() = default;
RowCells::~RowCells() = default;

int RowCells::fieldCount() const
{
    return int(fields_->size());
}

void RowCells::requireField(int ordinal) const
{
    if (ordinal < 0 || ordinal >= fields_->size())
        throw DaoError(ErrItemNotFound,
                       QStringLiteral("列番号 %1 はこのコレクションにありません。").arg(ordinal));
}

const QString& RowCells::fieldName(int ordinal) const
{
    requireField(ordinal);
    return fields_->at(ordinal).name;
}

int RowCells::ordinalOf(const QString& column) const
{
    // The name as the table spells it first; only another spelling needs the width and case folding.
    if (const auto it = ordinals_->constFind(column); it != ordinals_->constEnd())
        return *it;
    return ordinals_->value(normalizedName(column), -1);
}

void RowCells::setCell(int ordinal, BoundCell&& cell)
{
    requireField(ordinal);
    if (cell.kind == BoundCell::Text) {
        detail::requireTextFits(cell.text, fields_->at(ordinal));
        textChars_ += cell.text.size();
    }
    cells_[size_t(ordinal)] = std::move(cell);
    if (held_)
        setOverFound(ordinal, 1);
    else
        mark(size_t(ordinal), 1);
}

void RowCells::requireFits(int ordinal) const
{
    detail::requireTextFits(cells_[size_t(ordinal)].text, fields_->at(ordinal));
}

void RowCells::setValue(int ordinal, const QVariant& v)
{
    requireField(ordinal);
    // Checked and converted now, so a value that does not fit fails where it is set.
    values_[ordinal] = detail::toStorage(v, fields_->at(ordinal));
    if (values_[ordinal].typeId() == QMetaType::QString)
        textChars_ += static_cast<const QString*>(values_[ordinal].constData())->size();
    if (held_)
        setOverFound(ordinal, 2);
    else
        mark(size_t(ordinal), 2);
}

namespace
{

// The number a member of kind Byte, Int16 or Int32 at `m` holds.
inline qint64 wholeMember(MemberCell::Kind kind, const char* m)
{
    return kind == MemberCell::Byte    ? qint64(*reinterpret_cast<const uint8_t*>(m))
           : kind == MemberCell::Int16 ? qint64(*reinterpret_cast<const int16_t*>(m))
                                       : qint64(*reinterpret_cast<const int32_t*>(m));
}

// The member at `m` of step `s` as its column's cell `c`, as bindMembers sets it (a text counted in
// `textChars`, an invalid date as the zero date): false, `c` left as it was, when the column does not take
// its value as it is.
bool memberIntoCell(const MemberCell& s, const char* m, BoundCell& c, qsizetype& textChars)
{
    qint64 n = 0;
    switch (s.kind) {
    case MemberCell::Text: {
        const QString& text = *reinterpret_cast<const QString*>(m);
        if (s.high != 0 && text.size() > s.high)
            return false;
        c.kind = BoundCell::TextAt;
        c.textAt = &text;
        textChars += text.size();
        return true;
    }
    case MemberCell::Single: {
        const float x = *reinterpret_cast<const float*>(m);
        if (!std::isfinite(x))
            return false;
        c.kind = BoundCell::Real;
        c.real = double(x);
        return true;
    }
    case MemberCell::Date: {
        if (!detail::memberDateChars(*reinterpret_cast<const QDateTime*>(m), c.ascii))
            return false;
        c.kind = BoundCell::Ascii;
        c.asciiSize = 19;
        return true;
    }
    case MemberCell::Byte:
    case MemberCell::Int16:
    case MemberCell::Int32:
        n = wholeMember(s.kind, m);
        break;
    case MemberCell::Other:
        return false;
    }
    if (n < s.low || n > s.high)
        return false;
    c.kind = BoundCell::Whole;
    c.whole = n;
    return true;
}

// Whether every value of a member of kind `kind` lies in the range [low, high] of the step's column, so
// that its number is bound without a check.
bool holdsEveryValue(const MemberCell& s)
{
    switch (s.kind) {
    case MemberCell::Byte:
        return s.low <= 0 && s.high >= 255;
    case MemberCell::Int16:
        return s.low <= std::numeric_limits<int16_t>::min() && s.high >= std::numeric_limits<int16_t>::max();
    case MemberCell::Int32:
        return s.low <= std::numeric_limits<int32_t>::min() && s.high >= std::numeric_limits<int32_t>::max();
    default:
        return false;
    }
}

// Whether a column of this description stores a real that is a whole number as that number: the integer
// and numeric affinities of the declared types that give these column types (the real affinity reads such
// a number back as a real, so its cells never hold a whole number).
bool storesWholeReals(const FieldInfo& f)
{
    if (!f.typed)
        return false;
    switch (f.type) {
    case ColumnType::Boolean:
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Currency:
    case ColumnType::Date:
    case ColumnType::Single:
    case ColumnType::Double:
        return true;
    default:
        return false;
    }
}

// Whether a real bound into the column stores the whole number `whole`: it is that number exactly, and
// the column turns such a real into its number.
bool realStoresWhole(double real, qint64 whole, const FieldInfo& f)
{
    constexpr double kBound = 9.2e18; // inside the range of the numbers the affinity turns reals into
    return storesWholeReals(f) && real > -kBound && real < kBound && qint64(real) == whole &&
           double(whole) == real;
}

// Whether the stored value holds what a real bound into its column stores: the same real, or the whole
// number the column turns it into.
bool holdsReal(sqlite3_value* s, double real, const FieldInfo& f)
{
    switch (sqlite3_value_type(s)) {
    case SQLITE_FLOAT: {
        const double stored = sqlite3_value_double(s);
        return std::memcmp(&stored, &real, sizeof real) == 0;
    }
    case SQLITE_INTEGER:
        return realStoresWhole(real, sqlite3_value_int64(s), f);
    default:
        return false;
    }
}

// Whether the stored value is a whole number that equals `whole`.
inline bool holdsWhole(sqlite3_value* s, qint64 whole)
{
    return sqlite3_value_type(s) == SQLITE_INTEGER && sqlite3_value_int64(s) == whole;
}

// Whether the stored value is a text of the `size` bytes at `ascii`.
inline bool holdsAscii(sqlite3_value* s, const char* ascii, int size)
{
    return sqlite3_value_type(s) == SQLITE_TEXT && sqlite3_value_bytes(s) == size &&
           (size == 0 || std::memcmp(sqlite3_value_blob(s), ascii, size_t(size)) == 0);
}

// Whether the stored value is a text of the same UTF-8 as `text`.
inline bool holdsText(sqlite3_value* s, const QString& text)
{
    return sqlite3_value_type(s) == SQLITE_TEXT &&
           detail::utf8Equals(text, static_cast<const char*>(sqlite3_value_blob(s)), sqlite3_value_bytes(s));
}

// Whether the stored value holds what binding `c` into its column would store: the same kind and value, a
// text the same bytes of UTF-8. A cell the column's affinity would turn into another kind counts as a
// change, which the write then stores. The value is read only as far as the cell's kind asks: its type,
// then the part of that type.
bool holdsCell(sqlite3_value* s, const BoundCell& c, const FieldInfo& f)
{
    switch (c.kind) {
    case BoundCell::Whole:
        return holdsWhole(s, c.whole);
    case BoundCell::Real:
        return holdsReal(s, c.real, f);
    case BoundCell::Ascii:
        return holdsAscii(s, c.ascii, c.asciiSize);
    case BoundCell::Text:
        return holdsText(s, c.text);
    case BoundCell::TextAt:
        return holdsText(s, *c.textAt);
    }
    return false;
}

// holdsCell of a value in its stored form (RowCells::setValue) as the connection binds it: a text (a null
// one as an empty text), a whole number, a real, Null. A value of any other kind counts as a change.
bool holdsValue(sqlite3_value* s, const QVariant& v, const FieldInfo& f)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return holdsText(s, *static_cast<const QString*>(v.constData()));
    case QMetaType::Int:
        return holdsWhole(s, *static_cast<const int*>(v.constData()));
    case QMetaType::LongLong:
        return holdsWhole(s, *static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Double:
        return holdsReal(s, *static_cast<const double*>(v.constData()), f);
    default:
        return !v.isValid() && sqlite3_value_type(s) == SQLITE_NULL;
    }
}

} // namespace

void RowCells::setOverFound(int ordinal, unsigned char how)
{
    Q_ASSERT(held_ && !parameter_);
    sqlite3_value* const stored = sqlite3_column_value(held_, 1 + ordinal);
    const FieldInfo& f = fields_->at(ordinal);
    const bool holds = how == 2 ? holdsValue(stored, std::as_const(values_)[ordinal], f)
                                : holdsCell(stored, cells_[size_t(ordinal)], f);
    set_[size_t(ordinal)] = holds ? 0 : how;
}

int RowCells::compareMembers(const void* record, const MemberPlan& plan, int* left)
{
    const char* const base = static_cast<const char*>(record);
    const MemberCell* const steps = plan.steps.constData();
    BoundCell* const cells = cells_.data();
    unsigned char* const set = set_.data();
    sqlite3_stmt* const held = held_;
    const MemberBinding* b = plan.run.data();
    const MemberBinding* const end = b + plan.run.size();
    int leftCount = 0;
    qsizetype textChars = 0;
    Q_ASSERT(!parameter_);
    // The steps left to the caller lead the plan of steps sorted by what they do.
    if (plan.byOp)
        for (; leftCount < plan.leftSteps; ++b)
            left[leftCount++] = b->step;
    // A member its column holds leaves the column unset; one that differs sets the column's cell. No
    // binding is on over a row found, so a cell set is only marked (see mark). Each column is read as the
    // row holds it, for this member alone and only as far as the member's kind asks: its type, then the
    // value of that type.
    for (; b != end; ++b) {
        if (b->op <= MemberBinding::CellOnly) {
            left[leftCount++] = b->step;
            continue;
        }
        const char* const m = base + b->offset;
        const unsigned at = unsigned(b->at);
        sqlite3_value* const stored = sqlite3_column_value(held, 1 + int(at));
        qint64 n = 0;
        switch (b->op) {
        case MemberBinding::Left:
        case MemberBinding::CellOnly:
            continue;
        case MemberBinding::Text: {
            const QString& text = *reinterpret_cast<const QString*>(m);
            if (b->limit != 0 && text.size() > b->limit) {
                left[leftCount++] = b->step;
                continue;
            }
            if (holdsText(stored, text))
                continue;
            BoundCell& c = cells[at];
            c.kind = BoundCell::TextAt;
            c.textAt = &text;
            textChars += text.size();
            set[at] = 1;
            continue;
        }
        case MemberBinding::Single: {
            const float x = *reinterpret_cast<const float*>(m);
            if (!std::isfinite(x)) {
                left[leftCount++] = b->step;
                continue;
            }
            if (holdsReal(stored, double(x), fields_->at(qsizetype(at))))
                continue;
            BoundCell& c = cells[at];
            c.kind = BoundCell::Real;
            c.real = double(x);
            set[at] = 1;
            continue;
        }
        case MemberBinding::Date: {
            // An invalid date is written as the zero date.
            BoundCell& c = cells[at];
            if (!detail::memberDateChars(*reinterpret_cast<const QDateTime*>(m), c.ascii)) {
                left[leftCount++] = b->step;
                continue;
            }
            if (holdsAscii(stored, c.ascii, 19))
                continue;
            c.kind = BoundCell::Ascii;
            c.asciiSize = 19;
            set[at] = 1;
            continue;
        }
        case MemberBinding::ByteChecked:
        case MemberBinding::Int16Checked:
        case MemberBinding::Int32Checked:
            n = wholeMember(steps[b->step].kind, m);
            if (n < steps[b->step].low || n > steps[b->step].high) {
                left[leftCount++] = b->step;
                continue;
            }
            break;
        case MemberBinding::Byte:
            n = *reinterpret_cast<const uint8_t*>(m);
            break;
        case MemberBinding::Int16:
            n = *reinterpret_cast<const int16_t*>(m);
            break;
        case MemberBinding::Int32:
            n = *reinterpret_cast<const int32_t*>(m);
            break;
        }
        // A whole number of its column's range.
        if (holdsWhole(stored, n))
            continue;
        BoundCell& c = cells[at];
        c.kind = BoundCell::Whole;
        c.whole = n;
        set[at] = 1;
    }
    textChars_ += textChars;
    // The steps left by their values come after the plan's own left ones: back in the steps' order.
    if (plan.byOp && leftCount > plan.leftSteps)
        std::sort(left, left + leftCount);
    return leftCount;
}

const RowCells::MemberPlan& RowCells::planOf(std::vector<std::unique_ptr<MemberPlan>>& plans,
                                             const QVector<MemberCell>& steps, const int* parameter,
                                             const std::vector<BoundList>* bound) const
{
    for (const std::unique_ptr<MemberPlan>& p : plans)
        if (p->steps.constData() == steps.constData() && p->steps.size() == steps.size())
            return *p;
    // A table's rows are written by a list or two: the one made longest ago makes room, unless this write
    // bound a list by it (its bound lists name it until the write runs).
    constexpr size_t kPlans = 4;
    if (plans.size() >= kPlans) {
        const auto unused = std::find_if(plans.begin(), plans.end(), [bound](const auto& p) {
            return !bound || std::none_of(bound->begin(), bound->end(),
                                          [&p](const BoundList& l) { return l.plan == p.get(); });
        });
        if (unused != plans.end())
            plans.erase(unused);
    }
    MemberPlan& plan = *plans.emplace_back(std::make_unique<MemberPlan>());
    plan.steps = steps;
    plan.run.resize(size_t(steps.size()));
    const size_t columns = set_.size();
    std::vector<unsigned char> taken(columns, 0); // the columns a step binds or sets
    bool twice = false;
    for (int i = 0; i < steps.size(); ++i) {
        const MemberCell& s = steps[i];
        MemberBinding& b = plan.run[size_t(i)];
        b.step = i;
        if (s.kind == MemberCell::Other || s.at < 0 || size_t(s.at) >= columns)
            continue; // Left
        b.at = s.at;
        b.offset = s.offset;
        b.parameter = parameter ? parameter[s.at] : 0;
        twice = twice || taken[size_t(s.at)] != 0;
        taken[size_t(s.at)] = 1;
        const bool wide = holdsEveryValue(s);
        switch (s.kind) {
        case MemberCell::Text:
            b.op = MemberBinding::Text;
            // A limit beyond what an int counts is no limit: no text is that long.
            b.limit = s.high > 0 && s.high <= std::numeric_limits<int>::max() ? int(s.high) : 0;
            break;
        case MemberCell::Single:
            b.op = MemberBinding::Single;
            break;
        case MemberCell::Date:
            b.op = MemberBinding::Date;
            break;
        case MemberCell::Byte:
            b.op = wide ? MemberBinding::Byte : MemberBinding::ByteChecked;
            break;
        case MemberCell::Int16:
            b.op = wide ? MemberBinding::Int16 : MemberBinding::Int16Checked;
            break;
        case MemberCell::Int32:
            b.op = wide ? MemberBinding::Int32 : MemberBinding::Int32Checked;
            break;
        case MemberCell::Other:
            break;
        }
        if (parameter && b.parameter <= 0)
            b.op = MemberBinding::CellOnly;
    }
    plan.byOp = !twice;
    if (plan.byOp)
        std::stable_sort(plan.run.begin(), plan.run.end(),
                         [](const MemberBinding& a, const MemberBinding& b) { return a.op < b.op; });
    plan.leftSteps = int(std::count_if(plan.run.begin(), plan.run.end(),
                                       [](const MemberBinding& b) { return b.op == MemberBinding::Left; }));
    return plan;
}

namespace
{

// A text bound at `parameter` of the binding's statement as UTF-8 (the files' own encoding, so that SQLite
// neither copies nor converts it), in the binding's room, where it stays until the statement runs.
inline void bindUtf8(sqlite3_stmt* stmt, TextBlocks& room, int parameter, const QString& text)
{
    if (text.isEmpty()) {
        sqlite3_bind_text(stmt, parameter, "", 0, SQLITE_STATIC);
        return;
    }
    char* const start = room.take(3 * text.size() + detail::kUtf8Slack);
    char* const end = detail::utf8Into(start, text);
    room.end(end);
    detail::bindUtf8Bytes(stmt, parameter, start, end - start);
}

} // namespace

int RowCells::bindPlanned(const void* record, const MemberPlan& plan, int* left)
{
    const char* const base = static_cast<const char*>(record);
    const MemberCell* const steps = plan.steps.constData();
    sqlite3_stmt* const stmt = binding_->stmt;
    TextBlocks& room = *binding_->texts;
    unsigned char* const set = set_.data();
    int leftCount = 0;
    // Each member is bound at its parameter straight from where it stands; its column's cell is made only
    // for a write that turns out to need another statement (Writer::cellsOfBoundLists), by the list kept
    // here: the record stays as it is until the row is written.
    binding_->bound->push_back(BoundList{record, &plan});
    for (const MemberBinding& b : plan.run) {
        const char* const m = base + b.offset;
        qint64 n = 0;
        switch (b.op) {
        case MemberBinding::Left:
            left[leftCount++] = b.step;
            continue;
        case MemberBinding::CellOnly:
            // The statement lacks the column: the write needs another statement, which binds the cell.
            if (!memberIntoCell(steps[b.step], m, cells_[size_t(b.at)], textChars_))
                left[leftCount++] = b.step;
            else
                mark(size_t(b.at), 1);
            continue;
        case MemberBinding::Text: {
            const QString& text = *reinterpret_cast<const QString*>(m);
            if (b.limit != 0 && text.size() > b.limit) {
                left[leftCount++] = b.step;
                continue;
            }
            bindUtf8(stmt, room, b.parameter, text);
            break;
        }
        case MemberBinding::Single: {
            const float x = *reinterpret_cast<const float*>(m);
            if (!std::isfinite(x)) {
                left[leftCount++] = b.step;
                continue;
            }
            sqlite3_bind_double(stmt, b.parameter, double(x));
            break;
        }
        case MemberBinding::Date: {
            // Its text in the room, where it stays until the write runs.
            char* const chars = room.take(19);
            if (!detail::memberDateChars(*reinterpret_cast<const QDateTime*>(m), chars)) {
                left[leftCount++] = b.step;
                continue;
            }
            room.end(chars + 19);
            sqlite3_bind_text(stmt, b.parameter, chars, 19, SQLITE_STATIC);
            break;
        }
        case MemberBinding::ByteChecked:
        case MemberBinding::Int16Checked:
        case MemberBinding::Int32Checked:
            n = wholeMember(steps[b.step].kind, m);
            if (n < steps[b.step].low || n > steps[b.step].high) {
                left[leftCount++] = b.step;
                continue;
            }
            sqlite3_bind_int64(stmt, b.parameter, n);
            break;
        case MemberBinding::Byte:
            sqlite3_bind_int64(stmt, b.parameter, *reinterpret_cast<const uint8_t*>(m));
            break;
        case MemberBinding::Int16:
            sqlite3_bind_int64(stmt, b.parameter, *reinterpret_cast<const int16_t*>(m));
            break;
        case MemberBinding::Int32:
            sqlite3_bind_int64(stmt, b.parameter, *reinterpret_cast<const int32_t*>(m));
            break;
        }
        set[b.at] = 3;
    }
    // The steps left by their values come after the plan's own left ones: back in the steps' order.
    if (plan.byOp && leftCount > plan.leftSteps)
        std::sort(left, left + leftCount);
    return leftCount;
}

int RowCells::bindMembers(const void* record, const QVector<MemberCell>& steps, int* left)
{
    if (held_)
        return compareMembers(record, planOf(comparePlans_, steps, nullptr, nullptr), left);
    if (binding_)
        return bindPlanned(record, planOf(*binding_->plans, steps, parameter_, binding_->bound), left);
    return bindMembersOnce(record, steps.constData(), int(steps.size()), left);
}

int RowCells::bindMembersOnce(const void* record, const MemberCell* steps, int count, int* left)
{
    Q_ASSERT(!binding_);
    const char* const base = static_cast<const char*>(record);
    const size_t columns = set_.size();
    int leftCount = 0;
    for (int i = 0; i < count; ++i) {
        const MemberCell& s = steps[i];
        if (s.at >= 0 && size_t(s.at) < columns &&
            memberIntoCell(s, base + s.offset, cells_[size_t(s.at)], textChars_))
            mark(size_t(s.at), 1);
        else
            left[leftCount++] = i;
    }
    return leftCount;
}

void RowCells::Writer::cellsOfBoundLists()
{
    unsigned char* const set = cells.set_.data();
    for (const BoundList& l : boundLists) {
        const char* const base = static_cast<const char*>(l.record);
        const MemberCell* const steps = l.plan->steps.constData();
        for (const MemberBinding& b : l.plan->run)
            if (b.op > MemberBinding::CellOnly && set[b.at] == 3)
                memberIntoCell(steps[b.step], base + b.offset, cells.cells_[size_t(b.at)], cells.textChars_);
    }
}

char* TextBlocks::takeNew(qsizetype bytes)
{
    constexpr qsizetype kBlock = 16 * 1024;
    // The next block that holds it, else a new one; the blocks before keep the texts bound into them.
    if (block_ < blocks_.size() && used_ > 0)
        ++block_;
    while (block_ < blocks_.size() && blocks_[block_].size < bytes)
        ++block_;
    if (block_ == blocks_.size()) {
        const qsizetype size = std::max(kBlock, bytes);
        blocks_.push_back(Block{std::make_unique<char[]>(size_t(size)), size});
    }
    used_ = 0;
    return blocks_[block_].data.get();
}

void RowCells::setValue(const QString& column, const QVariant& v)
{
    const int ordinal = ordinalOf(column);
    if (ordinal < 0)
        throw DaoError(ErrItemNotFound,
                       QStringLiteral("列 '%1' はこのコレクションにありません。").arg(column));
    setValue(ordinal, v);
}

namespace
{

// The writers of the tables this thread saved rows of, by the table's description and alias; a few
// dozen at most (one per table and alias).
std::vector<std::unique_ptr<RowCells::Writer>>& keptWriters()
{
    thread_local std::vector<std::unique_ptr<RowCells::Writer>> kept;
    return kept;
}
constexpr size_t kKeptWriters = 32;

// The search of a writer's key column as a set makes it: " WHERE column = ?" as the column compares. The
// value stands for the key bound at each run, one of the column's type (a text would not convert to a
// number's column).
QString keyWhere(const Recordset::Impl& shape, const QString& keyColumn)
{
    const FieldInfo& f = shape.fields.at(shape.requireOrdinal(keyColumn));
    const bool text = detail::isTextColumn(f);
    QVariantList unused;
    return shape.whereSql(Criteria{{keyColumn, text ? QVariant(QString()) : QVariant(0)}}, unused);
}

} // namespace

std::unique_ptr<RowCells::Writer> RowCells::Writer::make(const Connection::TableInfo& info,
                                                         const QString& alias)
{
    auto w = std::make_unique<RowCells::Writer>();
    Recordset::Impl& s = w->shape;
    s.schema = alias;
    s.table = info.name;
    s.fields = info.fields;
    if (!info.uniqueKeys.isEmpty())
        s.keyColumns = info.uniqueKeys.first();
    s.selectList = info.selectList;
    s.ordinals = info.ordinals;
    s.texts = info.texts;
    s.updatable = true;
    w->cells.fields_ = &s.fields;
    w->cells.ordinals_ = &s.ordinals;
    w->cells.cells_.resize(size_t(info.fields.size()));
    w->cells.values_.resize(info.fields.size());
    w->cells.set_.assign(size_t(info.fields.size()), 0);
    w->keyOrdinals = s.keyOrdinals();
    return w;
}

bool RowCells::Writer::describes(const Connection::TableInfo& info, const QString& alias) const
{
    // Sets of one table on one connection share the column list while its description holds: the kept
    // copy holds the list, so its address is this description's alone.
    return shape.fields.constData() == info.fields.constData() && shape.fields.size() == info.fields.size() &&
           shape.schema == alias && shape.table == info.name;
}

bool RowCells::Writer::takenByTexts(quint64 epoch, const QString& alias, const QString& table) const
{
    return takenEpoch == epoch && takenTable.constData() == table.constData() &&
           takenTable.size() == table.size() && takenAlias.constData() == alias.constData() &&
           takenAlias.size() == alias.size();
}

bool RowCells::Writer::takenBy(quint64 epoch, const QString& alias, const QString& table) const
{
    return takenEpoch == epoch && detail::sameText(takenTable, table) && detail::sameText(takenAlias, alias);
}

const QString& RowCells::Writer::searchText(const QString& keyColumn, bool whole)
{
    if (keyOrdinal < 0 || keyColumn != searchColumn) {
        keyOrdinal = shape.requireOrdinal(keyColumn);
        searchColumn = keyColumn;
        search[0].clear();
        search[1].clear();
    }
    QString& text = search[whole ? 1 : 0];
    if (text.isEmpty()) {
        // The text of a search as a set makes it: the key's index compares as the column does. A table
        // without a unique key finds its row again by the whole row as read, as a set does.
        const QString where = keyWhere(shape, keyColumn);
        text = shape.selectText(true, where, true, !whole && !shape.keyColumns.isEmpty(),
                                detail::equalsFindsOneAtMost(shape.fields.at(keyOrdinal)));
    }
    return text;
}

bool RowCells::Writer::Kept::writes(const std::vector<unsigned char>& set) const
{
    if (text.isEmpty() || size_t(written.size()) != set.size())
        return false;
    const char* const w = written.constData();
    const unsigned char* const s = set.data();
    const size_t n = set.size();
    // Eight columns at a time: a mark (0 to 3) folded into its lowest bit, against the text's 0 or 1.
    constexpr std::uint64_t kLowBits = 0x0101010101010101u;
    std::uint64_t differ = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t marks, writes;
        std::memcpy(&marks, s + i, sizeof marks);
        std::memcpy(&writes, w + i, sizeof writes);
        differ |= ((marks | marks >> 1) & kLowBits) ^ writes;
    }
    for (; i < n; ++i)
        differ |= std::uint64_t((s[i] != 0 ? 1 : 0) ^ (w[i] != 0 ? 1 : 0));
    return differ == 0;
}

void RowCells::Writer::Kept::make(const Recordset::Impl& shape, const std::vector<unsigned char>& set,
                                  bool insert)
{
    const size_t n = set.size();
    written = QByteArray(qsizetype(n), '\0');
    parameter.assign(n, 0);
    columns = 0;
    for (size_t i = 0; i < n; ++i)
        if (set[i] != 0) {
            written[qsizetype(i)] = 1;
            parameter[i] = ++columns; // the text writes the columns in their order
        }
    text = shape.writeText(written, insert);
    plans.clear(); // their parameters were the last text's
}

RowCells::Writer::Kept& RowCells::Writer::rewriteOfSet()
{
    // A few sets: the saves of a table change the same columns again, or a few others.
    constexpr size_t kRewrites = 8;
    const auto it = std::find_if(rewrites.begin(), rewrites.end(),
                                 [this](const Kept& k) { return k.writes(cells.set_); });
    if (it != rewrites.end()) {
        std::rotate(rewrites.begin(), it, it + 1);
        return rewrites.front();
    }
    // The one used longest ago makes room; the slot of its statement on the connection serves the new one.
    if (rewrites.size() < kRewrites)
        rewrites.emplace_back();
    std::rotate(rewrites.begin(), rewrites.end() - 1, rewrites.end());
    rewrites.front().make(shape, cells.set_, false);
    return rewrites.front();
}

namespace
{

// A writer of the table under the alias for a call's length: a kept one (moved to the front, where the
// next call of the same table looks first), else one made for it and kept in place of the one used
// longest ago.
class TakenWriter
{
public:
    TakenWriter(Connection& c, const QString& alias, const QString& table)
    {
        // The saves of a job take the writers of its few tables by the same names, one after another: while
        // the connection's descriptions stay as they were, the writer those names took last is theirs.
        // The callers name their tables by the same texts every time: those are looked for first by where
        // their characters lie, without a comparison of names that only differ at their ends.
        const quint64 epoch = c.tablesEpoch();
        w_ = frontOfKept([&](const RowCells::Writer& w) { return w.takenByTexts(epoch, alias, table); });
        if (w_) {
            w_->busy = true;
            return;
        }
        takeAnew(c, alias, table, epoch);
    }
    ~TakenWriter() { w_->busy = false; }
    TakenWriter(const TakenWriter&) = delete;
    TakenWriter& operator=(const TakenWriter&) = delete;
    RowCells::Writer& operator*() const { return *w_; }
    RowCells::Writer* operator->() const { return w_; }

private:
    // The first idle kept writer that `found` accepts, moved to the front (the one taken last is looked at
    // first the next time); null if there is none.
    template <class Found> static RowCells::Writer* frontOfKept(Found&& found)
    {
        auto& kept = keptWriters();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (!(*it)->busy && found(**it)) {
                std::rotate(kept.begin(), it, it + 1);
                return kept.front().get();
            }
        return nullptr;
    }
    // The writer for names given by other texts, or taken by other names last, or not kept at all.
    [[gnu::noinline]] void takeAnew(Connection& c, const QString& alias, const QString& table, quint64 epoch)
    {
        w_ = frontOfKept([&](const RowCells::Writer& w) { return w.takenBy(epoch, alias, table); });
        if (w_) {
            w_->busy = true;
            return;
        }
        const Connection::TableInfo& info = c.table(alias, table);
        w_ = frontOfKept([&](const RowCells::Writer& w) { return w.describes(info, alias); });
        if (!w_) {
            auto& kept = keptWriters();
            own_ = RowCells::Writer::make(info, alias);
            w_ = own_.get();
            if (kept.size() >= kKeptWriters && !kept.back()->busy)
                kept.pop_back();
            if (kept.size() < kKeptWriters)
                kept.insert(kept.begin(), std::move(own_));
        }
        // The table's description may change the epoch: the names are kept under the one it left.
        w_->takenEpoch = c.tablesEpoch();
        w_->takenAlias = alias;
        w_->takenTable = table;
        w_->busy = true;
    }
    RowCells::Writer* w_ = nullptr;
    std::unique_ptr<RowCells::Writer> own_; // a writer not kept
};

} // namespace

namespace
{

// The parameter a search of a writer's table by `key` in the column `f` binds: a text key of a text
// column, the criterion as it is, as its UTF-8, which the connection keeps for the next search by the same
// key (a job's tables are searched by the vehicle's one key); any other key as a search converts it, made
// into `converted`.
Connection::Param keySearchParam(Connection& c, const QVariant& key, const FieldInfo& f, QVariant& converted)
{
    if (key.typeId() == QMetaType::QString && f.typed && detail::isTextColumn(f))
        return Connection::Param{nullptr, nullptr, c.keyUtf8(*static_cast<const QString*>(key.constData()))};
    converted = detail::toCriterion(key, f);
    return Connection::Param{&converted, nullptr};
}

} // namespace

bool RowCells::Writer::find(Connection& c, const QString& keyColumn, const QVariant& key,
                            Recordset::Impl::Row& row, Query* standing)
{
    const bool whole = standing != nullptr;
    const QString& text = searchText(keyColumn, whole);
    const FieldInfo& keyField = cells.fields_->at(keyOrdinal);
    Query own;
    Query& q = standing ? *standing : own;
    QVariant converted;
    const Connection::Param p = keySearchParam(c, key, keyField, converted);
    q = c.queryHeld(searchHeld[whole ? 1 : 0], text, &p, 1);
    if (!q.next())
        return false;
    row.rowid = q.int64(0);
    if (!standing)
        readMatch(q, row, false);
    return true;
}

void RowCells::Writer::readMatch(const Query& q, Recordset::Impl::Row& row, bool whole)
{
    const bool keyed = !shape.keyColumns.isEmpty();
    // The key's columns follow the rowid: first in a search of the place, at their positions in a search
    // of the row whole. Without a key every column is the row's match.
    const int n = keyed ? int(keyOrdinals.size()) : q.columnCount() - 1;
    QVector<QVariant>& into = keyed ? row.keys : row.values;
    into.resize(n);
    keyTexts.resize(size_t(n));
    keyIsText.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const StoredCell cell = q.cell(1 + (keyed && whole ? keyOrdinals[i] : i));
        if (keyed && cell.kind == StoredCell::Text) {
            // Kept as stored: the match binds these very bytes.
            QByteArray& bytes = keyTexts[size_t(i)];
            bytes.resize(cell.size);
            if (cell.size > 0)
                std::memcpy(bytes.data(), cell.bytes, size_t(cell.size));
            keyIsText[size_t(i)] = 1;
            into[i] = QVariant();
            continue;
        }
        into[i] = cell.value();
    }
}

namespace
{

// Whether any of the `count` (at most eight) marks at `marks` is set: nonzero when one is.
inline std::uint64_t anySet(const unsigned char* marks, size_t count)
{
    std::uint64_t word = 0;
    std::memcpy(&word, marks, count);
    return word;
}

// Whether no mark of `marks` is set, eight at a time.
bool noneSet(const std::vector<unsigned char>& marks)
{
    const unsigned char* const m = marks.data();
    const size_t n = marks.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        if (anySet(m + i, 8) != 0)
            return false;
    return anySet(m + i, n - i) == 0;
}

} // namespace

void RowCells::Writer::matchParams(const QVariant& rowid, const Recordset::Impl::Row& row,
                                   QVariantList& whole, QVarLengthArray<Connection::Param, 8>& params,
                                   qsizetype& textChars) const
{
    params.append(Connection::Param{&rowid, nullptr});
    const QVariantList& match = rowMatch(row, whole);
    const bool keyed = !shape.keyColumns.isEmpty();
    for (qsizetype k = 0; k < match.size(); ++k) {
        if (keyed && size_t(k) < keyIsText.size() && keyIsText[size_t(k)] != 0) {
            params.append(Connection::Param{nullptr, nullptr, QByteArrayView(keyTexts[size_t(k)])});
            continue;
        }
        const QVariant& m = match[k];
        params.append(Connection::Param{&m, nullptr});
        if (m.typeId() == QMetaType::QString)
            textChars += static_cast<const QString*>(m.constData())->size();
    }
}

const QVariantList& RowCells::Writer::rowMatch(const Recordset::Impl::Row& row, QVariantList& whole) const
{
    if (shape.keyColumns.isEmpty())
        shape.rowMatch(row, whole);
    return shape.keyColumns.isEmpty() ? whole : row.keys;
}

bool RowCells::Writer::save(Connection& c, const QString& alias, const QString& table,
                            const QString& keyColumn, const QVariant& key,
                            const std::function<void(RowCells&)>& fill,
                            const std::function<void(RowCells&)>& adding)
{
    const TakenWriter w(c, alias, table);
    RowCells& cells = w->cells;
    std::fill(cells.set_.begin(), cells.set_.end(), 0);
    cells.textChars_ = 0;
    cells.pending_.clear();
    w->boundLists.clear();

    // Outside a transaction the search and the write are one, so that no other user writes between them.
    std::optional<Transaction> hold;
    if (c.depth() == 0)
        hold.emplace(LockWait_Begin(c));
    c.claimForWrite(alias); // the write lock of the row's database before the row is searched

    // The row whole, with its rowid and its first unique key as stored (the whole row without a key): the
    // search stays on it while the cells set are compared with what it holds.
    Recordset::Impl::Row& row = w->found;
    Query standing;
    if (w->find(c, keyColumn, key, row, &standing)) {
        // Only the columns whose cells differ from the row's are written; a row that holds them all is not
        // written at all, so that its file is neither changed nor synced. Each column is compared with the
        // row as it is set (bindMembers for the members, setOverFound for the other cells and values), and
        // left unset where it holds what is set.
        sqlite3_stmt* const held = standing.statement();
        cells.held_ = held;
        const struct Unhold {
            RowCells& cells;
            ~Unhold() { cells.held_ = nullptr; }
        } unhold{cells};
        fill(cells);
        cells.held_ = nullptr;
        qsizetype textChars = cells.textChars_;
        if (noneSet(cells.set_)) {
            standing.finish();
            if (hold)
                hold->commit();
            return false;
        }
        // Only a row that changes is matched by its write: its key is read while the search stands on it.
        w->readMatch(standing, row, true);
        standing.finish();
        // The row as found: its rowid, then its first unique key as read (the row's match of a set's
        // rewrite), or without a key the whole row as read.
        const QVariant rowid(row.rowid);
        QVarLengthArray<Connection::Param, 8> match;
        QVariantList whole;
        w->matchParams(rowid, row, whole, match, textChars);
        Kept& k = w->rewriteOfSet();
        if (c.execHeldRow(k.held, k.text, cells, match.constData(), int(match.size()), textChars) == 0)
            throw DaoError(ErrDataChanged,
                           QStringLiteral("他のユーザーがこのレコードを変更または削除しました。"));
        if (hold)
            hold->commit();
        return false;
    }
    standing.finish();

    // A new row. The statement of the table's last addition is taken before the cells are set, so that
    // the members are bound into it as they are set: the additions of a table set the same columns every
    // time. When it turns out to write other columns, the cells set are bound into the right one as usual.
    Kept& last = w->addition;
    Query run;
    Binding binding;
    if (!last.text.isEmpty() && c.takeHeldRow(last.held, last.text, run, binding)) {
        w->texts.clear();
        binding.parameter = last.parameter.data();
        binding.texts = &w->texts;
        binding.plans = &last.plans;
        binding.bound = &w->boundLists;
        cells.binding_ = &binding;
        cells.parameter_ = binding.parameter;
    }
    const struct Unbind {
        RowCells& cells;
        ~Unbind()
        {
            cells.binding_ = nullptr;
            cells.parameter_ = nullptr;
        }
    } unbind{cells};
    if (adding)
        adding(cells);
    fill(cells);
    if (!cells.isSet(w->keyOrdinal))
        cells.setValue(w->keyOrdinal, key);
    // The columns set are the statement's when they are the ones it writes.
    const bool bound = binding.stmt && last.writes(cells.set_);
    cells.binding_ = nullptr;
    cells.parameter_ = nullptr;
    if (bound) {
        c.runHeldRow(run, cells, last.parameter.data(), last.columns, nullptr, 0, cells.textChars_);
    } else {
        run.finish();
        w->cellsOfBoundLists(); // before the plans go with the statement's text
        if (!last.writes(cells.set_))
            last.make(w->shape, cells.set_, true);
        c.execHeldRow(last.held, last.text, cells, nullptr, 0, cells.textChars_);
    }
    if (hold)
        hold->commit();
    return true;
}

bool RowCells::Writer::remove(Connection& c, const QString& alias, const QString& table,
                              const QString& keyColumn, const QVariant& key)
{
    const TakenWriter w(c, alias, table);
    std::optional<Transaction> hold;
    if (c.depth() == 0)
        hold.emplace(LockWait_Begin(c));
    c.claimForWrite(alias); // the write lock of the row's database before its row is searched
    // The row is searched and removed by one statement: under the write lock no other user's write comes
    // between the search and the removal, so the row removed is the one the search finds. Its text as a
    // set's search makes it: the key's index compares as the column does. A key that finds one row at
    // most removes by its search alone; else the first row the search finds goes.
    if (w->removal.isEmpty() || keyColumn != w->removalColumn) {
        // A column the table lacks fails as a search of it does.
        w->removalOrdinal = w->shape.requireOrdinal(keyColumn);
        const FieldInfo& f = w->cells.fields_->at(w->removalOrdinal);
        const QString where = keyWhere(w->shape, keyColumn);
        const QString& target = w->shape.target();
        w->removal = detail::equalsFindsOneAtMost(f)
                         ? QStringLiteral("DELETE FROM ") + target + where
                         : QStringLiteral("DELETE FROM ") + target +
                               QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + target + where +
                               QStringLiteral(" LIMIT 1)");
        w->removalColumn = keyColumn;
    }
    const FieldInfo& keyField = w->cells.fields_->at(w->removalOrdinal);
    QVariant converted;
    const Connection::Param p = keySearchParam(c, key, keyField, converted);
    const int removed = c.execHeld(w->removalHeld, w->removal, &p, 1);
    if (hold)
        hold->commit();
    return removed > 0;
}

} // namespace lm::dao
