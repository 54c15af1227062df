/*
 * Turns one received handheld file into changes to a vehicle's stored rows, inside one database
 * transaction. Hhc_ImportFile finds the vehicle ID, from the file name for type 4 and from block 1
 * otherwise, and passes a callback to transaction; the callback runs onJob, which reads the rows,
 * lets applyBlocks or applyTablet change the copies in memory, and writes them back. Failures
 * travel as a thrown HhcImportError, so a value refused halfway stops the job before its first
 * write. transaction catches them and decides whether the file is deleted or kept. The index row
 * has to be read first, because its 入庫回数 selects the inspection row.
 */
#include "line/hhc_import.h"

#include "line/line_handlers.h"

#include "base/messages.h"
#include "line/hhc_link.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/sharyo_table.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <optional>

namespace lm::line
{

namespace
{

namespace p1 = print::prog1;
namespace p2 = print::prog2;
const QString kTitle = QStringLiteral("HHCﾃﾞｰﾀ受信ｴﾗｰ");

using ImportError = HhcImportError;

// Turns an accessor result into an exception. The database and table names come from the shared
// store state at the moment of the throw, so the call must wrap the access directly, with no other
// access in between.
void accept(DbResult r, bool notFoundOk = false)
{
    if (r == DbOk || (notFoundOk && r == DbNotFound))
        return;
    throw ImportError{r, storeState().AccDbName, storeState().AccTblName};
}

// The range a measured value's column takes: the measuring-key screen's fields (a reading outside them
// could not have been typed), the thickness of a pad or tread, the opacity meter's reading.
struct ValueRange {
    double lo, hi;
};
constexpr ValueRange kKeyItem{-9999, 9999};
constexpr ValueRange kLampError{-99.9, 99.9};
constexpr ValueRange kSmoke{0, 999.9};
constexpr ValueRange kOpacity{0, 9.999};
constexpr ValueRange kThickness{0, 99.9};

// A number of the upload as its column takes it: a text that is no number, or one out of the column's
// range ("1e99", "1e40" for a Single, a negative thickness), fails the import, naming the field.
double numberIn(const QString& field, const QString& text, ValueRange range)
{
    // The first pass uses a range so wide that a failure means the text is no number; the second
    // applies the column's range. This is how the two messages are told apart.
    if (!vb::NumberIn(text, -1e300, 1e300))
        throw ImportError{0, QString(), QStringLiteral("数値に変換できません: ") + text};
    const std::optional<double> v = vb::NumberIn(text, range.lo, range.hi);
    if (!v)
        throw ImportError{0, QString(), field + QStringLiteral("が範囲外です: ") + text};
    return *v;
}

// An odometer reading as the link carries it: a whole number of 0 to 999999 km, as the download
// already refuses any other; "1e99", "nan" or seven digits fail the import instead of wrapping round.
int32_t odometerOf(const QString& text)
{
    if (!vb::NumberIn(text, -1e300, 1e300))
        throw ImportError{0, QString(), QStringLiteral("数値に変換できません: ") + text};
    const std::optional<int64_t> km = vb::WholeIn(text, 0, 999999);
    if (!km)
        throw ImportError{0, QString(), QStringLiteral("走行距離が範囲外です: ") + text};
    return int32_t(*km);
}

// Accepts dashes or slashes and one- or two-digit months and days, so "2024-5-7" becomes 2024/5/7
// at midnight. A blank or impossible date fails the import.
QDateTime dateOf(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed().replace(u'-', u'/'), QStringLiteral("yyyy/M/d"));
    if (!d.isValid())
        throw ImportError{0, QString(), QStringLiteral("日付に変換できません: ") + text};
    return QDateTime(d, QTime(0, 0));
}

// Works on the unsigned form so that the top bit of a word can be set or cleared like the others.
void setBit(int32_t& word, uint32_t bit, bool on)
{
    word = int32_t(on ? uint32_t(word) | bit : uint32_t(word) & ~bit);
}

// A mark string of the upload: mark codes only.
QString marksOf(const QString& field, const QString& marks)
{
    if (const std::optional<QChar> c = print::MarkString_Stranger(marks))
        throw ImportError{0, QString(),
                          field + QStringLiteral("に目視記号でない文字「") + *c +
                              QStringLiteral("」があります: ") + marks};
    return marks;
}

// True when a mark string still holds ":" or a blank; the callers store this as the gaps bit of
// the step. An empty string counts as having no gap.
bool openMark(const QString& marks)
{
    return marks.contains(u':') || marks.contains(u' ');
}

using Job = HhcJob;

// The import of one job inside the import's transaction: its rows as stored now are read, `apply` sets the
// upload's values on them, and they are written back.
template <typename Apply> void onJob(Job& j, const QString& carId, Apply apply)
{
    int msg = 0;
    j.index.車両ID = carId;
    // A missing index or vehicle row raises DbNotFound, which makes transaction discard the file.
    accept(Index_Access(ModeRead, j.index, msg));
    Status_Show(carId + QStringLiteral("の目視データを受け取りました｡"), std::nullopt, std::nullopt, true);
    j.sharyo.車両ID = carId;
    accept(Sharyo_Access(ModeRead, j.sharyo, msg));
    j.kensa.車両ID = carId;
    j.kensa.VisitSlot = j.index.入庫回数;
    // A missing inspection row is no error: the values are then applied to the record as it
    // stands, and the write below stores it. The insurance row is treated the same way.
    accept(Kensa_Access(ModeRead, j.kensa, msg), true);
    if (j.completion) {
        j.hoken.車両ID = carId;
        accept(Hoken_Access(ModeRead, j.hoken, msg), true);
    }
    // Nothing has been written up to here. If apply throws, the four writes below are skipped.
    apply();
    accept(Sharyo_Access(ModeWrite, j.sharyo, msg));
    accept(Kensa_Access(ModeWrite, j.kensa, msg));
    if (j.completion)
        accept(Hoken_Access(ModeWrite, j.hoken, msg));
    accept(Index_Access(ModeWrite, j.index, msg));
}

// Stores a reading in element 0 and, for visits 1 to 5, in the visit's own element: 45000 at visit
// 3 goes to elements 0 and 3, at visit 7 to element 0 alone. A reading of 0 leaves the stored ones
// untouched. The index row must already be read.
void odometer(Job& j, int32_t v)
{
    if (v == 0)
        return;
    j.sharyo.走行距離[0] = v;
    const int k = j.index.入庫回数;
    if (k >= 1 && k <= 5)
        j.sharyo.走行距離[size_t(k)] = v;
}

// Carries the acceptance marks into the maintenance results. It reads 入検目視 from the record, so it
// must run after the new marks have been assigned there.
void mergeResults(Job& j)
{
    const auto& p = settings::prtIni();
    j.kensa.整備結果 =
        Hhc_MergeMarks(j.kensa.入検目視, j.kensa.整備結果,
                       Hhc_MergeLength(j.sharyo.記録簿, p.KirokuboVersion(), p.KirokuboKind()));
}

QString errorText(const ImportError& e)
{
    return LineDbError_Text(e.code, e.source, e.description);
}

// Runs an import in one transaction; on failure asks whether to keep the file. True when committed.
template <typename F> bool transaction(const QString& path, F work)
{
    std::optional<ImportError> error;
    try {
        for (JobDb db : {JobDb::Index, JobDb::Kakushu}) {
            int msg = 0;
            if (JobDb_Open(db, msg) != DbOk)
                throw ImportError{DbNotOpened, JobDb_Name(db), QString()};
        }
        // The transaction object lives inside the try block, so it is gone before AllDB_Close
        // runs, whether the work was committed or threw.
        dao::Transaction t = DaoWs().beginTrans();
        work();
        t.commit();
    } catch (const ImportError& e) {
        error = e;
    } catch (...) {
        // Whatever else fails below ends this file's import with its text, never the board's refresh.
        const InputFault fault = InputFault_Of(std::current_exception());
        error = ImportError{0, QString(), InputFault_Text(fault)};
    }
    // The databases are closed before any message box, so they are not held open while the user
    // decides.
    AllDB_Close();
    if (!error) {
        QFile::remove(path);
        return true;
    }
    const QString cr = QStringLiteral("\r");
    const QString text = errorText(*error);
    // A vehicle that is not found would fail again at each later pass, so the file is removed
    // without offering to keep it.
    if (error->code == DbNotFound) {
        Msg_Exclamation(text + cr +
                            QStringLiteral("該当する車両が削除されているか車番が変更されているために") + cr +
                            QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへ登録できません。受信した目視ﾃﾞｰﾀを破棄します。") + cr +
                            QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞに登録されている該当車両は削除して下さい。") + cr +
                            QStringLiteral("目視ﾃﾞｰﾀは手書き処理をするか、ﾊﾝﾄﾞﾍﾙﾄﾞへ再送信した後で") + cr +
                            QStringLiteral("入検目視入力からやり直す必要があります｡ "),
                        kTitle);
        QFile::remove(path);
        return false;
    }
    // Button set 4 is Yes/No, and the answer 6 is Yes. Keeping the file means leaving it in place,
    // where the next run of Hhc_RecvFilesRun picks it up again.
    int buttons = 4;
    const bool keep =
        Msg_Question(text + cr + QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞから受信したﾃﾞｰﾀを一時的に保存しますか？") + cr +
                         QStringLiteral("保存すると次回進捗画面が表示される時に自動再実行します。") + cr +
                         QStringLiteral("繰り返しｴﾗｰが表示される場合は｢いいえ｣を指定して下さい。") + cr +
                         QStringLiteral("但し保存しない場合にはﾊﾝﾄﾞﾍﾙﾄﾞからの再送信が必要です。"),
                     kTitle, buttons) == 6;
    if (!keep)
        QFile::remove(path);
    return false;
}

// Cuts a field out by its 1-based byte position, so 205 with length 31 covers bytes 205 to 235.
// The field ends at the first 0xFF, which fills unused bytes; the cut comes before decoding so
// that no filler reaches the text.
QString blockField(const QByteArray& block, int from, int length)
{
    QByteArray b = block.mid(from - 1, length);
    if (const int ff = b.indexOf(char(0xFF)); ff >= 0)
        b.truncate(ff);
    return cp932::decode(b);
}

// A number field of a block: blanks are 0, anything else a number in its column's range.
double blockNumber(const QByteArray& block, int from, int length, const QString& field, ValueRange range)
{
    const QString text = blockField(block, from, length);
    return text.trimmed().isEmpty() ? 0.0 : numberIn(field, text, range);
}

// Names a wheel by index: even is left, odd is right, and w / 2 is the axle, so 3 gives
// "(右)(前後軸)". applyTablet also builds its INI keys from this text, so a changed character here
// would make those values read as missing.
QString wheelLabel(int w)
{
    static const char16_t* kAxles[4] = {u"前々軸", u"前後軸", u"後前軸", u"後々軸"};
    return (w % 2 == 0 ? QStringLiteral("(左)(") : QStringLiteral("(右)(")) +
           QString::fromUtf16(kAxles[w / 2]) + u')';
}

// Applies a block upload to the records in memory. j.completion must be set beforehand, as it
// chooses between the completion fields and the acceptance fields.
void applyBlocks(Job& j, const QByteArray& b1, const QByteArray& b2, int hhcType)
{
    odometer(j, odometerOf(blockField(b1, 42, 6)));
    const QDateTime d =
        dateOf(blockField(b1, 48, 4) + u'/' + blockField(b1, 52, 2) + u'/' + blockField(b1, 54, 2));
    KensaRec& k = j.kensa;
    // Each wheel has four bytes per value: wheel 2 has its pad at byte 42 and its tyre at byte 74
    // of block 2. A blank or 0 keeps the stored value. The step bit is set only when some value
    // arrived and the caller asks for it.
    const auto padsAndTyres = [&](bool bit) {
        bool any = false;
        for (int w = 0; w < 8; ++w) {
            const double pad =
                blockNumber(b2, 34 + 4 * w, 4, QStringLiteral("パッド残厚") + wheelLabel(w), kThickness);
            const double tyre =
                blockNumber(b2, 66 + 4 * w, 4, QStringLiteral("タイヤ残溝") + wheelLabel(w), kThickness);
            if (pad != 0) {
                k.パッド残り[size_t(w)] = float(pad);
                any = true;
            }
            if (tyre != 0) {
                k.タイヤ溝[size_t(w)] = float(tyre);
                any = true;
            }
        }
        if (any && bit)
            setBit(j.index.進捗状況1, p1::MeasureKeys, true);
    };
    if (j.completion) {
        const QString c = marksOf(QStringLiteral("完検目視"), blockField(b1, 205, 31));
        k.整備日 = d;
        j.hoken.完成検査日 = d;
        k.完検目視 = c;
        setBit(j.index.進捗状況1, p1::CompletionVisual, true);
        setBit(j.index.進捗状況2, p2::CompletionVisualGaps, openMark(c));
        // Eight flag digits, one per item. Items 0 to 6 have a value field read below; item 7 has
        // none and goes into the key word alone.
        const QString flags = blockField(b2, 2, 8);
        k.測定キー = Hhc_MeasureKeys(k.測定キー, flags);
        // The size test is needed because blockField shortens the flags at a 0xFF byte.
        const auto on = [&](int i) { return i < flags.size() && flags[i] != u'0'; };
        const auto number = [&](int from, int length, const char16_t* field, ValueRange range) {
            return blockNumber(b2, from, length, QString::fromUtf16(field), range);
        };
        if (on(0))
            k.補助前照灯 = int32_t(std::lround(number(10, 3, u"補助前照灯", kKeyItem)));
        if (on(1))
            k.指示針 = float(number(13, 4, u"指示針の振れ", kKeyItem));
        if (on(2))
            k.排気騒音 = float(std::round(number(17, 3, u"排気騒音", kKeyItem)));
        if (on(3))
            k.警音器 = float(std::round(number(20, 3, u"警音器", kKeyItem)));
        if (on(4))
            k.定常騒音 = float(std::round(number(23, 3, u"定常走行騒音", kKeyItem)));
        // Flag 5 serves two measurements: オパシ計測 in the stored record decides whether the smoke
        // fields or the opacity fields are read. The three single readings are taken from type 3
        // alone; for other types the stored ones stay.
        if (on(5) && k.オパシ計測 == 0) {
            k.黒煙濃度 = float(number(26, 4, u"黒煙濃度", kSmoke));
            if (hhcType == 3) {
                k.黒煙1回目 = float(number(98, 4, u"黒煙濃度1", kSmoke));
                k.黒煙2回目 = float(number(102, 4, u"黒煙濃度2", kSmoke));
                k.黒煙3回目 = float(number(106, 4, u"黒煙濃度3", kSmoke));
            }
        } else if (on(5)) {
            // Opacity is stored as text, and passing it through a number normalises it: "1.250" is
            // stored as "1.25" and a blank field as "0".
            k.オパシ平均[1] = QString::number(number(110, 5, u"粒子状物質AVE", kOpacity));
            if (hhcType == 3) {
                k.オパシ1回目[1] = QString::number(number(115, 5, u"粒子状物質1", kOpacity));
                k.オパシ2回目[1] = QString::number(number(120, 5, u"粒子状物質2", kOpacity));
                k.オパシ3回目[1] = QString::number(number(125, 5, u"粒子状物質3", kOpacity));
            }
        }
        if (on(6))
            k.SMT表示灯[1] = float(number(30, 4, u"速度表示灯", kKeyItem));
        // The merged word is tested, so keys recorded by an earlier upload also set the step bit.
        if (k.測定キー != 0)
            setBit(j.index.進捗状況1, p1::MeasureKeys, true);
        padsAndTyres(true);
    } else {
        k.点検日 = d;
        k.入検目視 = marksOf(QStringLiteral("受入目視"), blockField(b1, 56, 149));
        mergeResults(j);
        // At acceptance the wheel values are taken from type 3 alone, and they do not mark the
        // measuring step as done.
        if (hhcType == 3)
            padsAndTyres(false);
        setBit(j.index.進捗状況1, p1::AcceptVisual, true);
        setBit(j.index.進捗状況2, p2::AcceptVisualGaps, openMark(k.入検目視));
        setBit(j.index.進捗状況2, p2::AcceptSheet, true);
    }
}

// Applies a tablet's INI text. Its three parts, acceptance marks, completion marks and measuring
// keys, are independent: each is applied only if its progress entry says it is finished.
void applyTablet(Job& j, const QString& path)
{
    // A missing key reads as "0" unless the caller gives another default. For the odometer this
    // means the stored reading is kept.
    const auto get = [&](const QString& section, const QString& key,
                         const QString& def = QStringLiteral("0")) {
        return ini::GetPrivateProfileString(section, key, def, path);
    };
    const QString progress = QStringLiteral("進捗情報"), visual = QStringLiteral("点検情報(目視)"),
                  keys = QStringLiteral("検査情報(測定キー)");
    // Completion marks and measuring keys also count when already marked as transferred;
    // acceptance must be freshly entered. A missing entry reads as empty and counts as not done.
    const auto done = [&](const QString& key, bool transferred) {
        const QString v = get(progress, key, QString());
        return v == QStringLiteral("入力済み") || (transferred && v == QStringLiteral("転送済み"));
    };
    KensaRec& k = j.kensa;
    if (done(QStringLiteral("受入目視"), false)) {
        odometer(j, odometerOf(get(visual, QStringLiteral("走行距離"))));
        k.点検日 = dateOf(get(visual, QStringLiteral("点検年月日"), QString()));
        // The asterisks are removed before the cut below, which counts characters by position and
        // would otherwise split the string in the wrong place.
        const QString s = marksOf(QStringLiteral("受入目視"),
                                  get(visual, QStringLiteral("受入目視"), QString()).remove(u'*'));
        const auto& p = settings::prtIni();
        QString obd;
        Hhc_TabletCut(s, j.sharyo.記録簿, p.KirokuboVersion(), p.KirokuboKind(), k.入検目視, obd);
        if (!obd.isEmpty()) {
            k.OBD診断入検目視 = obd;
            // The OBD mark follows the rule of Hhc_MergeMarks: it replaces the maintenance result,
            // except that "_" does not overwrite an "i".
            if (k.OBD診断整備結果 != obd &&
                !(k.OBD診断整備結果 == QStringLiteral("i") && obd == QStringLiteral("_")))
                k.OBD診断整備結果 = obd;
        }
        mergeResults(j);
        setBit(j.index.進捗状況1, p1::AcceptVisual, true);
        setBit(j.index.進捗状況2, p2::AcceptVisualGaps, openMark(k.入検目視));
        setBit(j.index.進捗状況2, p2::AcceptSheet, true);
    }
    if (done(QStringLiteral("完検目視"), true)) {
        k.整備日 = dateOf(get(visual, QStringLiteral("整備年月日"), QString()));
        k.完検目視 = marksOf(QStringLiteral("完検目視"),
                             get(visual, QStringLiteral("完検目視"), QString()).remove(u'*'));
        setBit(j.index.進捗状況1, p1::CompletionVisual, true);
    }
    if (done(QStringLiteral("測定キー"), true)) {
        // The order is the item order of the key word and of the on() tests below; moving an entry
        // would assign a flag to another item.
        static const char16_t* kFlags[8] = {
            u"補助前照灯フラグ",   u"指示針の振れフラグ", u"排気騒音フラグ",         u"警音器フラグ",
            u"定常走行騒音フラグ", u"黒煙フラグ",         u"速度表示灯の誤差フラグ", u"タイヤの振れフラグ"};
        QString flags;
        for (int i = 0; i < 8; ++i) {
            QString key = QString::fromUtf16(kFlags[i]);
            if (i == 5 && k.オパシ計測 != 0)
                key = QStringLiteral("粒子状フラグ");
            // Each flag adds exactly one character, with "0" for an empty value, so the string
            // always has eight and on() can index it without a size test.
            flags += get(keys, key).left(1).leftJustified(1, u'0');
        }
        k.測定キー = Hhc_MeasureKeys(k.測定キー, flags);
        const auto on = [&](int i) { return flags[i] != u'0'; };
        const auto num = [&](const char16_t* key, ValueRange range = kKeyItem) {
            const QString name = QString::fromUtf16(key);
            return numberIn(name, get(keys, name), range);
        };
        if (on(0))
            k.補助前照灯 = int32_t(std::lround(num(u"補助前照灯")));
        if (on(1))
            k.指示針 = float(num(u"指示針の振れ"));
        if (on(2))
            k.排気騒音 = float(num(u"排気騒音"));
        if (on(3))
            k.警音器 = float(num(u"警音器"));
        if (on(4))
            k.定常騒音 = float(num(u"定常走行騒音"));
        if (on(5) && k.オパシ計測 != 0) {
            k.オパシ平均[1] = QString::number(num(u"粒子状物質AVE", kOpacity));
            k.オパシ1回目[1] = QString::number(num(u"粒子状物質1", kOpacity));
            k.オパシ2回目[1] = QString::number(num(u"粒子状物質2", kOpacity));
            k.オパシ3回目[1] = QString::number(num(u"粒子状物質3", kOpacity));
        } else if (on(5)) {
            k.黒煙濃度 = float(num(u"黒煙濃度AVE", kSmoke));
            k.黒煙1回目 = float(num(u"黒煙濃度1", kSmoke));
            k.黒煙2回目 = float(num(u"黒煙濃度2", kSmoke));
            k.黒煙3回目 = float(num(u"黒煙濃度3", kSmoke));
        }
        // The tablet delivers the error instead of the reading, so it is subtracted from 40: an
        // error of 2.5 is stored as 37.5 and one of -1.5 as 41.5. The block upload carries the
        // stored value directly.
        if (on(6))
            k.SMT表示灯[1] = float(40 - num(u"速度表示灯の誤差", kLampError));
        for (int w = 0; w < 8; ++w) {
            const QString pad = QStringLiteral("パッド残厚") + wheelLabel(w),
                          tyre = QStringLiteral("タイヤ残溝") + wheelLabel(w);
            // All eight wheels are written here, zeros included, whereas the block upload skips a
            // zero.
            k.パッド残り[size_t(w)] =
                float(numberIn(pad, get(QStringLiteral("整備情報(パッド)"), pad), kThickness));
            k.タイヤ溝[size_t(w)] =
                float(numberIn(tyre, get(QStringLiteral("整備情報(タイヤ)"), tyre), kThickness));
        }
        if (k.測定キー != 0)
            setBit(j.index.進捗状況1, p1::MeasureKeys, true);
    }
}

} // namespace

