/*
 * Exchanges files with the inspection line's folders: reservations go out to the OA2FA side, while
 * results, cancel lists and requests are taken in from the FA2OA side. Line_FileWatch drives
 * reception: it chooses the serial pass or the network passes, and these read the waiting files
 * and hand them to the frame, cancel and request handlers. Line_RecvSave feeds the same path by
 * storing a frame as a file and, when the board is active, polling at once. The functions that
 * write a reservation use LineSendDir from the shared line state, so LineDirs_Set must have run
 * for the right line before them.
 */
#include "line/line_files.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "line/line_frame.h"
#include "line/line_handlers.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/net_ping.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lm::line
{

namespace
{
const settings::SysIniSettings& filesSys()
{
    return settings::sysIni();
}

// A configured folder as this system reaches it (an unmounted share gives "").
QString local(const QString& configured)
{
    return cfgpath::toLocal(configured);
}

QString inFolder(const QString& folder, const QString& name)
{
    return cfgpath::join(local(folder), name);
}

// The reservation file of one job for the line: the line takes it whole or not at all.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    return File_SaveExchange(path, bytes);
}

// A file that cannot be opened reads as an empty array, just like an empty file, so callers that
// care must look at the size.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool secondLine(int line)
{
    return filesSys().LineDouble != 0 && line == 1;
}
} // namespace

QString Line_SendDir(int line)
{
    return secondLine(line) ? filesSys().Line2OA2FADir : filesSys().Line1OA2FADir;
}

QString Line_RecvDir(int line)
{
    return secondLine(line) ? filesSys().Line2FA2OADir : filesSys().Line1FA2OADir;
}

// Stores the folders as they are configured, not converted for this system; code that touches the
// disk passes them through local() first.
void LineDirs_Set(int line)
{
    lineState().LineSendDir = Line_SendDir(line);
    lineState().LineRecvDir = Line_RecvDir(line);
}

int LineFolder_Count(const QString& folder)
{
    const QString dir = local(folder);
    if (dir.isEmpty())
        return 0;
    // Hidden files are counted too, subfolders are not. The subtraction removes only an exact "0",
    // so a name such as "10" still counts.
    const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    return int(files.size() - files.count(QStringLiteral("0")));
}

// Leaves LineSendDir and LineRecvDir pointing at the given line whatever the answer, and the later
// write of the reservation relies on that.
bool Line_ReserveCountChk(int line)
{
    LineDirs_Set(line);
    const QString dir = lineState().LineSendDir;
    if (!settings::Net_Ping(dir))
        return true;
    const int count = LineFolder_Count(dir);
    // A setting of zero or less means 40. With that limit, 39 files still let a reservation
    // through and 40 refuse it.
    const int max = filesSys().MaxReserveCount() > 0 ? filesSys().MaxReserveCount() : 40;
    if (count < max)
        return true;
    // AllDB_Close runs only on this refusal path and before the message is shown, so a caller that
    // gets false must not count on its database still being open.
    AllDB_Close();
    Msg_Exclamation(QStringLiteral("既に") + QString::number(count) +
                        QStringLiteral("台の車両が検査ライン側へ予約されています｡\r\n"
                                       "これ以上は新たな検査予約ができません｡\r\n"
                                       "作業進捗画面へ戻してから予約済み車両を指定し\r\n"
                                       "『入力』⇒『検査予約』⇒『予約キャンセル』の手順で\r\n"
                                       "検査予約を取り消せば新たな検査予約ができます｡"),
                    QStringLiteral("検査予約"));
    return false;
}

// LineReserveBuf must be filled and LineSendDir set beforehand. The car number becomes the file
// name as it stands, so a name with a dot, a space or a path separator is refused before the
// folder is created.
bool LineReserveFile_Write(const QString& carNo)
{
    const QString dir = local(lineState().LineSendDir);
    if (dir.isEmpty() || !FileName_IsSafe(carNo))
        return false;
    QDir().mkpath(dir);
    return writeWhole(cfgpath::join(dir, carNo), lineState().LineReserveBuf);
}

