#include "store/index_table.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/utf8_text.h"
#include "store/history_base.h"
#include "store/index_recno.h"
#include "store/job_answers.h"
#include "store/job_db.h"
#include "store/job_row_access.h"
#include "store/record_fields.h"
#include "vehicle/vehicle_id.h"

#include <array>
#include <vector>

namespace lm
{

namespace
{

const QString kIndexTable = QStringLiteral("Fインデックス");

using fields::field;
using IndexFields = fields::FieldList<IndexRec>;

// The data columns in table order; レコード is read but never written by mode 1.
const IndexFields& indexFields()
{
    static const IndexFields list{
        field(QStringLiteral("受注番号"), &IndexRec::受注番号),
        field(QStringLiteral("進捗状況1"), &IndexRec::進捗状況1),
        field(QStringLiteral("進捗状況2"), &IndexRec::進捗状況2),
        field(QStringLiteral("完成予定"), &IndexRec::完成予定),
        field(QStringLiteral("指示書番号"), &IndexRec::指示書番号),
        field(QStringLiteral("受付日"), &IndexRec::受付日),
        field(QStringLiteral("受付店舗"), &IndexRec::受付店舗),
        field(QStringLiteral("受付者"), &IndexRec::受付者),
        field(QStringLiteral("入庫回数"), &IndexRec::入庫回数),
        field(QStringLiteral("レコード"), &IndexRec::レコード),
        field(QStringLiteral("汎用フラグ1"), &IndexRec::汎用フラグ1),
        field(QStringLiteral("汎用フラグ2"), &IndexRec::汎用フラグ2),
        field(QStringLiteral("車両レコード番号"), &IndexRec::車両レコード番号),
        field(QStringLiteral("部品レコード番号"), &IndexRec::部品レコード番号),
        field(QStringLiteral("作業レコード番号"), &IndexRec::作業レコード番号),
        fields::boundBy<IndexRec>(
            fields::custom<IndexRec>(
                {QStringLiteral("車両ファイル名"), dao::ColumnType::Text},
                [](IndexRec& r, const QVariant& v) { r.車両ファイル名 = vb::Trim(v.toString()); },
                [](const IndexRec& r) { return fields::Conv<QString>::to(r.車両ファイル名); }),
            [](const IndexRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
                return fields::Conv<QString>::bind(r.車両ファイル名, i, c);
            }),
    };
    return list;
}

const IndexFields& writtenFields()
{
    static const IndexFields list = [] {
        IndexFields out;
        for (const auto& f : indexFields()) {
            if (f.column.name != QStringLiteral("レコード"))
                out << f;
        }
        return out;
    }();
    return list;
}

// The clear step; レコード takes a free board number unless `numberFollows` (the read step that follows
// sets it from the row, so the number would be thrown away).
void clearRecord(IndexRec& rec, dao::Database& d, bool numberFollows = false)
{
    IndexRec cleared;
    cleared.車両ID = rec.車両ID;
    if (!numberFollows)
        cleared.レコード = static_cast<uint8_t>(IndexRecNo_FreeIn(d));
    rec = std::move(cleared);
}

void readIndex(IndexRec& rec, const dao::Recordset& rs)
{
    const QVariant id = rs.value(QStringLiteral("車両ID"));
    if (id.isNull())
        throw vb::VbError(vb::ErrTypeMismatch);
    rec.車両ID = RegNo_Convert(id.toString(), 0);
    fields::readFields(rec, rs, indexFields());
}

// The positions in a set's columns of the columns a read of the index names (-1 where there is none):
// worked out once for each list of a table's columns, which the table's sets share (the list held, so
// that its address stays its own while it is kept), not looked up by name on every read.
struct NamedColumns {
    int number = -1; // レコード
    int id = -1;     // 車両ID
    int visit = -1;  // 入庫回数
};
NamedColumns namedColumns(const dao::Recordset& rs)
{
    struct Known {
        QVector<dao::detail::FieldInfo> columns;
        NamedColumns at;
    };
    thread_local std::vector<Known> known;
    const QVector<dao::detail::FieldInfo>& columns = rs.fieldInfos();
    for (const Known& k : known)
        if (k.columns.constData() == columns.constData() && k.columns.size() == columns.size())
            return k.at;
    constexpr size_t kKept = 8;
    if (known.size() >= kKept)
        known.erase(known.begin());
    known.push_back({columns,
                     {rs.ordinalOf(QStringLiteral("レコード")), rs.ordinalOf(QStringLiteral("車両ID")),
                      rs.ordinalOf(QStringLiteral("入庫回数"))}});
    return known.back().at;
}

// The column `column` (at `at` of the set's columns) of a row handed over as cells, as Recordset::value
// gives it.
QVariant cellValueOf(const dao::StoredCell* cells, const dao::Recordset& rs, int at, const QString& column)
{
    if (at < 0)
        return rs.value(column); // throws: no such column
    return dao::detail::fromStorage(cells[at].value(), rs.fieldInfos().at(at));
}

// The read step of mode 0 from the found row's cells: the clear step, then readIndex's columns.
void readIndexCells(IndexRec& rec, const dao::StoredCell* cells, const dao::Recordset& rs, dao::Database& d)
{
    fields::TextRoom<IndexRec> room(rec, indexFields());
    const NamedColumns at = namedColumns(rs);
    clearRecord(rec, d, !cellValueOf(cells, rs, at.number, QStringLiteral("レコード")).isNull());
    const QVariant id = cellValueOf(cells, rs, at.id, QStringLiteral("車両ID"));
    if (id.isNull())
        throw vb::VbError(vb::ErrTypeMismatch);
    rec.車両ID = RegNo_Convert(id.toString(), 0);
    fields::readCells(rec, cells, rs, indexFields(), &room);
}

// The probe that a row's 入庫回数 answers (Index_Probe): nothing when it is Null or no byte.
std::optional<IndexProbe> probeOf(const QVariant& visit)
{
    if (visit.isNull())
        return std::nullopt;
    try {
        return IndexProbe{DbOk, vb::CByte(visit)};
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// The column a probe of the vehicle's row (mode 8) takes: its visit slot, not the row whole.
const dao::Recordset::TakenColumns& visitColumn()
{
    static const dao::Recordset::TakenColumns columns{
        QStringLiteral("visit"), [](const QVector<dao::detail::FieldInfo>& fields) {
            const QString name = QStringLiteral("入庫回数");
            const QString folded = dao::normalizedName(name);
            for (const dao::detail::FieldInfo& f : fields)
                if (f.name == name || f.norm == folded)
                    return f.quoted;
            throw dao::DaoError(dao::ErrItemNotFound,
                                QStringLiteral("列 '%1' はこのコレクションにありません。").arg(name));
        }};
    return columns;
}

// Mode 0 without the row: the not-found path, the record cleared with a free board number; a probe of
// the vehicle, when the record names one, finds it off the board.
DbResult missing(IndexRec& rec, bool showNotFound, dao::Database& d, std::optional<IndexProbe>& seen)
{
    if (!rec.車両ID.isEmpty())
        seen = IndexProbe{DbNotFound, 0};
    Frame_NotFound(rec.車両ID, kIndexTable, showNotFound);
    clearRecord(rec, d);
    return DbNotFound;
}

// `seen` takes what a search of the vehicle's row found, as its probe would find it.
DbResult work(int mode, IndexRec& rec, const QString& NewId, bool showNotFound, dao::Database& d,
              std::optional<IndexProbe>& seen)
{
    const QString key = RegNo_Convert(rec.車両ID, 1);
    const bool byVehicle = !rec.車両ID.isEmpty();
    if (mode == ModeWrite) {
        // Every data column is written: the row's place is searched, not its values.
        const auto adding = [&](dao::RowCells& row) {
            // A job row without a vehicle could never be found again by its vehicle.
            if (!byVehicle)
                throw DbError::fromResult(DbTableError, dbname::Index, kIndexTable);
            // A failure of the number search is this call's failure, reported once by the frame.
            row.setValue(QStringLiteral("車両ID"), key);
            row.setValue(QStringLiteral("レコード"), IndexRecNo_FreeIn(d));
        };
        d.writeByKey(
            kIndexTable, byVehicle ? QStringLiteral("車両ID") : QStringLiteral("レコード"),
            byVehicle ? QVariant(key) : QVariant(int(rec.レコード)),
            [&](dao::RowCells& row) { fields::writeFields(rec, row, writtenFields()); }, adding);
        return DbOk;
    }
    if (mode == ModeDelete) {
        // The row goes by its key as found: only its place and key are read, not the row whole.
        if (d.removeByKey(kIndexTable, byVehicle ? QStringLiteral("車両ID") : QStringLiteral("レコード"),
                          byVehicle ? QVariant(key) : QVariant(int(rec.レコード))))
            return DbOk;
        Frame_NotFound(rec.車両ID, kIndexTable, showNotFound);
        return DbNotFound;
    }
    if (mode == ModeRead && byVehicle) {
        // The row's columns go straight into the record, by the table's read the database keeps.
        const dao::Recordset::Take taken = d.readByKey(
            kIndexTable, QStringLiteral("車両ID"), key,
            [&](const dao::StoredCell* cells, const dao::Recordset& rs) {
                readIndexCells(rec, cells, rs, d);
                seen = probeOf(cellValueOf(cells, rs, namedColumns(rs).visit, QStringLiteral("入庫回数")));
            });
        if (taken == dao::Recordset::Take::Taken)
            return DbOk;
        return missing(rec, showNotFound, d, seen);
    }
    const bool readOnly = mode == ModeRead || mode == ModeExists;
    dao::Recordset rs = d.openRecordset(kIndexTable, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
    const dao::Criteria search = byVehicle ? dao::Criteria{{QStringLiteral("車両ID"), key}}
                                           : dao::Criteria{{QStringLiteral("レコード"), int(rec.レコード)}};
    bool found = false;
    QVariant visit; // mode 8: the found row's 入庫回数
    if (mode == ModeRead) {
        // The row's columns go straight into the record; the set keeps only the row's place.
        const dao::Recordset::Take taken = rs.findFirstTaking(search, [&](const dao::StoredCell* cells, int) {
            readIndexCells(rec, cells, rs, d);
            if (byVehicle)
                seen = probeOf(cellValueOf(cells, rs, namedColumns(rs).visit, QStringLiteral("入庫回数")));
        });
        if (taken == dao::Recordset::Take::Taken)
            return DbOk;
        found = taken == dao::Recordset::Take::Found;
    } else if (mode == ModeExists) {
        // Of the row only its visit slot is read.
        const dao::Recordset::Take taken =
            rs.findFirstTaking(search, visitColumn(), [&](const dao::StoredCell* cells, int) {
                visit = dao::detail::fromStorage(
                    cells[0].value(), rs.fieldInfos().at(rs.ordinalOf(QStringLiteral("入庫回数"))));
            });
        found = taken != dao::Recordset::Take::NoMatch;
        if (taken == dao::Recordset::Take::Found)
            visit = rs.value(QStringLiteral("入庫回数"));
    } else {
        rs.findFirst(search);
        found = !rs.noMatch();
    }

    if (mode == ModeRead && found) {
        clearRecord(rec, d, !rs.value(QStringLiteral("レコード")).isNull());
        readIndex(rec, rs);
        if (byVehicle)
            seen = probeOf(rs.value(QStringLiteral("入庫回数")));
        return DbOk;
    }
    if (mode == ModeRekey && found) {
        rs.edit();
        rs.setValue(QStringLiteral("車両ID"), RegNo_Convert(NewId, 1));
        rs.update();
        return DbOk;
    }
    if (mode == ModeExists) {
        if (!found) {
            if (byVehicle)
                seen = IndexProbe{DbNotFound, 0};
            return DbNotFound;
        }
        if (visit.isNull())
            throw vb::VbError(vb::ErrTypeMismatch);
        rec.入庫回数 = vb::CByte(visit);
        if (byVehicle)
            seen = IndexProbe{DbOk, rec.入庫回数};
        return DbOk;
    }
    if (mode == ModeRead)
        return missing(rec, showNotFound, d, seen);
    Frame_NotFound(rec.車両ID, kIndexTable, showNotFound);
    return DbNotFound;
}

} // namespace

std::vector<IndexListRow> Index_ReadList(dao::Database& db, const QString& orderBy)
{
    enum Column { Id, Flag1, Flag2, Planned, Received, Shop, Person, Order, Visit, Columns };
    static const std::array<QString, Columns> names{
        QStringLiteral("車両ID"),   QStringLiteral("進捗状況1"), QStringLiteral("進捗状況2"),
        QStringLiteral("完成予定"), QStringLiteral("受付日"),    QStringLiteral("受付店舗"),
        QStringLiteral("受付者"),   QStringLiteral("受注番号"),  QStringLiteral("入庫回数")};
    std::vector<IndexListRow> rows;
    std::array<int, Columns> at{};
    bool placed = false;
    db.eachRow(
        QStringLiteral("SELECT * FROM ") + db.qualified(kIndexTable) + orderBy, {}, kIndexTable,
        [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>& fields) {
            if (!placed) {
                for (int c = 0; c < Columns; ++c) {
                    const QString folded = dao::normalizedName(names[size_t(c)]);
                    at[size_t(c)] = -1;
                    for (int i = 0; i < fields.size() && at[size_t(c)] < 0; ++i)
                        if (fields[i].name == names[size_t(c)] || fields[i].norm == folded)
                            at[size_t(c)] = i;
                    if (at[size_t(c)] < 0)
                        throw dao::DaoError(
                            dao::ErrItemNotFound,
                            QStringLiteral("列 '%1' はこのコレクションにありません。").arg(names[size_t(c)]));
                }
                placed = true;
            }
            const auto value = [&](Column c) {
                const int i = at[size_t(c)];
                return dao::detail::fromStorage(cells[i].value(), fields.at(i));
            };
            // A text or a whole number of its column's own kind, taken from the cell as value() would
            // give it (a whole number of a number column reads as an int).
            const auto text = [&](Column c) {
                const int i = at[size_t(c)];
                const dao::StoredCell& cell = cells[i];
                const dao::detail::FieldInfo& f = fields.at(i);
                if (f.typed && (f.type == dao::ColumnType::Text || f.type == dao::ColumnType::Memo) &&
                    cell.kind == dao::StoredCell::Text)
                    return dao::detail::utf8Text(cell.bytes, cell.size);
                return value(c).toString();
            };
            const auto whole = [&](Column c) {
                const int i = at[size_t(c)];
                const dao::StoredCell& cell = cells[i];
                const dao::detail::FieldInfo& f = fields.at(i);
                if (f.typed &&
                    (f.type == dao::ColumnType::Byte || f.type == dao::ColumnType::Integer ||
                     f.type == dao::ColumnType::Long) &&
                    cell.kind == dao::StoredCell::Whole)
                    return QVariant(int(cell.whole));
                return value(c);
            };
            // A date of a date column, taken from the cell's bytes; Null as no value.
            const auto date = [&](Column c) -> QVariant {
                const int i = at[size_t(c)];
                const dao::StoredCell& cell = cells[i];
                const dao::detail::FieldInfo& f = fields.at(i);
                if (f.typed && f.type == dao::ColumnType::Date && cell.kind == dao::StoredCell::Text)
                    if (QDateTime d = dao::detail::storedDate(cell.bytes, cell.size); d.isValid())
                        return QVariant(std::move(d));
                return value(c);
            };
            IndexListRow row;
            row.車両ID = text(Id);
            row.進捗状況1 = whole(Flag1).toLongLong();
            row.進捗状況2 = whole(Flag2).toLongLong();
            if (const QVariant planned = date(Planned); !planned.isNull() && planned.isValid())
                row.完成予定 = planned.toDateTime();
            if (const QVariant received = date(Received); !received.isNull())
                row.受付日 = received.toDateTime();
            row.受付店舗 = text(Shop);
            row.受付者 = text(Person);
            row.受注番号 = text(Order);
            if (const QVariant visit = whole(Visit); !visit.isNull())
                row.入庫回数 = visit.toInt();
            rows.push_back(std::move(row));
        });
    return rows;
}

const fields::FieldList<IndexRec>& Index_Fields()
{
    return indexFields();
}

schema::Table Index_TableDecl()
{
    // The board number is unique as well: two jobs never share a row of the board.
    schema::Table t =
        fields::vehicleTable(kIndexTable, QStringLiteral("進捗ボードの作業"), schema::InIndex, indexFields());
    t.uniqueKeys << QStringList{QStringLiteral("レコード")};
    // The answers kept for the job's questions (store/job_answers.h), read and written only there.
    t.columns << schema::Column{kJobAnswersColumn, dao::ColumnType::Memo};
    // The history rows the job came onto the board from (store/history_base.h), read and written only there.
    t.columns << schema::Column{kHistoryBaseColumn, dao::ColumnType::Memo};
    return t;
}

DbResult Index_Access(int mode, IndexRec& rec, int& ShowMsg, const QString& NewId,
                      const NotFoundFlag& ShowNotFound)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    const bool reads = mode == ModeRead || mode == ModeExists;
    if (!reads)
        Index_ForgetProbe(); // the call may change the row a kept probe found
    std::optional<IndexProbe> seen;
    const QString id = rec.車両ID; // a read sets the display form the row holds
    const DbResult r = Row_Run(JobDb::Index, kIndexTable, ShowMsg, [&](dao::Database& d) -> DbResult {
        try {
            return work(mode, rec, NewId, showNotFound, d, seen);
        } catch (const vb::VbError&) {
            throw DbError::fromResult(DbTableError, dbname::Index, kIndexTable);
        }
    });
    if (reads && seen && (r == DbOk || r == DbNotFound))
        Index_KeepProbe(id, *seen);
    // The vehicle's row as this call left it: written with the record's visit slot, or gone.
    if (r == DbOk && mode == ModeWrite)
        Index_KeepProbe(id, IndexProbe{DbOk, rec.入庫回数});
    if (r == DbOk && mode == ModeDelete)
        Index_KeepProbe(id, IndexProbe{DbNotFound, 0});
    return r;
}

void Index_ClearStep2Bits(dao::Database& db, const QString& carIdDb, uint32_t mask)
{
    dao::Transaction tr = DaoWs().beginTrans();
    db.execute(QStringLiteral("UPDATE ") + db.qualified(QStringLiteral("Fインデックス")) +
                   QStringLiteral(" SET \"進捗状況2\" = \"進捗状況2\" & ? WHERE \"車両ID\" = ?"),
               {qint64(int32_t(~mask)), carIdDb});
    tr.commit();
}

} // namespace lm
