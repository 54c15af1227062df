// The whole-row save by a key (Database::writeByKey): the row's place searched through the key's index,
// the row rewritten or added from the cells a writer set, by statements made once per table and kept.

#include "platform/dao/dao_connection.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/utf8_text.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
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
    mark(size_t(ordinal), 2);
}

namespace
{

// A text bound at `parameter` of the binding's statement as UTF-8 (the files' own encoding, so that SQLite
// neither copies nor converts it), in the binding's room, where it stays until the statement runs.
void bindUtf8(sqlite3_stmt* stmt, TextBlocks& room, int parameter, const QString& text)
{
    if (text.isEmpty()) {
        sqlite3_bind_text(stmt, parameter, "", 0, SQLITE_STATIC);
        return;
    }
    char* const start = room.take(3 * text.size() + detail::kUtf8Slack);
    char* const end = detail::utf8Into(start, text);
    room.end(end);
    sqlite3_bind_text64(stmt, parameter, start, sqlite3_uint64(end - start), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

int RowCells::bindMembers(const void* record, const MemberCell* steps, int count, int* left)
{
    const char* const base = static_cast<const char*>(record);
    BoundCell* const cells = cells_.data();
    const size_t columns = set_.size();
    Binding* const binding = binding_;
    int leftCount = 0;
    // Each member is set as its column's cell, and bound at once where the binding's statement has the
    // column (`p`): the cell then serves only a write that turns out to need another statement.
    const auto whole = [binding](BoundCell& c, int p, qint64 n, const MemberCell& s) {
        if (n < s.low || n > s.high)
            return false;
        c.kind = BoundCell::Whole;
        c.whole = n;
        if (p > 0)
            sqlite3_bind_int64(binding->stmt, p, n);
        return true;
    };
    for (int i = 0; i < count; ++i) {
        const MemberCell& s = steps[i];
        bool bound = false;
        int p = 0;
        if (s.kind != MemberCell::Other && s.at >= 0 && size_t(s.at) < columns) {
            BoundCell& c = cells[s.at];
            const char* const m = base + s.offset;
            p = binding ? parameter_[s.at] : 0;
            switch (s.kind) {
            case MemberCell::Text: {
                const QString& text = *reinterpret_cast<const QString*>(m);
                if (s.high == 0 || text.size() <= s.high) {
                    c.kind = BoundCell::TextAt;
                    c.textAt = &text;
                    textChars_ += text.size();
                    if (p > 0)
                        bindUtf8(binding->stmt, *binding->texts, p, text);
                    bound = true;
                }
                break;
            }
            case MemberCell::Byte:
                bound = whole(c, p, *reinterpret_cast<const uint8_t*>(m), s);
                break;
            case MemberCell::Int16:
                bound = whole(c, p, *reinterpret_cast<const int16_t*>(m), s);
                break;
            case MemberCell::Int32:
                bound = whole(c, p, *reinterpret_cast<const int32_t*>(m), s);
                break;
            case MemberCell::Single: {
                const float x = *reinterpret_cast<const float*>(m);
                if (std::isfinite(x)) {
                    c.kind = BoundCell::Real;
                    c.real = double(x);
                    if (p > 0)
                        sqlite3_bind_double(binding->stmt, p, c.real);
                    bound = true;
                }
                break;
            }
            case MemberCell::Date: {
                // An invalid date is written as the zero date.
                const QDateTime& d = *reinterpret_cast<const QDateTime*>(m);
                if (d.isValid() ? detail::dateChars(d, c.ascii) : detail::zeroDateChars(c.ascii)) {
                    c.kind = BoundCell::Ascii;
                    c.asciiSize = 19;
                    // The cell stays where it is until the write runs.
                    if (p > 0)
                        sqlite3_bind_text(binding->stmt, p, c.ascii, 19, SQLITE_STATIC);
                    bound = true;
                }
                break;
            }
            case MemberCell::Other:
                break;
            }
        }
        if (!bound) {
            left[leftCount++] = i;
        } else if (p > 0) {
            // Bound already: counted for the comparison with the statement's columns.
            unsigned char& m = set_[size_t(s.at)];
            setCount_ += m == 0 ? 1 : 0;
            m = 3;
        } else {
            mark(size_t(s.at), 1);
        }
    }
    return leftCount;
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
    return w;
}

bool RowCells::Writer::describes(const Connection::TableInfo& info, const QString& alias) const
{
    // Sets of one table on one connection share the column list while its description holds: the kept
    // copy holds the list, so its address is this description's alone.
    return shape.fields.constData() == info.fields.constData() && shape.fields.size() == info.fields.size() &&
           shape.schema == alias && shape.table == info.name;
}

const QString& RowCells::Writer::searchText(const QString& keyColumn)
{
    if (keyOrdinal >= 0 && keyColumn == searchColumn)
        return search;
    const int ordinal = shape.requireOrdinal(keyColumn);
    // The text of a search of the place as a set makes it: the key's index compares as the column does.
    QVariantList unused;
    const QString where = shape.whereSql(Criteria{{keyColumn, QString()}}, unused);
    // A table without a unique key finds its row again by the whole row as read, as a set does.
    search = shape.selectText(true, where, true, !shape.keyColumns.isEmpty());
    searchColumn = keyColumn;
    keyOrdinal = ordinal;
    return search;
}

bool RowCells::Writer::Kept::writes(const std::vector<unsigned char>& set) const
{
    if (text.isEmpty() || size_t(written.size()) != set.size())
        return false;
    const char* const w = written.constData();
    unsigned char differ = 0; // no early way out: a loop the compiler runs many columns at a time
    for (size_t i = 0; i < set.size(); ++i)
        differ |= (set[i] != 0 ? 1 : 0) ^ (w[i] != 0 ? 1 : 0);
    return differ == 0;
}

const QString& RowCells::Writer::writeText(bool insert)
{
    // A save of a table sets the same columns every time, so the text of the last write is compared
    // before any other is looked for.
    Kept& k = kept[insert ? 1 : 0];
    if (k.writes(cells.set_))
        return k.text;
    const size_t n = cells.set_.size();
    k.written = QByteArray(qsizetype(n), '\0');
    k.parameter.assign(n, 0);
    k.columns = 0;
    for (size_t i = 0; i < n; ++i)
        if (cells.set_[i] != 0) {
            k.written[qsizetype(i)] = 1;
            k.parameter[i] = ++k.columns; // the text writes the columns in their order
        }
    k.text = shape.writeText(k.written, insert);
    return k.text;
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
        const Connection::TableInfo& info = c.table(alias, table);
        auto& kept = keptWriters();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (!(*it)->busy && (*it)->describes(info, alias)) {
                std::rotate(kept.begin(), it, it + 1);
                w_ = kept.front().get();
                break;
            }
        if (!w_) {
            own_ = RowCells::Writer::make(info, alias);
            w_ = own_.get();
            if (kept.size() >= kKeptWriters && !kept.back()->busy)
                kept.pop_back();
            if (kept.size() < kKeptWriters)
                kept.insert(kept.begin(), std::move(own_));
        }
        w_->busy = true;
    }
    ~TakenWriter() { w_->busy = false; }
    TakenWriter(const TakenWriter&) = delete;
    TakenWriter& operator=(const TakenWriter&) = delete;
    RowCells::Writer& operator*() const { return *w_; }
    RowCells::Writer* operator->() const { return w_; }

private:
    RowCells::Writer* w_ = nullptr;
    std::unique_ptr<RowCells::Writer> own_; // a writer not kept
};

} // namespace

bool RowCells::Writer::find(Connection& c, const QString& keyColumn, const QVariant& key,
                            Recordset::Impl::Row& row)
{
    const QString& text = searchText(keyColumn);
    const QVariant wanted = detail::toCriterion(key, cells.fields_->at(keyOrdinal));
    const Connection::Param p{&wanted, nullptr};
    Query q = c.queryHeld(held[2], text, &p, 1);
    if (!q.next())
        return false;
    row.rowid = q.int64(0);
    const bool keyed = !shape.keyColumns.isEmpty();
    QVector<QVariant>& into = keyed ? row.keys : row.values;
    const int n = q.columnCount() - 1;
    into.resize(n);
    keyTexts.resize(size_t(n));
    keyIsText.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const StoredCell cell = q.cell(i + 1);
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
    return true;
}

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
    cells.setCount_ = 0;
    cells.unplaced_ = 0;
    cells.pending_.clear();

