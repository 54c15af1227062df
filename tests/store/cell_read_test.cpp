// Reads straight from the engine's cells (a found row handed over without being kept, the board's list
// in one pass) against the recordset reads they stand in for: the same members, the same failures. And
// the writes of records as cells (each member bound as the column stores it) against the writes of their
// values, on a set and on a row written whole by its key: the same stored rows, the same failures.
#include "job_db_fixture.h"

#include "platform/dao/dao_values.h"
#include "store/index_table.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/record_fields.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <optional>

namespace lm::test
{
namespace
{

// How a row's columns are filled: values of each column's own kind; a mix of Nulls, empty texts, numbers
// held as texts and wholes and reals in each other's columns; or one Byte column above 255.
enum class Fill { OwnKinds, Mixed, ByteOverflow };

// A stored value for column c of type `type` under `fill`.
QVariant storedValue(int c, dao::ColumnType type, Fill fill, bool& overflowPlaced)
{
    using T = dao::ColumnType;
    const bool text = type == T::Text || type == T::Memo;
    const bool whole = type == T::Byte || type == T::Integer || type == T::Long || type == T::Boolean;
    const bool real = type == T::Single || type == T::Double || type == T::Currency;
    if (fill == Fill::ByteOverflow && type == T::Byte && !overflowPlaced) {
        overflowPlaced = true;
        return qint64(300);
    }
    if (fill == Fill::Mixed) {
        switch (c % 4) {
        case 0:
            return QVariant(); // Null
        case 1:
            return text ? QVariant(QStringLiteral("")) : QVariant(QStringLiteral("12"));
        case 2:
            if (text)
                return qint64(42);
            if (whole)
                return 3.0;
            if (real)
                return qint64(7);
            break;
        default:
            break;
        }
    }
    if (text)
        return QStringLiteral("値%1").arg(c);
    if (type == T::Byte)
        return qint64(c % 200);
    if (type == T::Boolean)
        return qint64(-1);
    if (whole)
        return qint64(100 + c);
    if (real)
        return 10.5 + c;
    if (type == T::Date)
        return dao::detail::dateText(QDateTime(QDate(2024, 6, 1 + c % 28), QTime(9, c % 60)));
    return QStringLiteral("x");
}

// What a read left: every member as its column would write it (a text member also whether it is a null
// text, which its column writes as an empty one), and the failure it ended with.
template <class Rec>
QStringList outcome(const Rec& rec, const fields::FieldList<Rec>& list, const QString& failure)
{
    QStringList out{failure};
    for (const fields::Field<Rec>& f : list) {
        const QVariant v = f.write(rec);
        out << f.column.name + u'=' + QString::fromLatin1(v.typeName()) + u':' + v.toString();
        if (f.place.kind == fields::MemberPlace::Text &&
            fields::memberAt<QString>(rec, f.place.offset).isNull())
            out.last() += QStringLiteral(" (null)");
    }
    return out;
}

template <class Fn> QString failureOf(Fn&& fn)
{
    try {
        fn();
    } catch (const vb::VbError& e) {
        return QStringLiteral("vb %1").arg(e.number());
    } catch (const dao::DaoError& e) {
        return QStringLiteral("dao %1 %2").arg(e.number()).arg(e.description());
    }
    return QString();
}

class CellRead : public JobDbTest
{
protected:
    // One row of `table` in 各種データ.mdb keyed `key`, every other column filled by `fill`; whether a
    // value above 255 went into a Byte column.
    bool storeRow(const QString& table, const QString& key, Fill fill)
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        QStringList names, marks;
        QVariantList values;
        bool overflowPlaced = false;
        {
            dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
            for (int c = 0; c < rs.fieldCount(); ++c) {
                names << rs.fieldInfos().at(c).quoted;
                marks << QStringLiteral("?");
                values << (c == 0 ? QVariant(key) : storedValue(c, rs.fieldType(c), fill, overflowPlaced));
            }
        }
        db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(db->qualified(table), names.join(u','), marks.join(u',')),
                    values);
        db->close();
        return overflowPlaced;
    }

