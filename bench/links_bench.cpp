// The board's e-CRB import (ECRB_ReceiveAll): 40 files taken into 40 jobs on the board, each in its own
// transaction and moved to the archive, against the raw SQLite C API doing the same reads, updates and
// renames with prepared statements (goal <= 2); and the board's idle pass with no file waiting against a
// bare listing of the exchange folder (goal <= 1.5). Paired rounds (bench/paired_rounds.h). Not a test:
// run it through scripts/bench.sh.

#include "paired_rounds.h"

#include "links/ecrb.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "settings/paths.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kJobs = 40;
constexpr int kIdlePasses = 500;
constexpr int kRounds = 12;

// The text is 15 characters long: five for the place with its padding, then 500, a space, the
// kana, a space and the four digits. RawTable users rely on this through take(), which cuts 15
// characters out of the file name. For n = 7 the number is 1007.
QString vehicle(int n)
{
    return QStringLiteral("品川　　 500 さ %1").arg(1000 + n, 4, 10, QChar(u' '));
}

// Two of these lines are searched for by take(), 走行距離= and 受入目視=, so their spelling and the CRLF
// ends must agree with it. File 7 carries the mileage 20007; the marks are 82 half-width
// characters, and the whole is encoded as CP932.
QByteArray fileBody(int n)
{
    const QString text =
        QStringLiteral(
            "[ファイル識別情報]\r\n送信タイミング=1\r\n[点検情報(目視)]\r\n点検年月日=2024/06/03\r\n"
            "走行距離=%1\r\n受入目視=%2\r\n整備年月日=2024/06/04\r\n")
            .arg(20000 + n)
            .arg(QString(82, u'ﾚ'));
    return cp932::encode(text);
}

// Needed before every timed import, because the import moves the files away into an archive. The
// plate in the name, after the H, is what ties a file to its job.
void writeFiles(const QString& folder)
{
    QDir().mkpath(folder);
    for (int n = 0; n < kJobs; ++n) {
        QFile f(folder + QStringLiteral("/H") + vehicle(n) + QStringLiteral(".bin"));
        f.open(QIODevice::WriteOnly);
        f.write(fileBody(n));
    }
}

// Gives each vehicle a row in the three tables that the raw side updates. The IDs come from
// vehicle(), the same source as the file names, so a file finds its job.
void addJobs()
{
    for (int n = 0; n < kJobs; ++n) {
        int msg = 0;
        IndexRec idx;
        idx.車両ID = vehicle(n);
        idx.入庫回数 = 1;
        Index_Access(1, idx, msg);
        SharyoRec car;
        car.車両ID = vehicle(n);
        Sharyo_Access(1, car, msg);
        KensaRec k;
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = vehicle(n);
        k.VisitSlot = 1;
        Kensa_Access(1, k, msg);
    }
    AllDB_Close();
}

// The raw reference: the same work with the C API: per run the job databases opened and attached, per
// file the three rows read whole and written whole (every column, as the import's records are written)
// with the changed values, in one transaction, and the file renamed into the archive.
struct RawTable {
    // The position of a column sets its parameter in the write statement: column i binds to
    // parameter i + 1, and the key comes after the last column. The statements belong to Raw,
    // which finalizes them in close().
    QByteArray name;
    QStringList columns;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
};

// A run is open(), then take() for each file, then close(); the statements are valid only between
// open() and close().
struct Raw {
    QString folder;
    sqlite3* db = nullptr;
    sqlite3_stmt *begin = nullptr, *commit = nullptr;
    std::vector<RawTable> tables;
    // Grows over all runs and is not reset by open(), so that main can check the total at the end.
    int changes = 0;

