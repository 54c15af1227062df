/*
 * Brings the values of e-CRB's exchange files into a vehicle's job records and writes a vehicle's
 * frame file for e-CRB into the same folder. An import run lists the folder, reads one INI-style
 * file into an ECrbFileValues, checks it whole with ECRB_Refusal and only then lets ECRB_Apply
 * change the records inside LinkJob_Apply; the outcome decides the archive folder. The check must
 * come first, because ECRB_Apply passes silently over values it cannot convert. gBusy tells other
 * callers that a run is on, and gTimingWaitMs bounds the wait for a half-written file.
 */
#include "links/ecrb.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "line/hhc_link.h"
#include "links/link_errors.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kensa_timings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <stdexcept>

namespace lm::links
{

namespace
{

const QString kLink = QStringLiteral("トヨタe-CRB");
bool gBusy = false;
int gTimingWaitMs = 5000;

// The work is done on the unsigned value, and the word's other bits stay as they were.
void setBit(int32_t& word, uint32_t bit, bool on)
{
    word = int32_t(on ? uint32_t(word) | bit : uint32_t(word) & ~bit);
}

std::optional<QDateTime> dateOf(const QString& text)
{
    if (text.trimmed().isEmpty() || !vb::IsDate(QVariant(text)))
        return std::nullopt;
    // The floor drops a time of day: "2024/05/01 13:30" is serial 45413.5625 and gives day 45413.
    return vb::fromSerial(std::floor(vb::CDate(text)));
}

// Clears the busy flag on every way out of a run.
struct BusyRun {
    BusyRun() { gBusy = true; }
    ~BusyRun() { gBusy = false; }
};

} // namespace

bool ECRB_IsAcceptanceCode(QChar c)
{
    return kAcceptanceCodes.contains(c);
}

bool ECRB_IsCompletionCode(QChar c)
{
    return kCompletionCodes.contains(c);
}

// Even positions are left and odd ones right, and each pair shares an axle: position 5 is right (5
// % 2 = 1) on axles[2], so パッド残厚 becomes "パッド残厚(右)(後前軸)". The result serves both as the key looked
// up in the file and as the name shown in a refusal, so a changed label changes what is read.
QString ECRB_WheelLabel(int p, const QString& prefix)
{
    if (p < 0 || p > 7)
        return prefix;
    static const QString axles[4] = {QStringLiteral("(前々軸)"), QStringLiteral("(前後軸)"),
                                     QStringLiteral("(後前軸)"), QStringLiteral("(後々軸)")};
    return prefix + (p % 2 == 0 ? QStringLiteral("(左)") : QStringLiteral("(右)")) + axles[p / 2];
}

void ECRB_SetItemTiming(int n, KensaRec& k, bool a, bool c, bool clear)
{
    if (n < 1 || n > 30)
        return;
    // Items count from 1, the table from 0; the range check above keeps the index inside its 30
    // pairs.
    const KensaTimingPair& t = KensaRec_OtherCheckTimings()[size_t(n - 1)];
    // A code of neither set keeps 1 for both. An acceptance code gives 0 and 0, a completion code
    // 0 for the item and 2 for its mark. Clearing goes before either flag, and acceptance before
    // completion.
    InputTiming item = 1, mark = 1;
    if (clear)
        item = mark = TimingNotSet;
    else if (a)
        item = mark = 0;
    else if (c)
        item = 0, mark = 2;
    k.*(t.first) = item;
    k.*(t.second) = mark;
}

std::optional<InputTiming> ECRB_ValueTiming(int printSetting, int stage)
{
    switch (printSetting) {
    case 1:
        return InputTiming(0);
    case 2:
        return InputTiming(1);
    // Setting 3 follows the stage: 0 for stage 0, and 1 for stages 1 and 2 alike.
    case 3:
        return InputTiming(stage == 0 ? 0 : 1);
    default:
        return std::nullopt;
    }
}

std::optional<ECrbFileValues> ECRB_ReadValues(const QString& path)
{
    const auto get = [&](const QString& section, const QString& key, const QString& def = QString()) {
        return ini::GetPrivateProfileString(section, key, def, path);
    };
    // The default "none" is no stage, so a missing key or a file without its section yet reads as
    // "nothing so far", which lets ECRB_ReadFile try again. The other values are read only after
    // this test.
    const QString timing =
        get(QStringLiteral("ファイル識別情報"), QStringLiteral("送信タイミング"), QStringLiteral("none"));
    if (timing != QStringLiteral("0") && timing != QStringLiteral("1") && timing != QStringLiteral("2"))
        return std::nullopt;
    ECrbFileValues v;
    v.timing = timing.toInt();
    const QString visual = QStringLiteral("点検情報(目視)");
    v.inspectDate = get(visual, QStringLiteral("点検年月日"));
    v.mileage = get(visual, QStringLiteral("走行距離"));
    v.accept = get(visual, QStringLiteral("受入目視")).remove(u'*');
    v.other = get(visual, QStringLiteral("その他")).remove(u'*');
    v.maintDate = get(visual, QStringLiteral("整備年月日"));
    for (int p = 0; p < 8; ++p) {
        v.pads[size_t(p)] =
            get(QStringLiteral("整備情報(パッド)"), ECRB_WheelLabel(p, QStringLiteral("パッド残厚")));
        v.treads[size_t(p)] =
            get(QStringLiteral("整備情報(タイヤ)"), ECRB_WheelLabel(p, QStringLiteral("タイヤ残溝")));
    }
    return v;
}

bool ECRB_IsMarkCode(QChar c)
{
    // Asks the same function as ECRB_MarksRefusal, so that a single character and a whole mark
    // string are judged by one rule.
    return !print::MarkString_Stranger(QString(c));
}

std::optional<int32_t> ECRB_Mileage(const QString& text)
{
    if (const std::optional<int64_t> km = vb::WholeIn(text, 0, kMileageMax))
        return int32_t(*km);
    return std::nullopt;
}

std::optional<float> ECRB_Thickness(const QString& text)
{
    if (const std::optional<double> mm = vb::NumberIn(text, 0, kThicknessMax))
        return float(*mm);
    return std::nullopt;
}

QString ECRB_MileageRefusal(const QString& text)
{
    return QStringLiteral("走行距離[") + text + QStringLiteral("]は距離(0～999999km)として扱えません｡");
}

QString ECRB_ThicknessRefusal(const QString& key, const QString& text)
{
    return key + u'[' + text + QStringLiteral("]は残量(0～99.9mm)として扱えません｡");
}

// An empty text means the name is accepted. ECRB_MarksRefusal answers the same way, whereas
// ECRB_Refusal returns no value for acceptance.
QString ECRB_OtherNameRefusal(const QString& key, const QString& name)
{
    if (print::Box_Holds(print::Box::OtherCheckName, name))
        return QString();
    return key + QStringLiteral("の項目名[") + name + QStringLiteral("]は") +
           print::Box_Room(print::Box::OtherCheckName) + QStringLiteral("までしか印字できません｡");
}

QString ECRB_MarksRefusal(const QString& key, const QString& marks)
{
    if (const std::optional<QChar> c = print::MarkString_Stranger(marks))
        return key + u'[' + marks + QStringLiteral("]に目視記号でない文字「") + *c +
               QStringLiteral("」があります｡");
    return QString();
}

// Stops at the first value refused, so the order of the checks decides which one the clerk is told
// about: unreadable text anywhere, dates, mileage, acceptance marks, marks of the other items,
// their names, then the wheels with the pad before the tread. Blank dates, mileage and thicknesses
// are passed because they count as not given.
std::optional<QString> ECRB_Refusal(const ECrbFileValues& v)
{
    const QString visual = QStringLiteral("点検情報(目視)");
    // Bytes that are no CP932 text were read as U+FFFD: the text is not what e-CRB meant.
    const QList<QPair<QString, QString>> texts = [&] {
        QList<QPair<QString, QString>> t{{QStringLiteral("点検年月日"), v.inspectDate},
                                         {QStringLiteral("走行距離"), v.mileage},
                                         {QStringLiteral("受入目視"), v.accept},
                                         {QStringLiteral("その他"), v.other},
                                         {QStringLiteral("整備年月日"), v.maintDate}};
        for (int p = 0; p < 8; ++p) {
            t.append({ECRB_WheelLabel(p, QStringLiteral("パッド残厚")), v.pads[size_t(p)]});
            t.append({ECRB_WheelLabel(p, QStringLiteral("タイヤ残溝")), v.treads[size_t(p)]});
        }
        return t;
    }();
    for (const auto& [key, text] : texts)
        if (text.contains(QChar(0xFFFD)))
            return key + QStringLiteral("に文字として読めないﾃﾞｰﾀがあります｡");
    for (const auto& [key, text] : {QPair<QString, QString>{QStringLiteral("点検年月日"), v.inspectDate},
                                    {QStringLiteral("整備年月日"), v.maintDate}})
        if (!text.trimmed().isEmpty() && !vb::IsDate(QVariant(text)))
            return key + u'[' + text + QStringLiteral("]は日付として扱えません｡");
    if (!v.mileage.trimmed().isEmpty() && !ECRB_Mileage(v.mileage))
        return ECRB_MileageRefusal(v.mileage);
    if (const QString r = ECRB_MarksRefusal(QStringLiteral("受入目視"), v.accept); !r.isEmpty())
        return r;
    const QStringList parts = ECRB_OtherParts(v.other);
    // In その他 the first and last parts are ignored; between them odd indexes are names and even
    // ones marks. ";X;ﾚ;Y;A;" splits into six parts, with names at 1 and 3 and marks at 2 and 4.
    // The bound i + 1 < size leaves the last part out, exactly as the loop in ECRB_Apply does.
    for (int i = 2; i + 1 < parts.size(); i += 2)
        if (const QString r = ECRB_MarksRefusal(QStringLiteral("その他"), parts.at(i)); !r.isEmpty())
            return r;
    for (int i = 1; i + 1 < parts.size(); i += 2)
        if (const QString r = ECRB_OtherNameRefusal(QStringLiteral("その他"), parts.at(i)); !r.isEmpty())
            return r;
    for (int p = 0; p < 8; ++p) {
        const QString& pad = v.pads[size_t(p)];
        if (!pad.trimmed().isEmpty() && !ECRB_Thickness(pad))
            return ECRB_ThicknessRefusal(ECRB_WheelLabel(p, QStringLiteral("パッド残厚")), pad);
        const QString& tread = v.treads[size_t(p)];
        if (!tread.trimmed().isEmpty() && !ECRB_Thickness(tread))
            return ECRB_ThicknessRefusal(ECRB_WheelLabel(p, QStringLiteral("タイヤ残溝")), tread);
    }
    return std::nullopt;
}

// The pass does not look again at what it has written, so three semicolons become two, not one:
// "a;;;b" turns into "a;;b" and splits into "a", an empty part and "b". Repeating the replacement
// until no pair is left would shift the name and mark positions.
QStringList ECRB_OtherParts(const QString& text)
{
    QString other = text;
    if (other.contains(QStringLiteral(";;"))) {
        // One pass from the left: each ";;" that the pass meets becomes ";".
        QString once;
        for (int i = 0; i < other.size(); ++i) {
            once += other.at(i);
            if (other.at(i) == u';' && i + 1 < other.size() && other.at(i + 1) == u';')
                ++i;
        }
        other = once;
    }
    return other.split(u';');
}

// For each stage the first word tells that marks exist and the second that some of them are still
// open. Blank maintenance marks clear both bits at every stage, while marks sent at stage 0 leave
// both maintenance bits as they are.
void ECRB_ProgressBits(IndexRec& index, const KensaRec& kensa, int stage, const QString& acceptOpen,
                       const QString& maintOpen, bool otherItemsCount)
{
    namespace p1 = print::prog1;
    namespace p2 = print::prog2;
    const auto open = [&](const QString& marks, const QString& openMarks) {
        // One open mark is enough. An open mark may be the blank itself, which is why callers can
        // count empty places between marks as gaps.
        for (const QChar c : openMarks)
            if (marks.contains(c) || (otherItemsCount && kensa.その他点検記号.contains(c)))
                return true;
        return false;
    };
    if (kensa.入検目視.trimmed().isEmpty()) {
        setBit(index.進捗状況1, p1::AcceptVisual, false);
        setBit(index.進捗状況2, p2::AcceptVisualGaps, false);
    } else {
        setBit(index.進捗状況1, p1::AcceptVisual, true);
        setBit(index.進捗状況2, p2::AcceptVisualGaps, open(kensa.入検目視, acceptOpen));
    }
    if (kensa.整備結果.trimmed().isEmpty()) {
        setBit(index.進捗状況1, p1::MaintResults, false);
        setBit(index.進捗状況2, p2::MaintGaps, false);
    } else if (stage != 0) {
        setBit(index.進捗状況1, p1::MaintResults, true);
        setBit(index.進捗状況2, p2::MaintGaps, open(kensa.整備結果, maintOpen));
    }
}

// Changes only the records passed in; saving them is the caller's work. A value the file does not
// give leaves the record's present value in place, so a later file need not repeat what an earlier
// one brought.
void ECRB_Apply(const ECrbFileValues& v, IndexRec& index, SharyoRec& car, KensaRec& k, int printSetting)
{
    if (const auto d = dateOf(v.inspectDate))
        k.点検日 = *d;
    if (const std::optional<int32_t> km = ECRB_Mileage(v.mileage))
        car.走行距離[0] = *km;
    // Slot 0 holds the current mileage and slots 1 to 5 those of the visits. The copy is made even
    // when the file gave no mileage, and a visit number outside 1 to 5 has no slot to write to.
    if (index.入庫回数 >= 1 && index.入庫回数 <= 5)
        car.走行距離[index.入庫回数] = car.走行距離[0];
    if (!v.accept.isEmpty()) {
        QString accept;
        // A character that is no acceptance code becomes a blank instead of being dropped, so that
        // each mark keeps its place. "ﾚSA" gives "ﾚ A" here, while the maintenance results take
        // "ﾚSA" unchanged; the blank then counts as a gap in the progress bits below.
        for (const QChar c : v.accept)
            accept += ECRB_IsAcceptanceCode(c) ? c : QChar(u' ');
        k.入検目視 = accept;
        k.整備結果 = v.accept;
    }
    const QStringList parts = ECRB_OtherParts(v.other);
    // Fewer than three parts hold no name with its mark, so the job's present items stay. From
    // three on the file replaces them all: marks, names and the 30 timing pairs are cleared first,
    // or a shorter list would leave remains of the longer one.
    if (parts.size() >= 3) {
        k.その他点検記号.clear();
        for (QString& name : k.その他点検名)
            name.clear();
        for (int n = 1; n <= 30; ++n)
            ECRB_SetItemTiming(n, k, false, false, true);
        int names = 0;
        for (int i = 1; i < parts.size() - 1; ++i) {
            if (i % 2 == 0) {
                k.その他点検記号 += parts.at(i);
                continue;
            }
            // A 31st name has no place in the array. The exception leaves the callback of
            // LinkJob_Apply before any record is written, and ECRB_ReadFile turns it into its own
            // message.
            if (names >= 30)
                throw std::out_of_range("other items");
            k.その他点検名[size_t(names++)] = parts.at(i);
        }
    }
    // Runs over the marks now in the record, so the timings are set again from the stored marks
    // even when the file brought no other items. Marks past the 30th are ignored by
    // ECRB_SetItemTiming.
    for (int i = 0; i < k.その他点検記号.size(); ++i) {
        const QChar c = k.その他点検記号.at(i);
        ECRB_SetItemTiming(i + 1, k, ECRB_IsAcceptanceCode(c), ECRB_IsCompletionCode(c), false);
    }
    if (const auto d = dateOf(v.maintDate))
        k.整備日 = *d;
    bool newPad = false;
    for (int p = 0; p < 8; ++p) {
        const std::optional<float> value = ECRB_Thickness(v.pads[size_t(p)]);
        if (!value)
            continue;
        // Must be tested before the new value is stored. Only a position going from 0 to a
        // positive value counts as new: 0 to 5.5 sets the input timing, whereas 6.0 to 5.5
        // replaces the value and keeps the timing.
        newPad = newPad || (*value > 0 && k.パッド残り[size_t(p)] == 0);
        k.パッド残り[size_t(p)] = *value;
    }
    // One new position sets the timing shared by all eight. A print setting outside 1 to 3 chooses
    // none and leaves it alone.
    if (newPad)
        if (const auto t = ECRB_ValueTiming(printSetting, v.timing))
            k.パッド入力タイミング = *t;
    bool newTread = false;
    for (int p = 0; p < 8; ++p) {
        const std::optional<float> value = ECRB_Thickness(v.treads[size_t(p)]);
        if (!value)
            continue;
        // Treads follow the rule of the pads, with a timing of their own.
        newTread = newTread || (*value > 0 && k.タイヤ溝[size_t(p)] == 0);
        k.タイヤ溝[size_t(p)] = *value;
    }
    if (newTread)
        if (const auto t = ECRB_ValueTiming(printSetting, v.timing))
            k.タイヤ入力タイミング = *t;
    // Comes last because it reads the marks stored above. A colon or a blank is open for the
    // acceptance marks, "o" or "q" for the maintenance results; the other items are not counted
    // here.
    ECRB_ProgressBits(index, k, v.timing, QStringLiteral(": "), QStringLiteral("oq"), false);
}

QString ECRB_ArchiveFolder(const QString& hhcTempDir, const QString& kind, const QDateTime& at)
{
    return cfgpath::join(
        cfgpath::join(cfgpath::join(hhcTempDir, kind), at.toString(QStringLiteral("yyyyMMdd"))),
        at.toString(QStringLiteral("hhmmss")));
}

bool ECrbBusy()
{
    return gBusy;
}

void ECRB_SetTimingWait(int ms)
{
    gTimingWaitMs = ms;
}

bool ECRB_BusyGuard()
{
    if (!gBusy)
        return false;
    Msg_Exclamation(QStringLiteral("トヨタe-CRB連携処理中です｡しばらくお待ち下さい｡"),
                    QStringLiteral("他処理実行ガード"), 0);
    // The flag is read again after the message, so a run that ended while the message was open no
    // longer holds the caller back.
    return gBusy;
}

namespace
{

// Moves the file into its archive folder; false when it could not be moved.
bool archive(const QString& path, const QString& kind)
{
    // A file that is already gone leaves nothing to move and counts as archived.
    if (!QFileInfo::exists(path))
        return true;
    const QString folder = ECRB_ArchiveFolder(settings::paths().HhcTempDir, kind, env::now());
    if (!QDir().mkpath(folder))
        return false;
    const QString target = cfgpath::join(folder, QFileInfo(path).fileName());
    // QFile::rename does not replace an existing file, so a file of the same name archived within
    // the same second has to go first.
    QFile::remove(target);
    return QFile::rename(path, target);
}

} // namespace

void ECRB_ReadFile(const QString& path)
{
    Status_Show(kLink + QStringLiteral("からデータを受け取り中です｡"), std::nullopt, std::nullopt, true);
    std::optional<LinkError> error;
    // The file may still be being written: its stage is read again for a while, not for ever.
    std::optional<ECrbFileValues> values = ECRB_ReadValues(path);
    // The limit is fixed once, so the retries together take about gTimingWaitMs and then one last
    // read. With a wait of 0 the single read above decides.
    const qint64 until = env::elapsedMs() + gTimingWaitMs;
    while (!values && env::elapsedMs() < until) {
        QThread::msleep(50);
        values = ECRB_ReadValues(path);
    }
    // The 15 characters after the leading "H" are the vehicle ID under which LinkJob_Apply looks
    // up the records.
    const QString carId = QFileInfo(path).fileName().mid(1, 15);
    if (!values) {
        error = LinkError{0, QString(), QString(),
                          QStringLiteral("ファイル[") + QFileInfo(path).fileName() +
                              QStringLiteral("]の送信タイミングが読み取れません｡")};
    } else {
        Status_Show(kLink + QStringLiteral("から ") + carId + QStringLiteral(" のデータを受け取りました｡"),
                    std::nullopt, std::nullopt, true);
        // Checked before any database is opened, so a refused file changes nothing in the job.
        if (const std::optional<QString> refusal = ECRB_Refusal(*values))
            error = LinkError{0, QString(), QString(),
                              QStringLiteral("ファイル[") + QFileInfo(path).fileName() +
                                  QStringLiteral("]の") + *refusal};
    }
    if (values && !error) {
        try {
            LinkJob_Apply(carId, [&](LinkJob& job) {
                ECRB_Apply(*values, job.index, job.car, job.kensa,
                           settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming]);
            });
        } catch (const LinkError& e) {
            error = e;
        } catch (const std::out_of_range&) {
            error =
                LinkError{0, QString(), QString(), QStringLiteral("その他の点検項目が30件を超えています｡")};
        } catch (...) {
            // Whatever else fails ends this file, not the run: the files after it are still taken.
            error =
                LinkError{0, QString(), QString(), InputFault_Text(InputFault_Of(std::current_exception()))};
        }
    }
    // Reached with the job already committed; an error set from here on concerns only the move of
    // the file.
    if (!error && archive(path, QStringLiteral("Stock")))
        return;
    if (!error)
        error = LinkError{0, QString(), QString(),
                          QStringLiteral("ファイル[") + QFileInfo(path).fileName() +
                              QStringLiteral("]を移動できません｡")};
    // No database is held while the message waits for the user.
    AllDB_Close();
    // Code 4 alone leads to NotFind and the notice that the data is discarded. Every other
    // failure, including the errors built here with code 0, goes to Error and asks for the file to
    // be sent again.
    const bool notFound = error->code == 4;
    archive(path, notFound ? QStringLiteral("NotFind") : QStringLiteral("Error"));
    Msg_Exclamation(LinkError_Text(*error) + QStringLiteral("\r\n") + kLink +
                        (notFound ? QStringLiteral("から受信したデータを破棄します｡")
                                  : QStringLiteral("から再送信して下さい｡")),
                    kLink + QStringLiteral("データ受信エラー"));
}

