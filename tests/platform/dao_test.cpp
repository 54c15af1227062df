#include "platform/dao/dao.h"
#include "platform/dao/dao_connection.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/lock_file.h"
#include "platform/env/prompter.h"

#include "attribute_asks.h"
#include "support/permissions.h"
#include "support/sqlite_file_counter.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMetaType>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace lm;

namespace lm::dao
{

using test::SyncCounter;
namespace
{

class DaoTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        Workspace::setBusyTimeoutMs(100);
    }
    void TearDown() override
    {
        Workspace::setBusyTimeoutMs(2000);
        test::TestEnv::TearDown();
    }

    // A new database file `name` with one table `table` of the columns `columns` (an SQL column list that
    // holds 車両ID), keyed by a unique index of its 車両ID.
    std::shared_ptr<Database> keyedTable(const QString& name, const QString& table, const QString& columns)
    {
        const QString p = path(name);
        createDatabaseFile(p);
        auto db = Database::open(p);
        db->execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columns +
                    QStringLiteral(")"));
        db->execute(QStringLiteral("CREATE UNIQUE INDEX ") + table + QStringLiteral("_id ON ") + table +
                    QStringLiteral(" (\"車両ID\")"));
        return db;
    }
    // The walks' table N(順, 値) of a new file `name` and the walk of its 値 in the order of 順.
    struct WalkTable {
        std::shared_ptr<Database> db;
        QString walk;
        // N holds `values` (SQL values, "(1), (2)"; "" for none) in their order, and nothing else.
        void hold(const char* values) const
        {
            db->execute(QStringLiteral("DELETE FROM N"));
            if (*values)
                db->execute(QStringLiteral("INSERT INTO N SELECT rowid, column1 FROM (VALUES %1)")
                                .arg(QString::fromLatin1(values)));
        }
    };
    WalkTable walkTable(const QString& name)
    {
        auto db = Database::open(makeDb(name));
        db->execute(QStringLiteral("CREATE TABLE N (\"順\" INTEGER, \"値\")"));
        return {db, QStringLiteral("SELECT \"値\" FROM ") + db->qualified(QStringLiteral("N")) +
                        QStringLiteral(" ORDER BY \"順\"")};
    }
    // The members tests' record (a text, a date, a count, a rate) and table M of a new file m.mdb: its
    // columns, `more` after them, and the list of steps a table holds for the record (the count's column
    // takes 0 to `countHigh`; 他 is a column of no member).
    struct MemberRec {
        QString name;
        QDateTime day;
        uint8_t count = 0;
        float rate = 0;
    };
    struct MemberTable {
        std::shared_ptr<Database> db;
        QVector<MemberCell> steps;
    };
    MemberTable memberTable(const QString& more, qint64 countHigh)
    {
        auto db = keyedTable(QStringLiteral("m.mdb"), QStringLiteral("M"),
                             QStringLiteral("\"車両ID\" VARCHAR(12), \"名\" VARCHAR(4), \"日\" DATETIME, "
                                            "\"回数\" TINYINT, \"率\" REAL, \"他\" INTEGER") +
                                 more);
        const auto column = [&](const char* name) {
            return db->openRecordset(QStringLiteral("M"), dbReadOnly).ordinalOf(QString::fromUtf8(name));
        };
        return {
            db,
            {
                {MemberCell::Text, column("名"), std::ptrdiff_t(offsetof(MemberRec, name)), 0, 4},
                {MemberCell::Other, column("他"), 0, 0, 0},
                {MemberCell::Date, column("日"), std::ptrdiff_t(offsetof(MemberRec, day)), 0, 0},
                {MemberCell::Byte, column("回数"), std::ptrdiff_t(offsetof(MemberRec, count)), 0, countHigh},
                {MemberCell::Single, column("率"), std::ptrdiff_t(offsetof(MemberRec, rate)), 0, 0},
            }};
    }
    // A database file with one table T(車両ID text(12), 受付日1 date, 回数 byte, 金額 currency, 済 bit).
    QString makeDb(const QString& name)
    {
        keyedTable(
            name, QStringLiteral("T"),
            QStringLiteral("\"車両ID\" VARCHAR(12) COLLATE NOCASE, \"受付日1\" DATETIME, \"回数\" TINYINT, "
                           "\"金額\" CURRENCY, \"済\" BIT"));
        return path(name);
    }
    static void addRow(Database& db, const QString& id)
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.addNew();
        rs.setValue(QStringLiteral("車両ID"), id);
        rs.update();
    }
    // Vehicle IDs of T as another connection sees them.
    static QStringList idsOnDisk(const QString& file)
    {
        auto db = Database::open(file, true);
        Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly, {}, QStringLiteral("車両ID"));
        QStringList ids;
        for (; !rs.eof(); rs.moveNext())
            ids << rs.value(0).toString();
        return ids;
    }
    static int scalarOnDisk(const QString& file, const QString& sql)
    {
        auto db = Database::open(file, true);
        Recordset rs = db->openQuery(sql);
        return rs.eof() ? -1 : rs.value(0).toInt();
    }
    // A digest of a file's bytes, and the change counter its header holds (bytes 24 to 27), which every
    // commit that writes the file moves.
    static QString fileDigest(const QString& file)
    {
        return QString::fromLatin1(
            QCryptographicHash::hash(test::readFile(file), QCryptographicHash::Sha256).toHex());
    }
    static quint32 changeCounter(const QString& file)
    {
        return qFromBigEndian<quint32>(test::readFile(file).mid(24, 4).constData());
    }
    static QString scalarText(const QString& file, const QString& sql)
    {
        auto db = Database::open(file, true);
        Recordset rs = db->openQuery(sql);
        return rs.eof() ? QString() : rs.value(0).toString();
    }
    static int errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const DaoError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(DaoTest, OpeningNeverCreatesAFile)
{
    Workspace ws;
    EXPECT_EQ(errorOf([&] { ws.openDatabase(path("インデックス.mdb"), "idx"); }), ErrFileNotFound);
    EXPECT_EQ(errorOf([&] { Database::open(path("無し/各種データ.mdb")); }), ErrPathNotFound);
    EXPECT_FALSE(QFileInfo::exists(path("インデックス.mdb")));
    EXPECT_FALSE(QFileInfo::exists(path("インデックス.ldb")));
    EXPECT_EQ(ws.attachedCount(), 0);

    test::writeFile(path("壊れ.mdb"), QByteArray(4096, 'x'));
    EXPECT_EQ(errorOf([&] { ws.openDatabase(path("壊れ.mdb"), "bad"); }), ErrCannotOpenDatabase);
    EXPECT_EQ(ws.attachedCount(), 0);
}

TEST_F(DaoTest, ColumnsByWidthInsensitiveNameAndByOrdinal)
{
    auto db = Database::open(makeDb("a.mdb"));
    Recordset rs = db->openRecordset(QStringLiteral("ｔ"));
    rs.addNew();
    rs.setValue(QStringLiteral("車両ＩＤ"), QStringLiteral("1234品川　　500さ"));
    rs.setValue(QStringLiteral("受付日１"), QDateTime(QDate(2024, 6, 3), QTime(9, 30)));
    rs.setValue(2, 7);
    rs.update();

    Recordset back = db->openRecordset(QStringLiteral("T"), dbReadOnly);
    ASSERT_EQ(back.recordCount(), 1);
    EXPECT_EQ(back.value(0), QVariant(QStringLiteral("1234品川　　500さ")));
    EXPECT_EQ(back.value(QStringLiteral("受付日1")), QVariant(QDateTime(QDate(2024, 6, 3), QTime(9, 30))));
    EXPECT_EQ(back.value(QStringLiteral("回数")), QVariant(7));
    EXPECT_TRUE(back.value(QStringLiteral("金額")).isNull());
    EXPECT_EQ(back.fieldName(1), QStringLiteral("受付日1"));
    EXPECT_EQ(back.fieldType(1), ColumnType::Date);
    EXPECT_EQ(errorOf([&] { back.value(QStringLiteral("無い列")); }), ErrItemNotFound);
}

// A name with a quote in it stays one identifier in a statement built from names.
TEST_F(DaoTest, QuotedIdentifierKeepsAQuoteInsideTheName)
{
    EXPECT_EQ(quoteIdent(QStringLiteral("受付日1")), QStringLiteral("\"受付日1\""));
    EXPECT_EQ(quoteIdent(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    auto db = Database::open(makeDb("q.mdb"));
    const QString table = QStringLiteral("T\" ; DROP TABLE T; --");
    db->execute(QStringLiteral("CREATE TABLE %1 (\"x\" INTEGER)").arg(quoteIdent(table)));
    db->execute(QStringLiteral("INSERT INTO %1 VALUES (5)").arg(quoteIdent(table)));
    Recordset rs = db->openQuery(QStringLiteral("SELECT \"x\" FROM %1").arg(quoteIdent(table)));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), 5);
    EXPECT_EQ(db->openRecordset(QStringLiteral("T"), dbReadOnly).recordCount(), 0) << "T is still there";
}

TEST_F(DaoTest, ValuesAreStoredWithTheirTypeAndChecked)
{
    auto db = Database::open(makeDb("a.mdb"));
    Recordset rs = db->openRecordset(QStringLiteral("T"));
    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QStringLiteral("X"));
    rs.setValue(QStringLiteral("受付日1"), zeroDate());
    rs.setValue(QStringLiteral("回数"), 2.5); // rounds half to even
    rs.setValue(QStringLiteral("金額"), 1234.56789);
    rs.setValue(QStringLiteral("済"), true);
    rs.update();
    rs.moveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("受付日1")), QVariant(zeroDate()))
        << "the zero date is a date, never Null";
    EXPECT_EQ(rs.value(QStringLiteral("回数")), QVariant(2));
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("金額")).toDouble(), 1234.5679);
    EXPECT_EQ(rs.value(QStringLiteral("済")), QVariant(true));

    struct Bad {
        const char* column;
        QVariant value;
        int error;
    };
    const Bad cases[] = {
        {"車両ID", QStringLiteral("1234567890123"), ErrFieldTooSmall},
        {"回数", 256, ErrNumericOverflow},
        {"回数", -1, ErrNumericOverflow},
        {"受付日1", QStringLiteral("日付でない"), ErrConversion},
        // A date past the years a stored date is read back in would be written and never read again.
        {"受付日1", QDateTime(QDate(10000, 1, 1), QTime(0, 0)), ErrNumericOverflow},
        {"受付日1", QDateTime(QDate(-1, 12, 31), QTime(0, 0)), ErrNumericOverflow},
    };
    for (const Bad& c : cases) {
        rs.edit();
        EXPECT_EQ(errorOf([&] { rs.setValue(QString::fromUtf8(c.column), c.value); }), c.error) << c.column;
        rs.cancelUpdate();
    }
    rs.edit();
    rs.setValue(QStringLiteral("受付日1"), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    rs.update();
    EXPECT_EQ(db->openRecordset(QStringLiteral("T"), dbReadOnly).value(QStringLiteral("受付日1")),
              QVariant(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))))
        << "the last day of the year 9999 reads back";
    rs.edit();
    rs.setValue(QStringLiteral("受付日1"), zeroDate());
    rs.update();
    // Stored raw: the date as text that sorts, the Boolean as Jet's True.
    Recordset plain = db->openQuery(QStringLiteral("SELECT \"受付日1\", \"済\" FROM T"));
    EXPECT_EQ(plain.value(0), QVariant(QStringLiteral("1899-12-30 00:00:00")));
    EXPECT_EQ(plain.value(1).toInt(), -1);
}

// A query's row gives the same values whether its columns are asked for one by one (each converted from
// the row as read) or the row is used whole (its stored values, as a reader of every column takes them):
// texts, an empty text, numbers, a date, a blob and Nulls; a search and a move back over rows not used
// whole find them too.
TEST_F(DaoTest, QueryRowsGiveTheSameValuesAskedOneByOneOrUsedWhole)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    db->execute(QStringLiteral("ALTER TABLE T ADD COLUMN \"画像\" BLOB"));
    db->execute(QStringLiteral("INSERT INTO T VALUES ('品川500さ1', '2024-06-01 00:00:00', 3, 1234.5, -1, "
                               "x'00ff10')"));
    db->execute(QStringLiteral("INSERT INTO T VALUES ('', NULL, 0, 0, 0, NULL)"));
    db->execute(QStringLiteral("INSERT INTO T VALUES (NULL, NULL, NULL, NULL, NULL, x'')"));
    // The columns take T's types.
    const auto open = [&] {
        return db->openQuery(QStringLiteral("SELECT * FROM T ORDER BY rowid"), {}, QStringLiteral("T"));
    };
    // A column of no type of the layer's own (the blob) reads as the text of its bytes.
    const QVector<QVector<QVariant>> expected{
        {QStringLiteral("品川500さ1"), QDateTime(QDate(2024, 6, 1), QTime(0, 0)), 3, 1234.5, true,
         QVariant(QByteArray("\x00\xff\x10", 3)).toString()},
        {QString(""), QVariant(), 0, 0.0, false, QVariant()},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString()},
    };
    Recordset oneByOne = open();
    Recordset whole = open();
    int row = 0;
    for (; !oneByOne.eof(); oneByOne.moveNext(), whole.moveNext(), ++row) {
        ASSERT_LT(row, expected.size());
        const QVector<QVariant>& stored = whole.currentStored();
        ASSERT_EQ(stored.size(), oneByOne.fieldCount());
        for (int i = 0; i < oneByOne.fieldCount(); ++i) {
            const QVariant asked = oneByOne.value(i);
            EXPECT_EQ(asked, whole.value(i)) << "row " << row << ", column " << i;
            EXPECT_EQ(asked, detail::fromStorage(stored[i], whole.fieldInfos()[i]))
                << "row " << row << ", column " << i;
            EXPECT_EQ(asked, expected[row][i]) << "row " << row << ", column " << i;
            EXPECT_EQ(asked.isValid(), expected[row][i].isValid()) << "row " << row << ", column " << i;
        }
        // The empty text stays an empty text, not a missing one.
        if (row == 1) {
            EXPECT_EQ(oneByOne.value(0).typeId(), QMetaType::QString);
        }
    }
    EXPECT_EQ(row, expected.size());
    // A search through rows never used whole, and a move back onto one.
    Recordset searched = open();
    ASSERT_TRUE(searched.findFirst(QStringLiteral("回数"), 0));
    EXPECT_EQ(searched.value(0), QVariant(QString("")));
    searched.movePrevious();
    EXPECT_EQ(searched.value(QStringLiteral("金額")), QVariant(1234.5));
    EXPECT_EQ(searched.value(QStringLiteral("受付日1")), QVariant(QDateTime(QDate(2024, 6, 1), QTime(0, 0))));
}

TEST_F(DaoTest, FindFirstBindsTheValueAndKeepsThePositionOnNoMatch)
{
    auto db = Database::open(makeDb("a.mdb"));
    for (const char* id : {"A1", "O'H' OR 1=1", "B2"})
        addRow(*db, QString::fromUtf8(id));
    Recordset rs = db->openRecordset(QStringLiteral("T"));
    EXPECT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("b2")));
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("B2"));
    EXPECT_FALSE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("' OR '1'='1")));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("B2"));
    EXPECT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("O'H' OR 1=1")));

    Recordset narrowed = db->openRecordset(QStringLiteral("T"), dbReadOnly,
                                           {{QStringLiteral("車両ID"), QStringLiteral("' OR 1=1 --")}});
    EXPECT_EQ(narrowed.recordCount(), 0);
    EXPECT_TRUE(narrowed.eof() && narrowed.bof());
}

TEST_F(DaoTest, DeleteThenMoveNextVisitsEveryRowOnce)
{
    auto db = Database::open(makeDb("a.mdb"));
    for (const char* id : {"A", "B", "C", "D"})
        addRow(*db, QString::fromUtf8(id));
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbDenyWrite);
    QStringList seen;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        seen << rs.value(0).toString();
        if (seen.last() != QStringLiteral("C"))
            rs.remove();
    }
    EXPECT_EQ(seen, (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(rs.recordCount(), 1);
    db->close();
    EXPECT_EQ(idsOnDisk(path("a.mdb")), QStringList{"C"});
}

TEST_F(DaoTest, DeletingEveryRowInALoopEndsAtEofWithoutAnError)
{
    auto db = Database::open(makeDb("a.mdb"));
    for (const char* id : {"A", "B"})
        addRow(*db, QString::fromUtf8(id));
    Recordset rs = db->openRecordset(QStringLiteral("T"));
    int visited = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++visited;
        rs.remove();
        EXPECT_FALSE(rs.eof()) << "the deleted row stays current until the next move";
    }
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), ErrNoCurrentRecord) << "moving past the end is still an error";
}

// A walk over every row starts with rewind: on an empty set it ends at once, where moveFirst (one move)
// has no row to go to; after rows were visited it starts over at the first.
TEST_F(DaoTest, AWalkFromRewindOverAnEmptySetVisitsNothing)
{
    auto db = Database::open(makeDb("a.mdb"));
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbDenyWrite,
                                     {{QStringLiteral("車両ID"), QStringLiteral("none")}});
    EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), ErrNoCurrentRecord);
    int visited = 0;
    for (rs.rewind(); !rs.eof(); rs.moveNext())
        ++visited;
    EXPECT_EQ(visited, 0);
    for (const char* id : {"A", "B"})
        addRow(*db, QString::fromUtf8(id));
    Recordset all = db->openRecordset(QStringLiteral("T"));
    QStringList seen;
    for (int round = 0; round < 2; ++round)
        for (all.rewind(); !all.eof(); all.moveNext())
            seen << all.value(0).toString();
    EXPECT_EQ(seen, (QStringList{"A", "B", "A", "B"}));
}