    // The row read by the recordset's values and read from its cells give the same members and failure.
    template <class Rec> void expectSameRead(const QString& table, const fields::FieldList<Rec>& list)
    {
        for (const Fill fill : {Fill::OwnKinds, Fill::Mixed, Fill::ByteOverflow}) {
            SCOPED_TRACE(int(fill));
            const QString key = QStringLiteral("K%1").arg(int(fill));
            const bool overflows = storeRow(table, key, fill);
            auto db = dao::Database::open(dbFile(dbname::Kakushu), true);
            Rec byValues, byCells;
            const QString valuesFailure = failureOf([&] {
                dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
                ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), key));
                fields::readFields(byValues, rs, list);
            });
            dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
            bool handed = false;
            const QString cellsFailure = failureOf([&] {
                const dao::Recordset::Take taken = rs.findFirstTaking(
                    dao::Criteria{{QStringLiteral("車両ID"), key}}, [&](const dao::StoredCell* cells, int) {
                        handed = true;
                        fields::readCells(byCells, cells, rs, list);
                    });
                EXPECT_EQ(taken, dao::Recordset::Take::Taken);
            });
            EXPECT_TRUE(handed);
            EXPECT_EQ(outcome(byCells, list, cellsFailure), outcome(byValues, list, valuesFailure));
            EXPECT_EQ(!cellsFailure.isEmpty(), overflows);
        }
    }
};

// Every column of a row but its key, each as its stored kind and value ("text:値3", "integer:7").
QStringList storedRow(const QString& file, const QString& table, const QString& key)
{
    auto db = dao::Database::open(file, true);
    QStringList out;
    dao::Recordset cols = db->openRecordset(table, dao::dbReadOnly);
    QStringList typed;
    for (int c = 1; c < cols.fieldCount(); ++c)
        typed << QStringLiteral("typeof(%1) || ':' || coalesce(%1, '')").arg(cols.fieldInfos().at(c).quoted);
    dao::Recordset rs = db->openQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE 車両ID = ?").arg(typed.join(u','), db->qualified(table)),
        {key});
    if (rs.eof())
        return {QStringLiteral("no row")};
    for (int c = 0; c < rs.fieldCount(); ++c)
        out << cols.fieldInfos().at(c + 1).name + u'=' + rs.value(c).toString();
    return out;
}

class CellWrite : public CellRead
{
protected:
    int made = 0; // rows made so far: each source row has a key of its own

    // The ways a record is written: each field's value set as setValue takes it; the members' cells
    // (writeFields) on a set; the members' cells on the row written whole by its key (writeByKey).
    enum class Way { Values, SetCells, RowByKey };

