#include "certificate/result/result_check.h"

#include "base/messages.h"
#include "print/marks.h"
#include "store/daicho_table.h"
#include "store/db_error.h"
#include "store/hoteki_table.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFileInfo>

namespace lm::certificate
{

namespace
{

// Every shared database is closed after each lookup and each row, also after an error.
struct CloseAllAtEnd {
    ~CloseAllAtEnd() { AllDB_Close(); }
};

// An accessor's result that is neither done nor an accepted "not found": raised with the database and
// table of that access.
void requireResult(DbResult r)
{
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

bool isApplied(const ResultCheckState& st, const QString& path)
{
    const QFileInfo file(path);
    for (const AppliedResult& a : st.applied)
        if (QFileInfo(a.path) == file)
            return true;
    return false;
}

// The vehicle of a row's issue number. A register that cannot be read leaves the row without a vehicle,
// so it is shown but not applied; the failure is told once per file and the other rows go on.
QString registerCarIdOf(const QString& issueNo, bool& failedBefore)
{
    try {
        return Daicho_CarIdOf(issueNo);
    } catch (const DbError& e) {
        if (!failedBefore) {
            e.raise();
            DbError_Report(kResultApplyTitle);
        }
        failedBefore = true;
        return QString();
    }
}

void clearShown(ResultCheckState& st)
{
    st.rows.clear();
    st.caption = kResultHeaderDesign;
}

} // namespace

QStringList ResultCheckState::entries() const
{
    QStringList out;
    for (const QString& n : names)
        out << n + QLatin1Char(' ');
    return out;
}

QString Daicho_CarIdOf(const QString& issueNo)
{
    const std::optional<int32_t> number = IssueNo_Parse(issueNo);
    if (!number)
        return QString();
    CloseAllAtEnd closeAll;
    DaichoRec d;
    d.交付番号 = *number;
    int quiet = 0;
    const DbResult r = Daicho_Access(ModeRead, d, quiet, QString(), 0);
    if (r == DbNotFound)
        return QString();
    requireResult(r);
    return RegNo_Convert(d.車両ID, 0);
}

void Result_Apply(const QString& carIdDisp, const QString& resultText)
{
    if (carIdDisp.trimmed().isEmpty())
        return;
    CloseAllAtEnd closeAll;
    try {
        // The rows are read inside the transaction, so that what other screens wrote meanwhile stays and
        // only the result and its bit change.
        dao::Transaction t = DaoWs().beginTrans();
        int quiet = 0;
        IndexRec idx;
        idx.車両ID = carIdDisp;
        const DbResult onBoard = Index_Access(ModeRead, idx, quiet);
        if (onBoard == DbNotFound)
            return; // no longer on the board: nothing is written
        requireResult(onBoard);
        HotekiRec h;
        h.車両ID = carIdDisp;
        const DbResult stored = Hoteki_Access(ModeRead, h, quiet);
        if (stored == DbNotFound) {
            h = HotekiRec{};
        } else {
            requireResult(stored);
        }
        h.車両ID = carIdDisp;
        uint32_t steps2 = uint32_t(idx.進捗状況2);
        if (resultText == u"正常") {
            h.申請結果 = 1;
            steps2 &= ~print::prog2::ECertError;
        } else if (resultText == u"エラー") {
            h.申請結果 = 2;
            steps2 |= print::prog2::ECertError;
        } else {
            h.申請結果 = 0;
        }
        requireResult(Hoteki_Access(ModeWrite, h, quiet));
        if (h.申請結果 != 0) {
            idx.車両ID = carIdDisp;
            idx.進捗状況2 = int32_t(steps2);
            const DbResult written = Index_Access(ModeWrite, idx, quiet);
            if (written != DbNotFound)
                requireResult(written);
        }
        t.commit();
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, storeState().AccDbName);
        const ErrState& err = currentError();
        throw DbError(err.number, err.source, err.description);
    }
}

void ResultFile_Show(ResultCheckState& st, const QString& path, bool apply)
{
    clearShown(st);
    const std::optional<QStringList> lines = ResultFile_ReadLines(path);
    const ResultParse parsed = lines ? ResultFile_Parse(*lines) : ResultParse{{}, ResultFault::Unreadable, 0};
    if (parsed.fault != ResultFault::None) {
        Msg_Exclamation(ResultFault_Text(QFileInfo(path).fileName(), parsed.fault, parsed.faultLine),
                        kResultFaultTitle, 0);
        return;
    }
    st.caption = ResultHeader_Caption(parsed.file.header);
    // A file goes into the jobs once per session: a later result for the same vehicle, applied from
    // another file meanwhile, must not be overwritten by an older one.
    apply = apply && !st.applyStopped && !isApplied(st, path);
    QStringList carIds;
    bool lookupFailed = false;
    try {
        for (const ResultRow& row : parsed.file.rows) {
            const QString carId = registerCarIdOf(row.issueNo, lookupFailed);
            carIds << carId;
            st.rows << ResultRow_Cells(row, carId);
            if (apply)
                Result_Apply(carId, st.rows.last()[3]);
        }
    } catch (const DbError& e) {
        // Reported once; nothing more is applied and the screen closes. The rows committed before stay,
        // and the file stays in the result folder to be applied again at a later check.
        e.raise();
        DbError_Report(kResultApplyTitle);
        st.applyStopped = true;
        return;
    }
    // A file with a row left out stays in the result folder, so that a later check applies that row.
    if (apply && !lookupFailed)
        st.applied << AppliedResult{path, parsed.file, carIds};
}

void ResultFile_Select(ResultCheckState& st, int index)
{
    if (index < 0 || index >= st.names.size())
        return;
    st.selected = index;
    const bool first = !st.fileShown[index];
    ResultFile_Show(st, QDir(st.listFolder).filePath(st.names[index]), first && !st.archivedShown);
    st.fileShown[index] = true;
}

void ResultList_Fill(ResultCheckState& st, const ResultFolders& folders, bool showMsg)
{
    st.listFolder = st.folder;
    st.names = st.folder.isEmpty()
                   ? QStringList()
                   : QDir(st.folder).entryList({QStringLiteral("3_*.csv")}, QDir::Files, QDir::Name);
    st.selected = -1;
    clearShown(st);
    st.fileShown = QVector<bool>(st.names.size(), false);
    if (!st.names.isEmpty()) {
        ResultFile_Select(st, 0);
        return;
    }
    if (!st.archivedShown) {
        ResultArchived_Click(st, folders, true);
        return;
    }
    if (showMsg)
        Msg_Exclamation(QStringLiteral("処理結果ファイルが存在しません！"),
                        QStringLiteral("処理結果ファイル無し"), 0);
}

void ResultCheck_Open(ResultCheckState& st, const ResultFolders& folders)
{
    st = ResultCheckState{};
    st.folder = folders.result;
    ResultList_Fill(st, folders, true);
}

ScreenOutcome<> ResultCheck_Outcome(const ResultCheckState& st)
{
    return ScreenOutcome<>::closeWhen(st.applyStopped);
}

void ResultArchived_Click(ResultCheckState& st, const ResultFolders& folders, bool on)
{
    st.archivedShown = on;
    st.folder = on ? folders.analyzed : folders.result;
    ResultList_Fill(st, folders, true);
}

void ResultFolder_Choose(ResultCheckState& st, const ResultFolders& folders, const QString& chosen)
{
    st.folder = chosen;
    if (ResultFolder_IsReserved(chosen, folders)) {
        Msg_Exclamation(QStringLiteral("このフォルダーは指定できません！\r\n") + chosen,
                        QStringLiteral("パス指定エラー！"), 0);
        return;
    }
    ResultList_Fill(st, folders, true);
}

void ResultFiles_Archive(ResultCheckState& st, const ResultFolders& folders)
{
    QStringList notMoved;
    for (const AppliedResult& a : st.applied)
        for (const QString& file : FileMoves_Run(ResultFile_ArchivePlan(a.path, a.file, a.carIds, folders)))
            notMoved << QFileInfo(file).fileName();
    st.applied.clear();
    // A result file left in the result folder is applied again at the next check: the clerk has to know.
    if (!notMoved.isEmpty())
        Msg_Exclamation(QStringLiteral("確認済みのファイルを保管先へ移動できませんでした｡\r\n") +
                            notMoved.join(QStringLiteral("\r\n")) +
                            QStringLiteral("\r\n他のプログラムが使用していないか確認して下さい｡"),
                        kResultCheckTitle, 0);
}

} // namespace lm::certificate