TEST_F(DaoTest, EmptyTextIsStoredAsTextAndOnlyAnEmptyVariantAsNull)
{
    auto db = Database::open(makeDb("a.mdb"));
    Recordset rs = db->openRecordset(QStringLiteral("T"));
    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QString());
    rs.update();
    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QVariant());
    rs.update();
    Recordset plain = db->openQuery(QStringLiteral("SELECT \"車両ID\" IS NULL FROM T ORDER BY rowid"));
    EXPECT_EQ(plain.value(0).toInt(), 0) << "a null QString is the zero-length text";
    plain.moveNext();
    EXPECT_EQ(plain.value(0).toInt(), 1);
}

TEST_F(DaoTest, ReadOnlyRecordsetRefusesWrites)
{
    auto db = Database::open(makeDb("a.mdb"));
    addRow(*db, QStringLiteral("A"));
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly);
    EXPECT_EQ(errorOf([&] { rs.edit(); }), ErrReadOnly);
    EXPECT_EQ(errorOf([&] { rs.remove(); }), ErrReadOnly);
    EXPECT_EQ(errorOf([&] { addRow(*db, QStringLiteral("A")); }), ErrDuplicateKey);
}

TEST_F(DaoTest, FaultHalfWayLeavesEveryFileAsItWas)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    {
        auto db = Database::open(b);
        addRow(*db, QStringLiteral("B-OLD"));
        addRow(*db, QStringLiteral("TAKEN"));
    }
    Workspace ws;
    auto dbA = ws.openDatabase(a, "ja");
    {
        Transaction t = ws.beginTrans();
        addRow(*dbA, QStringLiteral("A-NEW"));
        // The second database joins the open transaction when it is opened lazily.
        auto dbB = ws.openDatabase(b, "jb");
        Recordset rs = dbB->openRecordset(QStringLiteral("T"));
        ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("B-OLD")));
        rs.edit();
        rs.setValue(0, QStringLiteral("B-NEW"));
        rs.update();
        // The fault: a key that is taken.
        EXPECT_EQ(errorOf([&] { addRow(*dbB, QStringLiteral("TAKEN")); }), ErrDuplicateKey);
    } // not committed
    EXPECT_FALSE(ws.inTransaction());
    EXPECT_EQ(idsOnDisk(a), QStringList{});
    EXPECT_EQ(idsOnDisk(b), (QStringList{"B-OLD", "TAKEN"}));

    Transaction t = ws.beginTrans();
    addRow(*dbA, QStringLiteral("A-NEW"));
    t.commit();
    EXPECT_EQ(idsOnDisk(a), QStringList{"A-NEW"});
}

TEST_F(DaoTest, NestedTransactionIsASavepoint)
{
    Workspace ws;
    auto db = ws.openDatabase(makeDb("a.mdb"), "ja");
    Transaction outer = ws.beginTrans();
    addRow(*db, QStringLiteral("OUTER"));
    {
        Transaction inner = ws.beginTrans();
        addRow(*db, QStringLiteral("INNER"));
    } // inner rolled back
    {
        Transaction inner = ws.beginTrans();
        addRow(*db, QStringLiteral("KEPT"));
        inner.commit();
    }
    EXPECT_EQ(idsOnDisk(path("a.mdb")), QStringList{}) << "nothing is written before the outer commit";
    outer.commit();
    EXPECT_EQ(idsOnDisk(path("a.mdb")), (QStringList{"KEPT", "OUTER"}));
}

TEST_F(DaoTest, CloseInsideATransactionDetachesAtItsEnd)
{
    Workspace ws;
    auto db = ws.openDatabase(makeDb("a.mdb"), "ja");
    Transaction t = ws.beginTrans();
    addRow(*db, QStringLiteral("A"));
    db->close();
    EXPECT_EQ(ws.attachedCount(), 0);
    // Opened again within the same transaction: the same attachment, the uncommitted row visible.
    auto again = ws.openDatabase(path("a.mdb"), "ja");
    EXPECT_EQ(again->openRecordset(QStringLiteral("T")).recordCount(), 1);
    again->close();
    t.commit();
    EXPECT_EQ(ws.attachedCount(), 0);
    EXPECT_EQ(idsOnDisk(path("a.mdb")), QStringList{"A"});
    EXPECT_TRUE(LockFile_Read(path("a.ldb")).isEmpty());
}

TEST_F(DaoTest, KeptAttachmentsOutliveTheirTransactionsUntilTheKeepEnds)
{
    const QString file = makeDb("a.mdb");
    const QString ldb = LockFile_PathFor(file);
    Workspace ws;
    {
        const Workspace::KeepAttached keep(ws);
        const auto inodeOf = [](const QString& f) {
            struct stat st {
            };
            return ::stat(QFile::encodeName(f).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        ino_t entryFile = 0;
        for (const QString& id : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            Transaction t = ws.beginTrans();
            auto db = ws.openDatabase(file, "ja");
            addRow(*db, id);
            db->close();
            t.commit();
            // Committed and visible to others, while this computer's entry stays in the same lock file.
            EXPECT_TRUE(idsOnDisk(file).contains(id));
            const QVector<LockEntry> entries = LockFile_Read(ldb);
            ASSERT_EQ(entries.size(), 1);
            EXPECT_TRUE(entries[0].live);
            const ino_t now = inodeOf(ldb);
            if (entryFile != 0) {
                EXPECT_EQ(now, entryFile) << "the lock file was removed and made again";
            }
            entryFile = now;
            EXPECT_EQ(ws.attachedCount(), 0) << "closed databases do not count as open";
        }
        // A rolled-back record leaves the kept file as it was.
        Transaction t = ws.beginTrans();
        auto db = ws.openDatabase(file, "ja");
        addRow(*db, QStringLiteral("D"));
        db->close();
        t.rollback();
        EXPECT_EQ(idsOnDisk(file), (QStringList{"A", "B", "C"}));
        // Outside a transaction a close is held back too.
        ws.openDatabase(file, "ja")->close();
        EXPECT_EQ(LockFile_Read(ldb).size(), 1);
    }
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty());
    // Released inside a transaction: the detach waits for its end.
    Transaction t = ws.beginTrans();
    {
        const Workspace::KeepAttached keep(ws);
        ws.openDatabase(file, "ja")->close();
    }
    EXPECT_EQ(LockFile_Read(ldb).size(), 1);
    t.commit();
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty());
}

TEST_F(DaoTest, WriteLockOfAnotherConnectionIsError3262)
{
    const QString file = makeDb("a.mdb");
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(file);
    ASSERT_TRUE(other.open());
    {
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        Workspace ws;
        auto db = ws.openDatabase(file, "ja");
        EXPECT_EQ(db->openRecordset(QStringLiteral("T")).recordCount(), 0) << "reading is not blocked";
        try {
            addRow(*db, QStringLiteral("A"));
            ADD_FAILURE() << "the write went through";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.number(), ErrCannotLock);
            EXPECT_TRUE(e.isLockError());
        }
        q.exec(QStringLiteral("ROLLBACK"));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

// Another user's plain SQLite connection to a file, with a statement of its own.
class OtherUser
{
public:
    explicit OtherUser(const QString& file)
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db_.setDatabaseName(file);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db_.open();
    }
    ~OtherUser()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    bool exec(const QString& sql)
    {
        QSqlQuery q(db_);
        return q.exec(sql);
    }
    QSqlDatabase& db() { return db_; }

private:
    QSqlDatabase db_;
};

TEST_F(DaoTest, ATransactionHoldsAndCommitsOnlyTheFilesItUses)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    SyncCounter counter;
    Workspace ws(QFileInfo(a).path());
    auto dbA = ws.openDatabase(a, "ja");
    auto dbB = ws.openDatabase(b, "jb");
    {
        OtherUser other(b);
        {
            Transaction t = ws.beginTrans();
            addRow(*dbA, QStringLiteral("A1"));
            // The file the transaction has not used is free for another writer meanwhile.
            EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
            EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
            counter.syncs = 0;
            t.commit();
        }
        // One file commits through its own journal: two syncs of the journal and one of the file, no
        // super-journal.
        EXPECT_EQ(counter.superJournals, 0);
        EXPECT_EQ(counter.syncs, 3);
        EXPECT_EQ(idsOnDisk(a), QStringList{"A1"});

        // A file's first use in the transaction, a read, waits for its write lock: another writer
        // holding it past the busy time-out is 3262 before anything of it is read.
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        {
            Transaction t = ws.beginTrans();
            addRow(*dbA, QStringLiteral("A2"));
            EXPECT_EQ(errorOf([&] { dbB->openRecordset(QStringLiteral("T")).recordCount(); }), ErrCannotLock);
        }
        EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
        EXPECT_EQ(idsOnDisk(a), QStringList{"A1"});
    }
    {
        // A transaction over both files commits through a super-journal, so that a crash leaves both or
        // neither; each file is held from its first use on.
        OtherUser other(b);
        Transaction t = ws.beginTrans();
        addRow(*dbA, QStringLiteral("A3"));
        addRow(*dbB, QStringLiteral("B3"));
        EXPECT_FALSE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        t.commit();
    }
    EXPECT_EQ(counter.superJournals, 1);
    EXPECT_EQ(idsOnDisk(a), (QStringList{"A1", "A3"}));
    EXPECT_EQ(idsOnDisk(b), QStringList{"B3"});
}

TEST_F(DaoTest, CommitHeldUpByAReaderRollsBackAndIs3262)
{
    const QString file = makeDb("a.mdb");
    Workspace::setBusyTimeoutMs(200);
    Workspace ws;
    auto db = ws.openDatabase(file, "ja");
    OtherUser reader(file);
    QSqlQuery open(reader.db());
    // A read in progress keeps its shared lock across our commit.
    ASSERT_TRUE(reader.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('R')")));
    ASSERT_TRUE(open.exec(QStringLiteral("SELECT * FROM T")));
    ASSERT_TRUE(open.next());
    Transaction t = ws.beginTrans();
    addRow(*db, QStringLiteral("A"));
    try {
        t.commit();
        ADD_FAILURE() << "the commit went through under a reader";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), ErrCannotLock);
    }
    EXPECT_FALSE(ws.inTransaction());
    open.finish();
    Workspace::setBusyTimeoutMs(2000);
    EXPECT_EQ(idsOnDisk(file), QStringList{QStringLiteral("R")});
    // The workspace goes on: the next transaction writes.
    Transaction again = ws.beginTrans();
    addRow(*db, QStringLiteral("B"));
    again.commit();
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("B"), QStringLiteral("R")}));
}

// The begin and commit a workspace keeps from its earlier transactions fail alike: a commit held up by a
// reader after one or several that went through is 3262 and rolls back, and the workspace goes on; a
// shared read begun and ended between them changes nothing of it.
TEST_F(DaoTest, ACommitHeldUpAfterEarlierCommitsIsStill3262)
{
    for (const int earlier : {1, 3}) {
        const QString file = makeDb(QStringLiteral("a%1.mdb").arg(earlier));
        Workspace::setBusyTimeoutMs(200);
        Workspace ws;
        auto db = ws.openDatabase(file, "ja");
        QStringList stored;
        for (int i = 0; i < earlier; ++i) {
            Transaction t = ws.beginTrans();
            const QString id = QStringLiteral("E%1").arg(i);
            addRow(*db, id);
            t.commit();
            stored << id;
            Workspace::ReadTogether reads(ws);
            EXPECT_EQ(db->openRecordset(QStringLiteral("T"), dbReadOnly).recordCount(), i + 1);
        }
        {
            OtherUser reader(file);
            QSqlQuery open(reader.db());
            ASSERT_TRUE(open.exec(QStringLiteral("SELECT * FROM T")));
            ASSERT_TRUE(open.next());
            Transaction t = ws.beginTrans();
            addRow(*db, QStringLiteral("A"));
            EXPECT_EQ(errorOf([&] { t.commit(); }), ErrCannotLock) << earlier;
            EXPECT_FALSE(ws.inTransaction()) << earlier;
            open.finish();
        }
        Workspace::setBusyTimeoutMs(2000);
        EXPECT_EQ(idsOnDisk(file), stored) << earlier;
        Transaction again = ws.beginTrans();
        addRow(*db, QStringLiteral("Z"));
        again.commit();
        EXPECT_EQ(idsOnDisk(file), stored + QStringList{QStringLiteral("Z")}) << earlier;
    }
}

// Reads shared under one read lock: another user's write waits until the reading ends, the reads see
// the rows as before, a transaction begun meanwhile writes, and a database closed meanwhile is detached
// at the end.
// A question to the clerk lets the shared read go: another workstation's write does not wait on a box
// left open, and the reads after the question still find their rows.
TEST_F(DaoTest, AQuestionDuringSharedReadsLetsTheirLockGo)
{
    const QString file = makeDb("a.mdb");
    Workspace ws;
    {
        auto db = ws.openDatabase(file, "ja");
        addRow(*db, QStringLiteral("A"));
        db->close();
    }
    OtherUser other(file);
    struct Answering : Prompter {
        OtherUser* other = nullptr;
        bool wroteWhileAsked = false;
        int ask(const MessageRequest&) override
        {
            wroteWhileAsked = other->exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')"));
            return 1;
        }
    } answering;
    answering.other = &other;
    Prompter* const before = &prompter();
    setPrompter(&answering);
    const auto restore = qScopeGuard([before] { setPrompter(before); });
    const Workspace::ReadTogether reads(ws);
    auto db = ws.openDatabase(file, "ja");
    EXPECT_EQ(db->openRecordset(QStringLiteral("T"), dbReadOnly).recordCount(), 1);
    EXPECT_FALSE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('W')"))) << "held before";
    Prompter_Ask(MessageRequest{});
    EXPECT_TRUE(answering.wroteWhileAsked);
    EXPECT_FALSE(ws.readsTogether());
    EXPECT_EQ(db->openRecordset(QStringLiteral("T"), dbReadOnly).recordCount(), 2);
    db->close();
}

TEST_F(DaoTest, ReadsTogetherShareOneReadLockUntilTheyEnd)
{
    const QString file = makeDb("a.mdb");
    const QString ldb = LockFile_PathFor(file);
    Workspace ws;
    {
        auto db = ws.openDatabase(file, "ja");
        addRow(*db, QStringLiteral("A"));
        addRow(*db, QStringLiteral("B"));
        db->close();
    }
    OtherUser other(file);
    {
        const Workspace::ReadTogether reads(ws);
        EXPECT_TRUE(ws.readsTogether());
        EXPECT_FALSE(ws.inTransaction()) << "a shared read is no transaction of the caller's";
        auto db = ws.openDatabase(file, "ja");
        Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly, {}, QStringLiteral("車両ID"));
        QStringList ids;
        for (; !rs.eof(); rs.moveNext())
            ids << rs.value(0).toString();
        rs.close();
        EXPECT_EQ(ids, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // The statement is done, yet its read lock stays: another user's write cannot commit.
        EXPECT_FALSE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')")));
        EXPECT_TRUE(other.exec(QStringLiteral("SELECT count(*) FROM T"))) << "others still read";
        db->close();
        EXPECT_EQ(LockFile_Read(ldb).size(), 1) << "a database closed meanwhile stays attached";
    }
    EXPECT_FALSE(ws.readsTogether());
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty()) << "detached at the end of the reading";
    EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')")));
    // A transaction begun during the reading ends the shared read first and writes.
    {
        const Workspace::ReadTogether reads(ws);
        auto db = ws.openDatabase(file, "ja");
        EXPECT_EQ(db->openRecordset(QStringLiteral("T")).recordCount(), 3);
        Transaction t = ws.beginTrans();
        EXPECT_FALSE(ws.readsTogether());
        addRow(*db, QStringLiteral("C"));
        t.commit();
        EXPECT_EQ(idsOnDisk(file), (QStringList{"A", "B", "C", "X"}));
        // The reads after it take their locks one by one: another user writes between them.
        EXPECT_EQ(db->openRecordset(QStringLiteral("T")).recordCount(), 4);
        EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('Y')")));
        db->close();
    }
    EXPECT_EQ(idsOnDisk(file), (QStringList{"A", "B", "C", "X", "Y"}));
}

TEST_F(DaoTest, DenyWriteSetKeepsOtherWritersOutWhileOpen)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    OtherUser other(file);
    {
        Recordset rs = db->openRecordset(QStringLiteral("T"), dbDenyWrite);
        ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("A")));
        EXPECT_FALSE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')")));
        rs.edit();
        rs.setValue(QStringLiteral("回数"), 3);
        rs.update(); // stored at once
        EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'A'")), 3);
    }
    EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')")));
    Recordset readOnly = db->openRecordset(QStringLiteral("T"), dbReadOnly);
    EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('Y')")))
        << "readers block no one";
}

TEST_F(DaoTest, EditReachesOnlyTheRowAsItWasFound)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    addRow(*db, QStringLiteral("B"));
    OtherUser other(file);
    const struct {
        const char* name;
        bool removeInstead;
        bool byPlace; // found by its place and key only (findFirstPlace)
    } cases[] = {{"edit", false, false},
                 {"remove", true, false},
                 {"edit of a place", false, true},
                 {"remove of a place", true, true}};
    for (const auto& c : cases) {
        Recordset rs = db->openRecordset(QStringLiteral("T"));
        const Criteria b{{QStringLiteral("車両ID"), QStringLiteral("B")}};
        ASSERT_TRUE(c.byPlace ? rs.findFirstPlace(b) : rs.findFirst(b)) << c.name;
        // Meanwhile the row goes and another vehicle's row takes its rowid.
        ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM T WHERE \"車両ID\" = 'B'")));
        ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\", \"回数\") VALUES ('C', 1)")));
        const int error = errorOf([&] {
            if (c.removeInstead) {
                rs.remove();
            } else {
                rs.edit();
                rs.setValue(QStringLiteral("回数"), 9);
                rs.update();
            }
        });
        EXPECT_EQ(error, ErrDataChanged) << c.name;
        EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'C'")), 1)
            << c.name;
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE T SET \"車両ID\" = 'B' WHERE \"車両ID\" = 'C'")));
    }
}

