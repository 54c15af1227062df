// Filling shipped tables into a database folder: DbMend and MasterSample on an empty folder, the
// code-list declarations against the tables they made, the record-book parts tables by Description,
// and a faulty or already filled source.
#include "shipped_fixture.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_values.h"
#include "store/code_tables.h"
#include "store/schema_codes.h"
#include "store/schema_masters.h"

#include <QCryptographicHash>

namespace lm::test
{
namespace
{

// The hash takes in the relative name and the bytes of each .mdb file, so a database that is
// added, removed, renamed or rewritten changes the result. databaseFiles sorts its list, which
// keeps the digest independent of directory order. Files with another extension don't count.
QByteArray shippedFolderDigest(const QString& folder)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& file : databaseFiles(folder))
        h.addData(file.toUtf8() + readFile(folder + u'/' + file));
    return h.result();
}

class ShippedFolderTest : public TestEnv
{
protected:
    // A database folder made by DbMend, then by MasterSample when `withSamples`.
    QString makeFolder(bool withSamples)
    {
        // The folder has the same name on each call, so a test that calls makeFolder twice must
        // remove the folder in between or the tools meet the tables of the first call.
        const QString folder = path(QStringLiteral("db"));
        QDir().mkpath(folder);
        const ToolRun mend = runTool(QStringLiteral("DbMend"), folder);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't stand in a
        // function that returns a QString. After a failed run the test is marked failed but still
        // gets the folder.
        EXPECT_EQ(mend.exitCode, 0) << mend.out.toStdString();
        if (withSamples) {
            const ToolRun sample = runTool(QStringLiteral("MasterSample"), folder);
            EXPECT_EQ(sample.exitCode, 0) << sample.out.toStdString();
        }
        return folder;
    }
};

