#pragma once
// The shared job databases: one workspace (DaoWs), one handle and open flag per database, opened on
// first use and closed together by AllDB_Close at the end of every flow (JobDbSession) and every screen.

#include "platform/dao/dao.h"

#include <QString>
#include <memory>

namespace lm
{

// The job databases by name (file name = name + ".mdb" in DataBaseDir).
namespace dbname
{
inline const QString Index = QStringLiteral("インデックス");
inline const QString Kakushu = QStringLiteral("各種データ");
inline const QString Sagyo = QStringLiteral("作業データ");
inline const QString Buhin = QStringLiteral("部品データ");
inline const QString Service = QStringLiteral("サクレム(D)");
inline const QString Juryo = QStringLiteral("重量税集計");
inline const QString Link = QStringLiteral("リンク用");
} // namespace dbname

// Shared state of the data store: one instance, reset by test fixtures.
struct StoreState {
    QString DataBaseDir; // folder of the shared databases, without a trailing separator
    int UseIndexDB = -1; // -1: a vehicle in progress keeps its current visit in インデックス.mdb
    bool JuryoTallyOn = false;

    std::shared_ptr<dao::Database> IndexDb, KakushuDb, SagyoDb, BuhinDb, JuryoDb;
    int IndexDbOpen = 0, KakushuDbOpen = 0, SagyoDbOpen = 0, BuhinDbOpen = 0, JuryoDbOpen = 0;

    // Database and table of the last access (set at every return of every accessor).
    QString AccDbName;
    QString AccTblName;

    // The index probe of the vehicle in hand (Index_Probe), kept while a JobAccess lives, for the
    // transaction or shared read it was made under (dao::Workspace::snapshot).
    struct KeptProbe {
        QString id; // the vehicle ID in its display form, as the accessor was given it
        int result = 0;
        uint8_t visit = 0;
        quint64 snapshot = 0;
    };
    KeptProbe keptProbe;
    int JobAccessDepth = 0; // JobAccess scopes alive

    int32_t CustomerCount = 0; // rows that the last customer-count check found
    int SessionDepth = 0;      // flows running inside one another, each holding a JobDbSession

    std::unique_ptr<dao::Workspace> workspace; // DaoWs, created on first use

    // Closes every database and drops the workspace, then clears every value.
    void reset();
};
StoreState& storeState();

// The program's one workspace, created on first use.
dao::Workspace& DaoWs();

// "<DataBaseDir>/<name>.mdb".
QString JobDb_Path(const QString& name);

// Opens the database unless it is open already: 0 when open, 1 when it stays closed, 9 when another
// program's lock kept it from opening (inside a transaction a late open meets the other writer's lock:
// the caller offers a retry, as for a locked table). A wait the user abandoned sets a ShowMsg of -1 to
// 0; a failed open leaves ShowMsg alone and shows nothing.
int IndexDB_Open(int& ShowMsg);
int KakushuDB_Open(int& ShowMsg);
int SagyoDB_Open(int& ShowMsg);
int BuhinDB_Open(int& ShowMsg);
int JuryoDB_Open(int& ShowMsg);

// Closes every shared database (the tally database only while JuryoTallyOn), clears the flags and
// deletes リンク用.mdb. Never fails.
void AllDB_Close();

// The job databases a flow opens stay open while it runs and are closed when it ends, however it ends
// (a return, an error thrown through it), so that no lock entry and no lock of this workstation is left
// on the shared files between commands (the files stay attached to the workspace holding nothing, and the
// next command's open takes its entries again: dao::Workspace::openKeptDatabase): every flow of a screen that
// reads or writes the job databases holds one for its whole run. Sessions nest; only the outermost closes, so
// a flow run by another leaves its caller's databases open. The screen base closes them too when a screen
// unloads.
class JobDbSession
{
public:
    JobDbSession();
    ~JobDbSession();
    JobDbSession(const JobDbSession&) = delete;
    JobDbSession& operator=(const JobDbSession&) = delete;
};

// The job databases an accessor can choose between.
enum class JobDb { Index, Kakushu, Sagyo, Buhin, Juryo };
QString JobDb_Name(JobDb db);
// The open routine of the database.
int JobDb_Open(JobDb db, int& ShowMsg);
// The handle while the database is open, else nullptr.
std::shared_ptr<dao::Database> JobDb_Handle(JobDb db);

} // namespace lm