TEST_F(DaoTest, ARowWrittenByItsKeyRewritesTheFoundRowOrAddsOneWithTheKey)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    addRow(*db, QStringLiteral("B"));
    OtherUser other(file);
    const auto count = [&other](int n) {
        return [&other, n](RowCells& row) {
            // Outside a transaction the search and the write are one: no other user writes between them.
            EXPECT_FALSE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('X')")));
            row.setValue(QStringLiteral("回数"), n);
        };
    };
    // The found row: only the columns set change; the key is searched without regard to case, as the
    // column's index compares.
    EXPECT_FALSE(
        db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("b"), count(7)));
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'B'")), 7);
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // No row: one is added with the key and what the adding step sets.
    EXPECT_TRUE(db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("C"), count(4),
                               [](RowCells& row) { row.setValue(QStringLiteral("済"), true); }));
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" + \"済\" FROM T WHERE \"車両ID\" = 'C'")),
              3);
    EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO T (\"車両ID\") VALUES ('Y')")));
    // A row whose key changed between the search and the write is refused, and nothing is written.
    const int error = errorOf([&] {
        db->writeByKey(
            QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"), [&](RowCells& row) {
                db->execute(QStringLiteral("UPDATE T SET \"車両ID\" = 'Z' WHERE \"車両ID\" = 'A'"));
                row.setValue(QStringLiteral("回数"), 9);
            });
    });
    EXPECT_EQ(error, ErrDataChanged);
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                            QStringLiteral("Y")}));
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE \"回数\" = 9")), 0);
    // A column the table lacks, or a text longer than its column, fails where it is set.
    EXPECT_EQ(errorOf([&] {
                  db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"),
                                 [](RowCells& row) { row.setValue(QStringLiteral("無い列"), 1); });
              }),
              ErrItemNotFound);
    EXPECT_EQ(errorOf([&] {
                  db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"),
                                 [](RowCells& row) {
                                     BoundCell c;
                                     c.kind = BoundCell::Text;
                                     c.text = QString(13, u'長');
                                     row.setCell(row.ordinalOf(QStringLiteral("車両ID")), std::move(c));
                                 });
              }),
              ErrFieldTooSmall);
}

TEST_F(DaoTest, NewRowsBoundFromTheirMembersStoreThemWhicheverStatementWritesThem)
{
    // New rows whose columns are bound from a record's members, one after another: the same columns as
    // the addition before (bound into its statement as they are set), more columns or fewer (written by
    // another statement), members their columns do not take (left to the caller, in the steps' order, with
    // the steps of no member), an invalid date (the zero date). Each row stores its own record.
    const QString file = path("m.mdb");
    // Held for every write, as a table's list of steps is.
    const auto [db, steps] = memberTable(QStringLiteral(", \"印\" INTEGER"), 255);
    using Rec = MemberRec;
    struct Write {
        const char* key;
        Rec rec;
        bool mark;          // 印 set too
        QVector<int> left;  // the steps left to the caller
        const char* stored; // 名|日|回数|率|他|印 as stored
    };
    const QDateTime day(QDate(2024, 6, 3), QTime(10, 20, 30));
    const Write writes[] = {
        {"A",
         {QStringLiteral("品川"), day, 1, 0.5f},
         false,
         {1},
         "'品川'|'2024-06-03 10:20:30'|1|0.5|1|NULL"},
        {"B",
         {QStringLiteral("足立"), day.addDays(1), 2, 1.5f},
         false,
         {1},
         "'足立'|'2024-06-04 10:20:30'|2|1.5|2|NULL"},
        {"C",
         {QStringLiteral("練馬区役所"), day.addDays(2), 3, 2.5f},
         false,
         {0, 1},
         "NULL|'2024-06-05 10:20:30'|3|2.5|3|NULL"},
        {"D",
         {QStringLiteral("横浜"), day.addDays(3), 4, 3.5f},
         true,
         {1},
         "'横浜'|'2024-06-06 10:20:30'|4|3.5|4|4"},
        {"E",
         {QStringLiteral("相模"), QDateTime(), 5, std::nanf("")},
         false,
         {1, 4},
         "'相模'|'1899-12-30 00:00:00'|5|NULL|5|NULL"},
        {"F",
         {QStringLiteral("湘南"), day.addDays(5), 6, 5.5f},
         false,
         {1},
         "'湘南'|'2024-06-08 10:20:30'|6|5.5|6|NULL"},
        {"G",
         {QStringLiteral("名古屋"), day.addDays(6), 7, 6.5f},
         true,
         {1},
         "'名古屋'|'2024-06-09 10:20:30'|7|6.5|7|7"},
        {"H",
         {QStringLiteral("尾張小牧"), day.addDays(7), 8, 7.5f},
         true,
         {1},
         "'尾張小牧'|'2024-06-10 10:20:30'|8|7.5|8|8"},
    };
    int n = 0;
    for (const Write& w : writes) {
        SCOPED_TRACE(w.key);
        ++n;
        QVector<int> left;
        EXPECT_TRUE(db->writeByKey(QStringLiteral("M"), QStringLiteral("車両ID"), QString::fromLatin1(w.key),
                                   [&](RowCells& row) {
                                       QVector<int> room(steps.size());
                                       left = room.first(row.bindMembers(&w.rec, steps, room.data()));
                                       for (const int i : std::as_const(left))
                                           row.setValue(steps[i].at, i == 1 ? QVariant(n) : QVariant());
                                       if (w.mark)
                                           row.setValue(row.ordinalOf(QStringLiteral("印")), n);
                                   }));
        EXPECT_EQ(left, w.left);
        EXPECT_EQ(scalarText(file, QStringLiteral("SELECT quote(\"名\") || '|' || quote(\"日\") || '|' || "
                                                  "quote(\"回数\") || '|' || quote(\"率\") || '|' || "
                                                  "quote(\"他\") || '|' || quote(\"印\") FROM M WHERE "
                                                  "\"車両ID\" = '%1'")
                                       .arg(QString::fromLatin1(w.key))),
                  QString::fromUtf8(w.stored));
    }
}

TEST_F(DaoTest, MembersWrittenOverTheirFoundRowLeaveTheStepsInTheirOrderAndChangeOnlyWhatDiffers)
{
    // One row written again and again from a record's members over the row as found: the members its
    // columns hold leave them as they are, the others are written, and the members their columns do not
    // take are left to the caller in the steps' order, with the step of no member (whatever the order the
    // members are compared in).
    const QString file = path("m.mdb");
    // Held for every write, as a table's list of steps is; the count's column takes 0 to 99 of it.
    const auto [db, steps] = memberTable(QString(), 99);
    using Rec = MemberRec;
    const QDateTime day(QDate(2024, 6, 3), QTime(10, 20, 30));
    struct Write {
        const char* what;
        Rec rec;
        QVector<int> left;  // the steps left to the caller (it stores Null for a member, 7 for 他)
        const char* stored; // 名|日|回数|率|他 as stored after it
    };
    const Write writes[] = {
        {"the first", {QStringLiteral("品川"), day, 1, 0.5f}, {1}, "'品川'|'2024-06-03 10:20:30'|1|0.5|7"},
        {"the same", {QStringLiteral("品川"), day, 1, 0.5f}, {1}, "'品川'|'2024-06-03 10:20:30'|1|0.5|7"},
        {"a name", {QStringLiteral("足立"), day, 1, 0.5f}, {1}, "'足立'|'2024-06-03 10:20:30'|1|0.5|7"},
        {"a name too long",
         {QStringLiteral("練馬区役所"), day, 1, 0.5f},
         {0, 1},
         "NULL|'2024-06-03 10:20:30'|1|0.5|7"},
        {"a rate not a number",
         {QStringLiteral("相模"), day, 1, std::nanf("")},
         {1, 4},
         "'相模'|'2024-06-03 10:20:30'|1|NULL|7"},
        {"a count out of range, a day",
         {QStringLiteral("相模"), day.addDays(1), 200, 1.5f},
         {1, 3},
         "'相模'|'2024-06-04 10:20:30'|NULL|1.5|7"},
        {"no day",
         {QStringLiteral("相模"), QDateTime(), 2, 1.5f},
         {1},
         "'相模'|'1899-12-30 00:00:00'|2|1.5|7"},
        {"everything", {QStringLiteral("湘南"), day, 3, 2.5f}, {1}, "'湘南'|'2024-06-03 10:20:30'|3|2.5|7"},
    };
    bool first = true;
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        QVector<int> left;
        EXPECT_EQ(db->writeByKey(QStringLiteral("M"), QStringLiteral("車両ID"), QStringLiteral("A"),
                                 [&](RowCells& row) {
                                     QVector<int> room(steps.size());
                                     left = room.first(row.bindMembers(&w.rec, steps, room.data()));
                                     for (const int i : std::as_const(left))
                                         row.setValue(steps[i].at, i == 1 ? QVariant(7) : QVariant());
                                 }),
                  first);
        first = false;
        EXPECT_EQ(left, w.left);
        EXPECT_EQ(scalarText(file, QStringLiteral("SELECT quote(\"名\") || '|' || quote(\"日\") || '|' || "
                                                  "quote(\"回数\") || '|' || quote(\"率\") || '|' || "
                                                  "quote(\"他\") FROM M WHERE \"車両ID\" = 'A'")),
                  QString::fromUtf8(w.stored));
    }
}

TEST_F(DaoTest, RowsWrittenAgainAndAgainByTheirKeysStoreTheColumnsEachWriteSets)
{
    // A table's writes keep the statement of the last one and bind into it as the columns are set: writes
    // of one row after another, of the same columns and of others, one column set twice, one write that
    // fails half-way. Each stores what it set, and every other column keeps what was stored.
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    addRow(*db, QStringLiteral("B"));
    struct Write {
        const char* row;
        int count;       // 回数, -1: not set
        double amount;   // 金額, < 0: not set
        bool countTwice; // 回数 set first to 99, then to `count`
        bool fails;      // a text too long for 車両ID set after the others
    };
    const Write writes[] = {
        {"A", 1, -1, false, false},     {"B", 2, -1, false, false},  {"A", 3, 10.5, false, false},
        {"B", -1, 20.25, false, false}, {"A", 4, -1, true, false},   {"B", 5, 30, false, true},
        {"B", 6, 40, false, false},     {"A", -1, 50, false, false}, {"A", 7, -1, false, false}};
    std::map<QString, std::pair<int, double>> stored{{QStringLiteral("A"), {0, 0}},
                                                     {QStringLiteral("B"), {0, 0}}};
    for (const Write& w : writes) {
        const QString id = QString::fromLatin1(w.row);
        const int error = errorOf([&] {
            db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), id, [&](RowCells& row) {
                if (w.countTwice)
                    row.setValue(QStringLiteral("回数"), 99);
                if (w.count >= 0)
                    row.setValue(QStringLiteral("回数"), w.count);
                if (w.amount >= 0)
                    row.setValue(QStringLiteral("金額"), w.amount);
                if (w.fails)
                    row.setValue(QStringLiteral("車両ID"), QString(13, u'長'));
            });
        });
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(id).arg(w.count).arg(w.amount).toStdString());
        EXPECT_EQ(error, w.fails ? ErrFieldTooSmall : 0);
        if (!w.fails) {
            if (w.count >= 0)
                stored[id].first = w.count;
            if (w.amount >= 0)
                stored[id].second = w.amount;
        }
        for (const auto& [key, values] : stored) {
            EXPECT_EQ(
                scalarOnDisk(
                    file,
                    QStringLiteral("SELECT coalesce(\"回数\", 0) FROM T WHERE \"車両ID\" = '%1'").arg(key)),
                values.first)
                << qPrintable(key);
            EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT coalesce(\"金額\", 0) * 100 FROM T WHERE "
                                                        "\"車両ID\" = '%1'")
                                             .arg(key)),
                      int(values.second * 100))
                << qPrintable(key);
        }
    }
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(DaoTest, ARowRemovedByItsKeyGoesAloneAndAMissingRowIsNoRemoval)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    addRow(*db, QStringLiteral("B"));
    addRow(*db, QStringLiteral("C"));
    // The key is searched as the column's index compares, without regard to case.
    EXPECT_TRUE(db->removeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("b")));
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_FALSE(db->removeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("B")));
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Inside a transaction the removal is the transaction's: rolled back, the row stays.
    {
        Transaction tr = db->beginTrans();
        EXPECT_TRUE(db->removeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A")));
        tr.rollback();
    }
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // A removal and a write of the same table one after the other each keep to their own row.
    EXPECT_TRUE(db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("B"),
                               [](RowCells& row) { row.setValue(QStringLiteral("回数"), 5); }));
    EXPECT_TRUE(db->removeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("C")));
    EXPECT_EQ(idsOnDisk(file), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'B'")), 5);
    // A table the database lacks fails as a set of it would.
    EXPECT_EQ(errorOf([&] {
                  db->removeByKey(QStringLiteral("無い表"), QStringLiteral("車両ID"), QStringLiteral("A"));
              }),
              ErrTableNotFound);
}