TEST_F(ShippedFolderTest, DbMendThenMasterSampleTwiceGiveTheSameTablesAndAThirdRunChangesNothing)
{
    const QString folder = makeFolder(true);
    // tableDump sorts the rows of a table, so this comparison is about content and not about the
    // order in which rows were stored.
    const QStringList first = tableDump(folder);
    ASSERT_EQ(runTool(QStringLiteral("MasterSample"), folder).exitCode, 0);
    const QStringList second = tableDump(folder);
    EXPECT_EQ(second, first);
    // A dump line for a table reads file|table|Description. The file is relative to the folder,
    // which is why the next one carries its subfolder.
    EXPECT_TRUE(first.contains(QStringLiteral("各種コード.mdb|種別|種別")));
    EXPECT_TRUE(first.contains(QStringLiteral("車種/ルメスタ自動車.mdb|M車種|車種マスター")));
    // The sample reservations: one arrived, five filling one slot of tomorrow, booked once.
    {
        auto db = dao::Database::open(folder + QStringLiteral("/各種データ.mdb"), true);
        // The comparison inside the last SUM adds 1 for a matching row, which makes it a count.
        // The slot is half open: 10:00 belongs to it, 10:30 to the next. A time without a date is
        // stored on 1899-12-30, day zero of OLE dates, so the bounds must carry that day too.
        auto rs = db->openQuery(QStringLiteral("SELECT COUNT(*), SUM(入庫), SUM(入庫予定日 = ? AND "
                                               "入庫予定時刻 >= '1899-12-30 10:00:00' AND "
                                               "入庫予定時刻 < '1899-12-30 10:30:00') FROM F予約"),
                                {QDateTime(QDate::currentDate().addDays(1), QTime(0, 0))
                                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        // Ten reservations in all, one with 入庫 set, and five that share tomorrow's 10:00 slot. A
        // second fill would double the first figure to 20.
        EXPECT_EQ(rs.value(0).toInt(), 10);
        EXPECT_EQ(rs.value(1).toInt(), 1);
        EXPECT_EQ(rs.value(2).toInt(), 5);
        rs.close();
        db->close();
    }

    // From here on the files themselves are compared, which is stricter than the dump: a rewrite
    // that leaves equal rows but different bytes would show.
    const QByteArray before = shippedFolderDigest(folder);
    const ToolRun mend = runTool(QStringLiteral("DbMend"), folder);
    // runTool joins standard output and standard error, so an exact match also proves that DbMend
    // printed no warning.
    EXPECT_EQ(mend.out.trimmed(), QStringLiteral("DbMend: 0"));
    ASSERT_EQ(runTool(QStringLiteral("MasterSample"), folder).exitCode, 0);
    EXPECT_EQ(shippedFolderDigest(folder), before);
}

// A master of an older installation gains the declared columns; the shop's rows stay and its tables
// are not filled again.
TEST_F(ShippedFolderTest, AnOlderMasterGainsItsColumnsAndKeepsItsRows)
{
    const QString folder = path(QStringLiteral("db"));
    const QString work = folder + QStringLiteral("/作業マスター.mdb");
    // The old table has two columns and an empty Description. Both gaps are checked below, by
    // selecting 工賃 and by asking for the Description.
    schema::Schema_CreateDatabase(work, {schema::Table{QStringLiteral("M作業８６"),
                                                       QString(),
                                                       0,
                                                       {schema::Column{QStringLiteral("コード")},
                                                        schema::Column{QStringLiteral("指示名")}},
                                                       {}}});
    {
        auto db = dao::Database::open(work);
        // One row is enough to make the table count as filled. Without it DbMend would be free to
        // put the shipped rows in.
        db->execute(QStringLiteral("INSERT INTO M作業８６ (コード, 指示名) VALUES ('001', 'ハンドル調整')"));
        db->close();
    }
    const ToolRun mend = runTool(QStringLiteral("DbMend"), folder);
    ASSERT_EQ(mend.exitCode, 0) << mend.out.toStdString();
    auto db = dao::Database::open(work, true);
    // Naming 工賃 in the query is itself the check that the column was added, as the query can't run
    // without it.
    auto rs = db->openQuery(QStringLiteral("SELECT コード, 指示名, 工賃 FROM M作業８６"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("ハンドル調整"));
    // The end must follow the first row. A further row would mean that shipped entries were mixed
    // in with the shop's.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(db->tableDescription(QStringLiteral("M作業８６")).isEmpty());
    // M作業８７ was not in the old file, so DbMend had to create it as well as fill it. This is the
    // counterpart to M作業８６, which it must leave alone.
    auto other = db->openQuery(QStringLiteral("SELECT COUNT(*) FROM M作業８７"));
    EXPECT_EQ(other.value(0).toInt(), 104);
    db->close();
}

// A code database made before the result screen's direction lists and the forms' name and address
// lists existed gains them, filled, while the code lists it had keep the shop's own entries.
TEST_F(ShippedFolderTest, AnOlderCodeDatabaseGainsTheDirectionListsAndKeepsItsOwnEntries)
{
    const QString folder = path(QStringLiteral("db"));
    const QString codes = folder + QStringLiteral("/各種コード.mdb");
    QVector<schema::Table> older;
    // The old database is cut from the present declarations: 種別 has its current columns, and the
    // other lists are absent altogether.
    for (const schema::Table& t : schema::codeTables())
        if (t.name == QStringLiteral("種別"))
            older << t;
    // If the declaration were renamed, the list would be empty and the test would go on with a
    // database lacking the table it is about.
    ASSERT_EQ(older.size(), 1);
    schema::Schema_CreateDatabase(codes, older);
    {
        auto db = dao::Database::open(codes);
        db->execute(
            QStringLiteral("INSERT INTO 種別 (コード, 名称, 番号, 優先度) VALUES (7, '店の種別', 0, 1)"));
        db->close();
    }
    const ToolRun mend = runTool(QStringLiteral("DbMend"), folder);
    ASSERT_EQ(mend.exitCode, 0) << mend.out.toStdString();
    auto db = dao::Database::open(codes, true);
    auto own = db->openQuery(QStringLiteral("SELECT 名称 FROM 種別"));
    ASSERT_FALSE(own.eof());
    EXPECT_EQ(own.value(0).toString(), QStringLiteral("店の種別"));
    own.moveNext();
    EXPECT_TRUE(own.eof());
    // The names stand in the order in which the lists must offer them, since the query below sorts
    // by the priority column.
    const std::pair<const char16_t*, QStringList> lists[] = {
        {u"上下", {QStringLiteral("上"), QStringLiteral("下")}},
        {u"左右", {QStringLiteral("左"), QStringLiteral("右")}},
        {u"＋－", {QStringLiteral("＋"), QStringLiteral("－")}},
        {u"ＩＮＯＵＴ", {QStringLiteral("ＩＮ"), QStringLiteral("ＯＵＴ")}},
        // Whose name and address a form takes: the user, the requester, or none.
        {u"氏名２", {QStringLiteral("使用者"), QStringLiteral("依頼者"), QStringLiteral("クリア")}},
        {u"住所２", {QStringLiteral("使用者"), QStringLiteral("依頼者"), QStringLiteral("クリア")}}};
    for (const auto& [kind, names] : lists) {
        SCOPED_TRACE(QString::fromUtf16(kind).toStdString());
        const CodeTableDecl* decl = CodeTable_Find(QString::fromUtf16(kind));
        ASSERT_NE(decl, nullptr);
        EXPECT_EQ(decl->database, QStringLiteral("各種コード.mdb"));
        // Table and columns come from the declaration, not from literals, so a declaration that
        // disagrees with the table DbMend made fails here.
        auto rs = db->openQuery(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                    .arg(dao::quoteIdent(decl->nameColumn), db->qualified(decl->table),
                                         dao::quoteIdent(decl->priorityColumn)));
        QStringList got;
        for (; !rs.eof(); rs.moveNext())
            got << rs.value(0).toString();
        // Comparing whole lists catches a missing, extra, repeated or misplaced entry alike.
        EXPECT_EQ(got, names);
    }
    db->close();
}

// What the code-list service reads: each declared kind names a database, table and columns that
// exist, and the entries the intake relies on are found by name and by code.
TEST_F(ShippedFolderTest, EveryCodeKindResolvesToItsDeclaredTableAndColumns)
{
    const QString folder = makeFolder(true);
    for (const CodeTableDecl& decl : CodeTable_All()) {
        SCOPED_TRACE(decl.kind.toStdString());
        auto db = dao::Database::open(folder + u'/' + decl.database, true);
        QStringList columns{decl.codeColumn, decl.nameColumn};
        // A kind may declare no number or priority column. The empty name has to be left out, or
        // it would be quoted into the query as a column.
        for (const QString& c : {decl.numberColumn, decl.priorityColumn})
            if (!c.isEmpty())
                columns << c;
        // Quoting comes last, once the empty names have been sorted out; a quoted empty name would
        // no longer be empty.
        for (QString& c : columns)
            c = dao::quoteIdent(c);
        auto rs = db->openQuery(QStringLiteral("SELECT %1 FROM %2")
                                    .arg(columns.join(QStringLiteral(", ")), db->qualified(decl.table)));
        EXPECT_FALSE(rs.eof());
        db->close();
    }

    // Gives the name for a code, or an empty string when the kind or the code is not found, so a
    // comparison with a real name fails in both cases. The code is a QVariant because some kinds
    // are asked by number (9) and others by text ("9999").
    auto nameOf = [&](const QString& kind, const QVariant& code) {
        const CodeTableDecl* decl = CodeTable_Find(kind);
        EXPECT_NE(decl, nullptr) << kind.toStdString();
        // EXPECT_NE does not leave the lambda, so the null pointer needs its own way out before it
        // is used.
        if (!decl)
            return QString();
        auto db = dao::Database::open(folder + u'/' + decl->database, true);
        auto rs = db->openQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                    .arg(dao::quoteIdent(decl->nameColumn), db->qualified(decl->table),
                                         dao::quoteIdent(decl->codeColumn)),
                                {code});
        const QString name = rs.eof() ? QString() : rs.value(0).toString();
        db->close();
        return name;
    };
    EXPECT_EQ(nameOf(QStringLiteral("種別"), 9), QStringLiteral("該当なし"));
    EXPECT_EQ(nameOf(QStringLiteral("支局名"), QStringLiteral("9999")), QStringLiteral("中古新規"));
    EXPECT_EQ(nameOf(QStringLiteral("速度検出2"), 2), QStringLiteral("後後輪")); // kind named half-width
    EXPECT_EQ(nameOf(QStringLiteral("オパシメーター"), 3), QStringLiteral("ﾃﾞｨｰｾﾞﾙ30%"));

    // The opposite direction from nameOf: from the name to the code. Only the leading 41 is
    // checked, so the rest of the office code may vary.
    const CodeTableDecl* office = CodeTable_Find(QStringLiteral("支局名"));
    ASSERT_NE(office, nullptr);
    auto db = dao::Database::open(folder + u'/' + office->database, true);
    auto rs = db->openQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(dao::quoteIdent(office->codeColumn), db->qualified(office->table),
                                     dao::quoteIdent(office->nameColumn)),
                            {QStringLiteral("品川")});
    ASSERT_FALSE(rs.eof());
    EXPECT_TRUE(rs.value(0).toString().startsWith(QStringLiteral("41")));
    db->close();
}

// The record sheet takes the first parts table (in the database's table order) whose Description
// holds the kind word as the category's record-book parts table; no other table may come first.
TEST_F(ShippedFolderTest, MasterLintKindWordsLeadToTheRecordBookPartsTables)
{
    // The rule must hold with and without the samples, because MasterSample could add a table
    // whose Description holds one of the words and which comes earlier in the order.
    for (bool withSamples : {false, true}) {
        SCOPED_TRACE(withSamples ? "with samples" : "reference only");
        const QString folder = makeFolder(withSamples);
        for (const QString& master :
             {QStringLiteral("作業マスター.mdb"), QStringLiteral("部品マスター.mdb")}) {
            auto db = dao::Database::open(folder + u'/' + master, true);
            // The search goes by Description alone, so a table without one could never be found by
            // a kind word.
            for (const QString& table : db->tableNames())
                EXPECT_FALSE(db->tableDescription(table).isEmpty()) << table.toStdString();
            db->close();
        }
        auto db = dao::Database::open(folder + QStringLiteral("/部品マスター.mdb"), true);
        // Kind word and the number of the table it must lead to: 乗用, for example, has to stop at
        // M部品 number 97.
        const std::pair<const char*, int> words[] = {
            {"乗用", 97}, {"貨物", 98}, {"事業用", 99}, {"オートバイ", 96}, {"トレーラー", 95}};
        for (const auto& [word, number] : words) {
            QString first;
            // The match is a plain substring test and ends at the first hit. A later table with
            // the same word does no harm, while an earlier one changes the result.
            for (const QString& table : db->tableNames())
                if (db->tableDescription(table).contains(QString::fromUtf8(word))) {
                    first = table;
                    break;
                }
            // When no Description holds the word, `first` stays empty and the comparison fails.
            EXPECT_EQ(first, QStringLiteral("M部品") + schema::wideTableNumber(number)) << word;
            EXPECT_TRUE(db->tableDescription(first).contains(QStringLiteral("関連付け"))) << word;
        }
        db->close();
        // makeFolder uses the same path in the second round. Without the removal, the tools would
        // work on the tables of the first round.
        QDir(folder).removeRecursively();
    }
}

// Hand-made sources in a temporary folder.
class ShippedSourceTest : public TestEnv
{
protected:
    // The path below src gives the target: 各種コード/種別.tsv feeds table 種別 of 各種コード.mdb. The
    // tables.tsv beside it lists the tables with their Descriptions.
    void source(const QString& relative, const QString& text)
    {
        writeFile(path(QStringLiteral("src/") + relative), text.toUtf8());
    }
    QString dbDir() const { return path(QStringLiteral("db")); }
    // The sources are read again on each call, so a test can rewrite a file and call read() once
    // more. A malformed source throws here, before a database is involved.
    QVector<ShippedDatabase> read() { return ShippedData_ReadFrom(path(QStringLiteral("src"))); }
    int rows(const QString& file, const QString& table)
    {
        auto db = dao::Database::open(dbDir() + u'/' + file, true);
        auto rs = db->openQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db->qualified(table)));
        const int n = rs.value(0).toInt();
        db->close();
        return n;
    }
    void SetUp() override
    {
        // The base class goes first, as dbDir() is built on its path(). The database folder starts
        // out empty.
        TestEnv::SetUp();
        QDir().mkpath(dbDir());
    }
};