// Sets the completion flag from byte 21 of block 1 itself, so a caller need not do so. onJob needs
// the flag earlier, to decide whether to read the insurance row, which is why Hhc_ImportFile sets
// it too.
void Hhc_ApplyBlocks(HhcJob& j, const QByteArray& b1, const QByteArray& b2, int hhcType)
{
    j.completion = b1.size() > 20 && b1[20] == '4';
    applyBlocks(j, b1, b2, hhcType);
}

void Hhc_ApplyTablet(HhcJob& j, const QString& path)
{
    applyTablet(j, path);
}

// Compares position by position. With n = 3, accept "A_C" over results "Ai" pads the results to
// "Ai ", keeps "A", keeps "i" against "_", and puts "C" over the blank, giving "AiC". Empty
// results simply take the first n acceptance marks. Positions beyond the acceptance string or
// beyond n keep their result.
QString Hhc_MergeMarks(const QString& accept, QString results, int n)
{
    if (!results.isEmpty() && results.size() < n)
        results = results.leftJustified(n, u' ');
    const bool empty = results.isEmpty();
    for (int p = 0; p < n; ++p) {
        const QChar a = p < accept.size() ? accept[p] : QChar();
        const QChar r = p < results.size() ? results[p] : QChar();
        if (a == r || (a == u'_' && r == u'i'))
            continue;
        if (empty) {
            if (!a.isNull())
                results += a;
        } else if (!a.isNull()) {
            results[p] = a;
        }
    }
    return results;
}

