/*
 * Counts issued certificates in a small binary file per counting period, and handles the register
 * reset and the strike-out run in the record book. A stored or withdrawn certificate passes
 * through registerIssued, which turns its date into a period and path, makes sure the file exists,
 * and then alters the record through HotekiJisseki_Change. HotekiJisseki_Period is the one place
 * where dates become periods, so the month-start setting decides which file a count lands in.
 * Changing and deleting both take the file's lock, while HotekiJisseki_Read takes none. Failures
 * of the file surface as HotekiFileError, except in the deletion, which answers false.
 */
#include "print/hoteki_issue.h"
#include "base/files.h"

#include "base/messages.h"
#include "base/share_markers.h"
#include "platform/env/prompter.h"
#include "platform/ini/write_lock.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/register_position.h"
#include "store/daicho_table.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <functional>

namespace lm::print
{

namespace
{

constexpr int kRows = 13;
// Kept apart from the application kinds: kindColumn never returns 3, so one certificate can raise
// its kind's count and the sticker count without touching the same cell twice.
constexpr int kStickerColumn = 3;
constexpr int kLockWaitMs = 30000;

// Byte position of a count. The first ten rows are stored column by column from byte 8, after the
// period's double; rows 10 to 12 follow as a second block of the same kind from byte 108. Row 9,
// column 4 lies at 8 + 2 * 49 = 106, row 10, column 0 at 108, and row 12, column 4 at 136, which
// ends the record at 138. Files already written depend on this order.
int offsetOf(int row, int column)
{
    return row < 10 ? 8 + 2 * (row + 10 * column) : 108 + 2 * ((row - 10) + 3 * column);
}

// Column of an application kind; -1 for a kind without one.
int kindColumn(int applicationKind)
{
    // Kinds 1 to 4 share one column, so the file cannot tell them apart afterwards. A kind that
    // gives -1 adds to no kind column, though its sticker is still counted.
    switch (applicationKind) {
    case 0:
        return 0;
    case 1:
    case 2:
    case 3:
    case 4:
        return 1;
    case 5:
        return 4;
    case 6:
        return 2;
    default:
        return -1;
    }
}

// Day `day` of a month, or the month's last day when it is shorter.
QDate clippedDay(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, qMin(day, first.daysInMonth()));
}

// The day on which a counting period begins. A setting outside 1 to 31 counts as 1, which makes
// the periods calendar months. Days 29 to 31 pass through here and are fitted to each month by
// clippedDay.
int monthStartDay()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const int d = p.cond2.I[settings::prtinit::c2::kMonthStartDay];
    return d >= 1 && d <= 31 ? d : 1;
}

// Only tells the user that the certificate was left out of the counts and must be corrected by
// hand; the caller then returns without an error.
void reportUndatable(const DaichoRec& rec)
{
    Msg_Exclamation(QStringLiteral("『") + RegNo_Convert(rec.車両ID, 0) + QStringLiteral("(交付番号") +
                        QString::number(rec.交付番号) + QStringLiteral(")』を") +
                        QStringLiteral("交付実績へ登録中です｡\r\n\r\n"
                                       "このﾃﾞｰﾀの適合証交付日は本ｼｽﾃﾑで処理できません！\r\n"
                                       "交付実績ﾌｧｲﾙには登録せずに処理を終了しますので\r\n"
                                       "必要に応じて交付実績を手動で修正して下さい｡"),
                    QStringLiteral("適合証交付日ｴﾗｰ！"));
}

// The file's exclusive lock, which every change and the report's deletion of an empty file take.
class FileLock
{
public:
    // Waits up to kLockWaitMs and throws when the lock is not had, so a constructed object means
    // the lock is held until it goes out of scope.
    explicit FileLock(const QString& path) : lock_(ini::WriteLock::take(path, kLockWaitMs))
    {
        if (!lock_)
            throw HotekiFileError("monthly issue file is locked: " + path.toStdString());
    }

private:
    std::unique_ptr<ini::WriteLock> lock_;
};

HotekiJissekiRecord emptyRecord(double periodStart)
{
    HotekiJissekiRecord fresh;
    fresh.PeriodStart = periodStart;
    return fresh;
}

