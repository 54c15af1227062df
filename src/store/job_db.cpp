#include "store/job_db.h"

#include "store/db_error.h"
#include "store/db_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace lm
{

namespace
{

// What differs between the job databases: name, alias on the workspace, handle and flag.
struct JobDbSlot {
    QString name;
    const char* alias;
    std::shared_ptr<dao::Database> StoreState::*handle;
    int StoreState::*flag;
};

const JobDbSlot& slotOf(JobDb db)
{
    static const JobDbSlot slots[] = {
        {dbname::Index, "idx", &StoreState::IndexDb, &StoreState::IndexDbOpen},
        {dbname::Kakushu, "kks", &StoreState::KakushuDb, &StoreState::KakushuDbOpen},
        {dbname::Sagyo, "sgy", &StoreState::SagyoDb, &StoreState::SagyoDbOpen},
        {dbname::Buhin, "bhn", &StoreState::BuhinDb, &StoreState::BuhinDbOpen},
        {dbname::Juryo, "jur", &StoreState::JuryoDb, &StoreState::JuryoDbOpen},
    };
    return slots[int(db)];
}

void closeSlot(StoreState& st, JobDb db)
{
    const JobDbSlot& s = slotOf(db);
    try {
        if (st.*s.handle)
            (st.*s.handle)->close();
    } catch (...) {
        // Closing never fails for the caller; the workspace detaches what is left when it ends.
    }
    (st.*s.handle).reset();
    st.*s.flag = 0;
}

} // namespace

StoreState& storeState()
{
    static StoreState state;
    return state;
}

void StoreState::reset()
{
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin, JobDb::Juryo})
        closeSlot(*this, db);
    workspace.reset();
    dao::Database::closeKeptFiles(); // the masters kept between calls
    *this = StoreState{};
}

namespace
{

// The workspace ends with the application object at the latest, so its file never outlives the process.
void closeStoreAtExit()
{
    storeState().reset();
}

} // namespace

dao::Workspace& DaoWs()
{
    auto& ws = storeState().workspace;
    if (!ws) {
        // Its main file lies in the shared database folder, where every workstation sees the super-journal
        // of a commit over several files.
        ws = std::make_unique<dao::Workspace>(storeState().DataBaseDir);
        static bool routineAdded = false;
        if (!routineAdded && QCoreApplication::instance()) {
            qAddPostRoutine(closeStoreAtExit);
            routineAdded = true;
        }
    }
    return *ws;
}

QString JobDb_Path(const QString& name)
{
    return storeState().DataBaseDir + QLatin1Char('/') + name + QStringLiteral(".mdb");
}

QString JobDb_Name(JobDb db)
{
    return slotOf(db).name;
}

std::shared_ptr<dao::Database> JobDb_Handle(JobDb db)
{
    StoreState& st = storeState();
    const JobDbSlot& s = slotOf(db);
    return st.*s.flag ? st.*s.handle : nullptr;
}

int JobDb_Open(JobDb db, int& ShowMsg)
{
    StoreState& st = storeState();
    const JobDbSlot& s = slotOf(db);
    if (st.*s.flag)
        return 0;
    const QString path = JobDb_Path(s.name);
    for (;;) {
        QString heldBy;
        try {
            // The password of 各種データ.mdb has no meaning for SQLite files and is neither kept nor sent.
            // Kept attached between commands with nothing held (AllDB_Close gives back the lock-file
            // entry), so that the next command's open costs its entry and a look at the file's identity;
            // the entry is taken only while no other computer holds one (read in the same open).
            st.*s.handle = DaoWs().openKeptDatabase(path, QString::fromLatin1(s.alias), &heldBy);
        } catch (const dao::DaoError& e) {
            return e.isLockError() ? DbLocked : DbNotOpened;
        }
        if (st.*s.handle)
            break;
        // Other computers hold it: the wait box until they let it go, then the open again.
        int mayOpen = 0;
        try {
            mayOpen = Db_WaitUnlocked(path);
        } catch (...) {
            return 1;
        }
        if (mayOpen != -1) {
            // The user chose to give up: the caller shows no second message.
            if (ShowMsg == -1)
                ShowMsg = 0;
            return 1;
        }
    }
    st.*s.flag = -1;
    return 0;
}

int IndexDB_Open(int& ShowMsg)
{
    return JobDb_Open(JobDb::Index, ShowMsg);
}

int KakushuDB_Open(int& ShowMsg)
{
    return JobDb_Open(JobDb::Kakushu, ShowMsg);
}

int SagyoDB_Open(int& ShowMsg)
{
    return JobDb_Open(JobDb::Sagyo, ShowMsg);
}

int BuhinDB_Open(int& ShowMsg)
{
    return JobDb_Open(JobDb::Buhin, ShowMsg);
}

int JuryoDB_Open(int& ShowMsg)
{
    return JobDb_Open(JobDb::Juryo, ShowMsg);
}

void AllDB_Close()
{
    StoreState& st = storeState();
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin})
        closeSlot(st, db);
    if (st.JuryoTallyOn)
        closeSlot(st, JobDb::Juryo);
    QFile::remove(JobDb_Path(dbname::Link));
}

JobDbSession::JobDbSession()
{
    ++storeState().SessionDepth;
}

JobDbSession::~JobDbSession()
{
    int& depth = storeState().SessionDepth;
    if (depth > 0 && --depth == 0)
        AllDB_Close();
}

} // namespace lm