// Each item owns two bits, item i at bit 2 * i. A digit from 1 to 3 replaces them and any other
// character leaves them: current 14 holds 2 for item 0 and 3 for item 1, and flags "1" turn it
// into 13.
int32_t Hhc_MeasureKeys(int32_t current, const QString& flags)
{
    uint32_t v = uint32_t(current), a = 0;
    for (int i = 0; i < 8 && i < flags.size(); ++i) {
        const int d = flags[i].unicode() - u'0';
        if (d == 0 || d < 0 || d > 3)
            continue;
        a |= uint32_t(d) << (2 * i);
        // a also carries the digits of earlier items, which are already in v, so adding them again
        // changes nothing.
        v = (v & ~(3u << (2 * i))) | a;
    }
    return int32_t(v);
}

// With a length of 0 Hhc_MergeMarks returns the results unchanged, so such a vehicle keeps its
// stored maintenance results.
int Hhc_MergeLength(int kiroku, int version, int layout)
{
    print::StyleLengths l;
    if (kiroku == 3 || !print::kirokuStyleLengths(kiroku, version, layout, true, l))
        return 0;
    return l.main + l.severe;
}

void Hhc_TabletCut(const QString& s, int kiroku, int version, int layout, QString& marks, QString& obd)
{
    obd.clear();
    print::StyleLengths l;
    if (version != 4 || kiroku == 3 || !print::kirokuStyleLengths(kiroku, version, layout, true, l)) {
        marks = s; // a two-wheeler's string, or another edition's, is kept whole
        return;
    }
    // The string is laid out as main marks, one OBD mark if the kind has it, then severe marks.
    // With main 5, OBD and severe 2, eight characters give 5 + 2 marks and the sixth as OBD. For a
    // string of six the severe count drops to 0; without this limit right() would take characters
    // of the main part a second time.
    const int severe = std::min(l.severe, int(std::max<qsizetype>(0, s.size() - l.main - (l.obd ? 1 : 0))));
    marks = s.left(l.main) + s.right(severe);
    if (l.obd && s.size() > l.main)
        obd = s.mid(l.main, 1);
}