TEST_F(ShippedSourceTest, FillsEmptyTablesOnlyAndKeepsTheShopsRowsAndDescriptions)
{
    // The list begins with a comment line and a heading, neither of which may be taken for a
    // table.
    source(QStringLiteral("各種マスター/tables.tsv"),
           QStringLiteral("# comment\nテーブル\tDescription\nM支局名\t支局名\nM車体形状\t車体形状\n"));
    source(QStringLiteral("各種マスター/M支局名.tsv"),
           QStringLiteral("コード\t名称\t優先度\n4101\t品川\t1\n9999\t中古新規\t2\n"));
    // Lines end in CR LF here and in LF above, and both must be read. A CR left on the line would
    // turn the last heading into a name that matches no column, and 種類 is that heading.
    source(QStringLiteral("各種マスター/M車体形状.tsv"),
           QStringLiteral("コード\t名称\t優先度\t種類\r\n1\t箱型\t1\t0\r\n40\tセミトレーラ\t2\t1\r\n"));
    schema::Schema_CreateDatabase(dbDir() + QStringLiteral("/各種マスター.mdb"), schema::codeMasterTables());
    {
        auto db = dao::Database::open(dbDir() + QStringLiteral("/各種マスター.mdb"));
        // A row and a Description of the shop's own, both different from the source, so that
        // overwriting either would be seen.
        db->execute(
            QStringLiteral("INSERT INTO M支局名 (コード, 名称, 優先度) VALUES ('0001', '自社登録', 1)"));
        db->setTableDescription(QStringLiteral("M支局名"), QStringLiteral("当店の支局"));
        db->close();
    }
    EXPECT_EQ(ShippedData_FillFrom(dbDir(), read()), 2);
    // Still one row: the two offices of the source were not appended to the shop's entry.
    EXPECT_EQ(rows(QStringLiteral("各種マスター.mdb"), QStringLiteral("M支局名")), 1);
    auto db = dao::Database::open(dbDir() + QStringLiteral("/各種マスター.mdb"), true);
    EXPECT_EQ(db->tableDescription(QStringLiteral("M支局名")), QStringLiteral("当店の支局"));
    EXPECT_EQ(db->tableDescription(QStringLiteral("M車体形状")), QStringLiteral("車体形状"));
    auto rs = db->openQuery(QStringLiteral("SELECT 名称, 種類 FROM M車体形状 WHERE コード = ?"), {40});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("セミトレーラ"));
    EXPECT_EQ(rs.value(1).toInt(), 1);
    db->close();
    // Both tables now hold rows, so a second fill from the same source has nothing to do.
    EXPECT_EQ(ShippedData_FillFrom(dbDir(), read()), 0);
}