// Shared body of adding (step +1) and taking out (step -1). The file is chosen by the
// certificate's issue date, not by today's date, so a late withdrawal still reaches the period in
// which the certificate was counted.
void registerIssued(int vehicleRow, int stickerIssued, int applicationKind, const DaichoRec& registerRec,
                    int step)
{
    double issueDate = vb::toSerial(registerRec.適合証交付日);
    double start = 0, end = 0;
    const QString path = HotekiJisseki_Path(issueDate, start, end);
    if (path.isEmpty()) {
        reportUndatable(registerRec);
        return;
    }
    // The row indexes a fixed array inside the change below, so it is checked before the lambda
    // can use it.
    if (vehicleRow < 0 || vehicleRow >= kRows)
        throw std::out_of_range("vehicle row out of range");
    HotekiJisseki_Change(path, start, [&](HotekiJissekiRecord& rec) {
        auto bump = [&](int column) {
            // A count is a signed 16-bit number: adding at 32767 throws before any new bytes are
            // handed back for writing, and taking out at 0 leaves 0, so a withdrawal that was
            // never counted cannot make a count negative.
            qint16& c = rec.count[size_t(vehicleRow)][size_t(column)];
            if (step > 0 && c == 32767)
                throw HotekiFileError("issue count overflow");
            if (step > 0 || c > 0)
                c = qint16(c + step);
        };
        const int column = kindColumn(applicationKind);
        if (column >= 0)
            bump(column);
        if (stickerIssued == 1)
            bump(kStickerColumn);
    });
}

} // namespace

QByteArray HotekiJissekiRecord::toBytes() const
{
    // Numbers are written little-endian at fixed offsets rather than by copying the struct, so the
    // file does not depend on the compiler's padding or the machine's byte order.
    QByteArray out(kJissekiRecordSize, '\0');
    qToLittleEndian(PeriodStart, out.data());
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 5; ++c)
            qToLittleEndian(count[size_t(r)][size_t(c)], out.data() + offsetOf(r, c));
    return out;
}

HotekiJissekiRecord HotekiJissekiRecord::fromBytes(const QByteArray& bytes)
{
    // Bytes past the record are ignored and missing ones read as zero, so the offsets below always
    // stay inside the buffer.
    QByteArray full = bytes.left(kJissekiRecordSize);
    full.append(QByteArray(kJissekiRecordSize - full.size(), '\0'));
    HotekiJissekiRecord rec;
    rec.PeriodStart = qFromLittleEndian<double>(full.constData());
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 5; ++c)
            rec.count[size_t(r)][size_t(c)] = qFromLittleEndian<qint16>(full.constData() + offsetOf(r, c));
    return rec;
}

QString HotekiJisseki_Folder()
{
    const settings::Paths& p = settings::paths();
    return !p.HotekiReportDir.isEmpty() ? p.HotekiReportDir : p.DataBaseDir;
}

// The folder is tested first because HotekiJisseki_Period answers a missing folder and an unusable
// date alike with an empty path; here the first throws and the second returns empty. The period
// arguments are set only when a path is returned.
QString HotekiJisseki_Path(double& issueDate, double& periodStart, double& periodEnd)
{
    if (HotekiJisseki_Folder().isEmpty())
        throw HotekiFileError("保適実績ファイルのフォルダが決まっていません｡");
    double start = 0, end = 0;
    const QString path = HotekiJisseki_Period(issueDate, start, end);
    if (path.isEmpty())
        return {};
    if (!QFile::exists(path)) {
        // The file appears with its empty record whole, or not at all when another workstation made it
        // first: a file seen empty would let that workstation's first counts be overwritten.
        if (ShareMarker_Create(path, emptyRecord(start).toBytes()) == MarkerCreate::Failed)
            throw HotekiFileError("cannot create " + path.toStdString());
    }
    periodStart = start;
    periodEnd = end;
    return path;
}