void ECRB_ReceiveAll()
{
    // Declared before the database guard and therefore destroyed after it: the databases are
    // closed while the run still counts as busy.
    BusyRun busy;
    // The databases stay open for the whole run and close with it.
    const auto close = qScopeGuard([] { AllDB_Close(); });
    const QString folder = settings::paths().HhcTempDir;
    if (folder.isEmpty())
        return;
    // The folder is listed afresh for every file, so files that arrive during the run are taken
    // too, in name order among those not yet seen. Names are remembered, not contents: a file that
    // comes again under the same name waits for the next run.
    QSet<QString> seen;
    while (true) {
        QString next;
        for (const QString& name :
             QDir(folder).entryList({QStringLiteral("H*.bin")}, QDir::Files, QDir::Name))
            if (!seen.contains(name)) {
                next = name;
                break;
            }
        if (next.isEmpty())
            return;
        // A file that could not leave the folder is not met again in this run.
        seen.insert(next);
        ECRB_ReadFile(cfgpath::join(folder, next));
    }
}

std::optional<QByteArray> ECRB_VehicleFrame(const QString& carIdDisp, const SharyoRec& car,
                                            const CarModelRec& model, const KensaRec& kensa, QString* refusal)
{
    line::HhcVehicle v;
    v.carIdDisp = carIdDisp;
    v.kiroku = car.記録簿;
    v.kensa = car.検査;
    v.chassis = car.車台番号;
    // Slot 0 is the current mileage, the same one that ECRB_Apply fills from a received file.
    v.mileage = car.走行距離[0];
    v.engine = model.・エンジン;
    v.opacity = kensa.オパシ計測;
    // The fill starts from a frame of 0xFF bytes, not zeros. When it fails, the reason is in
    // *refusal and no frame is returned.
    std::optional<QByteArray> f =
        line::Hhc_FillFrame(QByteArray(line::kHhcFrameSize, char(0xFF)), v, refusal);
    if (f)
        (*f)[252] = char(0xFF); // no check byte in the file
    return f;
}