// A removal by a key that several rows hold (a column without a unique index, or one whose unique index
// tells apart what the search takes for the same) removes one of them at a time.
TEST_F(DaoTest, ARemovalByAKeySeveralRowsHoldRemovesOneOfThemAtATime)
{
    const struct {
        const char* name;
        const char* index;
        const char* rows[2];
    } cases[] = {
        {"plain index", "CREATE INDEX R_id ON R (\"車両ID\")", {"A", "A"}},
        {"no index", "", {"A", "A"}},
        {"unique index that tells case apart",
         "CREATE UNIQUE INDEX R_id ON R (\"車両ID\" COLLATE BINARY)",
         {"A", "a"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("r%1.mdb").arg(++n));
        createDatabaseFile(file);
        auto db = Database::open(file);
        db->execute(
            QStringLiteral("CREATE TABLE R (\"車両ID\" VARCHAR(12) COLLATE NOCASE, \"回数\" TINYINT)"));
        if (*c.index)
            db->execute(QString::fromUtf8(c.index));
        for (const char* id : c.rows)
            db->execute(QStringLiteral("INSERT INTO R VALUES (?, 1)"), {QString::fromLatin1(id)});
        db->execute(QStringLiteral("INSERT INTO R VALUES ('B', 2)"));
        const auto count = [&] { return scalarOnDisk(file, QStringLiteral("SELECT count(*) FROM R")); };
        EXPECT_TRUE(db->removeByKey(QStringLiteral("R"), QStringLiteral("車両ID"), QStringLiteral("A")));
        EXPECT_EQ(count(), 2);
        EXPECT_TRUE(db->removeByKey(QStringLiteral("R"), QStringLiteral("車両ID"), QStringLiteral("A")));
        EXPECT_EQ(count(), 1);
        EXPECT_FALSE(db->removeByKey(QStringLiteral("R"), QStringLiteral("車両ID"), QStringLiteral("A")));
        EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM R")), 2);
    }
}

TEST_F(DaoTest, ARowWrittenAgainWithWhatItHoldsIsLeftAsItIsAndAChangeWritesItsColumnAlone)
{
    // A table of every kind of column a writer sets, with a plain index over one of them (as a booking's
    // date has one), and a log of the columns each UPDATE names, kept by a trigger per column.
    const QString file = path("w.mdb");
    createDatabaseFile(file);
    const QStringList columns{QStringLiteral("名"),   QStringLiteral("メモ"), QStringLiteral("日"),
                              QStringLiteral("回数"), QStringLiteral("数"),   QStringLiteral("金額"),
                              QStringLiteral("済"),   QStringLiteral("率"),   QStringLiteral("比")};
    {
        auto db = Database::open(file);
        db->execute(QStringLiteral(
            "CREATE TABLE W (\"車両ID\" VARCHAR(12) COLLATE NOCASE, \"名\" VARCHAR(20), \"メモ\" LONGTEXT, "
            "\"日\" DATETIME, \"回数\" TINYINT, \"数\" INTEGER, \"金額\" CURRENCY, \"済\" BIT, \"率\" "
            "DOUBLE, "
            "\"比\" FLOAT)"));
        db->execute(QStringLiteral("CREATE UNIQUE INDEX W_id ON W (\"車両ID\")"));
        db->execute(QStringLiteral("CREATE INDEX W_day ON W (\"日\")"));
        db->execute(QStringLiteral("CREATE TABLE Named (\"列\" TEXT)"));
        for (const QString& c : columns)
            db->execute(
                QStringLiteral("CREATE TRIGGER \"W_%1\" AFTER UPDATE OF \"%1\" ON W BEGIN INSERT INTO "
                               "Named VALUES ('%1'); END")
                    .arg(c));
    }
    // A text of seventy characters whose pair of surrogates straddles the stretches the comparison
    // encodes at a time.
    const QString longMemo = QString(63, u'x') + QStringLiteral("𠮷") + QStringLiteral("メモ欄の文章");
    const QDateTime day(QDate(2024, 6, 3), QTime(9, 30));
    // How a case sets its column: as a value (RowCells::setValue) or as a cell in its stored form.
    enum Set { AsValue, AsCell };
    struct Case {
        const char* name;
        const char* column;
        QVariant stored, written;
        bool changes;
        Set how = AsValue;
    };
    const Case cases[] = {
        {"the same text", "名", QStringLiteral("品川　太郎"), QStringLiteral("品川　太郎"), false},
        {"one kanji other", "名", QStringLiteral("品川　太郎"), QStringLiteral("品川　次郎"), true},
        {"a pair of surrogates", "名", QStringLiteral("𠮷野　花子"), QStringLiteral("𠮷野　花子"), false},
        {"another pair", "名", QStringLiteral("𠮷野"), QStringLiteral("𠮷田"), true},
        {"one more character", "名", QStringLiteral("ｱｲｳ"), QStringLiteral("ｱｲｳｴ"), true},
        {"digits kept as text", "名", QStringLiteral("0123"), QStringLiteral("0123"), false},
        {"an empty text over an empty text", "名", QStringLiteral(""), QStringLiteral(""), false},
        {"an empty text over Null", "名", QVariant(), QStringLiteral(""), true},
        {"Null over Null", "数", QVariant(), QVariant(), false},
        {"Null over a number", "数", 5, QVariant(), true},
        {"a long memo", "メモ", longMemo, longMemo, false},
        {"a long memo's character near its end", "メモ", longMemo, QString(longMemo).replace(69, 1, u'章'),
         true},
        {"the same date", "日", day, day, false},
        {"a second later", "日", day, day.addSecs(1), true},
        {"the same byte", "回数", 7, 7, false},
        {"another byte", "回数", 7, 8, true},
        {"a whole amount as a real", "金額", 1234.0, 1234.0, false},
        {"a whole amount as a whole number", "金額", 1234, 1234.0, false},
        {"the same fraction", "金額", 1234.5, 1234.5, false},
        {"another fraction", "金額", 1234.5, 1234.25, true},
        {"the same real", "率", 0.1, 0.1, false},
        {"the next real", "率", 0.1, std::nextafter(0.1, 1.0), true},
        {"a whole real", "比", 2.0, 2.0, false},
        {"the same flag", "済", true, true, false},
        {"the flag cleared", "済", true, false, true},
        {"a text cell", "名", QStringLiteral("品川　太郎"), QStringLiteral("品川　太郎"), false, AsCell},
        {"a text cell changed", "名", QStringLiteral("品川"), QStringLiteral("品川　"), true, AsCell},
        {"a date cell", "日", day, day, false, AsCell},
        {"a date cell changed", "日", day, day.addDays(-1), true, AsCell},
        {"a whole number cell", "数", 100000, 100000, false, AsCell},
        {"a whole number cell changed", "数", 100000, -100000, true, AsCell},
        {"a real cell over a whole amount", "金額", 1234, 1234.0, false, AsCell},
        {"a real cell changed", "率", 0.5, 0.25, true, AsCell},
    };
    // Every other column holds a value of its own, written with the case's and left so.
    const QVariantList rest{
        QStringLiteral("他の名"), QStringLiteral("他のメモ"), day.addDays(7), 3, 42, 99.5, false, 0.75, 1.5};
    auto db = Database::open(file);
    const auto write = [&](const QString& key, const Case& c, const QVariant& value) {
        return db->writeByKey(QStringLiteral("W"), QStringLiteral("車両ID"), key, [&](RowCells& row) {
            for (int i = 0; i < columns.size(); ++i) {
                const bool own = columns[i] == QString::fromUtf8(c.column);
                const QVariant& v = own ? value : rest[i];
                const int at = row.ordinalOf(columns[i]);
                if (!own || c.how == AsValue || !v.isValid()) {
                    row.setValue(at, v);
                    continue;
                }
                BoundCell cell;
                if (v.typeId() == QMetaType::QString) {
                    cell.kind = BoundCell::Text;
                    cell.text = v.toString();
                } else if (v.typeId() == QMetaType::QDateTime) {
                    cell.kind = BoundCell::Ascii;
                    cell.asciiSize = 19;
                    ASSERT_TRUE(detail::dateChars(v.toDateTime(), cell.ascii));
                } else if (v.typeId() == QMetaType::Double) {
                    cell.kind = BoundCell::Real;
                    cell.real = v.toDouble();
                } else {
                    cell.kind = BoundCell::Whole;
                    cell.whole = v.toLongLong();
                }
                row.setCell(at, std::move(cell));
            }
        });
    };
    // The column as stored, its kind with it: what a fresh row given the same value holds.
    const auto storedForm = [&](const QString& key, const char* column) {
        return scalarText(file, QStringLiteral("SELECT typeof(\"%1\") || ':' || quote(\"%1\") FROM W WHERE "
                                               "\"車両ID\" = '%2'")
                                    .arg(QString::fromUtf8(column), key));
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QStringLiteral("K%1").arg(++n), fresh = QStringLiteral("F%1").arg(n);
        ASSERT_TRUE(write(key, c, c.stored));
        ASSERT_TRUE(write(fresh, c, c.written));
        db->execute(QStringLiteral("DELETE FROM Named"));
        const QString before = fileDigest(file);
        const quint32 counter = changeCounter(file);
        EXPECT_FALSE(write(key, c, c.written));
        if (!c.changes) {
            EXPECT_EQ(fileDigest(file), before) << "a row that holds every value is not written";
            EXPECT_EQ(changeCounter(file), counter);
            continue;
        }
        EXPECT_EQ(scalarText(file, QStringLiteral("SELECT group_concat(\"列\") FROM Named")),
                  QString::fromUtf8(c.column))
            << "the changed column alone is written";
        EXPECT_EQ(storedForm(key, c.column), storedForm(fresh, c.column));
        for (const QString& other : columns)
            EXPECT_EQ(storedForm(key, other.toUtf8().constData()),
                      storedForm(fresh, other.toUtf8().constData()))
                << qPrintable(other);
    }
}

// Over a row found, a column set more than once is written as its last setting says: not at all when that
// holds what the row holds, whatever the settings before it said, else with the last value.
TEST_F(DaoTest, AColumnSetAgainOverAFoundRowIsWrittenAsItsLastSettingSays)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"),
                   [](RowCells& row) { row.setValue(QStringLiteral("回数"), 3); });
    enum How { AsValue, AsCell };
    struct Setting {
        How how;
        int visits;
    };
    const struct {
        const char* name;
        std::vector<Setting> settings;
        int stored; // 回数 after the save
    } cases[] = {
        {"changed, then back as a cell", {{AsValue, 9}, {AsCell, 3}}, 3},
        {"changed as a cell, then back as a value", {{AsCell, 9}, {AsValue, 3}}, 3},
        {"as stored, then changed as a value", {{AsCell, 3}, {AsValue, 8}}, 8},
        {"as stored, then changed as a cell", {{AsValue, 3}, {AsCell, 7}}, 7},
        {"changed twice", {{AsValue, 5}, {AsCell, 6}}, 6},
        {"as stored twice", {{AsValue, 6}, {AsCell, 6}}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T"));
        const quint32 counter = changeCounter(file);
        EXPECT_FALSE(db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"),
                                    [&](RowCells& row) {
                                        const int at = row.ordinalOf(QStringLiteral("回数"));
                                        for (const Setting& s : c.settings) {
                                            if (s.how == AsValue) {
                                                row.setValue(at, s.visits);
                                                continue;
                                            }
                                            BoundCell cell;
                                            cell.kind = BoundCell::Whole;
                                            cell.whole = s.visits;
                                            row.setCell(at, std::move(cell));
                                        }
                                    }));
        EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T")), c.stored);
        if (c.stored == before)
            EXPECT_EQ(changeCounter(file), counter) << "the file is not written";
        else
            EXPECT_NE(changeCounter(file), counter);
    }
}

TEST_F(DaoTest, ATransactionWhoseSavesChangeNothingWritesAndSyncsNothing)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    SyncCounter counter;
    Workspace ws(QFileInfo(a).path());
    auto dbA = ws.openDatabase(a, "ja");
    auto dbB = ws.openDatabase(b, "jb");
    const auto count = [](int n) { return [n](RowCells& row) { row.setValue(QStringLiteral("回数"), n); }; };
    for (Database* db : {dbA.get(), dbB.get()})
        EXPECT_TRUE(
            db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"), count(5)));
    // Saves of one file and of both, each writing the row as stored: no file is written, none synced, and
    // no super-journal is made for the two files whose write locks the transaction took.
    const struct {
        const char* name;
        std::vector<Database*> saved;
    } cases[] = {{"one file", {dbA.get()}}, {"two files", {dbA.get(), dbB.get()}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString beforeA = fileDigest(a), beforeB = fileDigest(b);
        counter.syncs = 0;
        counter.superJournals = 0;
        {
            Transaction t = ws.beginTrans();
            for (Database* db : c.saved)
                EXPECT_FALSE(db->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"),
                                            QStringLiteral("a"), count(5)));
            t.commit();
        }
        EXPECT_EQ(counter.syncs, 0);
        EXPECT_EQ(counter.superJournals, 0);
        EXPECT_EQ(fileDigest(a), beforeA);
        EXPECT_EQ(fileDigest(b), beforeB);
        // The locks are given back: another writer takes both files at once.
        OtherUser other(b);
        EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    // A save that changes one of the two files it holds commits that change, through that file's own
    // journal (two syncs of the journal, one of the file, no super-journal); the file it only read stays
    // locked against another writer until the commit.
    {
        Transaction t = ws.beginTrans();
        EXPECT_FALSE(
            dbA->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"), count(6)));
        EXPECT_FALSE(
            dbB->writeByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A"), count(5)));
        {
            OtherUser other(b);
            EXPECT_FALSE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        counter.syncs = 0;
        counter.superJournals = 0;
        t.commit();
    }
    EXPECT_EQ(counter.superJournals, 0);
    EXPECT_EQ(counter.syncs, 3);
    EXPECT_EQ(scalarOnDisk(a, QStringLiteral("SELECT \"回数\" FROM T")), 6);
    EXPECT_EQ(scalarOnDisk(b, QStringLiteral("SELECT \"回数\" FROM T")), 5);
}

TEST_F(DaoTest, ARowFoundByItsPlaceTakesCellsAsTheyAreAndReadsItsValuesWhenAsked)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    db->execute(QStringLiteral("UPDATE T SET \"回数\" = 3, \"受付日1\" = '2024-06-03 10:00:00'"));
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbDenyWrite);
    EXPECT_FALSE(rs.findFirstPlace(Criteria{{QStringLiteral("車両ID"), QStringLiteral("Z")}}));
    EXPECT_TRUE(rs.noMatch());
    ASSERT_TRUE(rs.findFirstPlace(Criteria{{QStringLiteral("車両ID"), QStringLiteral("a")}}));
    // Its values are read when asked for.
    EXPECT_EQ(rs.value(QStringLiteral("回数")), QVariant(3));
    const int count = rs.ordinalOf(QStringLiteral("回数")), date = rs.ordinalOf(QStringLiteral("受付日1"));
    rs.edit();
    BoundCell seven;
    seven.kind = BoundCell::Whole;
    seven.whole = 7;
    rs.setCell(count, std::move(seven));
    BoundCell day;
    day.kind = BoundCell::Ascii;
    std::memcpy(day.ascii, "2025-01-02 03:04:05", 19);
    day.asciiSize = 19;
    rs.setCell(date, std::move(day));
    // During the edit a cell reads as the value it stores; a text longer than its column is refused.
    EXPECT_EQ(rs.value(count), QVariant(7));
    EXPECT_EQ(rs.value(date), QVariant(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))));
    BoundCell tooLong;
    tooLong.kind = BoundCell::Text;
    tooLong.text = QStringLiteral("1234567890123");
    EXPECT_EQ(errorOf([&] { rs.setCell(0, std::move(tooLong)); }), ErrFieldTooSmall);
    rs.update();
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'A'")), 7);
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE \"受付日1\" = "
                                                "'2025-01-02 03:04:05' AND typeof(\"受付日1\") = 'text'")),
              1);
    EXPECT_EQ(rs.value(count), QVariant(7));
    EXPECT_EQ(rs.value(QStringLiteral("車両ID")), QVariant(QStringLiteral("A")));
}

TEST_F(DaoTest, TextsAreStoredAsTheirUtf8WhateverTheirCharacters)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    // ASCII, two- and three-byte characters, half-width kana, a pair of surrogates, and surrogates
    // without their pair (at the end too), each as a bound value and as a cell.
    const QString pair = QString::fromUcs4(U"\U00020BB7");
    const QString texts[] = {QStringLiteral("AB12"),
                             QStringLiteral("ÄéЖ"),
                             QStringLiteral("品川ｻﾀﾞ"),
                             pair + QStringLiteral("野家"),
                             QString(QChar(0xd842)) + QStringLiteral("x") + QChar(0xdc00),
                             QStringLiteral("末") + QChar(0xd842)};
    int n = 0;
    for (const QString& text : texts) {
        for (const bool asCell : {false, true}) {
            const QString id = QStringLiteral("R%1").arg(++n, 2, 10, QLatin1Char('0'));
            Recordset rs = db->openRecordset(QStringLiteral("T"));
            rs.addNew();
            if (asCell) {
                BoundCell c;
                c.kind = BoundCell::Text;
                c.text = id + text;
                rs.setCell(0, std::move(c));
            } else {
                rs.setValue(0, id + text);
            }
            rs.update();
            Recordset q = db->openQuery(
                QStringLiteral("SELECT hex(\"車両ID\") FROM T WHERE \"車両ID\" LIKE ?"), {id + u'%'});
            ASSERT_FALSE(q.eof());
            EXPECT_EQ(q.value(0).toString().toLatin1(), (id + text).toUtf8().toHex().toUpper())
                << qPrintable(id) << (asCell ? " as a cell" : " as a value");
        }
    }
}

// Texts of every length around the encoder's blocks of eight and four characters, each a run of ASCII or of
// three-byte characters with another kind of character (two or four bytes, half-width kana, a surrogate
// without its pair) at every place of its first blocks.
QStringList textsAroundBlocks()
{
    const QString pair = QString::fromUcs4(U"\U00020BB7");
    const QString odd[] = {QStringLiteral("A"),    QStringLiteral("é"),    QStringLiteral("ｻ"), pair,
                           QString(QChar(0xd842)), QString(QChar(0xdc00)), QStringLiteral("品")};
    QStringList texts{QString()};
    for (const QChar base : {QChar(u'7'), QChar(u'品')}) {
        for (const int length : {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 20, 24, 25, 40})
            texts << QString(length, base);
        for (const QString& other : odd)
            for (int at = 0; at <= 17; ++at)
                texts << QString(at, base) + other + QString(17 - at, base);
    }
    return texts;
}

TEST_F(DaoTest, TextsOfEveryLengthAndMixStoreTheirUtf8NextToEachOther)
{
    auto db = keyedTable(
        QStringLiteral("texts.mdb"), QStringLiteral("M"),
        QStringLiteral("\"車両ID\" VARCHAR(12), \"甲\" LONGTEXT, \"乙\" LONGTEXT, \"丙\" LONGTEXT"));
    const QStringList texts = textsAroundBlocks();
    // Three texts of a row one after another, so that each is written just behind the one before: as
    // values on a set, as cells on a set, and as cells of a row written by its key (added, and rewritten).
    const auto cell = [](const QString& text) {
        BoundCell c;
        c.kind = BoundCell::Text;
        c.text = text;
        return c;
    };
    int row = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const QString three[] = {texts[i], texts[(i + 1) % texts.size()], texts[(i + 2) % texts.size()]};
        for (int way = 0; way < 4; ++way) {
            const QString id = QStringLiteral("R%1").arg(++row);
            if (way < 2) {
                Recordset rs = db->openRecordset(QStringLiteral("M"));
                rs.addNew();
                rs.setValue(0, id);
                for (int c = 0; c < 3; ++c) {
                    if (way == 0)
                        rs.setValue(c + 1, three[c]);
                    else
                        rs.setCell(c + 1, cell(three[c]));
                }
                rs.update();
            } else {
                const auto fill = [&](const QString* made) {
                    return [&, made](RowCells& r) {
                        for (int c = 0; c < 3; ++c)
                            r.setCell(c + 1, cell(made ? made[c] : QStringLiteral("前")));
                    };
                };
                if (way == 3)
                    db->writeByKey(QStringLiteral("M"), QStringLiteral("車両ID"), id, fill(nullptr));
                db->writeByKey(QStringLiteral("M"), QStringLiteral("車両ID"), id, fill(three));
            }
            Recordset q = db->openQuery(
                QStringLiteral("SELECT hex(\"甲\"), hex(\"乙\"), hex(\"丙\") FROM M WHERE \"車両ID\" = ?"),
                {id});
            ASSERT_FALSE(q.eof());
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(q.value(c).toString().toLatin1(), three[c].toUtf8().toHex().toUpper())
                    << "text " << i << " column " << c << " way " << way;
            // Read back, each text decoded from its bytes next to the others: as the set's values, as a
            // query's, and as the cells of a found row.
            QString read[3][3];
            Recordset set = db->openRecordset(QStringLiteral("M"), dbReadOnly);
            ASSERT_TRUE(set.findFirst(QStringLiteral("車両ID"), id));
            Recordset query = db->openQuery(
                QStringLiteral("SELECT \"甲\", \"乙\", \"丙\" FROM M WHERE \"車両ID\" = ?"), {id});
            ASSERT_FALSE(query.eof());
            for (int c = 0; c < 3; ++c) {
                read[0][c] = set.value(c + 1).toString();
                read[1][c] = query.value(c).toString();
            }
            Recordset found = db->openRecordset(QStringLiteral("M"), dbReadOnly);
            found.findFirstTaking(Criteria{{QStringLiteral("車両ID"), id}},
                                  [&](const StoredCell* cells, int) {
                                      for (int c = 0; c < 3; ++c)
                                          read[2][c] = cells[c + 1].value().toString();
                                  });
            for (int how = 0; how < 3; ++how)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(read[how][c], QString::fromUtf8(three[c].toUtf8()))
                        << "text " << i << " column " << c << " way " << way << " read " << how;
        }
    }
}