    // Writes `rec` into the row keyed `key` of `table` (a new row, or the stored one found by its place)
    // the given way.
    template <class Rec>
    QString write(const QString& table, const QString& key, const Rec& rec,
                  const fields::FieldList<Rec>& list, Way way)
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        return failureOf([&] {
            if (way == Way::RowByKey) {
                db->writeByKey(table, QStringLiteral("車両ID"), key,
                               [&](dao::RowCells& row) { fields::writeFields(rec, row, list); });
                return;
            }
            dao::Recordset rs = db->openRecordset(table, dao::dbDenyWrite);
            const dao::Criteria byKey{{QStringLiteral("車両ID"), key}};
            const bool found = way == Way::SetCells ? rs.findFirstPlace(byKey) : rs.findFirst(byKey);
            fields::editOrAdd(rs, found, QStringLiteral("車両ID"), key);
            if (way == Way::SetCells) {
                fields::writeFields(rec, rs, list);
            } else {
                for (const fields::Field<Rec>& f : list)
                    rs.setValue(f.column.name, f.write(rec));
            }
            rs.update();
        });
    }

    // A record read from a row of each fill, then changed by `change`, written both ways into new rows
    // and into stored rows: the same rows stored and the same failure.
    template <class Rec>
    void expectSameWrite(const QString& table, const fields::FieldList<Rec>& list,
                         const std::function<void(Rec&)>& change, const QString& what)
    {
        for (const Fill fill : {Fill::OwnKinds, Fill::Mixed}) {
            SCOPED_TRACE(QStringLiteral("%1, fill %2").arg(what).arg(int(fill)).toStdString());
            const QString source = QStringLiteral("S%1").arg(++made);
            storeRow(table, source, fill);
            Rec rec;
            {
                auto db = dao::Database::open(dbFile(dbname::Kakushu), true);
                dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
                ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), source));
                fields::readFields(rec, rs, list);
            }
            change(rec);
            for (const bool stored : {false, true}) {
                const QString byValues = source + (stored ? QStringLiteral("E") : QStringLiteral("V"));
                if (stored)
                    storeRow(table, byValues, Fill::Mixed);
                const QString valuesFailure = write(table, byValues, rec, list, Way::Values);
                for (const Way way : {Way::SetCells, Way::RowByKey}) {
                    const QString key =
                        source + (way == Way::SetCells ? u'C' : u'K') + (stored ? u'S' : u'N');
                    if (stored)
                        storeRow(table, key, Fill::Mixed);
                    SCOPED_TRACE(way == Way::SetCells ? "cells on a set" : "row written by its key");
                    EXPECT_EQ(write(table, key, rec, list, way), valuesFailure)
                        << (stored ? "stored row" : "new row");
                    EXPECT_EQ(storedRow(dbFile(dbname::Kakushu), table, key),
                              storedRow(dbFile(dbname::Kakushu), table, byValues))
                        << (stored ? "stored row" : "new row");
                }
            }
        }
    }

    // Every member at an edge of what its column holds, by the column's type (the field at `i` takes the
    // low or the high edge by turns): texts of ASCII, two-byte, half-width kana, surrogate pairs and
    // surrogates without their pair as long as the column holds (a memo's far longer), the least and
    // greatest whole numbers, the extreme reals, the first and the last day. A value the member cannot
    // take leaves it as it was.
    template <class Rec> static void toEdges(Rec& rec, const fields::FieldList<Rec>& list)
    {
        using T = dao::ColumnType;
        const QString pair = QString::fromUcs4(U"\U00020BB7");
        const QString mix = QStringLiteral("Aé") + pair + QChar(0xd842) + QStringLiteral("ｻ品") +
                            QChar(0xdc00) + QStringLiteral("7 ");
        for (int i = 0; i < list.size(); ++i) {
            const fields::Field<Rec>& f = list[i];
            const bool high = i % 2 == 1;
            QVariant v;
            switch (f.column.type) {
            case T::Text:
                v = mix.repeated(8).left(f.column.size > 0 ? f.column.size : 40);
                break;
            case T::Memo:
                v = mix.repeated(40);
                break;
            case T::Boolean:
                v = high;
                break;
            case T::Byte:
                v = high ? 255 : 0;
                break;
            case T::Integer:
                v = high ? 32767 : -32768;
                break;
            case T::Long:
                v = high ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
                break;
            case T::Single:
                v = high ? double(std::numeric_limits<float>::max())
                         : -double(std::numeric_limits<float>::min());
                break;
            case T::Double:
            case T::Currency:
                v = high ? 922337203685477.0 : -0.0001;
                break;
            case T::Date:
                v = high ? QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))
                         : QDateTime(QDate(1, 1, 1), QTime(0, 0));
                break;
            }
            try {
                f.read(rec, v);
            } catch (const vb::VbError&) {
                // Not a value of the member's own range: it keeps what it held.
            }
        }
    }

    // The changes of a record beyond the values read: none; a text one character longer than its column
    // holds; a date past the year 9999; an empty member where a text was; every member at an edge.
    template <class Rec> void expectSameWrites(const QString& table, const fields::FieldList<Rec>& list)
    {
        expectSameWrite<Rec>(
            table, list, [&list](Rec& r) { toEdges(r, list); }, QStringLiteral("at the edges"));
        const auto first = [&](dao::ColumnType type, bool sized) -> const fields::Field<Rec>* {
            for (const fields::Field<Rec>& f : list)
                if (f.column.type == type && (!sized || f.column.size > 0))
                    return &f;
            return nullptr;
        };
        expectSameWrite<Rec>(
            table, list, [](Rec&) {}, QStringLiteral("as read"));
        if (const fields::Field<Rec>* f = first(dao::ColumnType::Text, true)) {
            expectSameWrite<Rec>(
                table, list, [f](Rec& r) { f->read(r, QString(f->column.size + 1, u'長')); },
                QStringLiteral("too long"));
            expectSameWrite<Rec>(
                table, list, [f](Rec& r) { f->read(r, QString()); }, QStringLiteral("null text"));
        }
        if (const fields::Field<Rec>* f = first(dao::ColumnType::Date, false))
            expectSameWrite<Rec>(
                table, list, [f](Rec& r) { f->read(r, QDateTime(QDate(12000, 1, 2), QTime(3, 4, 5))); },
                QStringLiteral("far date"));
        // Memos whose text takes more room than a write sets aside at once, between shorter texts; and
        // every date a day apart, more dates than a save remembers the texts of.
        expectSameWrite<Rec>(
            table, list,
            [&list](Rec& r) {
                int day = 0;
                for (const fields::Field<Rec>& f : list) {
                    if (f.column.type == dao::ColumnType::Memo)
                        f.read(r, QStringLiteral("長い備考%1").arg(day).repeated(1500 + 300 * day));
                    else if (f.column.type == dao::ColumnType::Date)
                        f.read(r, QDateTime(QDate(2024, 1, 1).addDays(day), QTime(day % 24, day % 60, 7)));
                    ++day;
                }
            },
            QStringLiteral("long memos, many dates"));
    }
};