// Works through two groups of files: the reservations themselves (the one in LineSendDir and the
// held one) and the .ini and .txt files beside the first. A vehicle number that cannot be a file
// name skips LineSendDir, but the held file is still tried because its name comes from the row
// alone.
EarlierReservation LineReserve_DropEarlier(const IndexRec& index)
{
    QStringList files;
    const QString name = Line_VehicleNo(index.車両ID, index.レコード);
    const QString dir = local(lineState().LineSendDir);
    QStringList reservations;
    if (!dir.isEmpty() && FileName_IsSafe(name)) {
        reservations << cfgpath::join(dir, name);
        for (const QString& extension : {QStringLiteral(".ini"), QStringLiteral(".txt")})
            files << cfgpath::join(dir, name + extension);
    }
    const QString held = local(filesSys().Line1OA2FADir);
    if (!held.isEmpty())
        reservations << cfgpath::join(held, Reserve_HeldName(index.レコード));
    files = reservations + files;
    ini::WriteReport all;
    EarlierReservation out;
    for (const QString& file : files) {
        const ini::WriteReport r = ini::DropExchangeFile(file);
        all.dropped << r.dropped;
        all.droppedFailed << r.droppedFailed;
        // Only a file from the reservations list sets the flag; dropping just an .ini or .txt file
        // reports its text and leaves reservationGone false.
        if (!r.dropped.isEmpty() && reservations.contains(file))
            out.reservationGone = true;
    }
    out.text = ini::ExchangeFile_DroppedText(all, QStringLiteral("予約ﾌｧｲﾙ"));
    return out;
}

FrameStore LineFrame_Store(const QString& path, const QByteArray& bytes)
{
    QFile earlier(path);
    // An existing file that cannot be opened counts as a different one, so it is kept and the
    // caller gets Waiting rather than Failed.
    if (earlier.exists() && (!earlier.open(QIODevice::ReadOnly) || earlier.readAll() != bytes))
        return FrameStore::Waiting;
    // The handle has to be released before the save, because Windows can refuse to replace a file
    // that is still open.
    earlier.close();
    return File_SaveExchange(path, bytes) ? FrameStore::Stored : FrameStore::Failed;
}

// Row 7 gives "R007.bin". Three digits are a minimum width, so row 1000 gives "R1000.bin" and is
// not cut.
QString Reserve_HeldName(int row)
{
    return QStringLiteral("R%1.bin").arg(row, 3, 10, QChar(u'0'));
}

// Collects the values first and writes them in a single batch, so a refusal concerns the file as a
// whole. LineSendDir must already be set, and the extension, dot included, is added to the
// ten-character vehicle number.
bool LineReserveIni_Write(const CodeListPorts& lists, const IndexRec& index, const KokyakuRec& customer,
                          const SharyoRec& vehicle, const CarModelRec& model, const QString& extension,
                          const settings::MesIniSettings& mes)
{
    const QString file =
        inFolder(lineState().LineSendDir, Line_VehicleNo(index.車両ID, index.レコード) + extension);
    const QString s = QStringLiteral("車両情報");
    QString carName;
    // The code is looked up as five digits, so 123 is searched as "00123". The result comes back
    // through the shared codeSelection(), which must be read before another lookup replaces it.
    if (CodeList_Show(lists, QStringLiteral("車名"),
                      vb::Format(double(model.車名コード), QStringLiteral("00000")).left(5), QString())) {
        carName = codeSelection().SelName;
        if (carName == QStringLiteral("該当なし"))
            carName.clear();
    }
    // Slots 0 and 1 hold the 保安 limits, 2 and 3 the 社内 ones; the keys ①② below depend on this
    // order.
    std::array<double, 4> range{};
    if (model.SST判定種別 == 1) {
        // The master keeps the size of a limit and its sign apart: flag 1 gives a positive limit,
        // any other value a negative one. A value of 5 with flag 0 becomes -5.
        const auto signedLimit = [](int flag, float v) { return double(v) * (flag == 1 ? 1 : -1); };
        range = {signedLimit(model.SSTフラグ1_保安, model.SST基準値1_保安),
                 signedLimit(model.SSTフラグ2_保安, model.SST基準値2_保安),
                 signedLimit(model.SSTフラグ1_社内, model.SST基準値1_社内),
                 signedLimit(model.SSTフラグ2_社内, model.SST基準値2_社内)};
    } else {
        // One setting gives a symmetric pair: a SideSlipStd[0] of 5 yields 5 and -5.
        range = {mes.SideSlipStd[0], -mes.SideSlipStd[0], mes.SideSlipStd[1], -mes.SideSlipStd[1]};
    }
    // Under the default rounding mode a half goes to the even neighbour, so 2.5 is written as 2
    // and 3.5 as 4.
    const auto whole = [](double v) { return QString::number(qint64(std::nearbyint(v))); };
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("車両登録番号"), index.車両ID},
        {QStringLiteral("お客様名"), customer.使用者},
        {QStringLiteral("住所"), customer.使用者住所},
        {QStringLiteral("車名"), carName},
        {QStringLiteral("通称名"), model.通称名},
        {QStringLiteral("型式"), model.型式},
        {QStringLiteral("初度登録"), vehicle.初度登録.toString(QStringLiteral("yyyy/MM"))},
        {QStringLiteral("走行距離"), QString::number(vehicle.走行距離[0])},
        {QStringLiteral("保安合格範囲①"), whole(range[0])},
        {QStringLiteral("保安合格範囲②"), whole(range[1])},
        {QStringLiteral("社内合格範囲①"), whole(range[2])},
        {QStringLiteral("社内合格範囲②"), whole(range[3])},
    };
    QList<ini::ProfileKey> batch;
    // A null string, such as the car name after a failed lookup or the text of an invalid date, is
    // turned into an empty one, so every key is still handed over with a value.
    for (const auto& [key, value] : keys)
        batch << ini::ProfileKey{s, key, value.isNull() ? QStringLiteral("") : value};
    const ini::WriteReport r = ini::WriteExchangeFile(file, batch);
    if (r.ok())
        return true;
    const QString where = QStringLiteral("ﾌｧｲﾙ[") + QFileInfo(file).fileName() + u']';
    Msg_Exclamation(
        ExchangeFile_RefusalText(r, where, QStringLiteral("検査ラインへの車両情報は書き込まれていません｡")),
        QStringLiteral("検査予約"));
    return false;
}

