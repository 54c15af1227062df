#include "mail/reserve_mail.h"

#include "base/messages.h"
#include "mail/mail_log.h"
#include "mail/mail_transport.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_slots.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "store/write_check.h"
#include "store/yoyaku_table.h"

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

// `existing` is the vehicle's booking the answer may tell (%d, %t); none for another sender's.
QString expand(const QString& tpl, const MailRequest& req, const std::optional<YoyakuRec>& existing)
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
            if (existing)
                out += dateText(existing->入庫予定日);
            break;
        case u'T':
            out += timeText(req.rec.入庫予定時刻);
            break;
        case u't':
            if (existing)
                out += timeText(existing->入庫予定時刻);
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

bool sameAddress(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The answers the shop sends at all: a server and its own address.
bool answersOn()
{
    const settings::MailSettings& m = settings::mailIni();
    return !m.Smtp.trimmed().isEmpty() && !m.Address.trimmed().isEmpty();
}

// A parsed mailbox address an answer can go to.
bool answerable(const QString& sender)
{
    return !sender.trimmed().isEmpty() && Mail_HeaderSafe(sender) && sender.contains(QLatin1Char('@'));
}

// What a request meets in the vehicle's row: no booking (no row, or an arrived one), the sender's own
// pending booking, or another sender's.
enum class Holder { None, Own, Other };
Holder holderOf(const std::optional<YoyakuRec>& row, const QString& sender)
{
    if (!row || row->入庫 != 0)
        return Holder::None;
    return sameAddress(sender, row->MailAdrs) ? Holder::Own : Holder::Other;
}

// The request decided against the vehicle's row and the slot, and booked when both allow it, in one write
// transaction: a booking another workstation or mail made in the meantime is met, never overwritten,
// and the slot is counted under the write lock. Nothing when the database failed.
struct Decision {
    int reply = ReplyOk;
    bool booked = false;
    std::optional<YoyakuRec> shown; // the booking the answer may tell
};
std::optional<Decision> decideAndBook(MailRequest& req)
{
    using namespace reservations;
    Decision d;
    // A request the vehicle's row or the slot does not allow: the reply, and the booking it may tell.
    struct Refuse {
        int reply;
        std::optional<YoyakuRec> shown;
    };
    const auto decide = [&](const std::optional<YoyakuRec>& existing) {
        const Holder holder = holderOf(existing, req.sender);
        // Another sender's booking is neither changed nor told.
        if (holder == Holder::Other)
            throw Refuse{ReplyBooked, std::nullopt};
        // The same request again (a fetch whose answer or delete failed, another board's fetch of the
        // same mail): the sender's booking of that day and time, pending or arrived since, is its result.
        const bool same = existing && sameAddress(req.sender, existing->MailAdrs) &&
                          existing->入庫予定日.date() == req.rec.入庫予定日.date() &&
                          existing->入庫予定時刻.time() == req.rec.入庫予定時刻.time();
        if (same)
            throw Refuse{ReplyOk, existing};
        if (holder == Holder::Own && req.requestKind == 0)
            throw Refuse{ReplyBooked, existing};
        if (Holiday_Check(req.rec.入庫予定日.date()))
            throw Refuse{ReplyHoliday, existing};
        const std::optional<ReserveSlot> slot =
            Reserve_SlotOf(holidaySettings(), req.rec.入庫予定時刻.time());
        if (!slot)
            throw Refuse{ReplyOutside, existing};
        // A change of the sender's own booking leaves its old place.
        const QString replaced = holder == Holder::Own ? req.rec.車両No : QString();
        if (Reserve_SlotCount(*storeState().KakushuDb, req.rec.入庫予定日.date(), *slot, replaced) >=
            holidaySettings().ReserveCapacity)
            throw Refuse{ReplyFull, existing};
        req.rec.予約日 = env::now();
        req.rec.使用者.clear();
        req.rec.使用者住所.clear();
        req.rec.受付者 = QStringLiteral("メール予約");
        req.rec.入庫 = 0;
    };
    const int reportsAtStart = DbError_ReportCount();
    try {
        dao::Transaction t = DaoWs().beginTrans();
        int msg = 0;
        if (KakushuDB_Open(msg) != 0) {
            t.rollback();
            AllDB_Close();
            return std::nullopt;
        }
        req.rec.車両ID = req.rec.車両No;
        try {
            // The request is decided on the vehicle's row as stored now, in the transaction that books it:
            // a booking another workstation or mail made in the meantime is met, never written over.
            Yoyaku_Book(req.rec, decide);
        } catch (const Refuse& r) {
            t.rollback();
            AllDB_Close();
            d.reply = r.reply;
            d.shown = r.shown;
            return d;
        } catch (const WriteFailed& f) {
            t.rollback();
            WriteFailed_Report(f, QStringLiteral("各種データ データベース"), reportsAtStart);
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
    d.booked = true;
    return d;
}

// Sends the answer; false when it did not go out (no server or address, a send failure).
bool reply(MailTransport& transport, int kind, const MailRequest& req, const std::optional<YoyakuRec>& shown)
{
    const settings::MailSettings& m = settings::mailIni();
    if (!answersOn())
        return false;
    QString attachment;
    const QString form = settings::paths().DataDir + QStringLiteral("/Form/mailform.zip");
    if (kind >= ReplyFull && QFileInfo::exists(form))
        attachment = form;
    QString error;
    if (transport.send(
            m.Smtp,
            {m.Address, req.sender, kReplySubject, MailReserve_ReplyBody(kind, req, shown), attachment},
            &error))
        return true;
    qCWarning(lcMail).noquote() << "reservation answer to" << req.sender << "not sent:" << error;
    return false;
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
    // A name or address longer than the booking's box takes (what its printed items hold) is no value the
    // booking can take, as a mileage past its digits: the mail stays for the clerk.
    if (!print::Box_Holds(print::Box::CustomerName, v[0]) ||
        !print::Box_Holds(print::Box::CustomerAddress, v[3]))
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
    req.sender = sender.trimmed();
    r.MailAdrs = req.sender;
    req.requestKind = *kind;
    req.inspectionText = v[7];
    return req;
}

QString MailReserve_ReplyBody(int kind, const MailRequest& req, const std::optional<YoyakuRec>& existing)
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
    // Unreadable, or from no address an answer could go to: no booking, no answer, left for the clerk.
    if (!req || !answerable(req->sender))
        return result;
    const std::optional<Decision> d = decideAndBook(*req);
    if (!d)
        return result;
    result.booked = d->booked;
    if (reply(transport, d->reply, *req, d->shown))
        result.reply = d->reply;
    // Taken off the server once answered; a booking of a shop that sends no answers is its own result.
    // A refusal nobody was told of stays for the clerk.
    const bool taken = result.reply || (d->reply == ReplyOk && !answersOn());
    result.outcome = taken ? MailOutcome::Done : MailOutcome::Keep;
    return result;
}

void MailReserve_Fetch(MailTransport& transport)
{
    const settings::MailSettings& m = settings::mailIni();
    QString error;
    const int n = transport.popOpen(m.Pop, m.User,
                                    std::function<QString()>([&m] { return m.Password.value(); }), &error);
    if (n < 0)
        qCWarning(lcMail).noquote() << "mailbox" << m.Pop << "of" << m.User << "not read:" << error;
    int reserveCount = 0, kept = 0;
    for (int i = 1; i <= n; ++i) {
        const std::optional<MailStatus> st = transport.popStatus(i);
        if (!st || !st->subject.contains(kReserveSubject))
            continue;
        // A body that does not decode in its charset is kept as an unreadable one is.
        const std::optional<QString> body = transport.popBody(i);
        ParseResult r;
        // A request whose taking fails below (the store, a value the reading cannot take) stays on the
        // server for the clerk, as an unreadable one does; the fetch goes on with the next mail.
        if (body && Input_Read([&] { r = MailReserve_Parse(transport, st->address, *body); })) {
            AllDB_Close();
            r = ParseResult{};
        }
        if (r.booked)
            ++reserveCount;
        if (r.outcome == MailOutcome::Done)
            transport.popDelete(i);
        else
            ++kept;
    }
    transport.popClose();
    if (kept > 0)
        Status_Show(MailReserve_KeptText(kept));
    if (reserveCount > 0)
        Msg_Info(QStringLiteral("ﾒｰﾙによる車検/整備予約が ") + QString::number(reserveCount) +
                     QStringLiteral("件 入りました"),
                 QStringLiteral("ﾒｰﾙ予約"), 0);
}

QString MailReserve_KeptText(int count)
{
    return QStringLiteral("受付できない予約依頼ﾒｰﾙが ") + QString::number(count) +
           QStringLiteral("件 ﾒｰﾙｻｰﾊﾞｰに残っています");
}

} // namespace lm::mail