TEST_F(CellWrite, CustomerVehicleAndInspectionRecordsStoreAsTheirValuesWould)
{
    expectSameWrites<KokyakuRec>(QStringLiteral("F顧客"), Kokyaku_Fields());
    expectSameWrites<SharyoRec>(QStringLiteral("F車両"), Sharyo_Fields());
    const fields::FieldList<KensaRec> kensa = Kensa_Fields(KensaSettings{});
    expectSameWrites<KensaRec>(KensaTable, kensa);
    // A single that no single holds, in a single column: both refuse it alike.
    expectSameWrite<KensaRec>(
        KensaTable, kensa, [](KensaRec& r) { r.CO[0] = std::numeric_limits<float>::infinity(); },
        QStringLiteral("infinite"));
}

TEST_F(CellRead, CustomerVehicleAndInspectionRowsReadAsTheirRecordsetValues)
{
    expectSameRead<KokyakuRec>(QStringLiteral("F顧客"), Kokyaku_Fields());
    expectSameRead<SharyoRec>(QStringLiteral("F車両"), Sharyo_Fields());
    expectSameRead<KensaRec>(KensaTable, Kensa_Fields(KensaSettings{}));
}

TEST_F(CellRead, AFoundRowKeepsItsPlaceAndReadsItsValuesWhenAsked)
{
    storeRow(QStringLiteral("F顧客"), QStringLiteral("A1"), Fill::OwnKinds);
    storeRow(QStringLiteral("F顧客"), QStringLiteral("B2"), Fill::OwnKinds);
    auto db = dao::Database::open(dbFile(dbname::Kakushu));
    dao::Recordset rs = db->openRecordset(QStringLiteral("F顧客"), dao::dbDenyWrite);
    QString handedKey;
    ASSERT_EQ(rs.findFirstTaking(dao::Criteria{{QStringLiteral("車両ID"), QStringLiteral("B2")}},
                                 [&](const dao::StoredCell* cells, int count) {
                                     ASSERT_GT(count, 1);
                                     handedKey = cells[0].value().toString();
                                 }),
              dao::Recordset::Take::Taken);
    EXPECT_EQ(handedKey, QStringLiteral("B2"));
    // The set stands on the row: its values are read again, and an edit writes that row.
    EXPECT_EQ(rs.value(QStringLiteral("車両ID")).toString(), QStringLiteral("B2"));
    int text = 1;
    while (rs.fieldType(text) != dao::ColumnType::Text)
        ++text;
    EXPECT_EQ(rs.value(text).toString(), QStringLiteral("値%1").arg(text));
    rs.edit();
    rs.setValue(text, QStringLiteral("新"));
    rs.update();
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT * FROM %1 WHERE 車両ID = 'B2'")
                                .arg(db->qualified(QStringLiteral("F顧客"))))
                  .value(text)
                  .toString(),
              QStringLiteral("新"));
    // No row: nothing is handed over.
    bool handed = false;
    EXPECT_EQ(rs.findFirstTaking(dao::Criteria{{QStringLiteral("車両ID"), QStringLiteral("C3")}},
                                 [&](const dao::StoredCell*, int) { handed = true; }),
              dao::Recordset::Take::NoMatch);
    EXPECT_FALSE(handed);
    EXPECT_TRUE(rs.noMatch());
    // A set whose keys are read searches as findFirst does and hands nothing over.
    rs.moveFirst();
    EXPECT_EQ(rs.findFirstTaking(dao::Criteria{{QStringLiteral("車両ID"), QStringLiteral("A1")}},
                                 [&](const dao::StoredCell*, int) { handed = true; }),
              dao::Recordset::Take::Found);
    EXPECT_FALSE(handed);
    EXPECT_EQ(rs.value(QStringLiteral("車両ID")).toString(), QStringLiteral("A1"));
}