bool Hhc_ImportFile(const QString& path, int hhcType)
{
    const QString name = QFileInfo(path).fileName();
    if (hhcType == 4) {
        // Characters 2-16 of the name: the vehicle's display ID.
        const QString carId = name.mid(1, 15);
        return transaction(path, [&] {
            Job j;
            onJob(j, carId, [&] { Hhc_ApplyTablet(j, path); });
        });
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // Closed before the import, because transaction deletes the file and Windows refuses to delete
    // one that is open.
    f.close();
    // A file shorter than its two blocks is still being written (a PDA copying it in) or was cut short:
    // it stays for a later pass, as the line poll leaves a file that is not whole.
    if (bytes.size() < 2 * kHhcFrameSize)
        return false;
    const QByteArray b1 = bytes.left(kHhcFrameSize), b2 = bytes.mid(kHhcFrameSize, kHhcFrameSize);
    const QString recv = HhcRecvFile_Name(b1);
    if (recv == kHhcUnknownFile)
        return transaction(path, [] {
            // Blocks that yield no usable vehicle name are reported as not found, which leads
            // transaction to explain and discard them.
            throw ImportError{DbNotFound, QString(), QStringLiteral("Fインデックス")};
        });
    // Strips the leading "H" and the four characters of ".bin". The ID therefore comes from the
    // block's contents, not from the name the file has on disk.
    const QString carId = recv.mid(1, recv.size() - 5);
    return transaction(path, [&] {
        Job j;
        j.completion = b1.size() > 20 && b1[20] == '4';
        onJob(j, carId, [&] { Hhc_ApplyBlocks(j, b1, b2, hhcType); });
    });
}

void Hhc_RecvFilesRun()
{
    const QString dir = settings::paths().HhcTempDir;
    // An empty path would make QDir list the working directory.
    if (dir.isEmpty())
        return;
    // The terminals write ".bin", ".BIN" or any other case: the names compare without regard to case.
    const QStringList files = QDir(dir).entryList({QStringLiteral("H*.bin")}, QDir::Files, QDir::Name);
    const int hhcType = settings::sysIni().HhcType();
    for (const QString& f : files)
        Hhc_ImportFile(dir + u'/' + f, hhcType);
}

} // namespace lm::line
