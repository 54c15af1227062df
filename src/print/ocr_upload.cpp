#include "print/ocr_upload.h"

#include "base/text_helpers.h"

#include "base/files.h"
#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "settings/ehoteki_settings.h"
#include "store/db_error.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/job_rows.h"

#include <QDir>
#include <QFile>

namespace lm::print
{

namespace
{

const QString kUploadTitle = QStringLiteral("アップロード用ファイル作成エラー");

struct FileFailure {
    QString what;
};
// A line the CP932 file cannot carry, with its refusal.
struct Unwritable {
    QString text;
};

QStringList csvFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

QByteArray readWhole(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileFailure{QStringLiteral("cannot read ") + path};
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw FileFailure{QStringLiteral("cannot read ") + path};
    return bytes;
}

QString firstLine(QByteArray line)
{
    // The request's line ends at its first CR or LF: a bare CR inside it would become a record break of
    // the upload file.
    for (const char end : {'\r', '\n'})
        if (const qsizetype at = line.indexOf(end); at >= 0)
            line.truncate(at);
    return cp932::decode(line);
}

// Replaces `to` with `from`.
void moveReplacing(const QString& from, const QString& to)
{
    if (QFile::exists(to) && !QFile::remove(to))
        throw FileFailure{QStringLiteral("cannot remove ") + to};
    if (!QFile::rename(from, to))
        throw FileFailure{QStringLiteral("cannot move ") + from};
}

// A name "UP<yyyymmddhhnnss>.csv" not yet used: a file of the same second is never replaced, the next
// free second is taken instead.
QString newUploadFile(const QString& folder, QFile& file)
{
    QDateTime t = env::now();
    for (int i = 0; i < 3600; ++i, t = t.addSecs(1)) {
        const QString name =
            QStringLiteral("UP") + t.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".csv");
        file.setFileName(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
    }
    throw FileFailure{QStringLiteral("cannot create an upload file in ") + folder};
}

// What this run moved, so that an error puts exactly that back.
struct RunMoves {
    QString uploadFile;
    QStringList requests; // names now in the aggregated folder
    QStringList images;   // names now in the upload folder
};

void undo(const RunMoves& moves, const settings::EHotekiSettings& e)
{
    if (!moves.uploadFile.isEmpty())
        QFile::remove(QDir(e.RequestDir).filePath(moves.uploadFile));
    // A request rewritten meanwhile waits already: the copy the undone file carried goes.
    for (const QString& name : moves.requests) {
        const QString taken = QDir(e.EHotekiAggregatedDir).filePath(name);
        const QString waiting = QDir(e.EHotekiWaitUploadDir).filePath(name);
        if (!QFile::rename(taken, waiting) && QFile::exists(waiting))
            QFile::remove(taken);
    }
    for (const QString& name : moves.images)
        QFile::rename(QDir(e.RequestDir).filePath(name), QDir(e.EHotekiWaitUploadDir).filePath(name));
}

// A waiting request as the run read it.
struct Request {
    QString name;
    QByteArray bytes;
};

// Marks the job of a request file and moves the request and its image; false when the vehicle is no
// longer on the board (the files then stay waiting). The aggregated copy is the request as the upload file
// carries it: one another workstation rewrote since the run read it is put back to wait for the next file
// (its name added to `rewritten`), and the copy read is what the aggregated folder keeps.
bool takeRequest(const Request& request, const settings::EHotekiSettings& e, RunMoves& moves,
                 QStringList& rewritten)
{
    const QString& name = request.name;
    IndexRec rec;
    rec.車両ID = QFileInfo(name).completeBaseName().toUpper().left(15);
    try {
        // The board row as stored inside the transaction: only the upload bit is set.
        dao::Transaction trans = DaoWs().beginTrans();
        JobRow_Update(rec, [](IndexRec& now) { now.進捗状況2 |= kRequestUploadedBit; });
        trans.commit();
    } catch (const WriteFailed& e) {
        if (e.result == DbNotFound)
            return false;
        throw DbError::fromResult(e.result, storeState().AccDbName, storeState().AccTblName);
    }
    const QString waiting = QDir(e.EHotekiWaitUploadDir).filePath(name);
    const QString aggregated = QDir(e.EHotekiAggregatedDir).filePath(name);
    // The move takes whatever file stands under the name at that moment, whole; read again where it
    // went, it is the one the upload file carries or it goes back.
    moveReplacing(waiting, aggregated);
    moves.requests.append(name);
    if (readWhole(aggregated) != request.bytes) {
        // A newer one written in its place meanwhile supersedes the one moved.
        if (!QFile::rename(aggregated, waiting) && !QFile::remove(aggregated))
            throw FileFailure{QStringLiteral("cannot put back ") + aggregated};
        moves.requests.removeLast();
        rewritten << name;
        if (!File_SaveOwn(aggregated, request.bytes))
            throw FileFailure{QStringLiteral("cannot write ") + aggregated};
        moves.requests.append(name);
    }
    const QString image = name.left(name.size() - 4) + QStringLiteral(".png");
    const QString waitingImage = QDir(e.EHotekiWaitUploadDir).filePath(image);
    if (QFile::exists(waitingImage)) {
        moveReplacing(waitingImage, QDir(e.RequestDir).filePath(image));
        moves.images.append(image);
    } else if (QFile::exists(QDir(e.RequestDir).filePath(image))) {
        QFile::remove(QDir(e.RequestDir).filePath(image));
    }
    return true;
}

} // namespace

bool OcrUpload_MakeFiles()
{
    const settings::EHotekiSettings& e = settings::eHotekiIni();
    // A folder the settings leave empty names none: the process's current folder is never read or
    // written in its place.
    if (e.RequestDir.isEmpty() || e.EHotekiWaitUploadDir.isEmpty() || e.EHotekiAggregatedDir.isEmpty()) {
        Msg_Exclamation(
            QStringLiteral("電子保適の要求ファイルのフォルダが決まっていません(eHoteki.ini)｡\r\n") +
                QStringLiteral("アップロード用ファイルは作成しません｡"),
            kUploadTitle);
        return false;
    }
    RunMoves moves;
    try {
        // Every line goes as it stands: one the CP932 file cannot carry (a setting's character, a request
        // whose bytes were no CP932 text) makes no file at all.
        const auto cp932Line = [](const QString& line, const QString& source) {
            const std::optional<QByteArray> b = cp932::encodeExact(line);
            if (!b)
                throw Unwritable{Cp932_RefusalText(source, cp932::unencodable(line),
                                                   QStringLiteral("アップロード用ファイル"))};
            return *b + "\r\n";
        };
        QList<Request> requests;
        for (const QString& name : csvFiles(e.EHotekiWaitUploadDir))
            requests.append({name, readWhole(QDir(e.EHotekiWaitUploadDir).filePath(name))});
        const int n = int(requests.size());
        QString first;
        QStringList rewritten;
        if (n > 0) {
            QByteArray body;
            for (const Request& r : std::as_const(requests))
                body += cp932Line(firstLine(r.bytes), r.name);
            // The workplace id is one field of the header line, taken as it stands: a separator in it would
            // split the field, and the format has no quoting.
            if (e.WorkplaceId.contains(u',') || e.WorkplaceId.contains(u'\r') ||
                e.WorkplaceId.contains(u'\n'))
                throw Unwritable{QStringLiteral("事業場ID「") + e.WorkplaceId +
                                 QStringLiteral("」に使えない文字「,」または改行があります｡")};
            const QString head =
                QStringLiteral("A00,S060,") + e.WorkplaceId + u',' + QString::number(n) + u',';
            cp932Line(head, QStringLiteral("事業場ID"));
            QFile out;
            moves.uploadFile = newUploadFile(e.RequestDir, out);
            QByteArray bytes = cp932Line(head + moves.uploadFile, QStringLiteral("事業場ID")) + body;
            bytes += "Z01\r\n";
            if (out.write(bytes) != bytes.size() || !out.flush())
                throw FileFailure{QStringLiteral("cannot write ") + out.fileName()};
            out.close();

            // The requests the file carries, and only those: one another workstation leaves in the folder
            // meanwhile waits for the next file.
            for (const Request& r : std::as_const(requests))
                takeRequest(r, e, moves, rewritten);
            first = QString::number(n) + QStringLiteral("台分のアップロード用ファイルを作成しました。");
            for (const QString& name : std::as_const(rewritten))
                first += QStringLiteral("\r\n要求ファイル『") + name +
                         QStringLiteral(
                             "』は読み込んだ後に書き換えられたため、次のアップロード用ファイルに入れます。");
        } else {
            first = QStringLiteral("新たに作成したアップロード用ファイルはありません。");
        }
        const int m = int(csvFiles(e.RequestDir).size());
        Msg_Info(first + QStringLiteral("\r\n") + QString::number(m) +
                     QStringLiteral("本のアップロード用ファイルがあります。"),
                 QStringLiteral("アップロード準備完了"));
        return true;
    } catch (const DbError& err) {
        err.raise();
    } catch (const dao::DaoError& err) {
        Err_FromDao(err, storeState().AccDbName);
    } catch (const FileFailure& f) {
        Err_Raise(DbAbort, QStringLiteral("アップロード用ファイル"), f.what);
    } catch (const Unwritable& u) {
        undo(moves, e);
        Msg_Exclamation(u.text + QStringLiteral("\r\n") +
                            QStringLiteral("アップロード用ファイルは作成しません｡"),
                        kUploadTitle);
        return false;
    }
    DbError_Report(kUploadTitle);
    undo(moves, e);
    return false;
}

} // namespace lm::print