    // Outside a transaction the search and the write are one, so that no other user writes between them.
    std::optional<Transaction> hold;
    if (c.depth() == 0)
        hold.emplace(LockWait_Begin(c));
    c.claimForWrite(alias); // the write lock of the row's database before its place is searched

    // The row's place: its rowid and its first unique key as stored (the whole row without a key).
    Recordset::Impl::Row row;
    const bool found = w->find(c, keyColumn, key, row);

    // The statement of the table's last write of this kind, taken before the cells are set, so that
    // the members are bound into it as they are set: a save of a table sets the same columns every time.
    // When it turns out to write other columns, the cells set are bound into the right one as usual.
    Kept& last = w->kept[found ? 0 : 1];
    Query run;
    Binding binding;
    if (!last.text.isEmpty() && c.takeHeldRow(w->held[found ? 0 : 1], last.text, run, binding)) {
        w->texts.clear();
        binding.parameter = last.parameter.data();
        binding.texts = &w->texts;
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
    if (!found && adding)
        adding(cells);
    fill(cells);
    if (!found && !cells.isSet(w->keyOrdinal))
        cells.setValue(w->keyOrdinal, key);
    // The columns set are the statement's when none lacks a parameter and as many are set as it has.
    const bool bound = binding.stmt && cells.unplaced_ == 0 && cells.setCount_ == last.columns;
    cells.binding_ = nullptr;
    cells.parameter_ = nullptr;
    if (!bound)
        run.finish();

    const bool anySet = std::find_if(cells.set_.begin(), cells.set_.end(),
                                     [](unsigned char m) { return m != 0; }) != cells.set_.end();
    if (found) {
        if (anySet) {
            // The row as found: its rowid, then its first unique key as read (the row's match of a set's
            // rewrite), or without a key the whole row as read.
            const QVariant rowid(row.rowid);
            QVarLengthArray<Connection::Param, 8> match;
            QVariantList whole;
            qsizetype textChars = cells.textChars_;
            w->matchParams(rowid, row, whole, match, textChars);
            const int changed = bound ? c.runHeldRow(run, cells, last.parameter.data(), last.columns,
                                                     match.constData(), int(match.size()), textChars)
                                      : c.execHeldRow(w->held[0], w->writeText(false), cells,
                                                      match.constData(), int(match.size()), textChars);
            if (changed == 0)
                throw DaoError(ErrDataChanged,
                               QStringLiteral("他のユーザーがこのレコードを変更または削除しました。"));
        }
    } else if (bound) {
        c.runHeldRow(run, cells, last.parameter.data(), last.columns, nullptr, 0, cells.textChars_);
    } else {
        c.execHeldRow(w->held[1], w->writeText(true), cells, nullptr, 0, cells.textChars_);
    }
    run.finish();
    if (hold)
        hold->commit();
    return !found;
}

bool RowCells::Writer::remove(Connection& c, const QString& alias, const QString& table,
                              const QString& keyColumn, const QVariant& key)
{
    const TakenWriter w(c, alias, table);
    std::optional<Transaction> hold;
    if (c.depth() == 0)
        hold.emplace(LockWait_Begin(c));
    c.claimForWrite(alias); // the write lock of the row's database before its place is searched
    Recordset::Impl::Row row;
    const bool found = w->find(c, keyColumn, key, row);
    if (found) {
        // The row as found: by its rowid and its first unique key as read, so that a row that took its
        // place meanwhile stays.
        if (w->removal.isEmpty()) {
            QVariantList unused;
            w->removal = QStringLiteral("DELETE FROM ") + w->shape.target() +
                         QStringLiteral(" WHERE rowid = ?") +
                         w->shape.rowMatch(Recordset::Impl::Row{}, unused);
        }
        const QVariant rowid(row.rowid);
        QVarLengthArray<Connection::Param, 8> params;
        QVariantList whole;
        qsizetype textChars = 0;
        w->matchParams(rowid, row, whole, params, textChars);
        if (c.execHeld(w->held[3], w->removal, params.constData(), int(params.size())) == 0)
            throw DaoError(ErrDataChanged,
                           QStringLiteral("他のユーザーがこのレコードを変更または削除しました。"));
    }
    if (hold)
        hold->commit();
    return found;
}

} // namespace lm::dao
