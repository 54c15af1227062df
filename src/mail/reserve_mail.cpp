#include "mail/reserve_mail.h"

#include "base/messages.h"
#include "mail/mail_transport.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_slots.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <QFileInfo>

namespace lm::mail
{

namespace
{

using lm::vb::kCrLf;
const QChar kWideSpace(0x3000);
constexpr int kValueCount = 22;

// "n:text" with n from 0 to 255: n.
std::optional<int> codeOf(const QString& value)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const int n = value.left(colon).trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 255 ? std::optional<int>(n) : std::nullopt;
}

// A date value; an empty one is the zero date (the form leaves unknown dates empty).
std::optional<QDateTime> mailDate(const QString& value)
{
    if (value.trimmed().isEmpty())
        return dao::zeroDate();
    const std::optional<QDate> d = reservations::ReserveDate_Parse(value.trimmed());
    return d ? std::optional<QDateTime>(QDateTime(*d, QTime(0, 0))) : std::nullopt;
}

// A whole number of digits, or 0 when empty.
std::optional<qint64> digitsOf(const QString& value, int maxDigits)
{
    const QString v = value.trimmed();
    if (v.isEmpty())
        return 0;
    if (v.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : v)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return v.toLongLong();
}

QString padRight(const QString& s, int width, QChar fill)
{
    return (s + QString(width, fill)).left(width);
}

QString dateText(const QDateTime& d)
{
    return d.date().toString(QStringLiteral("yyyy年MM月dd日"));
}

// "AM/PMhh時nn分": AM or PM and the 12-hour hour.
QString timeText(const QDateTime& t)
{
    const int h = t.time().hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return (h < 12 ? QStringLiteral("AM") : QStringLiteral("PM")) +
           QStringLiteral("%1時%2分")
               .arg(h12, 2, 10, QLatin1Char('0'))
               .arg(t.time().minute(), 2, 10, QLatin1Char('0'));
}

QString expand(const QString& tpl, const MailRequest& req, const YoyakuRec& existing)
{
    QString out;
    for (qsizetype i = 0; i < tpl.size(); ++i) {
        if (tpl[i] != QLatin1Char('%')) {
            out += tpl[i];
            continue;
        }
        if (++i >= tpl.size())
            break;
        switch (tpl[i].unicode()) {
        case u'%':
            out += QLatin1Char('%');
            break;
        case u'N':
            out += req.rec.依頼者;
            break;
        case u'C':
            out += req.rec.車両No;
            break;
        case u'D':
            out += dateText(req.rec.入庫予定日);
            break;
        case u'd':
            out += dateText(existing.入庫予定日);
            break;
        case u'T':
            out += timeText(req.rec.入庫予定時刻);
            break;
        case u't':
            out += timeText(existing.入庫予定時刻);
            break;
        default:
            break; // %K and unknown codes stand for nothing
        }
    }
    return out;
}

QStringList replyLines(int kind)
{
    const settings::MailSettings& m = settings::mailIni();
    return kind == ReplyOk ? m.OkText : m.NgText[size_t(kind - 1)];
}

QString lineText(const QString& l)
{
    return l == QLatin1String("NotFound") ? QString() : l;
}

// The booked row of the vehicle: 1 found, 0 not found, -1 a database failure.
int existingBooking(const QString& carId, YoyakuRec& existing)
{
    existing = YoyakuRec{};
    existing.車両ID = carId;
    int msg = 0;
    const DbResult r = Yoyaku_Access(ModeRead, existing, msg, QString(), 0);
    AllDB_Close();
    return r == DbOk ? 1 : r == DbNotFound ? 0 : -1;
}

bool sameAddress(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Books the request: the slot is counted again under the write lock, so that another workstation's
// booking in the same moment cannot overfill it. Nothing when the write failed; ReplyFull when the
// slot filled up meanwhile.
std::optional<int> book(MailRequest& req)
{
    using namespace reservations;
    req.rec.予約日 = env::now();
    req.rec.使用者.clear();
    req.rec.使用者住所.clear();
    req.rec.受付者 = QStringLiteral("メール予約");
    req.rec.車両ID = req.rec.車両No;
    req.rec.入庫 = 0;
    try {
        dao::Transaction t = DaoWs().beginTrans();
        int msg = 0;
        if (KakushuDB_Open(msg) != 0) {
            t.rollback();
            return std::nullopt;
        }
        const std::optional<ReserveSlot> slot =
            Reserve_SlotOf(holidaySettings(), req.rec.入庫予定時刻.time());
        if (slot && Reserve_SlotCount(*storeState().KakushuDb, req.rec.入庫予定日.date(), *slot) >=
                        holidaySettings().ReserveCapacity) {
            t.rollback();
            AllDB_Close();
            return ReplyFull;
        }
        msg = -1;
        if (Yoyaku_Access(ModeWrite, req.rec, msg) != DbOk) {
            t.rollback();
            AllDB_Close();
            return std::nullopt;
        }
        t.commit();
    } catch (const dao::DaoError& err) {
        Err_Raise(Frame_ResultOf(err), QStringLiteral("各種データ"), QStringLiteral("F予約"));
        DbError_Report(QStringLiteral("各種データ データベース"));
        AllDB_Close();
        return std::nullopt;
    } catch (const DbError& err) {
        err.raise();
        DbError_Report(QStringLiteral("各種データ データベース"));
        AllDB_Close();
        return std::nullopt;
    }
    AllDB_Close();
    return ReplyOk;
}

// Sends the answer when the shop has a server and an address and the sender is a plain address.
bool reply(MailTransport& transport, int kind, const MailRequest& req, const YoyakuRec& existing)
{
    const settings::MailSettings& m = settings::mailIni();
    if (m.Smtp.trimmed().isEmpty() || m.Address.trimmed().isEmpty() || req.sender.trimmed().isEmpty() ||
        !Mail_HeaderSafe(req.sender))
        return false;
    QString attachment;
    const QString form = settings::paths().DataDir + QStringLiteral("/Form/mailform.zip");
    if (kind >= ReplyFull && QFileInfo::exists(form))
        attachment = form;
    return transport.send(m.Smtp, {m.Address, req.sender, kReplySubject,
                                   MailReserve_ReplyBody(kind, req, existing), attachment});
}

} // namespace

std::optional<QString> MailBody_NextValue(qsizetype& position, const QString& body)
{
    const qsizetype eq = body.indexOf(QLatin1Char('='), position);
    if (eq < 0)
        return std::nullopt;
    const qsizetype end = body.indexOf(kCrLf, eq + 1);
    if (end < 0)
        return std::nullopt;
    position = end + 2;
    return body.mid(eq + 1, end - eq - 1);
}

QString MailCarId(const QString& office, const QString& classNo, const QString& kana, const QString& serial)
{
    const QString k = kana.isEmpty() ? QString(kWideSpace) : kana.right(1);
    return padRight(office, 4, kWideSpace) + QLatin1Char(' ') + padRight(classNo, 3, QLatin1Char(' ')) +
           QLatin1Char(' ') + k + QLatin1Char(' ') +
           (QString(4, QLatin1Char(' ')) + serial.right(4)).right(4);
}

std::optional<MailRequest> MailReserve_Read(const QString& sender, const QString& body)
{
    QStringList v;
    qsizetype pos = 0;
    for (int i = 0; i < kValueCount - 1; ++i) {
        const std::optional<QString> value = MailBody_NextValue(pos, body);
        if (!value)
            return std::nullopt;
        v << *value;
    }
    // The remarks run to the end of the body: their first line may be the body's last, without a CR LF.
    const qsizetype eq = body.indexOf(QLatin1Char('='), pos);
    if (eq < 0)
        return std::nullopt;
    v << body.mid(eq + 1);

    MailRequest req;
    YoyakuRec& r = req.rec;
    const std::optional<int> kind = codeOf(v[5]), inspection = codeOf(v[7]), arrival = codeOf(v[8]),
                             courtesy = codeOf(v[9]), carName = codeOf(v[19]);
    if (!kind || !inspection || !arrival || !courtesy || !carName)
        return std::nullopt;
    const QString when = v[6].trimmed();
    const qsizetype blank = when.indexOf(QLatin1Char(' '));
    const std::optional<QDate> day = reservations::ReserveDate_Parse(blank < 0 ? when : when.left(blank));
    const std::optional<QTime> time =
        blank < 0 ? std::nullopt : reservations::ReserveTime_Parse(when.mid(blank + 1).trimmed());
    const std::optional<QDateTime> first = mailDate(v[14]), expiry = mailDate(v[15]);
    const std::optional<qint64> mileage = digitsOf(v[16], 6), model = digitsOf(v[17], 5);
    const QString classText = v[18].trimmed();
    const std::optional<qint64> classNo = digitsOf(classText, 4);
    if (!day || !time || !first || !expiry || !mileage || !model || !classNo)
        return std::nullopt;

    r.依頼者 = v[0];
    r.依頼者郵便番号 = v[2];
    r.依頼者住所 = v[3];
    r.依頼者電話 = v[4];
    r.入庫予定日 = QDateTime(*day, QTime(0, 0));
    r.入庫予定時刻 = QDateTime(dao::zeroDate().date(), *time);
    r.検査 = uint8_t(*inspection);
    r.入庫方法 = uint8_t(*arrival);
    r.代車 = uint8_t(*courtesy);
    r.初度登録 = *first;
    r.車検満了日 = *expiry;
    r.走行距離 = int32_t(*mileage);
    r.型式指定 =
        v[17].trimmed().isEmpty() ? QString() : QStringLiteral("%1").arg(*model, 5, 10, QLatin1Char('0'));
    r.類別区分 = classText.isEmpty()     ? QString()
                 : classText.size() >= 3 ? classText
                                         : QStringLiteral("%1").arg(*classNo, 3, 10, QLatin1Char('0'));
    r.車種コード = int32_t((r.型式指定 + r.類別区分).toLongLong());
    r.車名コード = int16_t(*carName);
    r.型式 = v[20];
    r.メモ = v[21].trimmed();
    r.車両No = MailCarId(v[10], v[11], v[12], v[13]);
    const qsizetype lt = sender.indexOf(QLatin1Char('<')), gt = sender.indexOf(QLatin1Char('>'));
    req.sender = lt >= 0 && gt > lt ? sender.mid(lt + 1, gt - lt - 1) : sender;
    r.MailAdrs = req.sender;
    req.requestKind = *kind;
    req.inspectionText = v[7];
    return req;
}

QString MailReserve_ReplyBody(int kind, const MailRequest& req, const YoyakuRec& existing)
{
    QString tpl;
    for (const QString& l : replyLines(kind))
        tpl += lineText(l) + kCrLf;
    QString body = expand(tpl, req, existing);
    body += QStringLiteral("\n【ご指定予約日時】") + kCrLf;
    body += QStringLiteral("予約日：") + dateText(req.rec.入庫予定日) + kCrLf;
    body += QStringLiteral("予約時：") + timeText(req.rec.入庫予定時刻) + kCrLf + QLatin1Char('\n');
    body += QStringLiteral("【お客様情報】") + kCrLf;
    body += QStringLiteral("住　　所：") + req.rec.依頼者住所 + kCrLf;
    body += QStringLiteral("お客様名：") + req.rec.依頼者 + QStringLiteral(" 様") + kCrLf + QLatin1Char('\n');
    body += QStringLiteral("【車両情報】") + kCrLf;
    body += QStringLiteral("整備種別：") + req.inspectionText + kCrLf;
    body += QStringLiteral("登録番号：") + req.rec.車両No + kCrLf + QLatin1Char('\n');
    for (const QString& l : settings::mailIni().Signature)
        body += lineText(l) + kCrLf;
    return body;
}

ParseResult MailReserve_Parse(MailTransport& transport, const QString& sender, const QString& body)
{
    ParseResult result;
    std::optional<MailRequest> req = MailReserve_Read(sender, body);
    if (!req)
        return result; // unreadable: no booking, no answer, left on the server
    YoyakuRec existing;
    const int found = existingBooking(req->rec.車両No, existing);
    if (found < 0)
        return result;
    result.outcome = MailOutcome::Done;
    if (found == 1 && !sameAddress(req->sender, existing.MailAdrs))
        return result; // another sender's booking is neither changed nor disclosed
    const auto answer = [&](int kind) {
        if (reply(transport, kind, *req, existing))
            result.reply = kind;
    };
    if (found == 1 && req->requestKind == 0) {
        answer(ReplyBooked);
        return result;
    }
    if (reservations::Holiday_Check(req->rec.入庫予定日.date())) {
        answer(ReplyHoliday);
        return result;
    }
    const int count =
        reservations::Reserve_CountSlot(req->rec.入庫予定日.toString(QStringLiteral("yyyy/MM/dd")),
                                        req->rec.入庫予定時刻.toString(QStringLiteral("hh:mm")));
    if (count == -1) {
        answer(ReplyOutside);
        return result;
    }
    if (count >= reservations::holidaySettings().ReserveCapacity) {
        answer(ReplyFull);
        return result;
    }
    const std::optional<int> booked = book(*req);
    if (!booked) {
        result.outcome = MailOutcome::Keep;
        return result;
    }
    result.booked = *booked == ReplyOk;
    answer(*booked);
    return result;
}

void MailReserve_Fetch(MailTransport& transport)
{
    const settings::MailSettings& m = settings::mailIni();
    const int n = transport.popOpen(m.Pop, m.User, m.Password);
    int reserveCount = 0;
    for (int i = 1; i <= n; ++i) {
        const std::optional<MailStatus> st = transport.popStatus(i);
        if (!st || !st->subject.contains(kReserveSubject))
            continue;
        const std::optional<QString> body = transport.popBody(i);
        if (!body)
            continue;
        const ParseResult r = MailReserve_Parse(transport, st->sender, *body);
        if (r.booked)
            ++reserveCount;
        if (r.outcome == MailOutcome::Done)
            transport.popDelete(i);
    }
    transport.popClose();
    if (reserveCount > 0)
        Msg_Info(QStringLiteral("ﾒｰﾙによる車検/整備予約が ") + QString::number(reserveCount) +
                     QStringLiteral("件 入りました"),
                 QStringLiteral("ﾒｰﾙ予約"), 0);
}

} // namespace lm::mail