TEST_F(DaoTest, StoredBytesThatAreNoUtf8ReadAsQtDecodesThem)
{
    // Texts another program stored as bytes: surrogates alone and as a pair of three-byte halves,
    // overlong forms, cut characters, bytes that lead nothing, a byte order mark, noncharacters, between
    // ASCII and kanji, and long runs of each.
    const QString file = path("bytes.mdb");
    createDatabaseFile(file);
    auto db = Database::open(file);
    db->execute(QStringLiteral("CREATE TABLE B (\"車両ID\" VARCHAR(12), \"甲\" LONGTEXT, \"乙\" LONGTEXT)"));
    const QList<QByteArray> odd = {
        QByteArray::fromHex("eda080"), QByteArray::fromHex("edb080"),   QByteArray::fromHex("eda0bdedb880"),
        QByteArray::fromHex("c0af"),   QByteArray::fromHex("e080af"),   QByteArray::fromHex("e593"),
        QByteArray::fromHex("80bf"),   QByteArray::fromHex("f4908080"), QByteArray::fromHex("efbbbf"),
        QByteArray::fromHex("efbfbe"), QByteArray::fromHex("ff")};
    const QByteArray kanji = QStringLiteral("品川足立練馬横浜").toUtf8();
    QList<QByteArray> texts;
    for (const QByteArray& o : odd)
        for (const QByteArray& around : {QByteArray("AB"), kanji, QByteArray("x").repeated(40)})
            texts << o + around << around + o << around + o + around;
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray& a = texts[i];
        const QByteArray& b = texts[(i + 1) % texts.size()];
        db->execute(QStringLiteral("INSERT INTO B VALUES (?, CAST(X'%1' AS TEXT), CAST(X'%2' AS TEXT))")
                        .arg(QString::fromLatin1(a.toHex()), QString::fromLatin1(b.toHex())),
                    {QStringLiteral("R%1").arg(i)});
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QString id = QStringLiteral("R%1").arg(i);
        const QString expected[2] = {QString::fromUtf8(texts[i]),
                                     QString::fromUtf8(texts[(i + 1) % texts.size()])};
        Recordset set = db->openRecordset(QStringLiteral("B"), dbReadOnly);
        ASSERT_TRUE(set.findFirst(QStringLiteral("車両ID"), id));
        Recordset query =
            db->openQuery(QStringLiteral("SELECT \"甲\", \"乙\" FROM B WHERE \"車両ID\" = ?"), {id});
        QString cells[2];
        Recordset found = db->openRecordset(QStringLiteral("B"), dbReadOnly);
        found.findFirstTaking(Criteria{{QStringLiteral("車両ID"), id}}, [&](const StoredCell* c, int) {
            cells[0] = c[1].value().toString();
            cells[1] = c[2].value().toString();
        });
        QString each[2];
        db->eachRow(QStringLiteral("SELECT \"甲\", \"乙\" FROM B WHERE \"車両ID\" = ?"), {id}, QString(),
                    [&](const StoredCell* c, const QVector<detail::FieldInfo>&) {
                        each[0] = c[0].value().toString();
                        each[1] = c[1].value().toString();
                    });
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(set.value(c + 1).toString(), expected[c]) << i << " " << texts[i].toHex().constData();
            EXPECT_EQ(query.value(c).toString(), expected[c]) << i;
            EXPECT_EQ(cells[c], expected[c]) << i;
            EXPECT_EQ(each[c], expected[c]) << i;
        }
    }
}

TEST(DateChars, EveryDayOfTheYearsAColumnHoldsIsWrittenAsItsStoredText)
{
    // Days across the whole range (a step that meets every month, leap days and century years), the
    // calendar's edges, and times of the day; the years a date column cannot hold are refused.
    QList<QDateTime> dates;
    for (qint64 jd = QDate(1, 1, 1).toJulianDay(); jd <= QDate(9999, 12, 31).toJulianDay(); jd += 997)
        dates << QDateTime(QDate::fromJulianDay(jd), QTime(jd % 24, jd % 60, (jd / 7) % 60));
    for (const QDate d : {QDate(1, 1, 1), QDate(1600, 2, 29), QDate(1700, 2, 28), QDate(1700, 3, 1),
                          QDate(1899, 12, 30), QDate(1900, 2, 28), QDate(1900, 3, 1), QDate(1970, 1, 1),
                          QDate(2000, 2, 29), QDate(2024, 12, 31), QDate(9999, 12, 31)})
        dates << QDateTime(d, QTime(0, 0)) << QDateTime(d, QTime(23, 59, 59, 999));
    for (const QDateTime& dt : std::as_const(dates)) {
        char text[19];
        ASSERT_TRUE(detail::dateChars(dt, text)) << qPrintable(dt.toString());
        EXPECT_EQ(QString::fromLatin1(text, 19), detail::dateText(dt)) << qPrintable(dt.toString());
    }
    for (const QDate d : {QDate(-1, 12, 31), QDate(-400, 3, 1), QDate(10000, 1, 1)}) {
        char text[19];
        EXPECT_FALSE(detail::dateChars(QDateTime(d, QTime(12, 0)), text)) << qPrintable(d.toString());
    }
    char text[19];
    EXPECT_FALSE(detail::dateChars(QDateTime(), text));
}

TEST(StoredDate, TextsReadAgainInAnyOrderGiveTheirOwnDates)
{
    // Days across the whole range with times of the day, the zero date between them, texts that differ
    // from others in a few bytes only, and texts that name no date, read in order, again in the reverse
    // order, and once more: each gives the date it names, whatever was read before it.
    QList<QDateTime> dates;
    for (qint64 jd = QDate(1, 1, 1).toJulianDay(); jd <= QDate(9999, 12, 31).toJulianDay(); jd += 997)
        dates << QDateTime(QDate::fromJulianDay(jd), QTime(jd % 24, jd % 60, (jd / 7) % 60)) << zeroDate();
    // Runs of texts that differ in their last bytes only (the seconds), in their middle only (the day and
    // the hour), and in their first only (the year's digits).
    for (int minute = 0; minute < 10; ++minute)
        for (int second = 0; second < 60; ++second)
            dates << QDateTime(QDate(2024, 6, 3), QTime(10, minute, second));
    for (int day = 1; day <= 28; ++day)
        for (int hour = 0; hour < 24; ++hour)
            dates << QDateTime(QDate(2024, 6, day), QTime(hour, 0, 0));
    for (int year = 1000; year <= 9999; year += 1000)
        dates << QDateTime(QDate(year, 6, 3), QTime(10, 0, 0));
    QList<QByteArray> texts;
    for (const QDateTime& dt : std::as_const(dates)) {
        char text[19];
        ASSERT_TRUE(detail::dateChars(dt, text)) << qPrintable(dt.toString());
        texts << QByteArray(text, 19);
    }
    const QList<QByteArray> noDates{"2024-02-30 00:00:00", "2024-06-03 24:00:00", "2024/06/03 10:00:00",
                                    "2024-06-03 10:00:0x", QByteArray(19, '\0'),  "2024-06-03 10:00"};
    const auto readAll = [&](bool reversed) {
        for (qsizetype n = 0; n < texts.size(); ++n) {
            const qsizetype i = reversed ? texts.size() - 1 - n : n;
            EXPECT_EQ(detail::storedDate(texts[i].constData(), 19), dates[i]) << texts[i].constData();
            const QByteArray& no = noDates[i % noDates.size()];
            EXPECT_FALSE(detail::storedDate(no.constData(), int(no.size())).isValid())
                << no.toHex().constData();
        }
    };
    readAll(false);
    readAll(true);
    readAll(false);
}

TEST_F(DaoTest, KeySearchIsAnsweredByTheIndex)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    addRow(*db, QStringLiteral("A"));
    // The same comparison the recordset builds for a key: the plan searches the unique index.
    Recordset plan =
        db->openQuery(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM T WHERE \"車両ID\" = ? "
                                     "COLLATE NOCASE"),
                      {QStringLiteral("a")});
    EXPECT_TRUE(plan.value(3).toString().startsWith(QStringLiteral("SEARCH")))
        << plan.value(3).toString().toStdString();
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly);
    EXPECT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("a")));
}

// A search by one column's value, held for the table row after row, finds the row the same search by its
// SQL finds (the first stored, without regard to case where the column has no index), on two connections
// of one file taking turns with the table's held search, and inside another such search's reader.
TEST_F(DaoTest, AHeldKeySearchFindsTheFirstRowOnEveryConnectionAndInsideItself)
{
    const QString file = path("held.mdb");
    createDatabaseFile(file);
    auto one = Database::open(file);
    one->execute(QStringLiteral("CREATE TABLE K (\"名\" VARCHAR(8), \"番\" INTEGER)"));
    for (const auto& [name, n] : {std::pair{"ab", 1}, {"AB", 2}, {"cd", 3}, {"ab", 4}})
        one->execute(QStringLiteral("INSERT INTO K VALUES (?, ?)"), {QString::fromLatin1(name), n});
    auto two = Database::open(file);
    const auto first = [](Database& db, const QString& name) {
        int found = 0;
        Recordset rs = db.openRecordset(QStringLiteral("K"), dbReadOnly);
        rs.findFirstTaking(Criteria{{QStringLiteral("名"), name}},
                           [&](const StoredCell* c, int) { found = int(c[1].whole); });
        return found;
    };
    const struct {
        const char* name;
        int expected; // 0: no row
    } cases[] = {{"ab", 1}, {"AB", 1}, {"Cd", 3}, {"zz", 0}, {"ab", 1}};
    for (const auto& c : cases)
        for (Database* db : {one.get(), two.get(), one.get()}) {
            const QString name = QString::fromLatin1(c.name);
            Recordset bySql = db->openQuery(
                QStringLiteral("SELECT \"番\" FROM K WHERE \"名\" = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"),
                {name});
            EXPECT_EQ(bySql.eof() ? 0 : bySql.value(0).toInt(), c.expected) << c.name;
            EXPECT_EQ(first(*db, name), c.expected) << c.name;
        }
    int outer = 0, inner = 0;
    Recordset rs = one->openRecordset(QStringLiteral("K"), dbReadOnly);
    rs.findFirstTaking(Criteria{{QStringLiteral("名"), QStringLiteral("cd")}}, [&](const StoredCell* c, int) {
        inner = first(*one, QStringLiteral("AB"));
        outer = int(c[1].whole);
    });
    EXPECT_EQ(outer, 3);
    EXPECT_EQ(inner, 1);
}

// A search that takes some columns of the found row hands over the cells of its list in the list's order
// (names and expressions of the table's columns), the list made once for the table and kept under its
// name beside the whole row's search; the set then stands on the row and reads its other values. A set
// that cannot search so moves as findFirst does and answers Found.
TEST_F(DaoTest, ASearchTakingSomeColumnsHandsOverTheirCellsInTheListsOrder)
{
    auto db = keyedTable(
        QStringLiteral("pick.mdb"), QStringLiteral("P"),
        QStringLiteral("\"車両ID\" VARCHAR(12), \"甲\" VARCHAR(8), \"乙\" INTEGER, \"丙\" LONGTEXT"));
    db->execute(QStringLiteral("INSERT INTO P VALUES ('A1', '', 7, '長い文章'), ('B2', 'コード', 8, NULL)"));
    int made = 0;
    const Recordset::TakenColumns pick{QStringLiteral("pick"), [&](const QVector<detail::FieldInfo>& f) {
                                           ++made;
                                           return f.at(2).quoted + QStringLiteral(", NULLIF(") +
                                                  f.at(1).quoted + QStringLiteral(", ''), ") + f.at(3).quoted;
                                       }};
    const struct {
        const char* id;
        Recordset::Take take;
        std::vector<StoredCell::Kind> kinds; // of the three cells handed over
        qint64 number;
        const char* other; // 甲 as the set reads it after the search
    } cases[] = {
        {"A1", Recordset::Take::Taken, {StoredCell::Whole, StoredCell::Null, StoredCell::Text}, 7, ""},
        {"B2", Recordset::Take::Taken, {StoredCell::Whole, StoredCell::Text, StoredCell::Null}, 8, "コード"},
        {"C3", Recordset::Take::NoMatch, {}, 0, nullptr},
        {"A1", Recordset::Take::Taken, {StoredCell::Whole, StoredCell::Null, StoredCell::Text}, 7, ""}};
    for (const auto& c : cases) {
        Recordset rs = db->openRecordset(QStringLiteral("P"), dbReadOnly);
        std::vector<StoredCell::Kind> kinds;
        qint64 number = 0;
        int count = 0;
        const Recordset::Take took =
            rs.findFirstTaking(Criteria{{QStringLiteral("車両ID"), QString::fromLatin1(c.id)}}, pick,
                               [&](const StoredCell* cells, int n) {
                                   count = n;
                                   for (int i = 0; i < n; ++i)
                                       kinds.push_back(cells[i].kind);
                                   number = cells[0].whole;
                               });
        EXPECT_EQ(took, c.take) << c.id;
        EXPECT_EQ(kinds, c.kinds) << c.id;
        if (c.take != Recordset::Take::Taken)
            continue;
        EXPECT_EQ(count, 3) << c.id;
        EXPECT_EQ(number, c.number) << c.id;
        EXPECT_EQ(rs.value(QStringLiteral("甲")).toString(), QString::fromUtf8(c.other)) << c.id;
        // The whole row's search of the same set is its own: every column, in the table's order.
        Recordset whole = db->openRecordset(QStringLiteral("P"), dbReadOnly);
        int columns = 0;
        whole.findFirstTaking(Criteria{{QStringLiteral("車両ID"), QString::fromLatin1(c.id)}},
                              [&](const StoredCell*, int n) { columns = n; });
        EXPECT_EQ(columns, 4) << c.id;
    }
    EXPECT_EQ(made, 1);
    // A set whose keys are read searches its rows itself: the row is found, its cells are not handed over.
    Recordset walked = db->openRecordset(QStringLiteral("P"), dbReadOnly);
    walked.rewind();
    bool taken = false;
    EXPECT_EQ(walked.findFirstTaking(Criteria{{QStringLiteral("車両ID"), QStringLiteral("B2")}}, pick,
                                     [&](const StoredCell*, int) { taken = true; }),
              Recordset::Take::Found);
    EXPECT_FALSE(taken);
    EXPECT_EQ(walked.value(QStringLiteral("乙")).toInt(), 8);
}

// A row read by its key through the read the database keeps (readByKey) is the row a set just opened
// finds by the same search, handed over as the same cells with a set of the same columns: for keys found,
// found in another case, found by a column of numbers, and missing, read again and again, after another
// connection changed a row, after the table gained a column, inside another such read's reader, and by a
// reader that closes the database. A missing table or column fails as the set's search fails.
TEST_F(DaoTest, ARowReadByItsKeyIsTheRowASetJustOpenedFinds)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    db->execute(QStringLiteral("INSERT INTO T VALUES ('A1', '2024-01-02 03:04:05', 3, 1.5, -1), "
                               "('b2', NULL, 7, NULL, 0), ('', NULL, 9, 2.25, NULL)"));
    db->execute(QStringLiteral("CREATE TABLE N (\"番\" INTEGER, \"名\" VARCHAR(8))"));
    db->execute(QStringLiteral("CREATE UNIQUE INDEX N_no ON N (\"番\")"));
    db->execute(QStringLiteral("INSERT INTO N VALUES (7, '七'), (8, NULL)"));
    // The cells handed over and the set's columns, as one text.
    const auto shown = [](const StoredCell* cells, int count, const Recordset& rs) {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::number(int(cells[i].kind)) + u':' + cells[i].value().toString();
        for (int i = 0; i < rs.fieldCount(); ++i)
            out << rs.fieldName(i);
        return out.join(u'|');
    };
    struct Read {
        Recordset::Take take = Recordset::Take::NoMatch;
        QString cells;
        bool operator==(const Read&) const = default;
    };
    const auto fresh = [&](Database& d, const QString& table, const QString& column, const QString& key) {
        Read r;
        Recordset rs = d.openRecordset(table, dbReadOnly);
        r.take = rs.findFirstTaking(Criteria{{column, key}},
                                    [&](const StoredCell* cells, int n) { r.cells = shown(cells, n, rs); });
        return r;
    };
    const auto kept = [&](Database& d, const QString& table, const QString& column, const QString& key) {
        Read r;
        r.take = d.readByKey(table, column, key, [&](const StoredCell* cells, const Recordset& rs) {
            r.cells = shown(cells, rs.fieldCount(), rs);
        });
        return r;
    };
    const struct {
        const char* table;
        const char* column;
        const char* key;
        bool found, foundOnceChanged; // before and after the other connection's change
    } cases[] = {{"T", "車両ID", "A1", true, true},  {"T", "車両ID", "a1", true, true},
                 {"T", "車両ID", "B2", true, false}, {"T", "車両ID", "", true, true},
                 {"T", "車両ID", "C3", false, true}, {"N", "番", "7", true, true},
                 {"N", "番", "9", false, false},     {"T", "車両ID", "A1", true, true}};
    const auto readAll = [&](const char* when, bool changed) {
        for (const auto& c : cases) {
            const QString table = QString::fromUtf8(c.table), column = QString::fromUtf8(c.column),
                          key = QString::fromUtf8(c.key);
            const Read expected = fresh(*db, table, column, key);
            EXPECT_EQ(expected.take, (changed ? c.foundOnceChanged : c.found) ? Recordset::Take::Taken
                                                                              : Recordset::Take::NoMatch)
                << when << " " << c.key;
            const Read got = kept(*db, table, column, key);
            EXPECT_EQ(got.take, expected.take) << when << " " << c.key;
            EXPECT_EQ(got.cells, expected.cells) << when << " " << c.key;
        }
    };
    readAll("first", false);
    readAll("again", false);
    {
        auto other = Database::open(file);
        other->execute(QStringLiteral("UPDATE T SET \"回数\" = 4, \"金額\" = NULL WHERE \"車両ID\" = 'A1'"));
        other->execute(QStringLiteral("DELETE FROM T WHERE \"車両ID\" = 'b2'"));
        other->execute(QStringLiteral("INSERT INTO T (\"車両ID\", \"回数\") VALUES ('C3', 1)"));
    }
    readAll("changed by another connection", true);
    EXPECT_EQ(kept(*db, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("C3")).take,
              Recordset::Take::Taken);
    db->execute(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" VARCHAR(20)"));
    db->execute(QStringLiteral("UPDATE T SET \"備考\" = '追加' WHERE \"車両ID\" = 'A1'"));
    readAll("a column added", true);
    EXPECT_TRUE(kept(*db, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A1"))
                    .cells.contains(QStringLiteral("追加")));

    // A read of the same table inside the reader: its own row, the outer cells as they were.
    Read inner, outerBefore, outerAfter;
    db->readByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A1"),
                  [&](const StoredCell* cells, const Recordset& rs) {
                      outerBefore.cells = shown(cells, rs.fieldCount(), rs);
                      inner = kept(*db, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("C3"));
                      outerAfter.cells = shown(cells, rs.fieldCount(), rs);
                  });
    EXPECT_EQ(inner, fresh(*db, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("C3")));
    EXPECT_EQ(outerAfter.cells, outerBefore.cells);
    EXPECT_EQ(outerBefore.cells,
              fresh(*db, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A1")).cells);

    // What fails, fails alike.
    for (const auto& [table, column] : {std::pair{"無い表", "車両ID"}, {"T", "無い列"}}) {
        const QString t = QString::fromUtf8(table), c = QString::fromUtf8(column);
        const int expected = errorOf([&] { fresh(*db, t, c, QStringLiteral("A1")); });
        EXPECT_NE(expected, 0) << table << " " << column;
        EXPECT_EQ(errorOf([&] { kept(*db, t, c, QStringLiteral("A1")); }), expected)
            << table << " " << column;
    }

    // A reader that closes the database: the read ends, and the database is closed for the next one.
    auto closing = Database::open(file);
    bool read = false;
    EXPECT_EQ(closing->readByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A1"),
                                 [&](const StoredCell*, const Recordset&) {
                                     closing->close();
                                     read = true;
                                 }),
              Recordset::Take::Taken);
    EXPECT_TRUE(read);
    EXPECT_NE(
        errorOf([&] { kept(*closing, QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("A1")); }),
        0);
}

