/*
 * Applies frames received from the inspection line to the job database and sends reservations back
 * when the line asks for them. Line_FrameHandle branches on the function byte: 4 is a measurement
 * result, decoded and saved here, 7 goes on to LineCancel_Recv, and 8 merely raises
 * LineReqPending, which LineRequest_Timer later answers through LineRequest_Recv. That function
 * and Line_ReserveResend both rebuild a reservation from the stored job and send it through
 * sendRebuilt. A frame's outcome has two parts: consumed says the file need not be offered again,
 * result says the reception succeeded. Failures travel through currentError(), and CommBusy in
 * lineState() marks a transmission under way.
 */
#include "line/line_handlers.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "line/line_files.h"
#include "line/line_frame.h"
#include "line/line_jobs.h"
#include "line/line_link.h"
#include "line/line_reserve.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "line/result_decode.h"
#include "lmstool/link_programs.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/dao_error.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/wheelbase_master.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace lm::line
{

namespace
{
using lm::vb::kCrLf;

const settings::SysIniSettings& sys()
{
    return settings::sysIni();
}

// Chooses how the two class bytes of a vehicle number are read: as a 16-bit letter code, high byte
// first, or as text or a number, low byte first. Results and cancellations both ask here, so the
// two readings stay in step.
bool classAlpha()
{
    return sys().key.I[settings::sysinit::kClassAlphabet] == 1;
}

// The entries of a cancellation list before its end mark (&HFF), one each `size` bytes from byte 5, of
// which the handler reads `read`. A list whose mark does not come within the payload (bytes 1-251), or
// whose last entry would be read past it, is refused before any entry is applied.
int cancelEntries(const LineFrame& f, int size, int read)
{
    // Last payload position in the line form of the frame; the BCC follows at 252, so a value of
    // 0xFF from there on must not pass for the end mark.
    constexpr int kPayloadEnd = 251;
    // With 17-byte entries the last one that fits is n = 13 (bytes 226-242), and the mark may then
    // stand at 243. Without it, n = 14 would need bytes 243-259 and the list is refused.
    for (int n = 0;; ++n) {
        const int pos = 5 + size * n;
        // The mark is tested before the length, because it takes one byte and may stand where a
        // whole entry no longer fits. It also means that an entry cannot begin with 0xFF.
        if (pos <= kPayloadEnd && f.at(pos) == 0xFF)
            return n;
        if (pos + read - 1 > kPayloadEnd)
            throw DbError(ErrBase + 99, QString(), QStringLiteral("取消データの終わりがありません｡"));
    }
}

// The existence of the file is the whole switch; its contents are not read, so an empty file turns
// the option on too.
bool switchOn(const QString& name)
{
    return QFileInfo::exists(settings::paths().ProgramDir + name);
}

// A class coded in 16 bits (letter form): three characters.
QString classFromCode(int v, bool firstBlankAt15)
{
    // Four bits for the first character and six for each of the others, which limits the first
    // code to 15. Example: 0x300A splits into 3, 0 and 10 and gives "30A".
    const int codes[3] = {(v & 0xF000) / 4096, (v & 0xFC0) / 64, v & 0x3F};
    QString out;
    for (int i = 0; i < 3; ++i) {
        const int c = codes[i];
        // Code 63 is a blank in each place. The four-bit first place cannot hold 63, so 15 takes
        // that role there when firstBlankAt15 is set. Codes 36-62 fall to the last branch and also
        // give a blank, which keeps the result at three characters.
        if (c == 63 || (i == 0 && c == 15 && firstBlankAt15))
            out += u' ';
        else if (c <= 9)
            out += QChar(u'0' + c);
        else if (c <= 35)
            out += QChar(u'A' + c - 10);
        else
            out += u' ';
    }
    return out;
}

// Copies bytes to characters one for one, without code-page decoding, so it suits digits and Latin
// letters. A 0xFF ends the text unless keepFF is set; the class bytes are read with keepFF because
// they may be a binary number in which 0xFF is an ordinary value.
QString ansiText(const LineFrame& f, int pos, int len, bool keepFF)
{
    QString out;
    for (int i = 0; i < len; ++i) {
        const uint8_t b = f.at(pos + i);
        if (b == 0xFF && !keepFF)
            break;
        out += QChar(char16_t(b));
    }
    return out;
}

// What a result frame says about its vehicle. numericClass and classNumber are set when the class
// came as a binary number; findJob then knows that the stored ID may carry the same number with
// leading zeros.
struct ResultPlate {
    QString carIdDisp; // empty: match by row
    bool numericClass = false;
    int classNumber = 0;
    QString office, kana, serial;
};

// Reads the 15-byte vehicle-number field at 229: serial in 229-232, office in 233-240, class in
// 241-242, kana in 243. This order differs from the display form, which is put together at the
// end.
ResultPlate resultPlate(const LineFrame& f)
{
    ResultPlate r;
    const IndexedBytes bytes(f.bytes(), 1);
    const QString T = Bytes_ToText(bytes, 229, 15).text;
    const QString raw = QString::fromLatin1(f.bytes().mid(228, 15));
    // A field filled wholly with commas, blanks or zero bytes carries no vehicle number. carIdDisp
    // stays empty and the job is looked up by its row alone.
    if (raw == QString(15, u',') || raw == QString(15, u' ') || raw == QString(15, QChar(0)))
        return r;
    r.serial = ansiText(f, 229, 4, false);
    r.office = Bytes_ToText(bytes, 233, 8).text;
    // The kana arrives as one CP932 byte, a half-width katakana, while the display form has a
    // full-width hiragana: 0xB1 is ｱ, widened to ア and then turned into あ.
    r.kana = vb::StrConv(vb::StrConv(QString::fromLatin1(QByteArray(1, char(f.at(243)))).isEmpty()
                                         ? QString()
                                         : cp932::decode(QByteArray(1, char(f.at(243)))),
                                     vb::vbWide),
                         vb::vbHiragana);
    QString cls;
    if (classAlpha()) {
        cls = classFromCode(f.at(241) * 256 + f.at(242), true);
    } else {
        // The two bytes may be text or a binary number, so the text forms are tried first and the
        // number is what remains. Bytes 0x33 0x30 are the text "30"; bytes 0x2C 0x01 are no
        // letters or digits and give 0x012C = 300.
        const QString c = ansiText(f, 241, 2, true).trimmed();
        // A lone "A" marks a used vehicle without plates: the office becomes 中古新規, whatever the
        // office bytes held, and the class stays blank.
        if (c == QStringLiteral("A")) {
            r.office = QStringLiteral("中古新規");
            cls = QStringLiteral("   ");
        } else if (c.isEmpty()) {
            cls = QStringLiteral("   ");
        } else if (c == QStringLiteral("0")) {
            cls = QStringLiteral("0  ");
        } else if (c == QStringLiteral("00")) {
            cls = QStringLiteral("00 ");
        } else if (Text_IsAlnum(c)) {
            cls = (c + QStringLiteral("   ")).left(3);
        } else {
            const int v = f.le16(241);
            r.numericClass = true;
            r.classNumber = v;
            // Zero is written "000" here, while the texts "0" and "00" keep their own lengths
            // above, because stored IDs are compared character by character and these are
            // different classes.
            cls = v == 0 ? QStringLiteral("000") : (QString::number(v) + QStringLiteral("   ")).left(3);
        }
    }
    // Builds the 15-character form that Plate_Split describes: office in 1-4, class in 6-8, kana
    // in 10, serial in 12-15, with single blanks between. The class must be exactly three
    // characters here or the later parts shift and the lookup misses.
    r.carIdDisp = r.office + u' ' + cls + u' ' + r.kana + u' ' + r.serial;
    return r;
}

// Finds the job of a result: by vehicle number and row (by row alone when the number is empty); a
// numeric class below 100 is tried again in its zero-padded forms.
DbResult findJob(const ResultPlate& plate, int row, IndexRec& rec)
{
    int msg = 0;
    // rec is built afresh for each attempt, so nothing a failed lookup left in it can take part in
    // the next one. The row goes along with the ID each time.
    const auto tryId = [&](const QString& id) {
        rec = IndexRec{};
        rec.車両ID = id;
        rec.レコード = uint8_t(row);
        return Index_Access(0, rec, msg);
    };
    DbResult r = tryId(plate.carIdDisp);
    // The zero-padded forms are tried only after a plain "not found". Any other result, a database
    // error included, goes back to the caller as it is.
    if (r != DbNotFound || !plate.numericClass || plate.classNumber <= 0 || plate.classNumber >= 100)
        return r;
    const QString n = QString::number(plate.classNumber);
    const QString tail = u' ' + plate.kana + u' ' + plate.serial;
    // Class 7 was first tried as "7  " and is now tried as "007"; class 50 goes from "50 " to
    // "050". The leading blank in the literal is the separator after the office.
    r = tryId(plate.office + (plate.classNumber < 10 ? QStringLiteral(" 00") : QStringLiteral(" 0")) + n +
              tail);
    // The third form exists for one-digit classes alone: 7 becomes "07 ". The extra blank fills
    // the class to three characters, since tail already begins with the separator.
    if (r == DbNotFound && plate.classNumber < 10)
        r = tryId(plate.office + QStringLiteral(" 0") + n + u' ' + tail);
    return r;
}

// Removes the pending reservation file that belongs to a received result and reports through line
// which line's folder it lay in. With an empty path, or one under neither folder, line keeps the
// value the caller gave it.
void discardReservation(const QString& reservePath, int& line)
{
    if (reservePath.isEmpty())
        return;
    if (QFileInfo::exists(reservePath))
        QFile::remove(reservePath);
    // The line is told from the path's beginning, compared without regard to case as Windows paths
    // are. An empty folder setting is skipped, because each path starts with an empty string and
    // would match it.
    const QString l1 = cfgpath::toLocal(sys().Line1OA2FADir), l2 = cfgpath::toLocal(sys().Line2OA2FADir);
    if (!l1.isEmpty() && reservePath.startsWith(l1, Qt::CaseInsensitive))
        line = 0;
    else if (!l2.isEmpty() && reservePath.startsWith(l2, Qt::CaseInsensitive))
        line = 1;
}

// Hands a received result file to the alignment-diagnosis program through its link folder. A folder that
// is not set up, a name that is not a plain file name or a failed copy is an error of the reception.
void alignmentCopy(const QString& filePath, const QString& name)
{
    const QString dir = linkProgState().AlignFA2OADir;
    const QString target = cfgpath::join(cfgpath::toLocal(dir), name);
    // For a diagnosis run the name is built from received bytes, so it has to consist of letters
    // and digits before it becomes part of a path.
    if (!dir.isEmpty() && FileName_IsSafe(name)) {
        QDir().mkpath(cfgpath::toLocal(dir));
        // QFile::copy does not overwrite, so a file left from an earlier hand-over under the same
        // name has to go first.
        QFile::remove(target);
        if (QFile::copy(filePath, target))
            return;
    }
    throw DbError(ErrBase + 99, target,
                  QStringLiteral("ﾌｧｲﾙ[") + target + QStringLiteral("]へ複写できません。"));
}

// Keeps a frame the program cannot apply under the reception folder's 取込失敗, in a folder of its own
// time; true when it is safely written there.
bool keepAside(const QString& fileName, const QByteArray& bytes)
{
    const QString dir =
        cfgpath::join(cfgpath::join(settings::paths().LineRecvDir, QStringLiteral("取込失敗")),
                      env::now().toString(QStringLiteral("yyyy-MM-dd HHmmss")));
    QDir().mkpath(dir);
    // A folder of this moment's own: nothing else writes there.
    return File_SaveOwn(cfgpath::join(dir, fileName), bytes);
}

// A side-slip diagnosis run without a vehicle: eleven dots after the first four characters of the plate.
bool isDiagnosisRun(const LineFrame& f)
{
    const QString T = Bytes_ToText(IndexedBytes(f.bytes(), 1), 229, 15).text;
    // Characters 5-15 must all be dots, and the setting must be on; otherwise the frame is treated
    // as an ordinary result.
    if (T.mid(4, 11) != QString(11, u'.') || settings::mesIni().SstDiagnosis != 1)
        return false;
    // A value of 2 in byte 161 is enough by itself, while 1 counts only in connect mode 0.
    return f.at(161) == 2 || (f.at(161) == 1 && sys().LineConnectMode() == 0);
}

// The alignment program's name of a diagnosis run: "MAN", the run number with blanks as zeros, "000".
QString diagnosisFileName(const LineFrame& f)
{
    // Example: the four characters "  12" give "MAN0012000". That is ten characters, the same
    // length as the names Line_VehicleNo gives to ordinary jobs.
    QString head = Bytes_ToText(IndexedBytes(f.bytes(), 1), 229, 15).text.left(4);
    head.replace(u' ', u'0');
    return QStringLiteral("MAN") + head + QStringLiteral("000");
}

// Error numbers are stored with ErrBase added; it is taken off here to get the code that
// LineDbError_Text switches on.
QString errorFirstLine(const ErrState& e, int row)
{
    return LineDbError_Text(e.number - ErrBase, e.source, e.description, row);
}

// The beam-mode check after a headlight result: asks for or forces a re-measurement in the other beam
// mode, or reserves the second stage of a two-stage low-beam measurement.
void beamCheck(LineLink& link, const LineFrame& f, const LineJob& job, const QString& carId, int stage,
               int line, int bodyClass, const DecodeMarks& mk)
{
    const auto& mes = settings::MesIni_Fresh(line);
    // Byte 107 holds the beam mode: 2 and 3 both count as the passing beam, every other value as
    // the driving beam.
    const int beamByte = f.at(107);
    const bool passing = beamByte == 2 || beamByte == 3;
    const QDate first = job.vehicle.初度登録.date();
    // When the month of first registration is marked invalid, the text stops at the year, as in
    // 平成10年. This text is not just for display: the comparison below uses it to recognise that
    // very case.
    const QString R = vb::FormatDate(first, job.vehicle.初度登録月無効 != 0 ? QStringLiteral("ggge年")
                                                                            : QStringLiteral("ggge年m月"));
    QString M = QString(carId).remove(u'　') + QStringLiteral("の検査結果を受信しました｡") + kCrLf +
                QStringLiteral("この車両は初度登録が") + R;
    if (job.model.・種別 == 2)
        M += (R.endsWith(u'年') ? QStringLiteral("(月不明)") : QString()) + QStringLiteral("の軽自動車");
    else if (bodyClass == 2)
        M += QStringLiteral("のオートバイ");
    M += QStringLiteral("です｡") + kCrLf + QStringLiteral("ヘッドライトは") +
         (passing ? QStringLiteral("すれ違い") : QStringLiteral("走行")) +
         QStringLiteral("灯モードで検査されています｡");
    // AnsNo is the starting value so that a measurement about which nothing is asked still reaches
    // the two-stage check at the end.
    int answer = AnsNo;
    bool shown = false;
    const int active = sys().LineCpuActive;
    if (active == 4 || active == 7) {
        // The dividing date, 1 September 1998, lies inside 平成10年. For a light vehicle registered
        // in that year with the month unknown, the side of the date cannot be told, so the clerk
        // is asked whichever beam was used. With a known month R reads 平成10年5月 and the date
        // decides.
        if (!(R == QStringLiteral("平成10年") && job.model.・種別 == 2)) {
            // A motorcycle measured with the passing beam must be measured again whatever its
            // registration date, so this test stands before the date.
            if (passing && bodyClass == 2) {
                M += kCrLf + QStringLiteral("走行灯モードで検査し直して下さい！");
                answer = AnsYes;
                shown = true;
            } else {
                // An unknown month counts as January, so such a vehicle of 1998 falls before the
                // limit. August 1998 is before it, September 1998 is not, and an invalid date is
                // treated as not before.
                const bool before = first.isValid() &&
                                    QDate(first.year(), job.vehicle.初度登録月無効 != 0 ? 1 : first.month(),
                                          1) < QDate(1998, 9, 1);
                if (before && passing) {
                    M += kCrLf + QStringLiteral("走行灯モードで検査し直して下さい！");
                    answer = AnsYes;
                    shown = true;
                } else if (!before && !passing && mes.HighModeConfirm == 1) {
                    M += kCrLf + QStringLiteral("すれ違い灯モードで検査し直しますか？");
                    shown = true;
                }
            }
        } else {
            M += kCrLf + (!passing ? QStringLiteral("すれ違い灯モードで検査し直しますか？")
                                   : QStringLiteral("走行灯モードで検査し直しますか？"));
            shown = true;
        }
    }
    const QString title = QStringLiteral("ヘッドライト測定モード確認");
    if (shown) {
        // The wording decides the dialog: a message containing 検査し直しますか？ is a question whose
        // answer counts, any other is a notice whose answer was already set to AnsYes. Changing
        // that phrase in one place alone would turn a question into a notice.
        if (M.contains(QStringLiteral("検査し直しますか？")))
            answer = Msg_Question(M, title);
        else
            Msg_Exclamation(M, title);
        // A re-measurement replaces the second stage, so the function ends here and does not
        // reserve both.
        if (answer == AnsYes) {
            MeasReserve_Headlight(link, carId, stage == 1, line, true, true, true);
            return;
        }
    }
    // Reached when nothing was asked or the clerk declined. Only beam value 2 leads to a second
    // stage, not 3, although both count as the passing beam above. Which half is reserved next
    // depends on LowBeamTwoStep and on the half this frame has just delivered.
    if (answer == AnsNo && beamByte == 2) {
        if (mes.LowBeamTwoStep == 1 && mk.aimTaken) {
            MeasReserve_Headlight(link, carId, stage == 1, line, true, false, false);
        } else if (mes.LowBeamTwoStep == 2 && mk.intensityTaken) {
            MeasReserve_Headlight(link, carId, stage == 1, line, false, true, false);
        }
    }
}
} // namespace

// Takes one frame from a file. An outcome without consumed leaves the file to be offered again, so
// consumed is set only once the data is stored, kept elsewhere, handed on or deliberately given
// up.
FrameOutcome Line_FrameHandle(LineLink& link, const QByteArray& bytes, const QString& filePath,
                              const QString& reservePath, int folderLine)
{
    FrameOutcome out;
    // A frame that is too short is left alone without a message, and its file stays. Bytes beyond
    // 255 are cut off in the next step.
    if (bytes.size() < kFrameSize)
        return out;
    LineFrame f(bytes.left(kFrameSize));
    DecodeSettings ds;
    ds.brakeLocks = {
        switchOn(QStringLiteral("BTロック前輪.ini")), switchOn(QStringLiteral("BTロック後輪.ini")),
        switchOn(QStringLiteral("BTロック駐車.ini")), switchOn(QStringLiteral("BTロック分離.ini"))};
    ds.OwnCriteria = sys().OwnCriteriaJudge() == 1;
    // With the own-criteria judgement off, bytes 168-174 are cleared in the working copy so that
    // the decoding finds no criteria there. The raw bytes stay untouched and are what the
    // cancellation branch passes on.
    if (!ds.OwnCriteria)
        for (int p = 168; p <= 174; ++p)
            f.set(p, 0);
    const int fn = f.function();
    if (fn == 7) {
        // A list stored for its retry: the list as it came (the criteria bytes cleared above are entry
        // bytes of a cancellation), for the line whose folder holds it. Applied, the file is taken; refused
        // again, it is taken once its new copy lies elsewhere.
        QString keptAt;
        out.result = LineCancel_Recv(link, bytes.left(kFrameSize), folderLine, &keptAt);
        out.consumed = out.result || (!keptAt.isEmpty() && QFileInfo(keptAt) != QFileInfo(filePath));
        return out;
    }
    if (fn == 8) {
        // The request is only noted here; the jobs are sent later from LineRequest_Timer, which
        // finds this flag. The frame itself changes no job.
        lineState().LineReqPending = true;
        if (link.ports().armRequestTimer)
            link.ports().armRequestTimer();
        return out;
    }
    if (fn != 4)
        return out;
    const QString fileName = QFileInfo(filePath).fileName();
    // Checked before the stage and the vehicle number, because a run without a vehicle has no job
    // to look up.
    if (isDiagnosisRun(f)) {
        try {
            alignmentCopy(filePath, diagnosisFileName(f));
            out.consumed = true;
            out.result = true;
            return out;
        } catch (const DbError& e) {
            Msg_Exclamation(e.description(), QStringLiteral("ラインデータ受信エラー"));
        }
        // If the hand-over failed, the frame counts as taken only when the copy under 取込失敗 was
        // written. Otherwise the file stays and the next reception tries again.
        out.consumed = keepAside(fileName, bytes);
        return out;
    }
    const int stage = f.at(213);
    if (stage != 0 && stage != 1) {
        // A stage the program does not know: the frame is kept aside and not applied to any job, and the
        // clerk is told, so the measurement is taken again or kept for whoever can read it.
        out.consumed = keepAside(fileName, bytes);
        Msg_Exclamation(QStringLiteral("検査ﾗｲﾝから受信したﾃﾞｰﾀの検査段階[") + QString::number(stage) +
                            QStringLiteral("]は扱えません｡") + kCrLf +
                            (out.consumed ? QStringLiteral("受信したﾃﾞｰﾀは取込失敗へ保存しました｡")
                                          : QStringLiteral("受信したﾃﾞｰﾀは次回自動再実行します｡")),
                        QStringLiteral("ラインデータ受信エラー"));
        return out;
    }
    const int row = f.at(212);
    const ResultPlate plate = resultPlate(f);
    QString carId = plate.carIdDisp;
    int rowUsed = row;
    int line = 0;
    bool inTransaction = false;
    // Declared outside the try block so that the code after the handler can still roll back a
    // transaction that was open when something failed.
    std::optional<dao::Transaction> trans;
    // Three endings: true with carId and rowUsed replaced by the clerk's choice, false with
    // discard set when the clerk gives the result up, and false without it when there is no dialog
    // to ask with.
    const auto confirm = [&](bool& discard) {
        discard = false;
        if (!link.ports().confirmVehicle)
            return false; // no dialog: the file waits
        const std::optional<VehicleChoice> c =
            link.ports().confirmVehicle(carId, row, f.bytes().mid(160, 14));
        if (!c) {
            discard = true;
            return false;
        }
        carId = c->carIdDisp;
        rowUsed = c->row;
        return true;
    };
    // Ends a frame that will not be stored here: its pending reservation goes, the frame is
    // archived under kind, and the reception counts as successful so that it is not repeated.
    const auto discardAll = [&](const QString& kind) {
        discardReservation(reservePath, line);
        out.consumed = true;
        LineArchive_Copy(kind, filePath);
        out.result = true;
    };
    try {
        // With this setting on, the clerk confirms each vehicle and the automatic search is
        // skipped altogether.
        bool needConfirm = settings::sysInt(settings::sysinit::kMeasVehicleCheck) != 0;
        if (!needConfirm) {
            IndexRec rec;
            const DbResult r = findJob(plate, row, rec);
            if (r == DbOk) {
                // From here the stored ID and row are used, since findJob may have matched a
                // zero-padded class or found the job by row alone.
                carId = rec.車両ID;
                rowUsed = rec.レコード;
                const int a = sys().LineCpuActive;
                // For the other values of LineCpuActive a job must still carry a line reservation
                // to be taken without asking; a match without one may be the wrong vehicle, so the
                // clerk confirms it.
                if (!(a == 1 || a == 2 || a == 4 || a == 6 || a == 7) &&
                    (uint32_t(rec.進捗状況1) & print::prog1::LineReservations) == 0)
                    needConfirm = true;
            } else if (r == DbNotFound && sys().LineSharedAccounts() == 1) {
                // The frame handed on whole to the other account's reception, for its job; one that cannot
                // be handed on is kept aside and told, never dropped.
                const QString other = cfgpath::toLocal(settings::paths().OtherUserLineTempRecvDir);
                if (other.isEmpty() || !FileName_IsSafe(fileName) ||
                    LineFrame_Store(cfgpath::join(other, fileName), f.bytes()) != FrameStore::Stored) {
                    out.consumed = keepAside(fileName, bytes);
                    Msg_Exclamation(QStringLiteral("検査ﾗｲﾝから受信したﾃﾞｰﾀを別ｱｶｳﾝﾄへ渡せません｡") + kCrLf +
                                        (out.consumed
                                             ? QStringLiteral("受信したﾃﾞｰﾀは取込失敗へ保存しました｡")
                                             : QStringLiteral("受信したﾃﾞｰﾀは次回自動再実行します｡")),
                                    QStringLiteral("ラインデータ受信エラー"));
                    return out;
                }
                discardAll(QStringLiteral("別ACOUNT"));
                return out;
            } else if (r == DbNotFound) {
                needConfirm = true;
            } else {
                throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
            }
        }
        if (needConfirm) {
            bool discard = false;
            // Without a dialog the function returns with consumed unset and the file waits; with a
            // refusal the frame is discarded and archived under 結果破棄.
            if (!confirm(discard)) {
                if (discard)
                    discardAll(QStringLiteral("結果破棄"));
                return out;
            }
        }
        // The raw frame is archived before any row is read or written, so a copy of the
        // measurement is asked for even when the steps below fail.
        LineArchive_Copy(QStringLiteral("結果受信"), filePath);
        LineJob job;
        int msg = -1;
        job.index.車両ID = carId;
        job.index.レコード = uint8_t(rowUsed);
        HokenRec hoken;
        // The index row is read again by the final ID and row, because the clerk may have chosen
        // another job than the search found.
        bool readable = Index_Access(0, job.index, msg) == DbOk;
        if (readable) {
            carId = job.index.車両ID;
            Status_Show(carId + QStringLiteral("の検査データを受け取りました｡"), std::nullopt, std::nullopt,
                        true);
            job.vehicle.車両ID = carId;
            readable = Sharyo_Access(0, job.vehicle, msg) == DbOk;
        }
        if (readable) {
            job.kensa.車両ID = carId;
            job.kensa.VisitSlot = job.index.入庫回数;
            const DbResult k = Kensa_Access(0, job.kensa, msg, QString(), 0); // a first result: no record yet
            hoken.車両ID = carId;
            const DbResult h = Hoken_Access(0, hoken, msg, QString(), 0);
            // The index and vehicle rows must exist. The inspection and insurance rows may be
            // missing and are then created when saved, but a real error on either makes the job
            // unreadable.
            readable = (k == DbOk || k == DbNotFound) && (h == DbOk || h == DbNotFound);
        }
        // No job can be named for the frame, so retrying would bring nothing: it is archived under
        // 識別不能 and taken, with result left unset.
        if (!readable) {
            out.consumed = true;
            LineArchive_Copy(QStringLiteral("識別不能"), filePath);
            return out;
        }
        try {
            LineJob_Model(job);
        } catch (const DbError&) {
            // Only a model without a master row, with M車種 as the table concerned, lets the
            // reception go on. Other failures return without consuming the file.
            if (job.hasShashu || storeState().AccTblName != QStringLiteral("M車種"))
                return out; // the file stays for the next poll
            // A model missing from the master: the master copy as read stands.
        }
        // The rows as read: the result's values go over the rows as stored when it is written. No screen
        // shows them, so the rows as read are what the result is judged against (Row_AsShown with no forms).
        const LineJob opened = job;
        const HokenRec hokenOpened = hoken;
        // The settings come from the line the job is booked on, as its OnLine2 bit says, not from
        // the folder the file arrived in.
        ds.mes = &settings::MesIni_Fresh(uint32_t(job.index.進捗状況2) & print::prog2::OnLine2 ? 1 : 0);
        ds.LineCpu = sys().LineCpu();
        ds.LineCpuActive = sys().LineCpuActive;
        ds.ProductMode = runState().ProductMode;
        // When no body class can be determined, decoding goes on with 0, as the measurement is
        // already taken. sendRebuilt treats the same case as a failure, since nothing has been
        // sent yet.
        ds.bodyClass = Line_BodyClass(link.ports(), job.model).value_or(0);
        ds.brakeRejudge = switchOn(QStringLiteral("MBT再判定.ini"));
        ds.headlightRejudge = switchOn(QStringLiteral("HLT再判定.ini"));
        // Works on the job's rows in memory; nothing is stored until the transactions below. The
        // returned marks decide the extra steps: lamp heights, changed speedometer kind, hand-over
        // to the alignment program and the beam check.
        const DecodeMarks mk = Result_Decode(f, job.kensa, job.vehicle, job.model, job.index, ds);
        if (mk.heights) {
            // The lamp heights belong to the vehicle model and are committed in a transaction of
            // their own. They stay stored even if saving the result fails afterwards.
            trans.emplace(DaoWs().beginTrans());
            inTransaction = true;
            job.model.左灯高さ = mk.leftHeight;
            job.model.右灯高さ = mk.rightHeight;
            ShashuRec s = job.shashu;
            s.車両ID = carId;
            ShashuRec_Sync(job.model, s, true);
            JobRow_Save(Row_AsShown(opened.shashu, {}), s);
            trans->commit();
            trans.reset();
            inTransaction = false;
        }
        // Vehicle, inspection, insurance and index rows form one transaction: either the job shows
        // the whole result or none of it. The index row, which carries the progress bits, is
        // written last of the four.
        trans.emplace(DaoWs().beginTrans());
        inTransaction = true;
        if (mk.speedoKindChanged)
            job.vehicle = JobRow_Save(Row_AsShown(opened.vehicle, {}), job.vehicle);
        job.kensa.完成検査日 = QDateTime(env::today(), QTime(0, 0));
        job.kensa = JobRow_Save(Row_AsShown(opened.kensa, {}), job.kensa);
        hoken.完成検査日 = QDateTime(env::today(), QTime(0, 0));
        hoken = JobRow_Save(Row_AsShown(hokenOpened, {}), hoken);
        job.index = JobRow_Save(Row_AsShown(opened.index, {}), job.index);
        // Learns wheelbases from measurements. The fifth argument of Wheelbase_Lookup selects
        // reading (0) or storing (1).
        if (ds.mes->BrakeTesters == 1 && runState().ProductMode) {
            if (const std::optional<QString> name = Line_CarName(job.model)) {
                QString katashiki = job.model.型式;
                int16_t stored = 0;
                Wheelbase_Lookup(katashiki, *name, stored, 0);
                const int measured = f.le16(114);
                // Example with WbLearnError at 20: a stored 2500 and a measured 2530 differ by 30,
                // so 2530 is stored; a measured 2510 changes nothing. The range 1-9999 keeps out
                // zero, negative and oversized readings of the signed 16-bit field.
                if (std::abs(measured - stored) >= ds.mes->WbLearnError && measured >= 1 &&
                    measured <= 9999) {
                    int16_t wb = int16_t(measured);
                    Wheelbase_Lookup(katashiki, *name, wb, 1);
                }
            }
        }
        trans->commit();
        trans.reset();
        inTransaction = false;
        // Set only after the commit. If anything failed earlier, the file is still there for
        // another attempt.
        out.consumed = true;
        out.result = true;
        LineArchive_Copy(QStringLiteral("結果取込"), filePath);
        // In connect mode 0 the line is told from "-1" in the file path. In the other modes
        // discardReservation removes the pending file and gives the line by its folder.
        if (sys().LineConnectMode() == 0) {
            line = filePath.contains(QStringLiteral("-1")) ? 1 : 0;
            const int active = sys().LineCpuActive;
            // The result is stored already: a failed hand-over to the alignment program is reported and
            // the reception still counts as done.
            if ((active == 4 || active == 7) && ds.mes->SstDiagnosis == 1 && mk.code27) {
                try {
                    // Uses the ten-character job name built from the stored ID and row, not the
                    // received file name.
                    alignmentCopy(filePath, Line_VehicleNo(carId, job.index.レコード));
                } catch (const DbError& e) {
                    Msg_Exclamation(e.description(), QStringLiteral("ラインデータ受信エラー"));
                }
            }
        } else
            discardReservation(reservePath, line);
        // The databases are closed before beamCheck, which may wait for an answer from the clerk
        // and then make a new reservation.
        AllDB_Close();
        if (mk.headlight)
            beamCheck(link, f, job, carId, stage, line, ds.bodyClass, mk);
        return out;
    } catch (...) {
        // Whatever failed below (the store, a value of the frame the decoding cannot take) ends this
        // frame's reception with the reception's own message; the poll goes on.
        currentError() = InputFault_Of(std::current_exception()).state();
    }
    // Runs only for failures. A transaction already committed has cleared the flag, so there is
    // nothing left to roll back for it.
    if (inTransaction && trans)
        trans->rollback();
    trans.reset();
    AllDB_Close();
    LineArchive_Copy(QStringLiteral("取込失敗"), filePath);
    const ErrState err = currentError();
    QString text = errorFirstLine(err, rowUsed);
    const QString title = QStringLiteral("ラインデータ受信エラー");
    // The job was deleted or renumbered, so another attempt would fail the same way. The clerk is
    // told that the data is dropped, and the file is taken without a question.
    if (err.number == ErrBase + DbNotFound) {
        text += kCrLf + QStringLiteral("該当する車両が削除されているか車番が変更されているために") + kCrLf +
                QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへ登録できません。受信した測定ﾃﾞｰﾀを破棄します。") + kCrLf +
                QStringLiteral("測定ﾃﾞｰﾀは手書き処理をするか、検査ﾗｲﾝへ再予約した後で") + kCrLf +
                QStringLiteral("一連の検査項目を測定し直す必要があります｡ ");
        Msg_Exclamation(text, title);
        out.consumed = true;
    } else {
        text += kCrLf + QStringLiteral("検査ﾗｲﾝから受信したﾃﾞｰﾀを一時的に保存しますか？") + kCrLf +
                QStringLiteral("保存すると次回進捗画面が表示される時に自動再実行します。") + kCrLf +
                QStringLiteral("繰り返しｴﾗｰが表示される場合は｢いいえ｣を指定して下さい。") + kCrLf +
                QStringLiteral("但し保存しない場合には検査ﾗｲﾝでの再計測が必要です。");
        // Yes keeps the file for the automatic retry, so consumed becomes false; any other answer
        // gives the measurement up. In both cases result stays unset.
        out.consumed = Msg_Question(text, title) != AnsYes;
    }
    return out;
}

// Turns an error code, with ErrBase already taken off, into the first line of a message. source is
// used as the database name and description as the table name. Codes without a case return
// description unchanged, which is how the full sentences thrown with ErrBase + 99 reach the clerk.
QString LineDbError_Text(int code, const QString& source, const QString& description, std::optional<int> row)
{
    switch (code) {
    case 1:
        return QStringLiteral("ﾌｧｲﾙ[") + source + QStringLiteral(".mdb]が開けません。");
    case 2:
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + description + QStringLiteral("]が開けません。");
    case 3:
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + description + QStringLiteral("]のSQL文が不正です。");
    case 4:
        // Without a row the text speaks of the requested record in general; with one it names the
        // number in full-width digits, so 12 appears as １２.
        if (!row)
            return QStringLiteral("ﾃｰﾌﾞﾙ[") + description + QStringLiteral("]に指定ﾚｺｰﾄﾞがありません。");
        return QStringLiteral("ﾃｰﾌﾞﾙ[") + description + QStringLiteral("]にﾚｺｰﾄﾞ番号[") +
               vb::StrConv(QString::number(*row), vb::vbWide) + QStringLiteral("]のﾃﾞｰﾀがありません。");
    case 9:
        return QStringLiteral("他の処理で[") + description +
               QStringLiteral("]が使用されているために開けません。");
    default:
        return description;
    }
}

// Reads the whole list into memory before anything is applied, so a list without a proper end
// throws while the database is still untouched.
std::vector<CancelEntry> LineCancel_Entries(const QByteArray& bytes, bool serial, bool alphaClass)
{
    const LineFrame f(bytes.left(kFrameSize));
    const int size = serial ? 2 : 17;
    // A serial entry takes two bytes, of which the first, the row, is read. The long entry takes
    // 17, counted from pos: row at 0, serial number at 2-5, office at 6-13, class at 14-15 and
    // kana at 16. The second entry thus starts at 5 + 17 = 22.
    const int count = cancelEntries(f, size, serial ? 1 : size);
    std::vector<CancelEntry> out;
    out.reserve(size_t(count));
    for (int n = 0; n < count; ++n) {
        const int pos = 5 + size * n;
        CancelEntry e;
        e.row = f.at(pos);
        // Serial entries have no vehicle number; carId stays empty and the job is found by its
        // row.
        if (!serial) {
            e.office = Bytes_ToText(IndexedBytes(f.bytes(), 1), pos + 6, 8).text;
            e.serialNo = ansiText(f, pos + 2, 4, false);
            if (alphaClass) {
                e.cls = classFromCode(f.at(pos + 14) * 256 + f.at(pos + 15), true);
            } else {
                const QString c = ansiText(f, pos + 14, 2, true).trimmed();
                if (c == QStringLiteral("A")) {
                    e.office = QStringLiteral("中古新規");
                    e.cls = QStringLiteral("   ");
                } else if (c.isEmpty()) {
                    e.cls = QStringLiteral("   ");
                } else if (c == QStringLiteral("0")) {
                    e.cls = QStringLiteral("0  ");
                } else if (c == QStringLiteral("00")) {
                    e.cls = QStringLiteral("00 ");
                } else {
                    // Low byte first. Text is recognised by being too large for a class number:
                    // "30" is 0x33 0x30 and reads as 12339, so the characters are kept, while 0x2C
                    // 0x01 reads as 300 and becomes "300".
                    const int v = int16_t(uint16_t(f.at(pos + 15) << 8 | f.at(pos + 14)));
                    e.cls = (v >= 0 && v <= 999 ? (v == 0 ? QStringLiteral("000") : QString::number(v)) : c)
                                .leftJustified(3, u' ');
                }
            }
            const QString kana = vb::StrConv(
                vb::StrConv(cp932::decode(QByteArray(1, char(f.at(pos + 16)))), vb::vbWide), vb::vbHiragana);
            // The same 15-character form as in resultPlate, so that both kinds of frame find a job
            // under the same ID.
            e.carId = e.office + u' ' + e.cls + u' ' + kana + u' ' + e.serialNo;
        }
        out.push_back(std::move(e));
    }
    return out;
}

namespace
{
// Where a refused cancellation list waits for its retry: the receive folder of the line it came from, or
// the folder of another account's frames.
QString cancelRetryDir(int line)
{
    return line == 255 ? settings::paths().LineTempRecvDir : Line_RecvDir(line);
}
} // namespace

// Applies a cancellation list entry by entry, each with its own commit. A failure midway keeps the
// earlier entries cleared and stores the whole list again; the retry starts from the first entry,
// which does no harm because clearing bits twice gives the same row. line is 255 for a list from
// another account's folder.
bool LineCancel_Recv(LineLink& link, const QByteArray& bytes, int line, QString* keptAt)
{
    const LineFrame f(bytes.left(kFrameSize));
    const bool serial = sys().LineConnectMode() == 0;
    // Holds the outcome of the last entry looked up and picks the archive name after the loop.
    bool lastFound = false;
    IndexRec rec;
    const std::optional<InputFault> fault = Input_Read([&] {
        for (const CancelEntry& e : LineCancel_Entries(f.bytes(), serial, classAlpha())) {
            const int row = e.row;
            int msg = 0;
            // Emptied for each entry. After a failure it still holds the entry that was being
            // worked on, and the name of the stored list is made from it.
            rec = IndexRec{};
            DbResult r;
            if (serial) {
                rec.レコード = uint8_t(row);
                r = Index_Access(0, rec, msg);
                lastFound = r == DbOk;
                // In serial mode a row that is not on the board ends the list; the entries behind
                // it are not looked at.
                if (r == DbNotFound)
                    break;
            } else {
                const QString& office = e.office;
                const QString& cls = e.cls;
                const QString& serialNo = e.serialNo;
                rec.車両ID = e.carId;
                r = Index_Access(0, rec, msg);
                lastFound = r == DbOk;
                // The pending reservation's name from the entry (letters and digits only).
                const QString clsName = office == QStringLiteral("中古新規") && cls.trimmed().isEmpty()
                                            ? QStringLiteral("AAA")
                                            : cls.trimmed().rightJustified(3, u'0');
                // Rebuilds the ten-character name of the waiting reservation: class "30 ", serial
                // "12" and row 5 give "0300012005", and a used vehicle without plates has "AAA"
                // for its class. The row is a parameter because it comes from the list or from the
                // stored job, depending on the case.
                const auto deletePending = [&](int recNo) {
                    const QString name = clsName + serialNo.trimmed().rightJustified(4, u'0') +
                                         QString::number(recNo).rightJustified(3, u'0');
                    // Entry bytes go into this name, so one with anything but letters and digits
                    // is never used as a path.
                    if (!FileName_IsSafe(name))
                        return;
                    const QString dir = cfgpath::toLocal(
                        sys().LineDouble == 0 || line == 0 ? sys().Line1OA2FADir : sys().Line2OA2FADir);
                    QFile::remove(cfgpath::join(dir, name));
                };
                if (r == DbOk) {
                    const int jobLine = sys().LineDouble == 0
                                            ? 0
                                            : ((uint32_t(rec.進捗状況2) & print::prog2::OnLine2) ? 1 : 0);
                    // The job is booked on the other line, so this line's list must not cancel it;
                    // its reservation bits and its pending file both stay. A list from another
                    // account (255) applies to either line.
                    if (line != 255 && line != jobLine)
                        continue;
                } else if (r == DbNotFound) {
                    if (sys().LineSharedAccounts() == 1) {
                        // The list handed on whole to the other account's reception; one that cannot be
                        // handed on refuses the list, kept for the retry.
                        const QString other = cfgpath::toLocal(settings::paths().OtherUserLineTempRecvDir);
                        // With no folder configured for the other account there is nobody to hand
                        // the list to, and the entry goes on as if that were done.
                        const FrameStore handed =
                            other.isEmpty()
                                ? FrameStore::Stored
                                : LineFrame_Store(cfgpath::join(other, QStringLiteral("CANCEL")), f.bytes());
                        if (handed != FrameStore::Stored)
                            throw DbError(
                                ErrBase + DbAbort, QStringLiteral("CANCEL"),
                                handed == FrameStore::Waiting
                                    ? QStringLiteral("別ｱｶｳﾝﾄが前の取消ﾃﾞｰﾀをまだ取り込んでいません｡")
                                    : QStringLiteral("別ｱｶｳﾝﾄへ取消ﾃﾞｰﾀを渡せません｡"));
                    }
                    // No stored job is known here, so the row from the list names the pending
                    // file. For a job that was found, the stored row is used further down.
                    deletePending(row);
                    continue;
                } else {
                    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
                }
                deletePending(rec.レコード);
            }
            // Serial entries with a database error end up here; in the other mode such errors have
            // already been thrown above.
            if (r != DbOk)
                throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
            // The reservation bits are cleared on the row as stored now, inside the transaction: a step
            // another workstation set since the row was found stays. A job that left the board meanwhile
            // has nothing to clear.
            dao::Transaction t = DaoWs().beginTrans();
            try {
                rec = JobRow_Update(
                    rec,
                    [](IndexRec& now) {
                        // The fields are signed, so the bits are cleared on an unsigned copy and
                        // cast back. Bits outside the masks keep the value the row has at this
                        // moment.
                        now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) & ~print::prog1::LineReservations);
                        now.進捗状況2 = int32_t(uint32_t(now.進捗状況2) & ~print::prog2::OnLine2);
                        now.汎用フラグ1 = int32_t(uint32_t(now.汎用フラグ1) & ~print::general1::Items);
                    },
                    msg);
            } catch (const WriteFailed& w) {
                // A row that has vanished falls through to the commit with nothing changed; every
                // other write failure undoes this entry and refuses the list.
                if (w.result != DbNotFound) {
                    t.rollback();
                    throw DbError::fromResult(w.result, storeState().AccDbName, storeState().AccTblName);
                }
            }
            t.commit();
        }
        LineArchive_Write(lastFound ? QStringLiteral("取消受信") : QStringLiteral("別ACOUNT"), f.bytes(),
                          QStringLiteral("CANCEL"));
    });
    AllDB_Close();
    if (!fault) {
        // The board is redrawn only where the ports exist and it is already loaded; a cancellation
        // must not be what loads it.
        if (link.ports().boardLoaded && link.ports().boardLoaded() && link.ports().boardRefresh)
            link.ports().boardRefresh();
        return true;
    }
    const ErrState err = fault->state();
    currentError() = err;
    QString first;
    // The same codes as in LineDbError_Text, worded for this message. A code without a case shows
    // its own description.
    switch (err.number - ErrBase) {
    case 1:
        first = QStringLiteral("ファイル[") + err.source + QStringLiteral(".mdb]が開けません｡");
        break;
    case 2:
        first = QStringLiteral("テーブル[") + err.description + QStringLiteral("]が開けません｡");
        break;
    case 3:
        first = QStringLiteral("テーブル[") + err.description + QStringLiteral("]のSQL文が不正です｡");
        break;
    case 9:
        first =
            QStringLiteral("他の処理が[") + err.description + QStringLiteral("]を使用しており開けません｡");
        break;
    default:
        first = err.description;
    }
    Msg_Exclamation(first + kCrLf + QStringLiteral("一時的に受信データを保存して処理を中断します｡") + kCrLf +
                        QStringLiteral("次に進捗画面が表示される時に自動再実行します｡"),
                    QStringLiteral("計測予約キャンセル受信エラー"));
    // Named after the entry that failed. A list refused before its first entry has an untouched
    // rec, so the name comes from an empty ID and the default row.
    const QString kept = cfgpath::join(cancelRetryDir(line), Line_VehicleNo(rec.車両ID, rec.レコード));
    // keptAt receives the place of the stored copy. Line_FrameHandle compares it with the file it
    // is reading, so that a list saved over itself is not then removed as taken.
    Line_RecvSave(link, f.bytes(), kept, 255, keptAt);
    return false;
}