TEST_F(ShippedSourceTest, AFaultySourceIsRefusedAndLeavesTheDatabaseAsItWas)
{
    // A row with a field too few: refused while reading.
    source(QStringLiteral("各種コード/tables.tsv"),
           QStringLiteral("テーブル\tDescription\n種別\t種別\n用途\t用途\n"));
    source(QStringLiteral("各種コード/種別.tsv"),
           QStringLiteral("コード\t名称\t番号\t優先度\n0\t普通\t0\t1\n"));
    // The last row has three fields under four headings.
    source(QStringLiteral("各種コード/用途.tsv"), QStringLiteral("コード\t名称\t番号\t優先度\n0\t乗用\t0\n"));
    try {
        read();
        // Reached only when read() does not throw. An exception of another type passes the handler
        // and fails the test as well.
        ADD_FAILURE() << "short row accepted";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrSyntax);
    }

    // A code that is no number: nothing of the database is filled, not even the sound table before it.
    source(QStringLiteral("各種コード/用途.tsv"),
           QStringLiteral("コード\t名称\t番号\t優先度\n0\t乗用\t0\t1\nx\t貨物\t0\t2\n"));
    try {
        ShippedData_FillFrom(dbDir(), read());
        ADD_FAILURE() << "bad code accepted";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrConversion);
    }
    // The counts can be read, so the failed fill leaves the database and its tables in place, but
    // without rows. The good row 0 before the bad one in 用途 is gone too.
    EXPECT_EQ(rows(QStringLiteral("各種コード.mdb"), QStringLiteral("種別")), 0);
    EXPECT_EQ(rows(QStringLiteral("各種コード.mdb"), QStringLiteral("用途")), 0);
}

