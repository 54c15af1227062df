#include "certificate/electronic/ejibai_return.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "certificate/screen/hoteki_load.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/input_boundary.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/sharyo_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace lm::certificate
{

namespace
{

constexpr int kFields = 58;
// Beyond this the length cannot be a period of insurance; it would only overflow the date arithmetic.
constexpr double kLongestLength = 100000;

// A date written yyyymmdd.
std::optional<QDateTime> returnedDate(const QString& text)
{
    if (text.size() != 8)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const QDate d(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return QDateTime(d, QTime(0, 0));
}

// The dates a certificate's insurance fields hold: days of 平成 or 令和 with an era year of two digits.
bool certificateDate(const QDateTime& d)
{
    return d.date() >= QDate(1989, 1, 8) && d.date() <= QDate(2117, 12, 31);
}

// The end of the period: the start plus `length` units of the interval code.
std::optional<QDateTime> periodEnd(const QDateTime& start, const QString& length, const QString& unit)
{
    try {
        const double n = vb::CDbl(length);
        if (std::fabs(n) > kLongestLength)
            return std::nullopt;
        return vb::fromSerial(vb::DateAdd(unit.toLower(), n, vb::toSerial(start)));
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// The kind's leading number is 1 or 2, compared as it stands (never cast: "9e99" or a number beyond
// the range of a double is no kind).
bool newRegistrationKind(const QString& field)
{
    try {
        const double kind = vb::Val(field);
        return kind == 1 || kind == 2;
    } catch (const vb::VbError&) {
        return false;
    }
}

// A refusal that names the returned value.
QString valueRefusal(const QString& what, const QString& value, const QString& as)
{
    return what + QStringLiteral("[") + value + QStringLiteral("]は") + as +
           QStringLiteral("として扱えません｡");
}

// The first line of the file; nullopt when it cannot be read or is empty.
std::optional<QString> firstLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        return std::nullopt;
    return cp932::decode(line);
}

// The import's refusal; `reason` names the returned value that refused it, when one did.
struct ImportFailed {
    QString reason;
};

void requireReturn(DbResult r, bool notFoundAccepted = false)
{
    if (r == DbOk || (notFoundAccepted && r == DbNotFound))
        return;
    throw ImportFailed{};
}

void failed(const QString& reason)
{
    Msg_Exclamation(QStringLiteral("e-JiBAi戻しデータを取り込めませんでした！") +
                        (reason.isEmpty() ? QString() : vb::kCrLf + reason),
                    QStringLiteral("e-JiBAi連携エラー！"), 0);
}

// Puts the file back in place when the import did not commit.
struct SetAside {
    QString path;
    QString aside;
    bool committed = false;
    ~SetAside()
    {
        if (!committed && !aside.isEmpty() && QFileInfo::exists(aside))
            QFile::rename(aside, path);
    }
};

// The returned values on the insurance record as stored now and the index marks of the vehicle, in one
// transaction. The file is set aside under another name before the commit (a file that cannot be taken
// away fails the import with nothing stored), deleted after it, and put back when the commit fails.
void store(const QString& carIdDisp, const EJibaiReturn& ret, const std::optional<QString>& insurerName,
           const QString& path)
{
    dao::Transaction t = DaoWs().beginTrans();
    HokenRec h;
    h.車両ID = carIdDisp;
    JobRow_Receive(h, [&](HokenRec& now) { EJibaiReturn_Fill(now, ret, insurerName); });
    IndexRec idx;
    idx.車両ID = carIdDisp;
    JobRow_Update(idx, [](IndexRec& now) {
        now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | print::prog1::CertEntered);
        now.進捗状況2 = int32_t(uint32_t(now.進捗状況2) | print::prog2::InsuranceEntered);
    });
    SetAside guard{path, QString()};
    if (QFileInfo::exists(path)) {
        guard.aside = path + QStringLiteral(".taken");
        if (QFileInfo::exists(guard.aside) && !QFile::remove(guard.aside))
            throw ImportFailed{};
        if (!QFile::rename(path, guard.aside)) {
            guard.aside.clear();
            throw ImportFailed{};
        }
    }
    t.commit();
    guard.committed = true;
    if (!guard.aside.isEmpty())
        QFile::remove(guard.aside);
}

} // namespace

std::optional<EJibaiReturn> EJibaiReturn_Parse(const QString& line, QString* refusal)
{
    const auto refuse = [refusal](const QString& reason) -> std::optional<EJibaiReturn> {
        if (refusal)
            *refusal = reason;
        return std::nullopt;
    };
    // Bytes that are no CP932 text (read as U+FFFD) would reach the insurance record changed.
    if (line.contains(QChar(0xFFFD)))
        return refuse(QString());
    const QStringList f = QString(line).remove(QLatin1Char('"')).split(QLatin1Char(','));
    if (f.size() < kFields)
        return refuse(QString());
    EJibaiReturn r;
    const std::optional<QDateTime> start = returnedDate(f[9]);
    if (!start || !certificateDate(*start))
        return refuse(valueRefusal(QStringLiteral("保険期間の始期"), f[9], QStringLiteral("日付")));
    r.start = *start;
    const std::optional<QDateTime> end = periodEnd(r.start, f[10], f[11]);
    // A period ends after it starts, on a day the certificate can show.
    if (!end || *end <= r.start || !certificateDate(*end))
        return refuse(valueRefusal(QStringLiteral("保険期間"), f[10] + f[11], QStringLiteral("期間")));
    r.end = *end;
    r.insurerCode = f[0];
    r.newExpiry = returnedDate(f[13]);
    if (r.newExpiry && !certificateDate(*r.newExpiry))
        return refuse(valueRefusal(QStringLiteral("車検満了日"), f[13], QStringLiteral("日付")));
    r.newRegistration = newRegistrationKind(f[39]);
    r.holder = (vb::Trim(f[26]) + vb::Trim(f[27])).left(50);
    r.certificateNo = f[57];
    return r;
}

void EJibaiReturn_Fill(HokenRec& h, const EJibaiReturn& r, const std::optional<QString>& insurerName)
{
    if (r.newRegistration)
        h.継中構区分 = 1;
    if (r.newExpiry)
        h.車検満了日 = *r.newExpiry;
    h.保険期間自控 = r.start;
    h.保険期間至 = r.end;
    h.証明書番号2 = r.certificateNo;
    if (insurerName)
        h.保険会社名2 = *insurerName;
    h.保険契約者2 = r.holder;
}

std::optional<QString> Insurer_NameOfCode(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    std::optional<QString> name;
    Insurers_Run([&](dao::Database& db, const QString& table) {
        dao::Recordset rs =
            db.openRecordset(table, dao::dbReadOnly, {{QStringLiteral("損保会社コード"), code}});
        if (!rs.eof())
            name = rs.value(QStringLiteral("損保会社名")).toString();
    });
    return name;
}

bool EJibaiReturn_Import(const QString& carIdDisp)
{
    struct CloseAll {
        ~CloseAll() { AllDB_Close(); }
    } closeAll;
    bool imported = false;
    QString reason;
    const std::optional<InputFault> fault = Input_Read([&] {
        try {
            int quiet = 0;
            SharyoRec v;
            v.車両ID = carIdDisp;
            const DbResult vehicle = Sharyo_Access(ModeRead, v, quiet);
            requireReturn(vehicle, true);
            const QString chassis = vehicle == DbOk ? vb::Trim(v.車台番号) : QString();
            // A vehicle without a chassis number has no return file.
            if (chassis.isEmpty())
                return;
            // No return file can lie under a name the folder refuses (one that would leave it, or letters
            // the e-JIBAI side never writes): as for any vehicle without a return file, nothing happens.
            const std::optional<QString> path = EJibaiReturn_Path(settings::paths().eJibaiReturnDir, chassis);
            if (!path || !QFileInfo(*path).isFile())
                return;
            const std::optional<QString> line = firstLine(*path);
            if (!line)
                throw ImportFailed{};
            QString refusal;
            const std::optional<EJibaiReturn> ret = EJibaiReturn_Parse(*line, &refusal);
            if (!ret)
                throw ImportFailed{refusal};
            store(carIdDisp, *ret, Insurer_NameOfCode(ret->insurerCode), *path);
            imported = true;
        } catch (const ImportFailed& e) {
            reason = e.reason;
            throw;
        }
    });
    if (!fault)
        return imported;
    // Whatever refused the import, nothing is stored and the file stays for the next opening.
    failed(reason);
    return false;
}

} // namespace lm::certificate
