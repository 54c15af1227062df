#pragma once
// The table of save cases: one row per save command, each proving that the command keeps every change
// another workstation made meanwhile. A row names the save function the writer check lists
// (scripts/shared_writes.py --table reads `.save = "..."`), opens its screen's flow on a job whose stored
// values carry the forms the screen shows otherwise, lets a second writer change every column of the rows
// the command writes (Row_Perturb over the table's field list), runs the command once with no box touched
// (every column must hold the second writer's value) and once with one box changed (that column takes the
// box, every other keeps the second writer's value).

#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "store/job_rows.h"
#include "store/row_edit.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace lm::test
{

// Every column of `rec` but its keys given another value of its own kind: a text gains a character, a
// number one, a date a day, a flag its opposite; a Null column gets a value.
// `except` names columns left as they are.
template <class Rec>
Rec Row_Perturb(Rec rec, const fields::FieldList<Rec>& list, const QStringList& except = {})
{
    // The keys, and the board row's number (unique among the board's rows).
    static const QStringList keys{QStringLiteral("車両ID"), QStringLiteral("入庫回数"),
                                  QStringLiteral("レコード")};
    for (const fields::Field<Rec>& f : list) {
        if (keys.contains(f.column.name) || except.contains(f.column.name))
            continue;
        const QVariant v = f.write(rec);
        switch (v.typeId()) {
        case QMetaType::QString: {
            // A text of digits (a number kept as text, packed digits, leading zeros) keeps its length and
            // takes another last digit; any other text another last character.
            QString t = v.toString();
            const qsizetype last = t.size() - 1;
            const bool digits =
                !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
            if (digits)
                t[last] = QChar(u'0' + (t[last].unicode() - u'0' + 1) % 10);
            else
                t = t.isEmpty() ? QStringLiteral("他") : t.left(last) + (t[last] == u'他' ? u'外' : u'他');
            f.read(rec, QVariant(t));
            break;
        }
        case QMetaType::Bool:
            f.read(rec, QVariant(!v.toBool()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            f.read(rec, QVariant(v.toDouble() + 1));
            break;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            f.read(rec, QVariant(v.toDateTime().isValid() ? v.toDateTime().addDays(1)
                                                          : QDateTime(QDate(2025, 1, 2), QTime(0, 0))));
            break;
        default:
            if (v.canConvert<qlonglong>() && !v.isNull())
                f.read(rec, QVariant(v.toLongLong() == 1 ? 2 : 1));
            break;
        }
    }
    return rec;
}

// The columns of `list` in which `after` does not hold what `expected` holds, but for `edited`. A text that
// differs only by blanks at its end holds the same (a mark string lengthened to the screen's style).
template <class Rec>
QStringList Row_Lost(const Rec& expected, const Rec& after, const fields::FieldList<Rec>& list,
                     const QStringList& edited = {})
{
    const auto value = [](const QVariant& v) {
        if (v.typeId() != QMetaType::QString)
            return v;
        QString t = v.toString();
        while (t.endsWith(u' '))
            t.chop(1);
        return QVariant(t);
    };
    QStringList lost;
    for (const fields::Field<Rec>& f : list)
        if (!edited.contains(f.column.name) &&
            !Row_SameValue(value(f.write(expected)), value(f.write(after))))
            lost << f.column.name;
    return lost;
}

// The rows of one job a command may write (the board row, the customer, the vehicle, its car model, the
// visit's inspection row, the insurance), as stored.
struct JobRows {
    IndexRec index;
    KokyakuRec customer;
    SharyoRec vehicle;
    ShashuRec model;
    KensaRec kensa;
    HokenRec insurance;
    bool hasInsurance = false;
};

// The job's rows of vehicle `carId` (display form) and visit slot `visit` as stored now.
inline JobRows JobRows_Stored(const QString& carId, int visit = 1)
{
    JobRows r;
    r.index.車両ID = r.customer.車両ID = r.vehicle.車両ID = r.model.車両ID = r.kensa.車両ID =
        r.insurance.車両ID = carId;
    r.kensa.VisitSlot = uint8_t(visit);
    JobRow_ReadInto(r.index);
    JobRow_ReadInto(r.customer);
    JobRow_ReadInto(r.vehicle);
    JobRow_ReadInto(r.model);
    JobRow_ReadInto(r.kensa);
    r.hasInsurance = JobRow_ReadInto(r.insurance);
    AllDB_Close();
    return r;
}

// The second writer: every column of every row of the job changed (Row_Perturb), in one transaction; the
// rows as it left them stored, to compare with after the command. `except` names columns left as they are
// ("F車両.最終走行距離", ...).
inline JobRows JobRows_ChangeEverything(const QString& carId, int visit = 1, const QStringList& except = {})
{
    JobRows r = JobRows_Stored(carId, visit);
    const auto of = [&](const QString& table) {
        QStringList out;
        for (const QString& c : except)
            if (c.startsWith(table + u'.'))
                out << c.mid(table.size() + 1);
        return out;
    };
    const DbResult result = Writes_InTransactionQuiet([&] {
        r.index = Row_Perturb(r.index, JobRow<IndexRec>::fields(), of(QStringLiteral("Fインデックス")));
        JobRow_Write(r.index);
        r.customer = Row_Perturb(r.customer, JobRow<KokyakuRec>::fields(), of(QStringLiteral("F顧客")));
        JobRow_Write(r.customer);
        r.vehicle = Row_Perturb(r.vehicle, JobRow<SharyoRec>::fields(), of(QStringLiteral("F車両")));
        JobRow_Write(r.vehicle);
        r.model = Row_Perturb(r.model, JobRow<ShashuRec>::fields(), of(QStringLiteral("F車種")));
        JobRow_Write(r.model);
        r.kensa = Row_Perturb(r.kensa, JobRow<KensaRec>::fields(), of(QStringLiteral("F検査")));
        JobRow_Write(r.kensa);
        if (r.hasInsurance) {
            r.insurance = Row_Perturb(r.insurance, JobRow<HokenRec>::fields(), of(QStringLiteral("F保険")));
            JobRow_Write(r.insurance);
        }
    });
    AllDB_Close();
    EXPECT_EQ(result, DbOk);
    return JobRows_Stored(carId, visit);
}

// "table.column" of every column the job's rows lost of `expected` (the second writer's values), but for the
// `edited` ones ("F車両.最終走行距離", ...: the command's own).
inline QStringList JobRows_Lost(const JobRows& expected, const QString& carId, int visit = 1,
                                const QStringList& edited = {})
{
    const JobRows after = JobRows_Stored(carId, visit);
    QStringList lost;
    const auto add = [&](const QString& table, const QStringList& columns) {
        for (const QString& c : columns)
            if (!edited.contains(table + u'.' + c))
                lost << table + u'.' + c;
    };
    add(QStringLiteral("Fインデックス"), Row_Lost(expected.index, after.index, JobRow<IndexRec>::fields()));
    add(QStringLiteral("F顧客"), Row_Lost(expected.customer, after.customer, JobRow<KokyakuRec>::fields()));
    add(QStringLiteral("F車両"), Row_Lost(expected.vehicle, after.vehicle, JobRow<SharyoRec>::fields()));
    add(QStringLiteral("F車種"), Row_Lost(expected.model, after.model, JobRow<ShashuRec>::fields()));
    add(QStringLiteral("F検査"), Row_Lost(expected.kensa, after.kensa, JobRow<KensaRec>::fields()));
    if (expected.hasInsurance)
        add(QStringLiteral("F保険"),
            Row_Lost(expected.insurance, after.insurance, JobRow<HokenRec>::fields()));
    return lost;
}

// The second writer as one statement, for a connection of its own (LateCommit): every column of `values`
// but `keys` set to its value, on the rows `where` finds (an SQL condition).
inline QString Row_UpdateStatement(const QString& table, const RowValues& values, const QStringList& keys,
                                   const QString& where)
{
    QStringList sets;
    for (const auto& [column, value] : values) {
        if (keys.contains(column))
            continue;
        QString literal;
        if (value.isNull())
            literal = QStringLiteral("NULL");
        else if (value.typeId() == QMetaType::QString)
            literal = u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
            literal = u'\'' + value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + u'\'';
        else if (value.typeId() == QMetaType::Bool)
            literal = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        else
            literal = value.toString();
        sets << u'[' + column + QStringLiteral("] = ") + literal;
    }
    return QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where);
}

// One row of the table. `open` loads the screen's flow on the job as stored; `meanwhile` is the second
// writer, changing every column of the rows the command writes; `run` is the command, `touch` false with
// no box changed, true with the row's one box changed; `check` compares the rows as stored after the
// command with the rows as the second writer left them (`touch` as for `run`), and says what was lost.
//
// A row two workstations edit in the same columns (a master row, a booking: Row_SaveIfUnchanged) refuses
// the box changed over the second writer's change of that column: `overBoth` is what the command then
// answers (DbChangedElsewhere), and nothing may be written (checked as with no box touched); `meanwhileBut`
// is the second writer changing every column but the box's, over which the box is written and nothing else.
// A delete is such a row: its box is the row itself (check(true): the row gone), deleted over every other
// row changed (`meanwhileBut`); with no box touched it is the delete of the row changed meanwhile, refused.
//
// `untouched` is what the command answers with no box touched over the second writer's change: a save
// DbOk; a print that records what it printed (a value it prints changed elsewhere, not by the clerk here)
// or a delete of a changed row DbChangedElsewhere, and then nothing may be written.
//
// A value received from outside (the handheld, the line, the dealer host, a mail) has no box to leave alone
// (`received`): the command runs once, over the second writer's change, with what was received
// (run(true)); check(true) says what was lost beside the columns received.
//
// A counter or a record of the program's own (a number taken, a mark of what was printed, an exchange or
// log file) writes nothing a clerk typed: `writes` says what it writes; the command runs once over the second
// writer's change (run(false)) and check(false) says which of the clerk's columns it touched.
struct SaveCase {
    const char* save = "";
    const char* screen = "";
    std::function<void()> open{};
    std::function<void()> meanwhile{};
    std::function<DbResult(bool touch)> run{};
    std::function<QStringList(bool touch)> check{};
    DbResult overBoth = DbOk;
    std::function<void()> meanwhileBut{};
    DbResult untouched = DbOk;
    bool received = false;
    const char* writes = "";
};

// Runs every row of a table: opened, changed meanwhile, the command with no box touched and with one box
// changed, each checked for what it lost.
inline void SaveCases_Run(const QVector<SaveCase>& cases)
{
    for (const SaveCase& c : cases) {
        if (c.received || *c.writes) {
            SCOPED_TRACE(std::string(c.save) + (c.received ? ", received" : ", writing ") + c.writes);
            c.open();
            c.meanwhile();
            ASSERT_EQ(c.run(c.received), DbOk) << c.screen;
            EXPECT_EQ(c.check(c.received), QStringList()) << c.screen;
            continue;
        }
        for (const bool touch : {false, true}) {
            SCOPED_TRACE(std::string(c.save) + (touch ? ", one box changed" : ", no box touched"));
            c.open();
            c.meanwhile();
            if (!touch && c.untouched != DbOk) {
                EXPECT_EQ(c.run(false), c.untouched) << c.screen << ": over the other's change";
                EXPECT_EQ(c.check(false), QStringList()) << c.screen << ": refused, nothing written";
                continue;
            }
            if (touch && c.overBoth != DbOk) {
                EXPECT_EQ(c.run(true), c.overBoth) << c.screen << ": the box over the other's change";
                EXPECT_EQ(c.check(false), QStringList()) << c.screen << ": refused, nothing written";
                SCOPED_TRACE("every column changed meanwhile but the box's");
                c.open();
                c.meanwhileBut();
            }
            ASSERT_EQ(c.run(touch), DbOk) << c.screen;
            EXPECT_EQ(c.check(touch), QStringList()) << c.screen;
        }
    }
}

// ---- master rows: one row of a master database, read and changed on a connection of its own -------------

// A value of its own kind that differs from `v`: a text ending in a digit (a number kept as text, a time, a
// code with leading zeros) takes another last digit, any other text another last character (an empty one 他),
// a number one more (1 becomes 2), a date a day later, a Null 1.
inline QVariant Value_Perturb(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return v.toDateTime().isValid() ? QVariant(v.toDateTime().addDays(1))
                                        : QVariant(QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble() + 1;
    case QMetaType::UnknownType:
        return 1; // a Null: a value a text or a number column takes
    case QMetaType::QString: {
        QString t = v.toString();
        if (!t.isEmpty() && t.back() >= u'0' && t.back() <= u'9') {
            t[t.size() - 1] = QChar(u'0' + (t.back().unicode() - u'0' + 1) % 10);
            return t;
        }
        return t.isEmpty() ? QStringLiteral("他")
                           : t.left(t.size() - 1) + (t.back() == u'他' ? u'外' : u'他');
    }
    default:
        return v.toLongLong() == 1 ? 2 : v.toLongLong() + 1;
    }
}

// A master row: its database, table, the condition that finds it (`where` with `params`) and the columns a
// case compares.
struct MasterRow {
    QString path, table, where;
    QVariantList params;
    QStringList columns;

    // The row as stored now (empty when it is gone).
    RowValues stored() const
    {
        auto db = dao::Database::open(path, true);
        RowValues out;
        {
            QStringList quoted;
            for (const QString& c : columns)
                quoted << u'[' + c + u']';
            dao::Recordset rs = db->openQuery(
                QStringLiteral("SELECT %1 FROM [%2] WHERE %3").arg(quoted.join(u','), table, where), params);
            if (!rs.eof())
                out = Row_ValuesIn(rs, columns);
        }
        db->close();
        return out;
    }
    // The second writer: every column but `except` given another value (Value_Perturb), in one statement;
    // the row as it left it.
    RowValues changeEverything(const QStringList& except = {}) const
    {
        QStringList sets;
        QVariantList values;
        for (const auto& [column, value] : stored())
            if (!except.contains(column)) {
                sets << u'[' + column + QStringLiteral("] = ?");
                values << Value_Perturb(value);
            }
        auto db = dao::Database::open(path);
        db->execute(QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(table, sets.join(u','), where),
                    values + params);
        db->close();
        return stored();
    }
    // The columns in which the row as stored now does not hold what `expected` holds, but for `edited`;
    // "(row gone)" when it is.
    QStringList lost(const RowValues& expected, const QStringList& edited = {}) const
    {
        const RowValues now = stored();
        if (now.isEmpty())
            return {QStringLiteral("(row gone)")};
        QStringList out;
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (!edited.contains(expected[i].first) && !Row_SameValue(expected[i].second, now[i].second))
                out << expected[i].first + QStringLiteral(": ") + now[i].second.toString();
        return out;
    }
    // A delete's check: with no box touched (the delete refused) what `lost` says; with the row deleted
    // "(row stays)" unless it is gone.
    QStringList lostOrStays(const RowValues& expected, bool deleted) const
    {
        if (!deleted)
            return lost(expected);
        return stored().isEmpty() ? QStringList() : QStringList{QStringLiteral("(row stays)")};
    }
    // A row's check: with no box touched what `lost` says; with the box of `column` changed to `typed`, the
    // other columns and the box's value.
    QStringList lostBut(const RowValues& expected, bool touch, const QString& column,
                        const QVariant& typed) const
    {
        if (!touch)
            return lost(expected);
        QStringList out = lost(expected, {column});
        for (const auto& [c, value] : stored())
            if (c == column && !Row_SameValue(value, typed))
                out << column + QStringLiteral(" not the typed ") + typed.toString() + QStringLiteral(": ") +
                           value.toString();
        return out;
    }
};

// ---- settings files: the keys of one INI file a screen writes -------------------------------------------

// The keys a settings screen writes (section and key of each), read and changed in the file itself.
struct IniRow {
    QString file;
    QList<ini::ProfileKey> keys;

    static QString absent() { return QStringLiteral("(absent)"); }
    // Every key `file` holds now, of `sections` (every section when empty), but those of `except`.
    static IniRow of(const QString& file, const QStringList& sections = {}, const QStringList& except = {})
    {
        IniRow r{file, {}};
        for (const QString& section : sections.isEmpty() ? ini::ProfileSectionNames(file) : sections)
            if (!except.contains(section))
                for (const QString& k : ini::ProfileKeyNames(section, file))
                    r.keys.push_back({section, k, {}});
        return r;
    }
    // Each key's value as the file holds it now (absent() for a key it lacks), in the keys' order.
    RowValues stored() const
    {
        RowValues out;
        for (const ini::ProfileKey& k : keys)
            out.push_back(
                {k.section + u'.' + k.key, ini::GetPrivateProfileString(k.section, k.key, absent(), file)});
        return out;
    }
    // The second writer: every key but `except` given another value (Value_Perturb of its text; a key the
    // file lacks gets one), in one write; the keys as it left them.
    RowValues changeEverything(const QStringList& except = {}) const
    {
        QList<ini::ProfileKey> changed;
        const RowValues now = stored();
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (!except.contains(keys[i].key)) {
                const QString v = now[i].second.toString();
                changed.push_back({keys[i].section, keys[i].key,
                                   v == absent() ? QStringLiteral("1") : Value_Perturb(v).toString()});
            }
        EXPECT_TRUE(ini::WriteProfileKeys(changed, file));
        return stored();
    }
    // "section.key: value" of every key that does not hold what `expected` holds, but for the `edited` keys.
    QStringList lost(const RowValues& expected, const QStringList& edited = {}) const
    {
        const RowValues now = stored();
        QStringList out;
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (!edited.contains(keys[i].key) && expected[i].second != now[i].second)
                out << expected[i].first + QStringLiteral(": ") + now[i].second.toString();
        return out;
    }
    // A row's check, as MasterRow::lostBut: the key `key` changed to `typed` when `touch`.
    QStringList lostBut(const RowValues& expected, bool touch, const QString& key, const QString& typed) const
    {
        if (!touch)
            return lost(expected);
        QStringList out = lost(expected, {key});
        const RowValues now = stored();
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (keys[i].key == key && now[i].second.toString() != typed)
                out << key + QStringLiteral(" not the typed ") + typed + QStringLiteral(": ") +
                           now[i].second.toString();
        return out;
    }
};

} // namespace lm::test