TEST_F(ShippedSourceTest, ATableOrColumnTheSchemaDoesNotDeclareIsRefused)
{
    // The first case names a database the schema doesn't know. In the second the table is known,
    // but the heading says 名前 where the column is 名称.
    const struct {
        const char* list;
        const char* table;
        const char* rows;
        int error;
    } cases[] = {
        {"未知/tables.tsv", "未知/何か.tsv", "コード\n1\n", dao::ErrTableNotFound},
        {"各種コード/tables.tsv", "各種コード/種別.tsv", "コード\t名前\n0\t普通\n", dao::ErrItemNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Sources of the previous case must go, or 未知 would be read again and the second case
        // would end in the first one's error.
        QDir(path(QStringLiteral("src"))).removeRecursively();
        const QString table = QFileInfo(QString::fromUtf8(c.table)).completeBaseName();
        // A single arg() replaces both %1, so 何か becomes its own Description.
        source(QString::fromUtf8(c.list), QStringLiteral("テーブル\tDescription\n%1\t%1\n").arg(table));
        source(QString::fromUtf8(c.table), QString::fromUtf8(c.rows));
        try {
            ShippedData_FillFrom(dbDir(), read());
            ADD_FAILURE() << "accepted";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
    // Refusal has to come before the file is created: an unknown database must not leave an empty
    // one behind.
    EXPECT_FALSE(QFileInfo::exists(dbDir() + QStringLiteral("/未知.mdb")));
}

TEST_F(ShippedSourceTest, ASourceWithoutAnEntryInTheTableListIsRefused)
{
    source(QStringLiteral("各種コード/tables.tsv"), QStringLiteral("テーブル\tDescription\n種別\t種別\n"));
    // The file itself is well formed, so its content gives no reason to refuse it; 用途 is simply
    // not in the list.
    source(QStringLiteral("各種コード/用途.tsv"),
           QStringLiteral("コード\t名称\t番号\t優先度\n0\t乗用\t0\t1\n"));
    EXPECT_THROW(read(), dao::DaoError);
}

} // namespace
} // namespace lm::test