// Stored texts that are awkward to decode, as the bytes another program may have stored: Null, empty,
// ASCII short and long, kanji, half-width kana, a character of four bytes, a surrogate stored alone,
// bytes that are no UTF-8, a leading byte order mark, a noncharacter, and long remarks.
QList<std::optional<QByteArray>> awkwardTexts()
{
    return {std::nullopt,
            QByteArray(""),
            QByteArray("AB12"),
            QByteArray("0123456789ABCDEFGHIJ"),
            QStringLiteral("品川足立").toUtf8(),
            QStringLiteral("ｻﾀﾞ").toUtf8(),
            QStringLiteral("品川　　 300 さ 1234").toUtf8(),
            QString::fromUcs4(U"\U00020BB7野家").toUtf8(),
            QByteArray::fromHex("eda08078"),
            QByteArray::fromHex("ffc0af41"),
            QByteArray::fromHex("efbbbf41"),
            QByteArray::fromHex("e59381efbfbe"),
            QStringLiteral("メモ欄の長い文章です。").repeated(100).toUtf8(),
            QByteArray("x").repeated(1000)};
}

TEST_F(CellRead, AwkwardStoredTextsReadIntoTheMembersAsQtDecodesTheirBytes)
{
    // Rows of F顧客 whose text columns hold the awkward texts in turn, read one after another into one
    // record by the accessor, so that members read again over longer and shorter texts than they held.
    const QList<std::optional<QByteArray>> texts = awkwardTexts();
    const fields::FieldList<KokyakuRec>& list = Kokyaku_Fields();
    QList<int> textFields;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].column.type == dao::ColumnType::Text || list[i].column.type == dao::ColumnType::Memo)
            textFields << i;
    ASSERT_GT(textFields.size(), 3);
    const auto textOf = [&](int row, int k) { return texts[(row + k) % texts.size()]; };
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        for (int row = 0; row < texts.size(); ++row) {
            QStringList names{QStringLiteral("\"車両ID\"")}, values{QStringLiteral("?")};
            for (int k = 0; k < textFields.size(); ++k) {
                names << dao::quoteIdent(list[textFields[k]].column.name);
                const std::optional<QByteArray> t = textOf(row, k);
                values << (t ? QStringLiteral("CAST(X'%1' AS TEXT)").arg(QString::fromLatin1(t->toHex()))
                             : QStringLiteral("NULL"));
            }
            db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db->qualified(QStringLiteral("F顧客")), names.join(u','), values.join(u',')),
                        {RegNo_Convert(QStringLiteral("品川　　 300 さ %1").arg(row + 1, 4), 1)});
        }
    }
    KokyakuRec rec;
    for (int row = 0; row < texts.size(); ++row) {
        rec.車両ID = QStringLiteral("品川　　 300 さ %1").arg(row + 1, 4);
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeRead, rec, msg), DbOk) << row;
        for (int k = 0; k < textFields.size(); ++k) {
            const std::optional<QByteArray> t = textOf(row, k);
            const fields::Field<KokyakuRec>& f = list[textFields[k]];
            // Null and an empty text leave the member cleared, which is written as an empty text.
            const QString expected = t ? QString::fromUtf8(*t) : QString();
            EXPECT_EQ(f.write(rec).toString(), expected)
                << "row " << row << " column " << qPrintable(f.column.name);
        }
    }
}