// The cells a row is handed over in hold each column's value as stored, whatever the row read before held
// in the same room: whole numbers beyond 32 bits to the 64-bit limits, reals, texts (an empty one stays
// a text), blobs (an empty one stays a blob) and Null, read by key through the database's kept read and
// through a set's search, each kind after every other kind; the members a kind does not use hold what a
// cell just made holds.
TEST_F(DaoTest, RowCellsHoldEachValueAsStoredWhateverTheRowBeforeHeld)
{
    auto db = Database::open(makeDb("cells.mdb"));
    db->execute(QStringLiteral("CREATE TABLE N (\"番\" INTEGER, \"値\", \"後\")"));
    db->execute(QStringLiteral("CREATE UNIQUE INDEX N_no ON N (\"番\")"));
    struct Stored {
        const char* sql; // the value as SQL
        StoredCell::Kind kind;
        qint64 whole;
        double real;
        QByteArray bytes;
    };
    const Stored values[] = {
        {"2147483648", StoredCell::Whole, 2147483648LL, 0, {}},
        {"-9223372036854775808", StoredCell::Whole, std::numeric_limits<qint64>::min(), 0, {}},
        {"9223372036854775807", StoredCell::Whole, std::numeric_limits<qint64>::max(), 0, {}},
        {"-1", StoredCell::Whole, -1, 0, {}},
        {"2.5", StoredCell::Real, 0, 2.5, {}},
        {"-1e300", StoredCell::Real, 0, -1e300, {}},
        {"'七つ'", StoredCell::Text, 0, 0, QByteArray("七つ")},
        {"''", StoredCell::Text, 0, 0, {}},
        {"x'00ff10'", StoredCell::Blob, 0, 0, QByteArray("\x00\xff\x10", 3)},
        {"x''", StoredCell::Blob, 0, 0, {}},
        {"NULL", StoredCell::Null, 0, 0, {}},
    };
    const int n = int(std::size(values));
    // Row k holds value k and, in its last column, the value after it, so that each room's column is
    // filled by one kind after another.
    for (int k = 0; k < n; ++k)
        db->execute(QStringLiteral("INSERT INTO N VALUES (%1, %2, %3)")
                        .arg(k)
                        .arg(QString::fromUtf8(values[k].sql), QString::fromUtf8(values[(k + 1) % n].sql)));
    const auto check = [&](const StoredCell& c, const Stored& v, const char* how, int row, int column) {
        const QString where = QStringLiteral("%1 row %2 column %3 (%4)")
                                  .arg(QString::fromLatin1(how))
                                  .arg(row)
                                  .arg(column)
                                  .arg(QString::fromUtf8(v.sql));
        EXPECT_EQ(c.kind, v.kind) << qPrintable(where);
        EXPECT_EQ(c.whole, v.whole) << qPrintable(where);
        EXPECT_EQ(c.real, v.real) << qPrintable(where);
        EXPECT_EQ(QByteArray(c.bytes, c.size), v.bytes) << qPrintable(where);
        EXPECT_EQ(c.size, v.bytes.size()) << qPrintable(where);
        if (c.kind != StoredCell::Text && c.kind != StoredCell::Blob) {
            EXPECT_EQ(c.bytes, nullptr) << qPrintable(where);
        }
    };
    const auto checkRow = [&](const StoredCell* cells, int count, const char* how, int k) {
        ASSERT_EQ(count, 3) << how << " row " << k;
        EXPECT_EQ(cells[0].kind, StoredCell::Whole) << how << " row " << k;
        EXPECT_EQ(cells[0].whole, k) << how << " row " << k;
        check(cells[1], values[k], how, k, 1);
        check(cells[2], values[(k + 1) % n], how, k, 2);
    };
    // Every row after every other: each kind is read into a room the row before filled with another.
    for (int step = 1; step < n; ++step) {
        for (int i = 0, k = 0; i < n; ++i, k = (k + step) % n) {
            const QString key = QString::number(k);
            bool read = false;
            EXPECT_EQ(db->readByKey(QStringLiteral("N"), QStringLiteral("番"), key,
                                    [&](const StoredCell* cells, const Recordset& rs) {
                                        read = true;
                                        checkRow(cells, rs.fieldCount(), "kept read", k);
                                    }),
                      Recordset::Take::Taken)
                << k;
            EXPECT_TRUE(read) << k;
            Recordset rs = db->openRecordset(QStringLiteral("N"), dbReadOnly);
            read = false;
            EXPECT_EQ(rs.findFirstTaking(Criteria{{QStringLiteral("番"), key}},
                                         [&](const StoredCell* cells, int count) {
                                             read = true;
                                             checkRow(cells, count, "search", k);
                                         }),
                      Recordset::Take::Taken)
                << k;
            EXPECT_TRUE(read) << k;
        }
    }
}

// A read by its key inside a workspace's transaction is the file's first use in it, as any read of it:
// the file's write lock is taken first, refused while another writer holds it, and held until the end.
TEST_F(DaoTest, ARowReadByItsKeyInsideATransactionHoldsItsFile)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    {
        auto db = Database::open(b);
        addRow(*db, QStringLiteral("B1"));
    }
    Workspace ws(QFileInfo(a).path());
    auto dbA = ws.openDatabase(a, "ja");
    auto dbB = ws.openDatabase(b, "jb");
    const auto read = [&] {
        return dbB->readByKey(QStringLiteral("T"), QStringLiteral("車両ID"), QStringLiteral("B1"),
                              [](const StoredCell*, const Recordset&) {});
    };
    OtherUser other(b);
    EXPECT_EQ(read(), Recordset::Take::Taken) << "outside a transaction nothing is held";
    EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_EQ(read(), Recordset::Take::Taken) << "reading is not blocked";
    {
        Transaction t = ws.beginTrans();
        addRow(*dbA, QStringLiteral("A1"));
        EXPECT_EQ(errorOf([&] { read(); }), ErrCannotLock);
    }
    EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    {
        Transaction t = ws.beginTrans();
        EXPECT_EQ(read(), Recordset::Take::Taken);
        EXPECT_FALSE(other.exec(QStringLiteral("BEGIN IMMEDIATE"))) << "the file is the transaction's";
        t.commit();
    }
    EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
}

// Reads by key one after another on one workspace, from the tables of several files, each find the row
// of their own key: the same key from each file in turn, keys of one length that differ in one character,
// keys of other lengths and an empty one, and a read of another key made inside a read's reader.
TEST_F(DaoTest, ReadsByKeyOneAfterAnotherEachFindTheirOwnKeysRow)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    const QStringList keys{QStringLiteral("品川500あ1234"), QStringLiteral("品川500あ1235"),
                           QStringLiteral("A1"), QStringLiteral("𠮷野家12")};
    for (const QString& file : {a, b}) {
        auto db = Database::open(file);
        for (const QString& k : keys)
            addRow(*db, file == a ? k : k + QStringLiteral("b"));
    }
    Workspace ws(QFileInfo(a).path());
    auto dbA = ws.openDatabase(a, "ja");
    auto dbB = ws.openDatabase(b, "jb");
    const auto idRead = [](Database& db, const QString& key, const std::function<void()>& inside = {}) {
        QString found;
        const Recordset::Take taken =
            db.readByKey(QStringLiteral("T"), QStringLiteral("車両ID"), key,
                         [&](const StoredCell* cells, const Recordset& rs) {
                             found = cells[rs.ordinalOf(QStringLiteral("車両ID"))].value().toString();
                             if (inside)
                                 inside();
                         });
        return taken == Recordset::Take::Taken ? found : QStringLiteral("(none)");
    };
    for (int round = 0; round < 2; ++round) {
        for (const QString& k : keys) {
            EXPECT_EQ(idRead(*dbA, k), k);
            EXPECT_EQ(idRead(*dbB, k), QStringLiteral("(none)")) << "file b's rows hold other keys";
            EXPECT_EQ(idRead(*dbB, k + QStringLiteral("b")), k + QStringLiteral("b"));
            EXPECT_EQ(idRead(*dbA, k), k);
        }
        EXPECT_EQ(idRead(*dbA, QString()), QStringLiteral("(none)"));
        EXPECT_EQ(idRead(*dbA, keys[0].left(5)), QStringLiteral("(none)"));
    }
    QString inner;
    EXPECT_EQ(idRead(*dbA, keys[1], [&] { inner = idRead(*dbB, keys[0] + QStringLiteral("b")); }), keys[1]);
    EXPECT_EQ(inner, keys[0] + QStringLiteral("b"));
    EXPECT_EQ(idRead(*dbA, keys[1]), keys[1]) << "the outer key read again after another";
}

// A walk of whole numbers gives the first column of each row in the statement's order up to the first
// row that holds anything else there (a text, a real, a Null, a blob), and no row after it.
TEST_F(DaoTest, AWalkOfWholeNumbersEndsAtTheFirstRowThatHoldsNone)
{
    const WalkTable n = walkTable(QStringLiteral("walk.mdb"));
    const auto& db = n.db;
    struct Case {
        const char* values; // the column's values in order, as SQL values
        std::vector<qint64> walked;
    };
    const Case cases[] = {
        {"", {}},
        {"(1), (2), (3)", {1, 2, 3}},
        {"(-7), (0), (9223372036854775807)", {-7, 0, 9223372036854775807LL}},
        {"(1), ('2'), (3)", {1}},
        {"(1), (2.5), (3)", {1}},
        {"(4), (NULL), (5)", {4}},
        {"(x'01'), (1)", {}},
        {"('x')", {}},
    };
    const QString& walk = n.walk;
    for (const Case& c : cases) {
        n.hold(c.values);
        // Twice: the held statement walks again from its first row.
        for (int run = 0; run < 2; ++run) {
            std::vector<qint64> walked;
            Database::WholeRows rows = db->wholeRows(walk);
            for (qint64 n = 0; rows.next(n);)
                walked.push_back(n);
            qint64 after = -1;
            EXPECT_FALSE(rows.next(after)) << "nothing after the walk's end";
            EXPECT_EQ(after, -1);
            EXPECT_EQ(walked, c.walked) << c.values << " run " << run;
        }
    }
}

// A walk's run from a number steps the rows while each holds the next number in turn and answers the
// first number none holds: at a gap, at a row of anything else, after the last row; a walk begun by
// next() runs on from where it stands, and nothing is given after the run.
TEST_F(DaoTest, AWalkOfWholeNumbersRunsFromANumberToTheFirstNoRowHoldsInTurn)
{
    const WalkTable n = walkTable(QStringLiteral("run.mdb"));
    const auto& db = n.db;
    struct Case {
        const char* values; // the column's values in order, as SQL values
        int taken;          // rows taken by next() before the run
        qint64 first;       // the run's first number
        qint64 answer;
    };
    const Case cases[] = {
        {"", 0, 1, 1},
        {"(1), (2), (3)", 0, 1, 4},
        {"(1), (2), (4), (5)", 0, 1, 3},
        {"(2), (3)", 0, 1, 1},
        {"(2), (3)", 0, 2, 4},
        {"(1), ('2'), (3)", 0, 1, 2},
        {"(1), (2.0), (3)", 0, 1, 2},
        {"(1), (NULL), (2)", 0, 1, 2},
        {"(x'01'), (1)", 0, 1, 1},
        {"(-3), (-2), (-1), (0), (2)", 0, -3, 1},
        {"(7), (1), (2), (3)", 1, 1, 4},
        {"(7), (8), (1), (5)", 2, 1, 2},
        {"(1), (2)", 2, 3, 3},
    };
    const QString& walk = n.walk;
    for (const Case& c : cases) {
        n.hold(c.values);
        // Twice: the held statement runs again from its first row.
        for (int run = 0; run < 2; ++run) {
            Database::WholeRows rows = db->wholeRows(walk);
            qint64 n = 0;
            for (int i = 0; i < c.taken; ++i)
                ASSERT_TRUE(rows.next(n)) << c.values;
            EXPECT_EQ(rows.runFrom(c.first), c.answer) << c.values << " from " << c.first << " run " << run;
            qint64 after = -1;
            EXPECT_FALSE(rows.next(after)) << "nothing after the run's end";
            EXPECT_EQ(after, -1);
            EXPECT_EQ(rows.runFrom(c.first), c.first) << "a walk at its end holds no number";
        }
    }
    // The run ended gives its file back: another user takes the file whole.
    {
        db->execute(QStringLiteral("DELETE FROM N"));
        db->execute(QStringLiteral("INSERT INTO N VALUES (1, 1), (2, 2), (3, 9), (4, 4)"));
        Database::WholeRows rows = db->wholeRows(walk);
        EXPECT_EQ(rows.runFrom(1), 3);
        OtherUser other(db->path());
        EXPECT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            << "the walk that ran to its break holds nothing";
        EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
}

// A walk holds its file only while it is under way: one stopped half-way gives its statement back when it
// goes, a walk of the same text inside it walks on its own, and inside a workspace transaction the walk
// takes the file's write lock before it reads.
TEST_F(DaoTest, AWalkOfWholeNumbersHoldsItsFileOnlyWhileUnderWay)
{
    const QString a = makeDb("a.mdb"), b = makeDb("b.mdb");
    {
        auto db = Database::open(b);
        db->execute(QStringLiteral("CREATE TABLE N (\"値\" INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO N VALUES (1), (2), (3)"));
    }
    Workspace ws(QFileInfo(a).path());
    auto dbA = ws.openDatabase(a, "ja");
    auto dbB = ws.openDatabase(b, "jb");
    const QString walk = QStringLiteral("SELECT \"値\" FROM ") + dbB->qualified(QStringLiteral("N")) +
                         QStringLiteral(" ORDER BY 1");
    OtherUser other(b);
    {
        Database::WholeRows rows = dbB->wholeRows(walk);
        qint64 n = 0;
        ASSERT_TRUE(rows.next(n));
        EXPECT_EQ(n, 1);
        {
            // The same text walked meanwhile from its own first row.
            std::vector<qint64> inner;
            Database::WholeRows again = dbB->wholeRows(walk);
            for (qint64 m = 0; again.next(m);)
                inner.push_back(m);
            EXPECT_EQ(inner, (std::vector<qint64>{1, 2, 3}));
        }
        ASSERT_TRUE(rows.next(n));
        EXPECT_EQ(n, 2) << "the outer walk goes on where it stood";
        EXPECT_FALSE(other.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << "the walk under way reads the file";
    }
    EXPECT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << "the walk stopped half-way holds nothing";
    EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));

    EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    {
        Transaction t = ws.beginTrans();
        addRow(*dbA, QStringLiteral("A1"));
        EXPECT_EQ(errorOf([&] { dbB->wholeRows(walk); }), ErrCannotLock)
            << "inside a transaction the walk waits for the file's write lock";
    }
    EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    {
        Transaction t = ws.beginTrans();
        qint64 n = 0;
        EXPECT_TRUE(dbB->wholeRows(walk).next(n));
        EXPECT_FALSE(other.exec(QStringLiteral("BEGIN IMMEDIATE"))) << "the file is the transaction's";
        t.commit();
    }
    EXPECT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
}