// Takes a configured or a local path. An existing marker is left as it is, with neither its
// content nor its time changed, so its mere presence is the signal.
void Sync_FileTouch(const QString& path)
{
    const QString p = local(path);
    if (p.isEmpty() || QFileInfo::exists(p))
        return;
    // A marker made new: never over one another workstation made meanwhile.
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        f.close();
}

namespace
{
// The stamp has no colons, which Windows does not allow in file names. Two copies of the same kind
// within one second share a folder.
QString archiveFolder(const QString& kind)
{
    const QString stamp = env::now().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    const QString dir = cfgpath::join(cfgpath::join(settings::paths().LineRecvDir, kind), stamp);
    QDir().mkpath(dir);
    return dir;
}
} // namespace

void LineArchive_Copy(const QString& kind, const QString& file, const QString& name)
{
    if (settings::mesIni().MeasureLog != 1)
        return;
    const QString target =
        cfgpath::join(archiveFolder(kind), name.isEmpty() ? QFileInfo(file).fileName() : name);
    // QFile::copy refuses to overwrite, so an earlier copy of the same name has to go first. The
    // result is not looked at: a failed archive copy does not hold up reception.
    QFile::remove(target);
    QFile::copy(file, target);
}

void LineArchive_Write(const QString& kind, const QByteArray& bytes, const QString& name)
{
    if (settings::mesIni().MeasureLog != 1)
        return;
    // A folder of this moment's own: nothing else writes there.
    File_SaveOwn(cfgpath::join(archiveFolder(kind), name), bytes);
}

QString LineFolder_Ready(const QString& folder, bool watchCounts)
{
    const QString dir = local(folder);
    if (dir.isEmpty())
        return {};
    // The files are visited in name order and the first one not skipped decides. With a 100-byte
    // "1230456007" and a "REQ" in the folder the answer is empty, because the short file sorts
    // first and REQ is not reached.
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
        const QString n = fi.fileName();
        if (n == QStringLiteral("0") || (!watchCounts && n == QStringLiteral("WATCH")))
            continue;
        // Only the first file counts: one still being written holds back the folder.
        if (n != QStringLiteral("REQ") && fi.size() < kFrameSize)
            return {};
        return n;
    }
    return {};
}

// The argument is compared as text with the settings, so callers must pass the setting itself and
// not a converted path. The share is what gets pinged, but the files are looked for in the FA2OA
// folder that belongs to it.
bool Line_FileWaiting(const QString& folder)
{
    const auto& s = filesSys();
    if (folder == s.Line1_SharedDir)
        return settings::Net_Ping(s.Line1_SharedDir) && !LineFolder_Ready(s.Line1FA2OADir).isEmpty();
    if (folder == s.Line2_SharedDir)
        return settings::Net_Ping(s.Line2_SharedDir) && !LineFolder_Ready(s.Line2FA2OADir).isEmpty();
    const QString temp = settings::paths().LineTempRecvDir;
    if (!temp.isEmpty() && folder == temp)
        return settings::Net_Ping(temp) && s.LineSharedAccounts() == 1 &&
               !LineFolder_Ready(temp, true).isEmpty();
    return false;
}