// The record type of a field list.
template <class> struct RecordOf;
template <class Rec> struct RecordOf<fields::Field<Rec>> {
    using type = Rec;
};

// What an accessor's read of vehicle `display` leaves in `rec`: its result and every member.
template <class Rec, class Access>
QStringList accessorRead(Rec& rec, const QString& display, const fields::FieldList<Rec>& list,
                         Access&& access)
{
    rec.車両ID = display;
    int msg = 0;
    const int result = access(rec, msg);
    return outcome(rec, list, QString::number(result));
}

TEST_F(CellRead, ARecordReadAgainHoldsWhatTheNewRowGivesAlsoWhenItsReadFails)
{
    // A record that read a full row reads another, whole or failing half-way on a Byte above 255: it
    // ends as a fresh record reading that row ends, with no text of the first row left in a member the
    // second read cleared or did not reach.
    const auto check = [&](const QString& table, const auto& list, auto access, const QString& keyEnd = {}) {
        using Rec = typename RecordOf<typename std::decay_t<decltype(list)>::value_type>::type;
        SCOPED_TRACE(qPrintable(table));
        const QString first = QStringLiteral("品川　　 300 さ 0001"),
                      second = QStringLiteral("品川　　 300 さ 0002"),
                      third = QStringLiteral("品川　　 300 さ 0003");
        storeRow(table, RegNo_Convert(first, 1) + keyEnd, Fill::OwnKinds);
        storeRow(table, RegNo_Convert(second, 1) + keyEnd, Fill::Mixed);
        const bool overflows = storeRow(table, RegNo_Convert(third, 1) + keyEnd, Fill::ByteOverflow);
        for (const QString& again : {second, third}) {
            Rec reused, fresh;
            accessorRead(reused, first, list, access);
            const QStringList got = accessorRead(reused, again, list, access);
            EXPECT_EQ(got, accessorRead(fresh, again, list, access)) << qPrintable(again);
            EXPECT_EQ(got.first() != QStringLiteral("0"), overflows && again == third) << qPrintable(again);
        }
    };
    check(QStringLiteral("F顧客"), Kokyaku_Fields(),
          [](KokyakuRec& r, int& msg) { return Kokyaku_Access(ModeRead, r, msg); });
    check(QStringLiteral("F車両"), Sharyo_Fields(),
          [](SharyoRec& r, int& msg) { return Sharyo_Access(ModeRead, r, msg); });
    const fields::FieldList<KensaRec> kensa = Kensa_Fields(KensaSettings{});
    check(
        KensaTable, kensa,
        [](KensaRec& r, int& msg) {
            r.VisitSlot = 1;
            return Kensa_Access(ModeRead, r, msg, QString(), std::nullopt, KensaSettings{});
        },
        QStringLiteral("1"));
}