namespace
{
// All reservation-marked jobs in the order of their stored vehicle IDs.
QStringList reservedJobs()
{
    // Collects the IDs completely before returning, so the sending that follows does not run
    // inside an open recordset. The reservation bits are tested here and not in the SQL text; a
    // null progress field reads as 0 and is left out.
    QStringList ids;
    int msg = 0;
    if (IndexDB_Open(msg) != 0)
        throw DbError::fromResult(DbNotOpened, dbname::Index, QStringLiteral("Fインデックス"));
    auto db = JobDb_Handle(JobDb::Index);
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 車両ID, 進捗状況1 FROM %1 ORDER BY 車両ID")
                                          .arg(db->qualified(QStringLiteral("Fインデックス"))));
    for (; !rs.eof(); rs.moveNext())
        if ((uint32_t(rs.value(1).toLongLong()) & print::prog1::LineReservations) != 0)
            ids << RegNo_Convert(rs.value(0).toString(), 0);
    return ids;
}

// Sends one reservation in one of two ways. A resend with a complete held frame repeats that frame
// after fresh criteria; everything else is built anew from the job by Reserve_Transfer. False
// means that not everything was sent.
bool sendRebuilt(LineLink& link, const LineJob& job, const RebuiltReserve& rb, bool resend,
                 const QByteArray& held)
{
    ReserveInput in;
    in.fromMenu = rb.fromMenu;
    in.inspectionKind = rb.completion ? 1 : 0;
    in.items = rb.items;
    in.rearSlip = resend ? false : rb.sideSlipDiagnosis;
    in.wheelbase = Reserve_Wheelbase(job.model, settings::MesIni_Fresh(rb.line));
    // Without a body class the frame cannot be filled in, so nothing is sent and the caller sees a
    // failure.
    const std::optional<int> klass = Line_BodyClass(link.ports(), job.model);
    if (!klass)
        return false;
    in.bodyClass = *klass;
    // A held frame of any other length, an unreadable file included, is not sent as it is; the
    // reservation is rebuilt from the job instead.
    if (resend && held.size() == kFrameSize) {
        const settings::MesIniSettings& mes = settings::MesIni_Fresh(rb.line);
        const LineEnv env = LineEnv::current();
        LineTransport& t = link.transport();
        // The criteria go out before the reservation they apply to, first kind 1, then kind 9 if
        // the own-criteria judgement is on. The first failed send stops the sequence, so the held
        // frame never goes out without them.
        if (!t.Line_FrameSend(Line_CriteriaFrame(mes, env, job.vehicle, job.model, 1), rb.line))
            return false;
        if (sys().OwnCriteriaJudge() == 1 &&
            !t.Line_FrameSend(Line_CriteriaFrame(mes, env, job.vehicle, job.model, 9), rb.line))
            return false;
        return t.Line_FrameSend(LineFrame(held), rb.line);
    }
    return Reserve_Transfer(link, rb.line, job, in, true);
}
} // namespace