    // SQLite compiles its own copy of the text, so the temporary UTF-8 buffer may go once the call
    // returns. On an error the message is printed and the returned statement is null.
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, 0, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw prepare: %s\n", sqlite3_errmsg(db));
        return st;
    }
    // The second database is attached before any statement on the tables is prepared, since
    // preparing resolves the table names.
    void open()
    {
        sqlite3_open_v2((folder + QStringLiteral("/インデックス.mdb")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        const QByteArray attach =
            QStringLiteral("ATTACH DATABASE '%1/各種データ.mdb' AS kks").arg(folder).toUtf8();
        sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
        begin = prepare(QStringLiteral("BEGIN IMMEDIATE"));
        commit = prepare(QStringLiteral("COMMIT"));
        // A Raw is opened once per round, and close() leaves the old entries with finalized
        // statements. Without this, tables[0] to tables[2] would still be those of the first
        // round.
        tables.clear();
        // The order counts: take() addresses the tables by index 0, 1 and 2.
        for (const char* table : {"Fインデックス", "F車両", "F検査"}) {
            RawTable t;
            t.name = table;
            sqlite3_stmt* info = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"));
            // The name is a string literal and outlives the statement, so SQLite need not copy it.
            sqlite3_bind_text(info, 1, table, -1, SQLITE_STATIC);
            while (sqlite3_step(info) == SQLITE_ROW)
                t.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
            sqlite3_finalize(info);
            QStringList sets;
            for (const QString& c : t.columns)
                sets << u'"' + c + QStringLiteral("\" = ?");
            const QString quoted = QString::fromUtf8(table);
            t.read = prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE \"車両ID\" = ?").arg(quoted));
            t.write = prepare(
                QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"車両ID\" = ?").arg(quoted, sets.join(u',')));
            tables.push_back(t);
        }
    }
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    void close()
    {
        for (RawTable& t : tables) {
            sqlite3_finalize(t.read);
            sqlite3_finalize(t.write);
        }
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_close(db);
        db = nullptr;
    }
    // Runs a statement to its end and resets it, so that BEGIN, COMMIT and the updates can be used
    // again for the next file.
    static void step(sqlite3_stmt* st)
    {
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_reset(st);
    }
    // One row read whole and written back whole, with the given columns changed.
    void rewrite(RawTable& t, const QByteArray& key,
                 const std::vector<std::pair<QString, QByteArray>>& changed)
    {
        // A key without a row writes nothing and adds nothing to changes.
        sqlite3_bind_text(t.read, 1, key.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(t.read) == SQLITE_ROW) {
            // The values pass over with their stored types. They belong to the read statement's
            // current row, which is why that statement is reset only after the write.
            for (int i = 0; i < t.columns.size(); ++i)
                sqlite3_bind_value(t.write, i + 1, sqlite3_column_value(t.read, i));
            // Binding a parameter again replaces the value copied above. The names must be columns
            // of the table: indexOf gives -1 for an unknown one, which makes parameter 0, and
            // SQLite numbers them from 1.
            for (const auto& [column, value] : changed)
                sqlite3_bind_text(t.write, int(t.columns.indexOf(column)) + 1, value.constData(), -1,
                                  SQLITE_TRANSIENT);
            sqlite3_bind_text(t.write, int(t.columns.size()) + 1, key.constData(), -1, SQLITE_TRANSIENT);
            step(t.write);
            changes += sqlite3_changes(db);
        }
        sqlite3_reset(t.read);
    }
    // Reads a file's values, updates its job and moves the file, as the import does.
    void take(const QString& path, const QString& archive)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QString text = cp932::decode(f.readAll());
        f.close();
        QString marks, mileage;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            // Both prefixes are five characters long with the equals sign, so mid(5) leaves the
            // bare value: 走行距離=20007 gives 20007.
            if (line.startsWith(QStringLiteral("受入目視=")))
                marks = line.mid(5);
            else if (line.startsWith(QStringLiteral("走行距離=")))
                mileage = line.mid(5);
        }
        const QString name = path.section(u'/', -1);
        // Skips the H and takes the 15 characters of the plate, leaving out .bin; the converted
        // form is the key stored in the databases.
        const QByteArray key = RegNo_Convert(name.mid(1, 15), 1).toUtf8();
        const QByteArray m = marks.toUtf8(), km = mileage.toUtf8();
        // BEGIN IMMEDIATE takes the write lock at once, before the first row is read.
        step(begin);
        rewrite(tables[0], key, {{QStringLiteral("進捗状況1"), "161"}, {QStringLiteral("進捗状況2"), "0"}});
        rewrite(tables[1], key, {{QStringLiteral("最終走行距離"), km}, {QStringLiteral("走行距離1"), km}});
        // The key here is the vehicle's ID followed by 1, the visit slot that addJobs gave the
        // record. The two dates are not parsed from the file; they are the ones fileBody writes.
        rewrite(tables[2], key + '1',
                {{QStringLiteral("入検目視"), m},
                 {QStringLiteral("整備結果"), m},
                 {QStringLiteral("点検日"), "2024-06-03 00:00:00"},
                 {QStringLiteral("整備日"), "2024-06-04 00:00:00"}});
        // The commit comes before the move, so a file leaves the folder only after its updates
        // have been through their transaction.
        step(commit);
        QDir().mkpath(archive);
        QFile::rename(path, archive + u'/' + name);
    }
};