TEST_F(CellRead, TheBoardListReadsEveryRowAsTheRecordsetValuesWithNullsAsNoValue)
{
    {
        auto db = dao::Database::open(dbFile(dbname::Index));
        const QString t = db->qualified(QStringLiteral("Fインデックス"));
        db->execute(QStringLiteral(
                        "INSERT INTO %1 (車両ID, レコード, 進捗状況1, 進捗状況2, 完成予定, 受付日, 受付店舗, "
                        "受付者, 受注番号, 入庫回数) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(t),
                    {QStringLiteral("B2"), qint64(int32_t(0x80000001u)), qint64(5),
                     dao::detail::dateText(QDateTime(QDate(2024, 6, 3), QTime(14, 30))),
                     dao::detail::dateText(QDateTime(QDate(2024, 6, 1), QTime())), QStringLiteral("本店"),
                     QStringLiteral("佐藤"), QStringLiteral("J-1"), qint64(2)});
        // A row the intake did not write: its dates, names and visit slot are Null.
        db->execute(QStringLiteral("INSERT INTO %1 (車両ID, レコード) VALUES (?, 2)").arg(t),
                    {QStringLiteral("A1")});
        db->close();
    }
    auto db = dao::Database::open(dbFile(dbname::Index), true);
    const QString order = QStringLiteral(" ORDER BY \"車両ID\"");
    const std::vector<IndexListRow> rows = Index_ReadList(*db, order);
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") +
                                          db->qualified(QStringLiteral("Fインデックス")) + order,
                                      {}, QStringLiteral("Fインデックス"));
    ASSERT_EQ(rows.size(), size_t(2));
    for (const IndexListRow& row : rows) {
        ASSERT_FALSE(rs.eof());
        const auto v = [&](const char* name) { return rs.value(QString::fromUtf8(name)); };
        EXPECT_EQ(row.車両ID, v("車両ID").toString());
        EXPECT_EQ(row.進捗状況1, v("進捗状況1").toLongLong());
        EXPECT_EQ(row.進捗状況2, v("進捗状況2").toLongLong());
        EXPECT_EQ(row.完成予定.isValid(), !v("完成予定").isNull());
        if (row.完成予定.isValid()) {
            EXPECT_EQ(row.完成予定, v("完成予定").toDateTime());
        }
        ASSERT_EQ(row.受付日.has_value(), !v("受付日").isNull());
        if (row.受付日) {
            EXPECT_EQ(*row.受付日, v("受付日").toDateTime());
        }
        EXPECT_EQ(row.受付店舗, v("受付店舗").toString());
        EXPECT_EQ(row.受付者, v("受付者").toString());
        EXPECT_EQ(row.受注番号, v("受注番号").toString());
        ASSERT_EQ(row.入庫回数.has_value(), !v("入庫回数").isNull());
        if (row.入庫回数) {
            EXPECT_EQ(*row.入庫回数, v("入庫回数").toInt());
        }
        rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rows[0].車両ID, QStringLiteral("A1"));
    EXPECT_FALSE(rows[0].受付日.has_value());
    EXPECT_FALSE(rows[0].入庫回数.has_value());
    EXPECT_EQ(rows[1].受付店舗, QStringLiteral("本店"));
    EXPECT_EQ(rows[1].進捗状況1, qint64(int32_t(0x80000001u)));
}

} // namespace
} // namespace lm::test