QString HotekiJisseki_Period(double& issueDate, double& periodStart, double& periodEnd)
{
    // Zero stands for no date, and infinities and NaN are turned away before the conversion to a
    // calendar date.
    if (issueDate == 0 || !std::isfinite(issueDate))
        return {};
    const QDate date = vb::dateOf(issueDate);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return {};
    // The time of day is dropped in the caller's variable too, and this happens even if a later
    // check returns an empty path.
    issueDate = vb::toSerial(date);
    // Periods run from day D of a month to the day before day D of the next; in a month shorter than
    // D the period starts on its last day, so the periods leave no day out.
    const int d = monthStartDay();
    // With day 21, 10 March 2024 lies before 21 March, so its period starts on 21 February and
    // ends on 20 March. With day 31, 5 March 2024 belongs to 29 February up to 30 March.
    QDate start = clippedDay(date.year(), date.month(), d);
    if (date < start) {
        const QDate prev = date.addMonths(-1);
        start = clippedDay(prev.year(), prev.month(), d);
    }
    // The end is clipped anew from the configured day, not taken from the start's day: after a
    // start on 29 February, day 31 must give 31 March as the next start, or the days between would
    // fall into two periods.
    const QDate nextMonth = start.addMonths(1);
    const QDate end = clippedDay(nextMonth.year(), nextMonth.month(), d).addDays(-1);
    // The date itself may be in range while its period reaches over the edge, such as early
    // January of the year 100 with a start in December 99.
    if (start.year() < 100 || end.year() > 9999)
        return {};
    const QString folder = HotekiJisseki_Folder();
    if (folder.isEmpty())
        return {};
    periodStart = vb::toSerial(start);
    periodEnd = vb::toSerial(end);
    // The file is named after the month in which the period starts, so a certificate of 10 March
    // can be counted in February's file.
    return QDir(folder).filePath(QStringLiteral("保適実績(") + start.toString(QStringLiteral("yy年MM月")) +
                                 QStringLiteral(").dat"));
}

HotekiJissekiRecord HotekiJisseki_Read(const QString& path, double periodStart)
{
    QFile f(path);
    if (!f.exists())
        return emptyRecord(periodStart);
    if (!f.open(QIODevice::ReadOnly))
        throw HotekiFileError("cannot read " + path.toStdString());
    const QByteArray bytes = f.read(kJissekiRecordSize);
    // A file shorter than one record yields zero counts with the given period, not a partly
    // decoded record whose period might be lost.
    return bytes.size() < kJissekiRecordSize ? emptyRecord(periodStart)
                                             : HotekiJissekiRecord::fromBytes(bytes);
}

void HotekiJisseki_Change(const QString& path, double periodStart,
                          const std::function<void(HotekiJissekiRecord&)>& change)
{
    // Every workstation that issues a certificate counts in the month's file: the change is made under
    // the file's lock on the record it holds now. A file removed since its path was taken (the report's
    // closing removes empty ones) is made whole again, never a bare record without its period; bytes past
    // the record stay as they are.
    const SharedFileSave r = File_SaveShared(
        path,
        [&](const std::optional<QByteArray>& now) -> std::optional<QByteArray> {
            // A truncated record is replaced by an empty one of this period before the change is
            // applied; counts in its remaining bytes are not carried over.
            const QByteArray before = now ? now->left(kJissekiRecordSize) : QByteArray();
            HotekiJissekiRecord rec = before.size() < kJissekiRecordSize
                                          ? emptyRecord(periodStart)
                                          : HotekiJissekiRecord::fromBytes(before);
            change(rec);
            return rec.toBytes() + (now ? now->mid(kJissekiRecordSize) : QByteArray());
        },
        kLockWaitMs);
    if (r == SharedFileSave::Locked)
        throw HotekiFileError("monthly issue file is locked: " + path.toStdString());
    if (r == SharedFileSave::Failed)
        throw HotekiFileError("cannot write " + path.toStdString());
}