// Many values searched at once find, for each value, the row findFirst finds for it alone: by a unique key,
// by an indexed column several rows share (the one stored first), by a column without an index (without
// regard to case), with Nulls, missing values, values twice and other case among them; lists of every
// length, longer and shorter ones after each other (a shorter list finds nothing of the longer one before
// it), and a search of the same shape run inside another's reader.
TEST_F(DaoTest, ManyValuesFoundAtOnceAreTheRowsEachFindsAlone)
{
    const QString file = path("each.mdb");
    createDatabaseFile(file);
    auto db = Database::open(file);
    db->execute(QStringLiteral("CREATE TABLE E (\"車両ID\" VARCHAR(12), \"名\" VARCHAR(20), \"備考\" "
                               "VARCHAR(20), \"番\" LONG)"));
    db->execute(QStringLiteral("CREATE UNIQUE INDEX E_id ON E (\"車両ID\")"));
    db->execute(QStringLiteral("CREATE INDEX E_name ON E (\"名\")"));
    for (int n = 1; n <= 40; ++n)
        db->execute(QStringLiteral("INSERT INTO E VALUES (?, ?, ?, ?)"),
                    {QStringLiteral("品川V%1").arg(n, 2, 10, QLatin1Char('0')),
                     QStringLiteral("名%1").arg(n % 7), QStringLiteral("Note%1").arg(n % 5), 100 + n});
    // Value k of a list of a column: present, missing, Null, another case or twice.
    const auto valueOf = [](const QString& column, int k) -> QVariant {
        if (k % 6 == 5)
            return QVariant();
        const int n = 1 + (k * 13) % 45; // 41-45 are in no row
        if (column == QStringLiteral("車両ID"))
            return k % 4 == 3 ? QStringLiteral("品川v%1").arg(n, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("品川V%1").arg(n, 2, 10, QLatin1Char('0'));
        if (column == QStringLiteral("名"))
            return n > 40 ? QStringLiteral("名x") : QStringLiteral("名%1").arg(n % 7);
        return k % 3 == 1 ? QStringLiteral("NOTE%1").arg(n % 5) : QStringLiteral("Note%1").arg(n % 5);
    };
    for (const QString& column : {QStringLiteral("車両ID"), QStringLiteral("名"), QStringLiteral("備考")}) {
        for (const int length : {20, 17, 3, 9, 1, 24, 25, 8}) {
            QVariantList values;
            for (int k = 0; k < length; ++k)
                values << valueOf(column, k);
            QStringList alone, atOnce;
            for (int k = 0; k < length; ++k) {
                Recordset one = db->openRecordset(QStringLiteral("E"), dbReadOnly);
                if (!values[k].isNull() && one.findFirst(column, values[k]))
                    alone << QStringLiteral("%1:%2").arg(k).arg(one.value(QStringLiteral("番")).toInt());
            }
            Recordset set = db->openRecordset(QStringLiteral("E"), dbReadOnly);
            const int number = set.ordinalOf(QStringLiteral("番"));
            bool nested = false;
            ASSERT_TRUE(set.findEach(column, values, false, [&](int k, const StoredCell* cells) {
                atOnce << QStringLiteral("%1:%2").arg(k).arg(cells[number].whole);
                if (nested)
                    return;
                nested = true;
                // The same search inside the reader, while its statement runs.
                QStringList inner;
                Recordset other = db->openRecordset(QStringLiteral("E"), dbReadOnly);
                ASSERT_TRUE(other.findEach(column, values, false, [&](int j, const StoredCell* c) {
                    inner << QStringLiteral("%1:%2").arg(j).arg(c[number].whole);
                }));
                EXPECT_EQ(inner, alone) << column.toStdString() << " " << length << " inside";
            }));
            EXPECT_EQ(atOnce, alone) << column.toStdString() << " " << length;
            EXPECT_FALSE(alone.isEmpty()) << column.toStdString() << " " << length;
            // The same values given as their UTF-8.
            QList<QByteArray> texts;
            for (const QVariant& v : std::as_const(values))
                texts << (v.isNull() ? QByteArray() : v.toString().toUtf8());
            QStringList asUtf8;
            Recordset again = db->openRecordset(QStringLiteral("E"), dbReadOnly);
            ASSERT_TRUE(again.findEachUtf8(column, texts, false, [&](int k, const StoredCell* cells) {
                asUtf8 << QStringLiteral("%1:%2").arg(k).arg(cells[number].whole);
            }));
            EXPECT_EQ(asUtf8, alone) << column.toStdString() << " " << length << " as UTF-8";
        }
    }
    // Texts searched in a column of numbers compare as the numbers they spell.
    QStringList numbers;
    Recordset byNumber = db->openRecordset(QStringLiteral("E"), dbReadOnly);
    ASSERT_TRUE(
        byNumber.findEachUtf8(QStringLiteral("番"), {QByteArray("141"), QByteArray(), QByteArray("107")},
                              false, [&](int k, const StoredCell* cells) {
                                  numbers << QStringLiteral("%1:%2").arg(k).arg(cells[0].value().toString());
                              }));
    EXPECT_EQ(numbers, QStringList({QStringLiteral("2:品川V07")}));
}

// A search of one value by a column finds one row at most only where a unique index on that column alone
// compares as the search does: there a value's first row is its only one. Where two rows hold the value as
// the search compares (a unique index of another collation, a unique key of two columns, no unique index),
// each way of searching gives the first row stored, a removal by the key removes that one only, and many
// values searched at once give each value's first row once.
TEST_F(DaoTest, AValuesFirstRowIsTheOneFoundByEveryWayOfSearchingWhateverItsIndexes)
{
    struct Case {
        const char* name;
        QStringList indexes; // made in this order
        QString column;      // the one searched
        QVariantList stored; // the column's value in each row, in the order stored
        QVariant searched;
        int first; // the row (1 on) each search finds
    };
    const QList<Case> cases{
        {"a unique index without regard to case",
         {QStringLiteral("CREATE UNIQUE INDEX E_id ON E (\"車両ID\" COLLATE NOCASE)")},
         QStringLiteral("車両ID"),
         {QStringLiteral("品川A"), QStringLiteral("品川B")},
         QStringLiteral("品川b"),
         2},
        {"a unique index by case beside a plain one without",
         {QStringLiteral("CREATE UNIQUE INDEX E_id ON E (\"車両ID\")"),
          QStringLiteral("CREATE INDEX E_nocase ON E (\"車両ID\" COLLATE NOCASE)")},
         QStringLiteral("車両ID"),
         {QStringLiteral("品川b"), QStringLiteral("品川A"), QStringLiteral("品川B")},
         QStringLiteral("品川B"),
         1},
        {"a unique key of two columns",
         {QStringLiteral("CREATE UNIQUE INDEX E_two ON E (\"車両ID\" COLLATE NOCASE, \"番\")")},
         QStringLiteral("車両ID"),
         {QStringLiteral("品川C"), QStringLiteral("品川c"), QStringLiteral("品川C")},
         QStringLiteral("品川c"),
         1},
        {"no unique index",
         {QStringLiteral("CREATE INDEX E_plain ON E (\"車両ID\" COLLATE NOCASE)")},
         QStringLiteral("車両ID"),
         {QStringLiteral("品川D"), QStringLiteral("品川E"), QStringLiteral("品川d")},
         QStringLiteral("品川D"),
         1},
        {"a unique index of numbers",
         {QStringLiteral("CREATE UNIQUE INDEX E_num ON E (\"回\")")},
         QStringLiteral("回"),
         {7, 5, 9},
         5,
         2},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("first%1.mdb").arg(++made));
        createDatabaseFile(file);
        auto db = Database::open(file);
        db->execute(QStringLiteral("CREATE TABLE E (\"車両ID\" VARCHAR(12), \"回\" LONG, \"番\" LONG)"));
        for (const QString& index : c.indexes)
            db->execute(index);
        for (int n = 0; n < c.stored.size(); ++n) {
            const bool text = c.column == QStringLiteral("車両ID");
            db->execute(QStringLiteral("INSERT INTO E VALUES (?, ?, ?)"),
                        {text ? c.stored[n] : QVariant(QStringLiteral("品川%1").arg(n)),
                         text ? QVariant(n) : c.stored[n], n + 1});
        }
        const int number = 2; // 番's position: the row's place in the order stored
        Recordset one = db->openRecordset(QStringLiteral("E"), dbReadOnly);
        ASSERT_TRUE(one.findFirst(c.column, c.searched));
        EXPECT_EQ(one.value(QStringLiteral("番")).toInt(), c.first) << "findFirst";
        if (c.column == QStringLiteral("車両ID")) {
            int read = 0;
            EXPECT_EQ(db->readByKey(QStringLiteral("E"), c.column, c.searched.toString(),
                                    [&](const StoredCell* cells, const Recordset&) {
                                        read = int(cells[number].whole);
                                    }),
                      Recordset::Take::Taken);
            EXPECT_EQ(read, c.first) << "readByKey";
        }
        QStringList atOnce;
        Recordset each = db->openRecordset(QStringLiteral("E"), dbReadOnly);
        ASSERT_TRUE(
            each.findEach(c.column, {c.searched, c.searched}, false, [&](int k, const StoredCell* cells) {
                atOnce << QStringLiteral("%1:%2").arg(k).arg(cells[number].whole);
            }));
        EXPECT_EQ(atOnce,
                  (QStringList{QStringLiteral("0:%1").arg(c.first), QStringLiteral("1:%1").arg(c.first)}))
            << "findEach";
        // The removal by the key removes the first row alone; the others stay in their order.
        EXPECT_TRUE(db->removeByKey(QStringLiteral("E"), c.column, c.searched));
        QStringList left, expected;
        Recordset rest = db->openRecordset(QStringLiteral("E"), dbReadOnly);
        for (; !rest.eof(); rest.moveNext())
            left << rest.value(QStringLiteral("番")).toString();
        for (int n = 1; n <= c.stored.size(); ++n)
            if (n != c.first)
                expected << QString::number(n);
        EXPECT_EQ(left, expected) << "removeByKey";
    }
}

// An attachment that another computer's entry stands against is not made: the holders come back, and this
// computer's entry, taken for the check, goes again. Once the other has gone the file is attached.
TEST_F(DaoTest, AttachUnlessHeldLeavesAFileOthersHoldAlone)
{
    const QString file = makeDb("車種.mdb");
    const QString ldb = LockFile_PathFor(file);
    auto db = Database::open(makeDb("インデックス.mdb"), true);
    auto other = LockFileEntry::acquire(ldb, QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    EXPECT_EQ(db->attachUnlessHeld(file, QStringLiteral("dup"), true), "端末『PC02』");
    EXPECT_THROW(db->openQuery(QStringLiteral("SELECT 1 FROM \"dup\".\"T\"")), DaoError) << "not attached";
    ASSERT_EQ(LockFile_Read(ldb).size(), 1);
    EXPECT_EQ(LockFile_Read(ldb)[0].computer, QStringLiteral("PC02"));

    other.reset();
    EXPECT_EQ(db->attachUnlessHeld(file, QStringLiteral("dup"), true), "");
    EXPECT_TRUE(db->openQuery(QStringLiteral("SELECT 1 FROM \"dup\".\"T\"")).eof());
    ASSERT_EQ(LockFile_Read(ldb).size(), 1);
    EXPECT_EQ(LockFile_Read(ldb)[0].computer, QStringLiteral("PC01"));
    EXPECT_TRUE(LockFile_Read(ldb)[0].live);
    db->detach(QStringLiteral("dup"));
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty());
}

// A lock file this workstation may not write gives it no entry: the other holders are read from it all the
// same, and a file another computer holds is not attached.
TEST_F(DaoTest, AttachUnlessHeldReadsALockFileItMayNotWrite)
{
    const QString file = makeDb("車種.mdb");
    const QString ldb = LockFile_PathFor(file);
    auto db = Database::open(makeDb("インデックス.mdb"), true);
    auto other = LockFileEntry::acquire(ldb, QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    ASSERT_TRUE(
        QFile::setPermissions(ldb, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const auto writable =
        qScopeGuard([&] { QFile::setPermissions(ldb, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    const test::PermissionsObeyed obeyed;
    if (!obeyed.ok())
        GTEST_SKIP() << "this account cannot make a file read-only for itself: "
                     << obeyed.why().toStdString();
    ASSERT_FALSE(LockFileEntry::acquire(ldb, QStringLiteral("PC01")));
    EXPECT_EQ(db->attachUnlessHeld(file, QStringLiteral("dup"), true), "端末『PC02』");
    EXPECT_THROW(db->openQuery(QStringLiteral("SELECT 1 FROM \"dup\".\"T\"")), DaoError) << "not attached";
    other.reset();
    EXPECT_EQ(db->attachUnlessHeld(file, QStringLiteral("dup"), true), "");
    EXPECT_TRUE(db->openQuery(QStringLiteral("SELECT 1 FROM \"dup\".\"T\"")).eof());
    db->detach(QStringLiteral("dup"));
}

TEST_F(DaoTest, OpenDatabaseHoldsThisComputersLockEntry)
{
    const QString file = makeDb("インデックス.mdb");
    const QString ldb = LockFile_PathFor(file);
    Workspace ws;
    auto db = ws.openDatabase(file, "idx");
    const QVector<LockEntry> entries = LockFile_Read(ldb);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].computer, QStringLiteral("PC01"));
    EXPECT_TRUE(entries[0].live);
    EXPECT_EQ(test::readFile(ldb).size(), kLockEntrySize);
    db->close();
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty());
    EXPECT_EQ(test::readFile(ldb), QByteArray(kLockEntrySize, '\0')) << "blanked, left for the next holder";

    auto master = Database::open(file, true);
    EXPECT_EQ(LockFile_Read(ldb).size(), 1);
    master->close();
    EXPECT_TRUE(LockFile_Read(ldb).isEmpty());
}

// A table's description read once serves the later connections to the file, but never one whose file
// changed meanwhile: a column added by another connection, or another file put in its place with the same
// schema version, is described anew.
TEST_F(DaoTest, ALaterConnectionSeesTheTableAsTheFileHoldsItNow)
{
    const QString file = makeDb("a.mdb");
    const auto typesOf = [&](const QString& p) {
        auto db = Database::open(p, true);
        QVector<ColumnType> types;
        {
            Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM T"), {}, QStringLiteral("T"));
            for (int i = 0; i < rs.fieldCount(); ++i)
                types << rs.fieldType(i);
        }
        db->close();
        return types;
    };
    const QVector<ColumnType> first = typesOf(file);
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(typesOf(file), first);
    {
        auto db = Database::open(file);
        db->execute(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" VARCHAR(20)"));
        db->close();
    }
    EXPECT_EQ(typesOf(file), first + QVector<ColumnType>{ColumnType::Text});

    // Another file at the same place: the same statements, so the same schema version, but other types.
    const QString other = path(QStringLiteral("other.mdb"));
    createDatabaseFile(other);
    {
        auto db = Database::open(other);
        db->execute(QStringLiteral("CREATE TABLE T (\"車両ID\" INTEGER, \"受付日1\" INTEGER, \"回数\" "
                                   "INTEGER, \"金額\" INTEGER, \"済\" INTEGER)"));
        db->execute(QStringLiteral("CREATE UNIQUE INDEX T_id ON T (\"車両ID\")"));
        db->execute(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" INTEGER"));
        db->close();
    }
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(other, file));
    EXPECT_EQ(typesOf(file), QVector<ColumnType>(6, ColumnType::Long));
}

// A connection keeps the names of a file's tables while the file's schema stays as it was: a table made
// or dropped by another connection meanwhile is seen at the next question, by name in any width or case.
TEST_F(DaoTest, TheTablesAnotherConnectionMakesOrDropsAreSeenAtTheNextQuestion)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    ASSERT_TRUE(db->hasTable(QStringLiteral("t")));
    ASSERT_FALSE(db->hasTable(QStringLiteral("U")));
    {
        auto other = Database::open(file);
        other->execute(QStringLiteral("CREATE TABLE U (\"車両ID\" VARCHAR(12), \"数\" INTEGER)"));
        other->execute(QStringLiteral("DROP TABLE T"));
        other->close();
    }
    EXPECT_TRUE(db->hasTable(QStringLiteral("Ｕ")));
    EXPECT_FALSE(db->hasTable(QStringLiteral("T")));
    EXPECT_EQ(db->tableNames(), QStringList{"U"});
    Recordset rs = db->openRecordset(QStringLiteral("u"), dbReadOnly);
    EXPECT_EQ(rs.fieldCount(), 2);
}