// The switch is the name of a file in the program folder: an empty version, "@" or one that sorts
// below "1.43.78" renames .in_ to .ini, any other renames it back. An unreadable request yields an
// empty version and so counts as old. Must run before the request file is deleted.
QString Line_VersionCheck(const QString& path)
{
    QFile f(path);
    QString v;
    if (f.open(QIODevice::ReadOnly))
        v = QString::fromLatin1(f.readLine()).trimmed();
    const QString on = settings::paths().ProgramDir + QStringLiteral("MBT再判定.ini");
    const QString off = settings::paths().ProgramDir + QStringLiteral("MBT再判定.in_");
    if (v.isEmpty() || v == QStringLiteral("@") || v < QStringLiteral("1.43.78")) {
        if (QFile::exists(off))
            QFile::rename(off, on);
    } else if (QFile::exists(on)) {
        QFile::rename(on, off);
    }
    return v;
}

namespace
{
// Ten characters is the length Line_VehicleNo always produces (3 + 4 + 3), so "REQ", "CANCEL",
// "WATCH" and names with an extension do not pass.
bool isResultName(const QString& n)
{
    return n.size() == 10 && !n.contains(u'.');
}

// One line's FA2OA folder on a network link; true when a handler changed something for the line.
int folderPass(LineLink& link, const QString& share, const QString& fa, const QString& oa, int line,
               bool& changed)
{
    int taken = 0;
    // One round can take a result, a CANCEL and a REQ, in that order, and the folder is then
    // tested afresh, so files that arrive during the handling are met in the same poll.
    while (Line_FileWaiting(share)) {
        bool handled = false;
        const QString s = LineFolder_Ready(fa);
        if (isResultName(s)) {
            const QString file = inFolder(fa, s);
            LineArchive_Copy(QStringLiteral("全て"), file);
            const FrameOutcome r = Line_FrameHandle(link, readAll(file), file, inFolder(oa, s), line);
            changed = r.result;
            // A frame its handler did not consume stays on disk for the next poll. Going on would
            // meet the same file again at once, since it still sorts first.
            if (!r.consumed)
                break;
            QFile::remove(file);
            ++taken;
            handled = true;
        }
        const QString cancel = inFolder(fa, QStringLiteral("CANCEL"));
        if (QFileInfo::exists(cancel)) {
            LineArchive_Copy(QStringLiteral("全て"), cancel);
            // The marker goes once its frame was applied or stored again for the retry, never before.
            QString keptAt;
            changed = LineCancel_Recv(link, readAll(cancel), line, &keptAt);
            if (!changed && keptAt.isEmpty())
                break; // neither applied nor kept: the marker stays for the next poll
            QFile::remove(cancel);
            ++taken;
            // A refused list, stored again, is retried at the next poll, not met again in this one.
            if (!changed)
                break;
            handled = true;
        }
        const QString req = inFolder(fa, QStringLiteral("REQ"));
        if (QFileInfo::exists(req)) {
            LineArchive_Copy(QStringLiteral("要求受信"), req);
            LineArchive_Copy(QStringLiteral("全て"), req);
            Line_VersionCheck(req);
            // Deleted before the request is served, so that a new REQ the line writes meanwhile is
            // not removed unread.
            QFile::remove(req);
            LineRequest_Recv(link, line);
            changed = true;
            ++taken;
            handled = true;
        }
        // A file can be ready without being one of the three known kinds; without this exit such a
        // file would keep the loop running forever.
        if (!handled)
            break;
    }
    return taken;
}

// The same scheme as folderPass for the forwarded files, with 255 in place of a line index and no
// reply path. REQ is not handled here and no SYNC marker is set.
int tempPass(LineLink& link)
{
    const QString d = settings::paths().LineTempRecvDir;
    int taken = 0;
    while (Line_FileWaiting(d)) {
        bool handled = false;
        // WATCH may be returned here but is not a result name, so if it is alone in the folder the
        // round handles nothing and the loop ends.
        const QString s = LineFolder_Ready(d, true);
        if (isResultName(s)) {
            const QString file = inFolder(d, s);
            LineArchive_Copy(QStringLiteral("全て"), file);
            const FrameOutcome r = Line_FrameHandle(link, readAll(file), file, QString(), 255);
            if (!r.consumed)
                break;
            QFile::remove(file);
            ++taken;
            handled = true;
        }
        const QString cancel = inFolder(d, QStringLiteral("CANCEL"));
        if (QFileInfo::exists(cancel)) {
            LineArchive_Copy(QStringLiteral("全て"), cancel);
            QString keptAt;
            if (!LineCancel_Recv(link, readAll(cancel), 255, &keptAt) && keptAt.isEmpty())
                break; // neither applied nor kept: the marker stays for the next poll
            QFile::remove(cancel);
            ++taken;
            handled = true;
        }
        if (!handled)
            break;
    }
    return taken;
}

// Takes the L*.bin files in name order and lists the folder again after each one, since the next
// file is always the first of a fresh listing.
int serialPass(LineLink& link)
{
    int taken = 0;
    const QString dir = Line_SerialRecvDir();
    while (!dir.isEmpty()) {
        const QStringList files =
            QDir(dir).entryList({QStringLiteral("L*.bin")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (files.isEmpty())
            break;
        const QString s = files.first();
        const QString file = cfgpath::join(dir, s);
        const FrameOutcome r = Line_FrameHandle(link, readAll(file), file, QString());
        // The handler may already have removed the file; the pass then ends without counting it.
        if (!QFileInfo::exists(file))
            break;
        // Names containing CAN or REQ are deleted even when the handler did not consume them;
        // other files stay until it does.
        if (r.consumed || s.contains(QStringLiteral("CAN"), Qt::CaseInsensitive) ||
            s.contains(QStringLiteral("REQ"), Qt::CaseInsensitive))
            QFile::remove(file);
        if (QFileInfo::exists(file))
            break; // kept by its handler: offered again at the next poll
        ++taken;
    }
    return taken;
}
} // namespace

int Line_FileWatch(LineLink& link)
{
    LineState& st = lineState();
    // PollRunning stops a nested poll: a handler that stores a frame through Line_RecvSave would
    // otherwise start another pass over the file still in hand.
    if (st.CommBusy || st.PollRunning || filesSys().LineCpu() == 5)
        return 0;
    st.PollRunning = true;
    // Clears the flag on every way out of the function, including the early return for a serial
    // link; left set, it would block all later polls.
    struct Reset {
        ~Reset() { lineState().PollRunning = false; }
    } reset;
    if (filesSys().LineConnectMode() == 0)
        return serialPass(link);
    MarkerState& ms = markerState();
    // The order matters: the check refreshes the markers, the prohibit file is written only if a
    // line not held by another workstation lacks it, and it is removed once all passes are done.
    AccessProhibit_Check(ms);
    if ((!ms.LineHeldByOther[0] && ms.ProhibitFileMissing[0]) ||
        (!ms.LineHeldByOther[1] && ms.ProhibitFileMissing[1]))
        AccessProhibit_Write(ms);
    int taken = 0;
    const auto& s = filesSys();
    const struct {
        QString share, fa, oa;
    } lines[2] = {{s.Line1_SharedDir, s.Line1FA2OADir, s.Line1OA2FADir},
                  {s.Line2_SharedDir, s.Line2FA2OADir, s.Line2OA2FADir}};
    for (int k = 0; k < 2; ++k) {
        if (ms.LineHeldByOther[size_t(k)] || (k == 1 && s.LineDouble == 0))
            continue;
        bool changed = false;
        taken += folderPass(link, lines[k].share, lines[k].fa, lines[k].oa, k, changed);
        // SYNC is touched once after the whole pass rather than per file, so the replies are in
        // place before the line is told to look.
        if (changed)
            Sync_FileTouch(cfgpath::join(lines[k].oa, QStringLiteral("SYNC")));
    }
    taken += tempPass(link);
    AccessProhibit_Remove(ms);
    return taken;
}

QString Line_SerialRecvDir()
{
    return local(filesSys().Line1FA2OADir);
}

bool Line_RecvSave(LineLink& link, const QByteArray& frameIn, const QString& path, int port, QString* savedAt)
{
    QByteArray frame = frameIn.left(kFrameSize);
    // Cut or padded with zeros to exactly one frame. A shorter file would fail the size test of
    // LineFolder_Ready and hold back the folder.
    frame.resize(kFrameSize, '\0');
    QString target = path;
    if (filesSys().LineConnectMode() == 0) {
        // Where the poll reads; a folder that cannot be reached here takes nothing.
        const QString dir = Line_SerialRecvDir();
        if (dir.isEmpty() || !QDir().mkpath(dir))
            return false;
        target = cfgpath::join(dir, LineRecv_Name(frame, port));
    } else {
        target = local(path);
    }
    // An earlier frame of the name that the poll has not taken yet is never replaced.
    if (target.isEmpty() || LineFrame_Store(target, frame) != FrameStore::Stored)
        return false;
    if (savedAt)
        *savedAt = target;
    const LinePorts& ports = link.ports();
    // The poll may take the file in right here, so on return *savedAt can name a file that no
    // longer exists. During a running poll this step is skipped and the file waits for that poll
    // or the next.
    if (ports.boardActive && ports.boardActive() && !lineState().PollRunning) {
        Line_FileWatch(link);
        if (ports.boardRefresh)
            ports.boardRefresh();
    }
    return true;
}

void Line_DummyResult(LineLink& link, const IndexRec& index, bool intensityOnly, bool axisOnly,
                      bool resetItems)
{
    QByteArray f = readAll(cfgpath::join(settings::paths().DataDir, QStringLiteral("LINEDMY.BIN")));
    if (f.size() < kFrameSize) {
        Msg_Exclamation(QStringLiteral("LINEDMY.BIN がありません｡"), QStringLiteral("検査予約実行"));
        return;
    }
    f.resize(kFrameSize);
    LineFrame frame(f);
    if ((intensityOnly || axisOnly) && settings::mesIni().LowBeamTwoStep != 0) {
        // The reset leaves 1 in the first of the fifteen item places (214 to 228) and 47 in the
        // rest, which the loop below treats as free.
        if (resetItems) {
            frame.set(214, 1);
            for (int p = 215; p <= 228; ++p)
                frame.set(p, 47);
        }
        bool seenHeadlight = false;
        // Finds the first 1, then puts 25 or 26 into the first 47 after it. After a reset with
        // intensityOnly, place 214 stays 1 and 215 becomes 25. A 47 before the 1 is passed over,
        // and without a 1 nothing changes.
        for (int p = 214; p <= 228; ++p) {
            if (!seenHeadlight && frame.at(p) == 1) {
                seenHeadlight = true;
                frame.set(107, 2);
            } else if (seenHeadlight && frame.at(p) == 47) {
                frame.set(p, intensityOnly ? 25 : 26);
                break;
            }
        }
    }
    // The plate fills positions 229 to 243. If it cannot be encoded, the function ends before
    // anything is stored.
    if ((filesSys().LineCpuActive == 4 || filesSys().LineCpuActive == 7) &&
        !VehicleNo_Put(index.車両ID, frame, 229, filesSys().key.I[settings::sysinit::kClassAlphabet] == 1)) {
        Msg_Exclamation(QStringLiteral("車両番号に検査ラインへ送信できない文字があります｡"),
                        QStringLiteral("検査予約実行"));
        return;
    }
    frame.set(212, index.レコード);
    // On a serial link Line_RecvSave builds the name from the frame, so no path is given; on a
    // network link LineRecvDir must have been set for the line.
    const QString path =
        filesSys().LineConnectMode() == 0
            ? QString()
            : cfgpath::join(lineState().LineRecvDir, Line_VehicleNo(index.車両ID, index.レコード));
    // Must be set before the save, because Line_RecvSave can run the poll and handle the frame
    // before it returns.
    lineState().LineRecvFlags |= 1;
    Line_RecvSave(link, frame.bytes(), path, 0);
}

} // namespace lm::line

namespace lm::line
{
// The index is read first because the file name includes the job's record number; if that fails,
// nothing is deleted. True means the removal was carried out and SYNC touched, not that a file was
// there.
bool LineReserve_Remove(int line, const QString& carIdDisp)
{
    const QString dir = Line_SendDir(line == 2 ? 1 : 0);
    const QString local = cfgpath::toLocal(dir);
    if (local.isEmpty() || !settings::Net_Ping(dir) || !QFileInfo(local).isDir())
        return false;
    IndexRec rec;
    rec.車両ID = carIdDisp;
    int msg = 0;
    if (Index_Access(0, rec, msg) != 0)
        return false;
    const QString name = Line_VehicleNo(carIdDisp, rec.レコード);
    QFile::remove(cfgpath::join(local, name));
    QFile::remove(cfgpath::join(local, name + QStringLiteral(".ini")));
    QFile::remove(cfgpath::join(local, name + QStringLiteral(".txt")));
    // Gets the configured folder rather than the converted one, since Sync_FileTouch does the
    // conversion itself.
    Sync_FileTouch(cfgpath::join(dir, QStringLiteral("SYNC")));
    return true;
}
} // namespace lm::line