bool HotekiJisseki_DeleteIfEmpty(const QString& path)
{
    try {
        // Declared before the file object and held until return, so no count can be added by a
        // holder of the same lock between the check and the removal.
        FileLock lock(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const HotekiJissekiRecord rec = HotekiJissekiRecord::fromBytes(f.read(kJissekiRecordSize));
        // Closed before the removal, since Windows does not delete a file that is still open this
        // way.
        f.close();
        for (const auto& row : rec.count)
            for (qint16 c : row)
                if (c != 0)
                    return false;
        return QFile::remove(path);
    } catch (const HotekiFileError&) {
        return false;
    }
}

void Hoteki_RegisterIssued(int vehicleRow, int stickerIssued, int applicationKind,
                           const DaichoRec& registerRec)
{
    registerIssued(vehicleRow, stickerIssued, applicationKind, registerRec, +1);
}

// Undoes an earlier registration only when given the same row, sticker flag, kind and issue date,
// because nothing in the file records which certificate made a count.
void Daicho_RegisterIssued(int vehicleRow, int stickerIssued, int applicationKind,
                           const DaichoRec& registerRec)
{
    registerIssued(vehicleRow, stickerIssued, applicationKind, registerRec, -1);
}

int Hoteki_ResetNumber(int yearChanged)
{
    const QStringList lines =
        yearChanged ? QStringList{QStringLiteral("最後に保安基準適合証を印字した後で年度が替わりました｡"),
                                  QStringLiteral("保安基準適合証の交付番号をリセットする必要があります｡"),
                                  QStringLiteral("リセット後は交付簿に印字していない適合証発行済みデータを"),
                                  QStringLiteral("交付簿へ印字する事ができなくなります｡"),
                                  QString(),
                                  QStringLiteral("交付番号をリセットしますか？")}
                    : QStringList{QStringLiteral("保安基準適合証の交付番号を強制的にリセットします｡"),
                                  QStringLiteral("リセット後は交付簿に印字していない適合証発行済みデータを"),
                                  QStringLiteral("交付簿へ印字する事ができなくなります｡"),
                                  QString(),
                                  QStringLiteral("但し保安基準適合証の交付実績台数はリセットされません｡"),
                                  QStringLiteral("交付実績はツールバーの印字⇒保適交付実績報告書を開いて"),
                                  QStringLiteral("クリアを実行するとリセットできます｡"),
                                  QString(),
                                  QStringLiteral("交付番号をリセットしますか？")};
    int buttons = 256;
    if (Msg_Question(lines.join(QStringLiteral("\r\n")), QStringLiteral("保適交付番号リセット確認"),
                     buttons) != AnsYes)
        return 0;
    {
        // The register position is rewritten only after this block has committed. When the
        // register access reports failure, the transaction is rolled back and the position keeps
        // its old value.
        dao::Transaction trans = DaoWs().beginTrans();
        DaichoRec rec;
        int showMsg = -1;
        if (Daicho_Access(5, rec, showMsg) != 0) {
            trans.rollback();
            return 0;
        }
        trans.commit();
    }
    // The register's next run starts afresh, on this workstation and on every one sharing the host's
    // position.
    settings::RegisterPosition_Write({std::nullopt, 0, 0});
    return -1;
}

// The firm's own book overrides the edition. Only edition 5 looks at the use class: 0 and 1 give
// 18 characters, 2 gives 38, and another class gives 0, which suppresses the run.
int numberFillLength(bool firmBook, int kirokuboKind, int bookUse)
{
    if (firmBook)
        return 13;
    switch (kirokuboKind) {
    case 1:
        return 15;
    case 2:
        return 28;
    case 4:
        return 38;
    case 5:
        return bookUse == 0 || bookUse == 1 ? 18 : bookUse == 2 ? 38 : 0;
    case 6:
        return 34;
    case 10:
    case 14:
        return 13;
    default:
        return 39;
    }
}

void Hoteki_PrintNumberFill(int bookUse)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    // Style and colour are set before the item is looked up, so they change even when nothing is
    // printed.
    Print_DrawStyle(0);
    if (p.cond2.I[settings::prtinit::c2::kIssueNoColour] != 0)
        Print_SetColor(kMagenta);
    else
        Print_SetColor();
    QString mark = QStringLiteral("-");
    if (p.cond1.I[settings::prtinit::c1::kNaUnified] != 0) {
        const QString text = p.cond1.S[settings::prtinit::c1::kNaText];
        if (!text.isEmpty()) // an empty setting keeps "-": there is no character to repeat
            mark = text.left(1);
    }
    const int n = numberFillLength(printState().FirmBookChosen, p.KirokuboKind(), bookUse);
    const QString item = QStringLiteral("保安基準適合証№(限定--)");
    const int i = findPrintItem(item);
    // Index 0 means the loaded layout has no such item.
    if (n <= 0 || i == 0)
        return;
    // The run strikes the number's room out: it is as long as the room holds at the item's size, never
    // set smaller nor named as a value cut.
    const LoadedLayout& l = loadedLayout();
    QString rest;
    const QString run = Text_FitWidth(
        mark.repeated(n), i < l.LayoutRoom.size() ? float(l.LayoutRoom[i]) : 0.0f, rest, l.LayoutSize[i]);
    Print_ItemClip(item, run, 0, AlignLeft, 0, 0, false);
}

} // namespace lm::print