// A database kept between commands (a job file on the workspace, a master's own connection) is taken again
// by the next command with one ask of the file server for attributes: the forced look at its lock file's
// name. The open that checks the file's identity asks the server for the name; the descriptors' device and
// inode are the client's to tell.
TEST_F(DaoTest, AKeptFileTakenAgainAsksTheServerOnlyForItsLockFilesName)
{
    const QString file = makeDb("a.mdb");
    Workspace ws;
    const struct {
        const char* what;
        std::function<std::shared_ptr<Database>()> open;
    } cases[] = {{"a job file on the workspace", [&] { return ws.openKeptDatabase(file, "ka"); }},
                 {"a master's connection", [&] { return Database::openKept(file); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto db = c.open();
        ASSERT_TRUE(db);
        db->close(); // the command's end: kept, holding nothing
        const long asked = test::attributeAsks();
        db = c.open();
        ASSERT_TRUE(db);
        EXPECT_EQ(test::attributeAsks() - asked, 1)
            << "attributes asked beyond the look at the lock file's name";
        EXPECT_GT(db->openRecordset(QStringLiteral("t"), dbReadOnly).fieldCount(), 0);
        db->close();
    }
    Database::closeKeptFiles();
}

TEST_F(DaoTest, RollbackJournalNeverWal)
{
    const QString file = makeDb("a.mdb");
    {
        QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
        w.setDatabaseName(file);
        ASSERT_TRUE(w.open());
        QSqlQuery(w).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        w.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wal"));
    Workspace ws;
    auto db = ws.openDatabase(file, "ja");
    Recordset mode = db->openQuery(QStringLiteral("PRAGMA ja.journal_mode"));
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("delete"));
}

TEST_F(DaoTest, AtMostTenDatabasesAttached)
{
    Workspace ws;
    std::vector<std::shared_ptr<Database>> open;
    for (int i = 0; i < 10; ++i)
        open.push_back(
            ws.openDatabase(makeDb(QStringLiteral("d%1.mdb").arg(i)), QStringLiteral("d%1").arg(i)));
    EXPECT_EQ(errorOf([&] { ws.openDatabase(makeDb("d10.mdb"), "d10"); }), ErrTooManyDatabases);
    open[3]->close();
    EXPECT_NO_THROW(ws.openDatabase(path("d10.mdb"), "d10"));
}

TEST_F(DaoTest, TableDescriptionsAndVersionLiveInTheDatabase)
{
    auto db = Database::open(makeDb("a.mdb"));
    db->setTableDescription(QStringLiteral("T"), QStringLiteral("テスト用"));
    db->setSchemaVersion(3);
    db->close();
    auto again = Database::open(path("a.mdb"), true);
    EXPECT_EQ(again->tableDescription(QStringLiteral("t")), QStringLiteral("テスト用"));
    EXPECT_EQ(again->schemaVersion(), 3);
    EXPECT_EQ(again->tableNames(), QStringList{"T"});
}

} // namespace

namespace
{

TEST_F(DaoTest, JetWildcardsMatchAlikeInQueriesAndFinds)
{
    auto db = Database::open(makeDb("a.mdb"));
    for (const char* id : {"品川500", "品川_12", "横浜100", "50%"})
        addRow(*db, QString::fromUtf8(id));
    struct Case {
        const char* jet;
        QStringList ids;
    };
    const Case cases[] = {
        {"品川*", {"品川500", "品川_12"}},
        {"品川_*", {"品川_12"}},
        {"??100", {"横浜100"}},
        {"*%", {"50%"}},
        {"*", {"品川500", "品川_12", "横浜100", "50%"}},
    };
    for (const Case& c : cases) {
        const Criteria like{
            {QStringLiteral("車両ID"), likePattern(QString::fromUtf8(c.jet)), QStringLiteral("LIKE")}};
        QStringList queried;
        for (Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly, like); !rs.eof();
             rs.moveNext())
            queried << rs.value(0).toString();
        EXPECT_EQ(queried, c.ids) << c.jet;
        Recordset all = db->openRecordset(QStringLiteral("T"), dbReadOnly);
        QStringList found;
        for (bool hit = all.findFirst(like); hit; hit = all.findNext(like))
            found << all.value(0).toString();
        EXPECT_EQ(found, c.ids) << c.jet;
    }
}

} // namespace

namespace
{

TEST_F(DaoTest, AddAfterAFailedFindWritesEveryValue)
{
    auto db = Database::open(makeDb("a.mdb"));
    Recordset rs = db->openRecordset(QStringLiteral("T"), dbDenyWrite);
    EXPECT_FALSE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("   1練馬　　300あ")));
    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QStringLiteral("   1練馬　　300あ"));
    rs.setValue(QStringLiteral("受付日1"), zeroDate());
    rs.setValue(QStringLiteral("金額"), 0.0);
    rs.update();
    Recordset plain = db->openQuery(QStringLiteral("SELECT \"車両ID\", \"受付日1\", \"金額\" FROM T"));
    EXPECT_EQ(plain.value(0), QVariant(QStringLiteral("   1練馬　　300あ")));
    EXPECT_EQ(plain.value(1), QVariant(QStringLiteral("1899-12-30 00:00:00")));
    EXPECT_EQ(plain.value(2).toInt(), 0);
    ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("   1練馬　　300あ")));
    rs.edit();
    rs.setValue(0, QStringLiteral("   2練馬　　300あ"));
    rs.update();
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM T")).value(0),
              QVariant(QStringLiteral("   2練馬　　300あ")));
}

} // namespace

namespace
{

TEST_F(DaoTest, RowsReadWhenVisitedAndARowGoneMeanwhileReadsAsDeleted)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    for (int i = 0; i < 150; ++i)
        addRow(*db, QStringLiteral("ID%1").arg(i, 3, 10, QLatin1Char('0')));
    Recordset rs = db->openRecordset(QStringLiteral("T"), 0, {}, QStringLiteral("車両ID DESC"));
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("ID149"));
    // Another user removes a row that this set has not read yet.
    auto other = Database::open(file);
    other->execute(QStringLiteral("DELETE FROM T WHERE \"車両ID\" = 'ID010'"));
    other->close();
    ASSERT_TRUE(rs.findFirst(QStringLiteral("車両ID"), QStringLiteral("ID011")));
    rs.moveNext();
    EXPECT_EQ(errorOf([&] { rs.value(0); }), ErrRecordDeleted);
    rs.moveNext();
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("ID009"));
}

TEST_F(DaoTest, CountAndEndsFollowAddsDeletesAndRowsGoneMeanwhile)
{
    const QString file = makeDb("a.mdb");
    auto db = Database::open(file);
    for (const char* id : {"A", "B", "C"})
        addRow(*db, QString::fromUtf8(id));
    Recordset rs = db->openRecordset(QStringLiteral("T"), 0, {}, QStringLiteral("車両ID"));
    ASSERT_EQ(rs.recordCount(), 3); // the keys are read, no values yet
    auto other = Database::open(file);
    other->execute(QStringLiteral("DELETE FROM T WHERE \"車両ID\" = 'B'"));
    other->close();

    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("A")); // reads A, B (gone) and C
    EXPECT_EQ(rs.recordCount(), 2) << "a row gone meanwhile no longer counts";
    rs.moveNext();
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("C"));
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_FALSE(rs.eof()) << "the deleted row stays current until the next move";
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof()) << "A is still there";

    rs.moveFirst();
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_FALSE(rs.eof() || rs.bof());
    rs.moveNext();
    EXPECT_TRUE(rs.eof() && rs.bof()) << "nothing is left";

    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QStringLiteral("D"));
    rs.update();
    EXPECT_EQ(rs.recordCount(), 1);
    rs.moveFirst();
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("D"));
    EXPECT_FALSE(rs.eof() || rs.bof());
}

TEST_F(DaoTest, WholeTableReadTestsItsEndOnEveryRow)
{
    // The usual loop over a set: its end tested before each row, through a table and through a query.
    auto db = Database::open(makeDb("a.mdb"));
    {
        auto tr = db->beginTrans();
        for (int i = 0; i < 300; ++i)
            addRow(*db, QStringLiteral("ID%1").arg(i, 3, 10, QLatin1Char('0')));
        tr.commit();
    }
    QStringList viaTable, viaQuery;
    for (Recordset rs = db->openRecordset(QStringLiteral("T"), dbReadOnly, {}, QStringLiteral("車両ID"));
         !rs.eof(); rs.moveNext())
        viaTable << rs.value(0).toString();
    for (Recordset rs = db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM %1 ORDER BY \"車両ID\" DESC")
                                          .arg(db->qualified(QStringLiteral("T"))));
         !rs.eof(); rs.moveNext())
        viaQuery << rs.value(0).toString();
    ASSERT_EQ(viaTable.size(), 300);
    EXPECT_EQ(viaTable.first(), QStringLiteral("ID000"));
    EXPECT_EQ(viaTable.last(), QStringLiteral("ID299"));
    std::reverse(viaQuery.begin(), viaQuery.end());
    EXPECT_EQ(viaQuery, viaTable);
}

// A table's description is kept when its file is closed; a column another program added meanwhile must
// show at the next opening, and a file put back in its place must be read as it is.
TEST_F(DaoTest, ReopenedFileShowsColumnsAddedWhileItWasClosed)
{
    Workspace ws;
    const QString file = makeDb("a.mdb");
    auto db = ws.openDatabase(file, "ja");
    addRow(*db, QStringLiteral("A"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("T")).fieldCount(), 5);
    db->close();
    {
        OtherUser other(file);
        ASSERT_TRUE(other.exec(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" VARCHAR(20)")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE T SET \"備考\" = 'memo'")));
    }
    db = ws.openDatabase(file, "ja");
    {
        Recordset rs = db->openRecordset(QStringLiteral("T"));
        ASSERT_EQ(rs.fieldCount(), 6);
        EXPECT_EQ(rs.value(QStringLiteral("備考")), QVariant(QStringLiteral("memo")));
        rs.edit();
        rs.setValue(QStringLiteral("備考"), QStringLiteral("changed"));
        rs.update();
    }
    db->close();
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT count(*) FROM T WHERE \"備考\" = 'changed'")), 1);

    // Another file under the same name, without the column.
    QFile::remove(file);
    makeDb("a.mdb");
    db = ws.openDatabase(file, "ja");
    EXPECT_EQ(db->openRecordset(QStringLiteral("T")).fieldCount(), 5);
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("T")).value(QStringLiteral("備考")); }),
              ErrItemNotFound);
    db->close();

    // A workspace made later finds the columns the file has then, whatever an earlier one read.
    {
        Workspace earlier;
        EXPECT_EQ(earlier.openDatabase(file, "jb")->openRecordset(QStringLiteral("T")).fieldCount(), 5);
    }
    {
        OtherUser other(file);
        ASSERT_TRUE(other.exec(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" VARCHAR(20)")));
    }
    Workspace later;
    EXPECT_EQ(later.openDatabase(file, "jb")->openRecordset(QStringLiteral("T")).fieldCount(), 6);
}

// A save by key finds its table's writer again by the names it was last taken by, while the connection's
// descriptions stay as they were: a table whose file changed meanwhile (a column another program added while
// it was closed, another file put in its place) is written as it is now, under the same names.
TEST_F(DaoTest, ASaveByKeyWritesItsTableAsItIsNowAfterTheFileChangedUnderTheSameNames)
{
    Workspace ws;
    const QString file = makeDb("a.mdb");
    // Vehicle A saved with 回数 `visits` and, where the table has the column, 備考 `note`; the names made
    // afresh for every save, as a caller may hand them.
    const auto save = [&](int visits, const QString& note) {
        auto db = ws.openDatabase(file, "ja");
        Transaction tr = db->beginTrans();
        db->writeByKey(QString::fromUtf8("T"), QString::fromUtf8("車両ID"), QStringLiteral("A"),
                       [&](RowCells& row) {
                           row.setValue(row.ordinalOf(QStringLiteral("回数")), visits);
                           if (const int at = row.ordinalOf(QStringLiteral("備考")); at >= 0)
                               row.setValue(at, note);
                       });
        tr.commit();
        db->close();
    };
    const auto stored = [&] {
        return scalarText(file,
                          QStringLiteral("SELECT group_concat(\"回数\" || '|' || coalesce(\"備考\", '-')) "
                                         "FROM T"));
    };
    const auto columns = [&] {
        return scalarOnDisk(file, QStringLiteral("SELECT count(*) FROM pragma_table_info('T')"));
    };
    save(1, QStringLiteral("前"));
    save(2, QStringLiteral("前"));
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T WHERE \"車両ID\" = 'A'")), 2);
    {
        OtherUser other(file);
        ASSERT_TRUE(other.exec(QStringLiteral("ALTER TABLE T ADD COLUMN \"備考\" VARCHAR(20)")));
    }
    save(3, QStringLiteral("後"));
    EXPECT_EQ(stored(), QStringLiteral("3|後")) << "the column added meanwhile is written";
    save(3, QStringLiteral("再"));
    EXPECT_EQ(stored(), QStringLiteral("3|再"));

    // Another file in its place, with the table as first made: the row is added to it, without the column.
    ASSERT_TRUE(QFile::remove(file));
    makeDb("a.mdb");
    save(4, QStringLiteral("無"));
    EXPECT_EQ(columns(), 5);
    EXPECT_EQ(idsOnDisk(file), QStringList{QStringLiteral("A")});
    EXPECT_EQ(scalarOnDisk(file, QStringLiteral("SELECT \"回数\" FROM T")), 4);
}

TEST_F(DaoTest, QueryColumnsTakeTheTablesTypesByNameInAnySpelling)
{
    auto db = Database::open(makeDb("a.mdb"));
    {
        Recordset rs = db->openRecordset(QStringLiteral("T"));
        rs.addNew();
        rs.setValue(QStringLiteral("車両ID"), QStringLiteral("X"));
        rs.setValue(QStringLiteral("受付日1"), QDateTime(QDate(2024, 6, 3), QTime(9, 30)));
        rs.setValue(QStringLiteral("回数"), 7);
        rs.setValue(QStringLiteral("済"), true);
        rs.update();
    }
    // Columns in another order, one under a full-width spelling of its name, one that is no column of the
    // table, and a name given twice.
    Recordset q = db->openQuery(
        QStringLiteral("SELECT \"済\", \"受付日1\" AS \"受付日１\", 5 AS \"件数\", \"回数\", \"車両ID\", "
                       "'second' AS \"車両ID\" FROM %1")
            .arg(db->qualified(QStringLiteral("T"))),
        {}, QStringLiteral("T"));
    ASSERT_EQ(q.fieldCount(), 6);
    EXPECT_EQ(q.fieldType(0), ColumnType::Boolean);
    EXPECT_EQ(q.value(0), QVariant(true));
    EXPECT_EQ(q.fieldType(1), ColumnType::Date) << "typed through its folded name";
    EXPECT_EQ(q.value(1), QVariant(QDateTime(QDate(2024, 6, 3), QTime(9, 30))));
    EXPECT_EQ(q.value(QStringLiteral("受付日1")), q.value(1));
    EXPECT_EQ(q.value(QStringLiteral("件数")).toInt(), 5);
    EXPECT_EQ(q.value(QStringLiteral("回数")), QVariant(7));
    EXPECT_EQ(q.value(QStringLiteral("回数")).typeId(), QMetaType::Int);
    EXPECT_EQ(q.value(QStringLiteral("車両ＩＤ")), QVariant(QStringLiteral("X")))
        << "the first column of a name";
    EXPECT_EQ(q.ordinalOf(QStringLiteral("無い列")), -1);
    EXPECT_EQ(errorOf([&] { q.value(QStringLiteral("無い列")); }), ErrItemNotFound);

    Recordset untyped =
        db->openQuery(QStringLiteral("SELECT \"受付日1\" FROM %1").arg(db->qualified(QStringLiteral("T"))));
    EXPECT_EQ(untyped.value(QStringLiteral("受付日１")), QVariant(QStringLiteral("2024-06-03 09:30:00")))
        << "without the table the stored text comes back";
}

TEST_F(DaoTest, AHeldStatementsRunBindingFewerValuesThanItsTextHasLeavesTheOthersUnbound)
{
    // One held statement run again and again on a file's connection: a run binds its values from the
    // first on, as many as it has, and every parameter past them reads as no value whatever an earlier
    // run bound there.
    const QString file = path("held.mdb");
    createDatabaseFile(file);
    auto conn = Connection::forFile(file, false);
    const QString sql = QStringLiteral("SELECT ?1, ?2, ?3");
    const QVariant values[3] = {QVariant(qint64(7)), QVariant(QStringLiteral("名")), QVariant(2.5)};
    const Connection::Param params[3] = {{&values[0]}, {&values[1]}, {&values[2]}};
    Connection::Held held;
    for (const int bound : {3, 1, 3, 0, 2, 3, 2}) {
        Query q = conn->queryHeld(held, sql, params, bound);
        ASSERT_TRUE(q.next());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(q.value(i), i < bound ? values[i] : QVariant())
                << bound << " bound, parameter " << i + 1;
        EXPECT_FALSE(q.next());
    }
}

} // namespace
} // namespace lm::dao

namespace
{

// A column's declared type read as the layer reads it: a text's size from "CHAR(n)" or "VARCHAR(n)" (ASCII
// blanks before the bracket, ASCII digits), any other declaration by its name or SQLite's affinity.
TEST(DeclaredType, TextSizesAndNamesReadAsDeclared)
{
    struct Case {
        const char* declared;
        lm::dao::ColumnType type;
        int size; // -1: the size is left as it was
    };
    using lm::dao::ColumnType;
    const Case cases[] = {
        {"VARCHAR(12)", ColumnType::Text, 12},
        {" varchar (4) ", ColumnType::Text, 4},
        {"CHAR\t(255)", ColumnType::Text, 255},
        {"char(0)", ColumnType::Text, 0},
        {"VARCHAR()", ColumnType::Text, -1},
        {"VARCHAR(1 2)", ColumnType::Text, -1},
        {"NVARCHAR(5)", ColumnType::Text, -1},
        {"CHARX(3)", ColumnType::Text, -1},
        {"VARCHAR(１２)", ColumnType::Text, -1},
        {"CHAR\u3000(3)", ColumnType::Text, -1},
        {"VARCHAR(3) X", ColumnType::Text, -1},
        {"LONGTEXT", ColumnType::Memo, -1},
        {"bit", ColumnType::Boolean, -1},
        {"TINYINT", ColumnType::Byte, -1},
        {"SMALLINT", ColumnType::Integer, -1},
        {"BIGINT", ColumnType::Long, -1},
        {"DOUBLE PRECISION", ColumnType::Double, -1},
        {"DATETIME", ColumnType::Date, -1},
        {"CURRENCY", ColumnType::Currency, -1},
        {"", ColumnType::Text, -1},
    };
    for (const Case& c : cases) {
        int size = -1;
        EXPECT_EQ(lm::dao::detail::typeFromDeclared(QString::fromUtf8(c.declared), &size), c.type)
            << c.declared;
        if (c.type == ColumnType::Text) {
            EXPECT_EQ(size, c.size) << c.declared;
        }
    }
}

} // namespace