// Sends all reserved jobs of one line in the order of their IDs. The first failed transfer ends
// the run, and the jobs after it are not sent.
bool LineRequest_Recv(LineLink& link, int line)
{
    LineState& st = lineState();
    int inspStage = 0;
    try {
        for (const QString& id : reservedJobs()) {
            LineJob job = LineJob_Read(id, false);
            const RebuiltReserve rb = Reserve_Rebuild(job, inspStage);
            // The line is known only after the rebuild, so jobs of the other line are read and
            // then passed over.
            if (rb.line != line)
                continue;
            // Set for each job before the transfer, which comes after the directories have been
            // switched to this line.
            LineDirs_Set(rb.line);
            // CommBusy and the popup belong together: each way out of this function, the failures
            // included, has to clear both or the program would go on looking busy.
            st.CommBusy = true;
            const QString name = rb.line == 0 ? sys().PortLabel1 : sys().PortLabel2;
            CommPopup_Show(st.ComPortNo[size_t(sys().LineDouble == 1 && rb.line == 1 ? 1 : 0)],
                           QStringLiteral("データを") + name + QStringLiteral("へ送信中！"),
                           QString(name).replace(QStringLiteral("検査ライン"), QStringLiteral("LINE")));
            if (!sendRebuilt(link, job, rb, false, {})) {
                AllDB_Close();
                st.CommBusy = false;
                CommPopup_Hide();
                return false;
            }
            const auto& mes = settings::MesIni_Fresh(rb.line);
            if (mes.SstDiagnosis == 1) {
                // A job with side-slip diagnosis gets the .ini form in each connect mode; one
                // without it gets the .txt form, and that in connect mode 1 alone.
                if (rb.sideSlipDiagnosis)
                    LineReserveIni_Write(link.ports().codeLists, job.index, KokyakuRec{}, job.vehicle,
                                         job.shashu, QStringLiteral(".ini"), mes);
                else if (sys().LineConnectMode() == 1)
                    LineReserveIni_Write(link.ports().codeLists, job.index, KokyakuRec{}, job.vehicle,
                                         job.shashu, QStringLiteral(".txt"), mes);
            }
            CommPopup_Hide();
            st.CommBusy = false;
        }
        AllDB_Close();
        st.CommBusy = false;
        CommPopup_Hide();
        return true;
    } catch (...) {
        // Whatever was thrown is turned into the common error state first, because the report
        // after the handler works without the exception.
        currentError() = InputFault_Of(std::current_exception()).state();
    }
    DbError_Report(QStringLiteral("検査ライン予約要求受信"));
    AllDB_Close();
    st.CommBusy = false;
    CommPopup_Hide();
    return false;
}