// Answers every question with OK without waiting for a user, which would stall a timed run, and
// counts the questions so that main can report them.
class QuietPrompter : public Prompter
{
public:
    int ask(const MessageRequest&) override
    {
        ++shown;
        return AnsOk;
    }
    void beep(int) override {}
    int shown = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    QuietPrompter prompter;
    setPrompter(&prompter);
    const QString dbDir = tmp.filePath(QStringLiteral("db"));
    QDir().mkpath(dbDir);
    storeState().DataBaseDir = dbDir;
    storeState().UseIndexDB = -1;
    schema::Schema_CreateMissing(dbDir);
    addJobs();
    settings::paths().HhcTempDir = tmp.filePath(QStringLiteral("ours"));
    const QString rawFolder = tmp.filePath(QStringLiteral("raw"));
    Raw raw;
    // Both sides work on the same databases, but each has an exchange folder of its own.
    raw.folder = dbDir;

    // The files are written before the clock starts; only the import itself is timed.
    const lm::bench::Side ours = [&](int round) {
        writeFiles(settings::paths().HhcTempDir);
        Q_UNUSED(round);
        return lm::bench::timedMs([] { links::ECRB_ReceiveAll(); });
    };
    const lm::bench::Side rawSide = [&](int round) {
        writeFiles(rawFolder);
        // Every round has its own archive folder, because the file names repeat and QFile::rename
        // does not replace an existing file.
        const QString archive = rawFolder + QStringLiteral("/Stock/%1").arg(round + 2);
        return lm::bench::timedMs([&] {
            // Opening, attaching and preparing are inside the timed part, once per run and not
            // once per file.
            raw.open();
            for (const QString& name :
                 QDir(rawFolder).entryList({QStringLiteral("H*.bin")}, QDir::Files, QDir::Name))
                raw.take(rawFolder + u'/' + name, archive);
            raw.close();
        });
    };
    const int rounds = lm::bench::roundsArgument(app.arguments(), kRounds);
    const lm::bench::PairedResult r = lm::bench::pairedRounds(rounds, ours, rawSide);
    // The reference must have changed three rows a file, or it measured nothing.
    if (raw.changes != 3 * kJobs * (rounds + 1))
        std::fprintf(stderr, "raw reference changed %d rows\n", raw.changes);
    // The single arg() fills both places marked %1.
    lm::bench::printResult(QStringLiteral("e-CRB import, %1 files into %1 jobs").arg(kJobs), r, 2.0,
                           QStringLiteral("ECRB_ReceiveAll"), QStringLiteral("raw SQLite"));

    // The idle pass: nothing waits in the exchange folder (only the archives of earlier runs).
    const QString folder = settings::paths().HhcTempDir;
    // Collects the listing's sizes so that its result is used; the return value of main reads it.
    int sink = 0;
    const lm::bench::Side idle = [&](int) {
        return lm::bench::timedMs([&] {
            for (int i = 0; i < kIdlePasses; ++i)
                links::ECRB_ReceiveAll();
        });
    };
    const lm::bench::Side listing = [&](int) {
        return lm::bench::timedMs([&] {
            for (int i = 0; i < kIdlePasses; ++i)
                sink +=
                    int(QDir(folder).entryList({QStringLiteral("H*.bin")}, QDir::Files, QDir::Name).size());
        });
    };
    const lm::bench::PairedResult p = lm::bench::pairedRounds(rounds, idle, listing);
    lm::bench::printResult(QStringLiteral("idle board pass, %1 passes").arg(kIdlePasses), p, 1.5,
                           QStringLiteral("ECRB_ReceiveAll"), QStringLiteral("bare listing"));
    if (prompter.shown != 0)
        std::fprintf(stderr, "%d messages were shown\n", prompter.shown);
    // The databases are closed while their temporary folder still exists; it is removed when main
    // returns.
    AllDB_Close();
    // The prompter is a local of main, so the global pointer to it must not outlive it.
    setPrompter(nullptr);
    return sink < 0 ? 1 : 0;
}