// The ID is padded to 15 places and cut there, and the characters at indexes 4, 8 and 10 become
// blanks: "ABCD-123/E.4567" gives "HABCD 123 E 4567.txt". The ending .txt keeps the file out of
// the H*.bin listing of an import run in the same folder.
QString ECRB_OutFileName(const QString& carIdDisp)
{
    const QString id = carIdDisp.leftJustified(15, u' ');
    return QStringLiteral("H") + id.left(4) + u' ' + id.mid(5, 3) + u' ' + id.mid(9, 1) + u' ' +
           id.mid(11, 4) + QStringLiteral(".txt");
}

bool ECRB_SendVehicle(const QString& carIdDisp, const SharyoRec& car, const CarModelRec& model,
                      const KensaRec& kensa, QString* error)
{
    // Lets every check below leave with its reason in one statement; the caller may pass no error
    // pointer.
    const auto failed = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString name = ECRB_OutFileName(carIdDisp);
    // The name is made from the vehicle ID, so it is checked before it is joined to the folder.
    if (!FileName_IsSafe(name))
        return failed(name + QStringLiteral("は使えないファイル名です｡"));
    const QString folder = settings::paths().HhcTempDir;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return failed(QStringLiteral("パス[") + folder + QStringLiteral("]が見つかりません｡"));
    QString refusal;
    const std::optional<QByteArray> frame = ECRB_VehicleFrame(carIdDisp, car, model, kensa, &refusal);
    // A send refused leaves no file of an earlier send for e-CRB to take as this one's.
    if (!frame)
        return failed(refusal +
                      ini::ExchangeFile_DroppedText(ini::DropExchangeFile(cfgpath::join(folder, name)),
                                                    QStringLiteral("ﾌｧｲﾙ[") + name + u']'));
    // e-CRB may read the file at any moment: it appears whole or not at all.
    if (!File_SaveExchange(cfgpath::join(folder, name), *frame))
        return failed(QStringLiteral("ファイル[") + name + QStringLiteral("]に書き込めません｡"));
    return true;
}

} // namespace lm::links