// Sends again the reservations held as R*.bin files in the first line's folder. Nothing is done in
// connect mode 1 or with LineCpu 3.
void Line_ReserveResend(LineLink& link)
{
    if (sys().LineConnectMode() == 1 || sys().LineCpu() == 3)
        return;
    const QString dir = cfgpath::toLocal(sys().Line1OA2FADir);
    if (dir.isEmpty())
        return;
    QStringList failures;
    LineState& st = lineState();
    // The folder is listed anew on each pass and the first name is taken. Removing that file at
    // the end of the pass moves the loop on, so a new early exit from the body has to keep the
    // removal. Files that arrive meanwhile are picked up as well.
    for (;;) {
        const QStringList files =
            QDir(dir).entryList({QStringLiteral("R*.bin")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (files.isEmpty())
            break;
        const QString s = files.first();
        const QString path = cfgpath::join(dir, s);
        QFile file(path);
        const QByteArray held = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        bool ok = false;
        // The row is the three characters after the R: "R012.bin" gives 12. A name such as
        // "R12.bin" gives "12.", which is no number, and the file is removed without being sent.
        const int recNo = s.mid(1, 3).toInt(&ok);
        try {
            if (ok && recNo >= 1 && recNo <= 255) {
                IndexRec rec;
                rec.レコード = uint8_t(recNo);
                int msg = 0;
                const DbResult r = Index_Access(0, rec, msg);
                // A job that has left the board or lost its reservation since the file was written
                // is not sent; its file is simply removed.
                if (r == DbOk && (uint32_t(rec.進捗状況1) & print::prog1::LineReservations) != 0) {
                    LineJob job = LineJob_Read(rec.車両ID, false);
                    int stage = 0;
                    const RebuiltReserve rb = Reserve_Rebuild(job, stage);
                    st.CommBusy = true;
                    const QString name = rb.line == 0 ? sys().PortLabel1 : sys().PortLabel2;
                    CommPopup_Show(
                        st.ComPortNo[size_t(sys().LineDouble == 1 && rb.line == 1 ? 1 : 0)],
                        QStringLiteral("データを") + name + QStringLiteral("へ送信中！"),
                        QString(name).replace(QStringLiteral("検査ライン"), QStringLiteral("LINE")));
                    if (sendRebuilt(link, job, rb, true, held)) {
                        CommPopup_Hide();
                        st.CommBusy = false;
                    } else if (!failures.contains(job.index.車両ID)) {
                        // An ID is listed once even if several files fail for it. The popup and
                        // CommBusy are left standing and are cleared after the loop.
                        failures << job.index.車両ID;
                    }
                } else if (r != DbOk && r != DbNotFound) {
                    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
                }
            }
        } catch (const DbError& e) {
            // An error concerns this file alone: it is reported, the file is removed, and the loop
            // goes on with the next one.
            e.raise();
            DbError_Report(QStringLiteral("検査ライン予約送信"));
        } catch (const dao::DaoError& e) {
            Err_FromDao(e, storeState().AccDbName);
            DbError_Report(QStringLiteral("検査ライン予約送信"));
        }
        // Removed whatever the result was, so a failed reservation is not tried again from here.
        // The message at the end tells the clerk which vehicles to check.
        QFile::remove(path);
    }
    st.CommBusy = false;
    CommPopup_Hide();
    AllDB_Close();
    if (!failures.isEmpty())
        Msg_Exclamation(QStringLiteral("次の車両の検査予約に失敗しました｡") + kCrLf +
                            QStringLiteral("パソコン側の進捗画面は予約済み状態になっていますが") + kCrLf +
                            QStringLiteral("検査ライン側へ予約できていない可能性があります｡") + kCrLf +
                            QStringLiteral("もし予約できていない場合は予約し直して下さい｡") + kCrLf + kCrLf +
                            failures.join(kCrLf),
                        QStringLiteral("検査予約失敗！"));
}

// Answers the request noted by Line_FrameHandle. The access markers are checked first, written if
// needed, and removed at the end, so the sending takes place between the two.
void LineRequest_Timer(LineLink& link, bool startingUp)
{
    if (startingUp)
        return;
    MarkerState& ms = markerState();
    AccessProhibit_Check(ms);
    // The marker is written when at least one line is free of another holder and its file is
    // missing.
    if ((!ms.LineHeldByOther[0] && ms.ProhibitFileMissing[0]) ||
        (!ms.LineHeldByOther[1] && ms.ProhibitFileMissing[1]))
        AccessProhibit_Write(ms);
    LineState& st = lineState();
    if (st.LineReqPending) {
        // Lowered before the sending starts, so a request noted while the jobs go out raises it
        // again and is seen on the next tick.
        st.LineReqPending = false;
        // Bit 1 of the flags stands for the first line and bit 2 for the second; a value of 3
        // serves both in turn. A line held by another program is passed over.
        if ((st.LineRecvFlags & 1) && !ms.LineHeldByOther[0]) {
            LineRequest_Recv(link, 0);
            // SYNC is touched after the reservations have been sent, so its new time does not
            // appear ahead of them.
            Sync_FileTouch(cfgpath::join(sys().Line1OA2FADir, QStringLiteral("SYNC")));
        }
        if ((st.LineRecvFlags & 2) && !ms.LineHeldByOther[1]) {
            LineRequest_Recv(link, 1);
            Sync_FileTouch(cfgpath::join(sys().Line2OA2FADir, QStringLiteral("SYNC")));
        }
        st.LineRecvFlags = 0;
    }
    AccessProhibit_Remove(ms);
}

} // namespace lm::line
