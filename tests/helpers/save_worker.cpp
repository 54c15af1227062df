// A workstation of the save property run, as its own process: it makes screen-like edits through the real
// save functions of the job rows, the customer master and the shared settings files, and a checker proves
// afterwards that no acknowledged change was lost:
//
//   lm_save_worker setup <dbdir> <datadir>
//       a store folder with one job on the board (CarA) and one vehicle in the history (CarB), and the
//       settings files the saves write (SYSINIT.ini, HOLIDAY.ini).
//   lm_save_worker run <dbdir> <datadir> <terminal> <seed> <millis>|<n>steps <barrier-dir>
//       after "<barrier-dir>/go" (waited for, bounded): for <millis> ms (or <n> steps) picks a save path at
//       random (seeded), loads it as its screen does, changes one or two of its boxes to values of its own
//       and saves; a load is kept open across the next steps (the other workstations' saves) now and then.
//       Prints a line per save:
//         A <unit> <value> <start-ns> <end-ns>    an acknowledged change of one unit (blanks written as _)
//         W <unit> <value> <start-ns> <end-ns> <path>
//                                                 a unit of the rows a sheet's save wrote (the rows as it
//                                                 read them again) that the save did not change
//         N <unit> <value>                        the change just acknowledged was the value its box
//                                                 showed (a save writes nothing for it: a fault of the run)
//         R <path> <told>                         a refused save; told 1 when the clerk was told
//         X <unit> <value> <start-ns> <end-ns>    what the refused save would have stored
//         F <path> <message>                      a screen that could not load (the run fails)
//         END <saves> <refused> <unloaded>
//   lm_save_worker check <dbdir> <datadir> <log>...
//       reads every unit as stored now and proves of each: its value is that of an acknowledged change that
//       no other acknowledged change of the unit began after (a change that came later replaced it), a unit
//       that only grows (a list member) holds every member acknowledged; every W unit held, as the save
//       wrote it, a value the unit had during that save; every refusal was told; no acknowledged change was
//       the value its box showed. Prints what it found (a unit written back wrong with its workstation and
//       the acknowledged changes of the unit about that save); exit code 0 when nothing was lost.

#include "barrier.h"
#include "certificate/issue/issue_store.h"
#include "certificate/screen/hoteki_load.h"
#include "estimates/est_settings.h"
#include "jobs/intake/cardb_list.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_write.h"
#include "lmstool/exhaust_choice.h"
#include "masters/customer_flow.h"
#include "measure/result_view.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "recordbook/print_state.h"
#include "recordbook/print_state_store.h"
#include "reports/diagnosis/sindan_load.h"
#include "reports/instruction/siji_load.h"
#include "reservations/business_calendar.h"
#include "reservations/holiday_keys.h"
#include "reservations/holiday_settings.h"
#include "reservations/reserve_slots.h"
#include "settings/mesinit_settings.h"
#include "settings/mitsumori_settings.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <optional>

using namespace lm;
namespace hk = lm::reservations::holiday;

namespace
{

const QString CarA = QStringLiteral("品川　　 500 さ 1234"); // on the board
const QString CarB = QStringLiteral("品川　　 500 さ 5678"); // in the history only
constexpr int kSymbolRows = 3;
// The bits of 進捗状況1 another screen sets and clears (none of them the sheets' own).
constexpr std::array<int, 4> kOtherBits{1, 4, 5, 6};
const QStringList& carDbPool()
{
    static const QStringList pool = [] {
        QStringList p;
        for (int i = 0; i < 24; ++i)
            p << QStringLiteral("車種%1").arg(i, 2, 10, QLatin1Char('0'));
        return p;
    }();
    return pool;
}

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Answers every question Yes and counts what it was shown.
class CountingPrompter : public Prompter
{
public:
    int ask(const MessageRequest& r) override
    {
        ++shown;
        last = r.title + u'|' + r.text;
        return AnsYes;
    }
    int shown = 0;
    QString last;
};

void useFolders(const QString& dbDir, const QString& dataDir)
{
    storeState().DataBaseDir = dbDir;
    settings::paths().DataBaseDir = dbDir;
    settings::paths().DataDir = dataDir;
    settings::sysIni().NoLineLink = true;
}

// ---- the units as stored now ------------------------------------------------------------------------------

QString dateText(const QDateTime& d)
{
    return d.date().isValid() && d != dao::zeroDate() ? d.date().toString(Qt::ISODate) : QStringLiteral("-");
}

template <class Rec> Rec storedRow(const QString& carId, int visit = 1)
{
    Rec r;
    r.車両ID = carId;
    if constexpr (std::is_same_v<Rec, KensaRec>)
        r.VisitSlot = uint8_t(visit);
    int quiet = 0;
    JobRow<Rec>::access(ModeRead, r, quiet);
    return r;
}

QString iniValue(const QString& file, const QString& section, const QString& key)
{
    return ini::GetPrivateProfileString(section, key, QStringLiteral("-"), file);
}

QString sysinit()
{
    return settings::paths().DataDir + u'/' + settings::sysinit::kFileName;
}

// A text unit as logged: a value of blanks or none is written as "<...>" around it, so that a log line
// keeps its words (the run stores values with blanks, which the screens show trimmed or compacted).
QString textUnit(const QString& v)
{
    return u'<' + QString(v).replace(u' ', u'_').replace(u'\u3000', QStringLiteral("__")) + u'>';
}

// The units of the job's rows, as the records hold them (a record absent: its units left out).
QMap<QString, QString> jobUnits(const IndexRec* index, const KokyakuRec* customer, const SharyoRec* vehicle,
                                const KensaRec* kensa)
{
    QMap<QString, QString> u;
    if (index) {
        u[QStringLiteral("index.受付日")] = dateText(index->受付日);
        // The step bits other than those the saves set: each a packed element of its own.
        for (const int bit : kOtherBits)
            u[QStringLiteral("index.進捗状況1.%1").arg(bit)] =
                QString::number((uint32_t(index->進捗状況1) >> bit) & 1u);
    }
    if (customer) {
        u[QStringLiteral("customer.受付日0")] = dateText(customer->受付日[0]);
        u[QStringLiteral("customer.依頼者電話")] = textUnit(customer->依頼者電話);
        u[QStringLiteral("customer.MailAdrs")] = textUnit(customer->MailAdrs);
        u[QStringLiteral("customer.依頼者")] = textUnit(customer->依頼者);
    }
    if (kensa) {
        u[QStringLiteral("kensa.点検日")] = dateText(kensa->点検日);
        u[QStringLiteral("kensa.タイヤ溝0")] = QString::number(double(kensa->タイヤ溝[0]), 'f', 1);
        u[QStringLiteral("kensa.パッド残り1")] = QString::number(double(kensa->パッド残り[1]), 'f', 1);
    }
    if (vehicle) {
        u[QStringLiteral("vehicle.車検満了日")] = dateText(vehicle->車検満了日);
        u[QStringLiteral("vehicle.走行距離0")] = QString::number(vehicle->走行距離[0]);
        u[QStringLiteral("vehicle.タンク容量1")] = QString::number(vehicle->タンク容量1);
        u[QStringLiteral("vehicle.車台番号")] = textUnit(vehicle->車台番号);
    }
    return u;
}

// Every unit the run changes, by name, as stored now.
QMap<QString, QString> storedUnits()
{
    const JobDbSession session;
    const IndexRec index = storedRow<IndexRec>(CarA);
    const KokyakuRec customer = storedRow<KokyakuRec>(CarA);
    const SharyoRec vehicle = storedRow<SharyoRec>(CarA);
    const KensaRec kensa = storedRow<KensaRec>(CarA);
    QMap<QString, QString> u = jobUnits(&index, &customer, &vehicle, &kensa);
    const KokyakuRec master = storedRow<KokyakuRec>(CarB);
    u[QStringLiteral("master.依頼者電話")] = master.依頼者電話;
    u[QStringLiteral("master.依頼者住所")] = master.依頼者住所;
    u[QStringLiteral("master.受付者")] = master.受付者;
    AllDB_Close();
    const QString holiday = reservations::HolidayIni_Path();
    for (const QString& rule : {QStringLiteral("定休日①"), QStringLiteral("定休日②")})
        for (const QString& key : {QStringLiteral("曜日"), QStringLiteral("週")})
            u[rule + u'.' + key] = iniValue(holiday, rule, key);
    for (const QString& key : {hk::kStartTime, hk::kEndTime, hk::kInterval, hk::kCapacity})
        u[QStringLiteral("予約.") + key] = iniValue(holiday, hk::kSchedule, key);
    u[QStringLiteral("年度.開始月")] = iniValue(holiday, hk::kFiscal, hk::kFiscalStart);
    namespace sk = settings::sysinit;
    u[QStringLiteral("見積.消費税率")] = iniValue(sysinit(), sk::kEstimate, sk::kTaxRate);
    u[QStringLiteral("見積.0印字会社名")] = iniValue(sysinit(), sk::kEstimate, u'0' + sk::kEstimateCompany);
    return u;
}

// The members of the lists that only grow.
QSet<QString> storedMembers()
{
    QSet<QString> m;
    for (const QString& name :
         ini::GetPrivateProfileString(settings::sysinit::kMasters, QStringLiteral("使用車種DB"), QString(),
                                      sysinit())
             .split(u':', Qt::SkipEmptyParts))
        m << QStringLiteral("車種DB:") + name;
    for (int row = 0; row < kSymbolRows; ++row) {
        const QString key = settings::haigasKey(row, settings::sysinit::kHaigasMarks);
        for (const QString& s :
             ini::GetPrivateProfileString(settings::sysinit::kHaigas, key, QString(), sysinit())
                 .split(u':', Qt::SkipEmptyParts))
            m << QStringLiteral("排ガス%1:").arg(row + 1) + s;
    }
    return m;
}

// ---- setup
// --------------------------------------------------------------------------------------------------

int setup()
{
    schema::Schema_CreateMissing(storeState().DataBaseDir);
    schema::Schema_CreateMasters(storeState().DataBaseDir);
    const DbResult r = Writes_InTransactionQuiet([] {
        IndexRec index;
        index.車両ID = CarA;
        index.入庫回数 = 1;
        index.進捗状況1 = 0x1;
        // The reception day as the intake stores it, on the board row and the customer's visit alike.
        index.受付日 = QDateTime(QDate(2024, 6, 1), QTime());
        JobRow_Write(index);
        KokyakuRec customer;
        customer.車両ID = CarA;
        // Stored in the forms the screens show otherwise: blanks around a name, a phone with blanks (shown
        // compacted), a mileage of 0 at the visit (an empty box), a chassis number with a trailing blank.
        customer.依頼者 = QStringLiteral(" 見本　太郎 ");
        customer.依頼者電話 = QStringLiteral("03 0000 0000");
        customer.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        JobRow_Write(customer);
        SharyoRec vehicle;
        vehicle.車両ID = CarA;
        vehicle.記録簿 = 0;
        vehicle.車検満了日 = QDateTime(QDate(2024, 6, 20), QTime());
        vehicle.走行距離[0] = vehicle.走行距離[1] = 40000;
        vehicle.車台番号 = QStringLiteral("ABC-0001 ");
        vehicle.燃料タンク数 = 1;
        vehicle.タンク容量1 = 40;
        JobRow_Write(vehicle);
        ShashuRec model; // the job's own car model: the sheets read no car-model master
        model.車両ID = CarA;
        model.型式 = QStringLiteral("DBA-XYZ1");
        model.形状コード = 1;
        model.車名コード = 1;
        model.車両重量 = 1200;
        JobRow_Write(model);
        KensaRec kensa;
        Kensa_Clear(kensa, KensaSettings::current());
        kensa.車両ID = CarA;
        kensa.VisitSlot = 1;
        kensa.点検日 = QDateTime(QDate(2024, 6, 2), QTime());
        JobRow_Write(kensa);
        KokyakuRec master;
        master.車両ID = CarB;
        master.車両No = QStringLiteral("5678");
        master.依頼者 = QStringLiteral("履歴　花子");
        master.依頼者電話 = QStringLiteral("03-1111-1111");
        master.受付日[0] = QDateTime(QDate(2023, 6, 1), QTime());
        JobRow_Write(master);
    });
    AllDB_Close();
    if (r != DbOk)
        return 1;
    // The units as set up: what a save may find before any acknowledged change (the checker's start).
    {
        QFile f(storeState().DataBaseDir + QStringLiteral("/units-at-setup.txt"));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QTextStream out(&f);
        const QMap<QString, QString> u = storedUnits();
        for (auto it = u.cbegin(); it != u.cend(); ++it)
            out << it.key() << u' ' << it.value() << u'\n';
    }
    return ini::WriteProfileKeys({{QStringLiteral("定休日①"), QStringLiteral("曜日"), QStringLiteral("1")},
                                  {QStringLiteral("定休日①"), QStringLiteral("週"), QStringLiteral("-1")},
                                  {QStringLiteral("定休日②"), QStringLiteral("曜日"), QStringLiteral("0")},
                                  {QStringLiteral("定休日②"), QStringLiteral("週"), QStringLiteral("0")},
                                  {hk::kSchedule, hk::kStartTime, QStringLiteral("09:00")},
                                  {hk::kSchedule, hk::kEndTime, QStringLiteral("18:00")},
                                  {hk::kSchedule, hk::kInterval, QStringLiteral("30")},
                                  {hk::kSchedule, hk::kCapacity, QStringLiteral("5")}},
                                 reservations::HolidayIni_Path()) &&
                   ini::WriteProfileKeys(
                       {{settings::sysinit::kEstimate, settings::sysinit::kTaxRate, QStringLiteral("10")},
                        {settings::sysinit::kMasters, QStringLiteral("使用車種DB"),
                         QStringLiteral("車種00:")}},
                       sysinit())
               ? 0
               : 1;
}

// ---- the run
// ------------------------------------------------------------------------------------------------

// One workstation's screens: a save path loads what its screen shows and saves what the clerk changed.
class Station
{
public:
    Station(QString terminal, quint32 seed) : terminal_(std::move(terminal)), rnd_(seed), number_(seed % 97)
    {
    }

    // One step: a screen of a path is opened (and left open now and then), or the open one is saved.
    void step()
    {
        const int path = int(rnd_.bounded(uint(kPaths)));
        std::function<void()>& open = open_[path];
        if (!open) {
            open = load(path);
            if (!open) {
                ++unloaded_;
                std::printf("F %d %s\n", path,
                            QString(prompter_.last).replace(u'\n', u' ').toUtf8().constData());
                return;
            }
            if (rnd_.bounded(100u) < 35)
                return; // kept open across the others' saves
        }
        const std::function<void()> save = std::move(open);
        open = {};
        save();
    }
    void end() { std::printf("END %d %d %d\n", saves_, refused_, unloaded_); }

private:
    static constexpr int kPaths = 14;

    QString token()
    {
        ++serial_;
        return QStringLiteral("%1%2").arg(number_).arg(serial_);
    }
    // A day of this century that the saves have not just used: a long run counts far past the days a
    // date column holds (the year 9999), so the days go round.
    QDate day()
    {
        ++serial_;
        return QDate(2000, 1, 1).addDays((qint64(serial_) * 97 + number_) % 36500);
    }
    // A value the clerk types into a box: one the box did not show. The shown value typed again is no
    // change (the save rightly writes nothing for it), so acknowledging it as one would claim a write that
    // never happened and make a later save's true read of the unit look like a value written back.
    template <class T> static T typed(const T& shown, const std::function<T()>& next)
    {
        T v = next();
        while (v == shown)
            v = next();
        return v;
    }
    // A wear box in tenths of a millimetre (the row keeps a float of a tenth), other than the one shown.
    static double tenths(double shown, const std::function<int()>& next)
    {
        return double(typed<int>(qRound(shown * 10.0), next)) / 10.0;
    }
    void acked(const QString& unit, const QString& value, qint64 start)
    {
        std::printf("A %s %s %lld %lld\n", unit.toUtf8().constData(), value.toUtf8().constData(),
                    static_cast<long long>(start), static_cast<long long>(nowNs()));
    }
    // Runs a save; on success every change is acknowledged with the save's interval, on a refusal whether the
    // clerk was told.
    // `written`, when given, gives the units of the rows as the save wrote them (the rows it read again
    // inside its transaction, with its own changes): each unit it did not change is logged as "W" with the
    // save's interval, and the checker proves it held a value the unit had during that interval.
    // `shownValues`, when given, are the units as the screen's boxes showed them at opening: a change equal
    // to its unit's is logged "N", as a change the save rightly did not write.
    void saved(const QString& path, const std::function<bool()>& save,
               const QList<std::pair<QString, QString>>& changes,
               const std::function<QMap<QString, QString>()>& written = {},
               const QMap<QString, QString>& shownValues = {})
    {
        const int before = prompter_.shown;
        const qint64 start = nowNs();
        const bool ok = save();
        std::fflush(stdout);
        if (ok) {
            ++saves_;
            for (const auto& [unit, value] : changes) {
                acked(unit, value, start);
                if (shownValues.value(unit) == value)
                    std::printf("N %s %s\n", unit.toUtf8().constData(), value.toUtf8().constData());
            }
            if (written) {
                const qint64 end = nowNs();
                const QMap<QString, QString> rows = written();
                for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                    if (std::none_of(changes.begin(), changes.end(),
                                     [&](const auto& c) { return c.first == it.key(); }))
                        std::printf("W %s %s %lld %lld %s\n", it.key().toUtf8().constData(),
                                    it.value().toUtf8().constData(), static_cast<long long>(start),
                                    static_cast<long long>(end), path.toUtf8().constData());
            }
        } else {
            ++refused_;
            std::printf("R %s %d\n", path.toUtf8().constData(), prompter_.shown > before ? 1 : 0);
            // What the refused save would have stored: found stored, it was a save told as refused.
            const qint64 end = nowNs();
            for (const auto& [unit, value] : changes)
                std::printf("X %s %s %lld %lld\n", unit.toUtf8().constData(), value.toUtf8().constData(),
                            static_cast<long long>(start), static_cast<long long>(end));
        }
        std::fflush(stdout);
    }

    std::function<void()> load(int path)
    {
        switch (path) {
        case 0:
            return siji();
        case 1:
            return sindan();
        case 2:
        case 3:
            return closing(path - 2);
        case 4:
            return schedule();
        case 5:
            return fiscal();
        case 6:
            return customerMaster();
        case 7:
            return estimate();
        case 8:
            return carDb();
        case 9:
            return symbol();
        case 10:
            return book();
        case 11:
            return intake();
        case 12:
            return certificate();
        default:
            return elsewhere();
        }
    }

    // 作業指示書: the boxes as the screen fills them from the job's rows.
    std::function<void()> siji()
    {
        reports::SijiJob job;
        job.carId = CarA;
        {
            const JobDbSession session;
            job.index = storedRow<IndexRec>(CarA);
            job.customer = storedRow<KokyakuRec>(CarA);
            job.vehicle = storedRow<SharyoRec>(CarA);
            job.kensa = storedRow<KensaRec>(CarA);
        }
        job.shown = reports::Siji_InitialInputs(job, reports::SijiScreenSettings{});
        return [this, job]() mutable {
            reports::SijiInputs in = job.shown;
            in.tanksEnabled = true;
            QList<std::pair<QString, QString>> changes;
            switch (rnd_.bounded(4u)) {
            case 0:
                in.reception = typed<QDate>(job.shown.reception, [&] { return day(); });
                changes = {{QStringLiteral("index.受付日"), in.reception.toString(Qt::ISODate)},
                           {QStringLiteral("customer.受付日0"), in.reception.toString(Qt::ISODate)}};
                break;
            case 1:
                in.inspection = typed<QDate>(job.shown.inspection, [&] { return day(); });
                changes = {{QStringLiteral("kensa.点検日"), in.inspection.toString(Qt::ISODate)}};
                break;
            case 2:
                in.expiry = typed<QDate>(job.shown.expiry, [&] { return day(); });
                changes = {{QStringLiteral("vehicle.車検満了日"), in.expiry.toString(Qt::ISODate)}};
                break;
            default:
                in.mileage = double(typed<qint64>(qint64(job.shown.mileage), [&] {
                    return qint64(100000 + (serial_++ % 800000) + number_);
                }));
                changes = {{QStringLiteral("vehicle.走行距離0"), QString::number(qint64(in.mileage))}};
                break;
            }
            if (rnd_.bounded(3u) == 0) {
                in.tankCap1 =
                    typed<int>(job.shown.tankCap1, [&] { return int(1 + (serial_++ + number_) % 200); });
                changes << std::pair{QStringLiteral("vehicle.タンク容量1"), QString::number(in.tankCap1)};
            }
            const QMap<QString, QString> shown =
                jobUnits(&job.index, &job.customer, &job.vehicle, &job.kensa);
            saved(
                QStringLiteral("siji"), [&] { return reports::Siji_Save(job, in) == DbOk; }, changes,
                [&] { return jobUnits(&job.index, &job.customer, &job.vehicle, &job.kensa); }, shown);
        };
    }

    // 記録簿印字: the inspection date, the expiry and the mileage boxes as the screen fills them from the
    // job's rows (a date box shows its day, an empty one nothing). A print that records what it printed: a
    // printed value left as shown that another workstation changed refuses it, and the screen asks to open
    // again.
    std::function<void()> book()
    {
        recordbook::PrintRecords job;
        {
            const JobDbSession session;
            job.index = storedRow<IndexRec>(CarA);
            job.sharyo = storedRow<SharyoRec>(CarA);
            job.kensa = storedRow<KensaRec>(CarA);
            job.hoken = storedRow<HokenRec>(CarA);
        }
        AllDB_Close();
        const auto shownDay = [](const QDateTime& d) {
            return d.isValid() && d.date().year() > 1900 ? d.date() : QDate();
        };
        recordbook::PrintStateInputs shown;
        shown.box = {true, false, false, true, false, false};
        shown.dateEnabled = {true, true, false, false, false};
        shown.dates[0] = shownDay(job.kensa.点検日);
        shown.dates[1] = shownDay(job.sharyo.車検満了日);
        shown.mileageCheckEnabled = true;
        shown.mileageCheck = job.sharyo.走行距離[0];
        shown.mileageInsp = job.sharyo.検査時走行距離[1];
        shown.odoReplaced = job.sharyo.ODOメーター交換[1] != 0;
        return [this, job, shown] {
            recordbook::PrintStateInputs c = shown;
            QList<std::pair<QString, QString>> changes;
            switch (rnd_.bounded(3u)) {
            case 0:
                c.dates[0] = typed<QDate>(shown.dates[0], [&] { return day(); });
                changes = {{QStringLiteral("kensa.点検日"), c.dates[0].toString(Qt::ISODate)}};
                break;
            case 1:
                c.dates[1] = typed<QDate>(shown.dates[1], [&] { return day(); });
                changes = {{QStringLiteral("vehicle.車検満了日"), c.dates[1].toString(Qt::ISODate)}};
                break;
            default:
                c.mileageCheck = int32_t(typed<qint64>(qint64(shown.mileageCheck), [&] {
                    return qint64(100000 + (serial_++ % 800000) + number_);
                }));
                changes = {{QStringLiteral("vehicle.走行距離0"), QString::number(c.mileageCheck)}};
                break;
            }
            measure::BrakeVerdicts verdicts{};
            recordbook::PrintStateFill f = recordbook::PrintState_Fill(
                job, c, settings::mesIni(), measure::ResultOptions_Current(), verdicts);
            const QMap<QString, QString> shownUnits = jobUnits(nullptr, nullptr, &job.sharyo, &job.kensa);
            saved(
                QStringLiteral("book"),
                [&] {
                    const DbResult r = recordbook::PrintState_SaveValues(f, CarA);
                    AllDB_Close();
                    if (r == DbChangedElsewhere && !f.changedElsewhere.isEmpty())
                        recordbook::PrintState_AskReload(f);
                    return r == DbOk;
                },
                changes, [&] { return jobUnits(nullptr, nullptr, &f.records.sharyo, &f.records.kensa); },
                shownUnits);
        };
    }

    // 診断印字 without a line link: the phone, mail and wear boxes as the load fills them.
    std::function<void()> sindan()
    {
        auto job = std::make_shared<reports::SindanJob>();
        job->carId = CarA;
        if (reports::Sindan_Load(*job).closes())
            return {};
        return [this, job] {
            reports::SindanInputs in = job->shown;
            QList<std::pair<QString, QString>> changes;
            switch (rnd_.bounded(4u)) {
            case 0:
                in.phone = QStringLiteral("090-") + token();
                changes = {{QStringLiteral("customer.依頼者電話"), textUnit(in.phone)}};
                break;
            case 1:
                in.mail = token() + QStringLiteral("@example.jp");
                changes = {{QStringLiteral("customer.MailAdrs"), textUnit(in.mail)}};
                break;
            case 2:
                // The row keeps a tenth of a millimetre.
                in.wear[0] = tenths(job->shown.wear[0], [&] { return (serial_++ * 7 + number_) % 150 + 1; });
                changes = {{QStringLiteral("kensa.タイヤ溝0"), QString::number(in.wear[0], 'f', 1)}};
                break;
            default:
                in.wear[5] = tenths(job->shown.wear[5], [&] { return (serial_++ * 5 + number_) % 150 + 1; });
                changes = {{QStringLiteral("kensa.パッド残り1"), QString::number(in.wear[5], 'f', 1)}};
                break;
            }
            const QMap<QString, QString> shown =
                jobUnits(&job->index, &job->customer, nullptr, &job->kensaShown);
            saved(
                QStringLiteral("sindan"), [&] { return reports::Sindan_Save(*job, in) == DbOk; }, changes,
                [&] { return jobUnits(&job->index, &job->customer, nullptr, &job->kensa); }, shown);
        };
    }

    // Another screen's own columns of the job (the chassis number, the client's name with its blanks, a
    // step bit), set on the rows as stored now: what the sheets' saves must keep.
    std::function<void()> elsewhere()
    {
        return [this] {
            QList<std::pair<QString, QString>> changes;
            std::function<void()> write;
            switch (rnd_.bounded(3u)) {
            case 0: {
                const QString chassis = QStringLiteral("C-") + token() + u' ';
                changes = {{QStringLiteral("vehicle.車台番号"), textUnit(chassis)}};
                write = [chassis] {
                    SharyoRec key;
                    key.車両ID = CarA;
                    JobRow_Update(key, [&](SharyoRec& now) { now.車台番号 = chassis; });
                };
                break;
            }
            case 1: {
                const QString name = QStringLiteral(" 依頼") + token() + QStringLiteral("　");
                changes = {{QStringLiteral("customer.依頼者"), textUnit(name)}};
                write = [name] {
                    KokyakuRec key;
                    key.車両ID = CarA;
                    JobRow_Update(key, [&](KokyakuRec& now) { now.依頼者 = name; });
                };
                break;
            }
            default: {
                const int bit = kOtherBits[rnd_.bounded(uint(kOtherBits.size()))];
                const bool on = rnd_.bounded(2u) == 0;
                changes = {{QStringLiteral("index.進捗状況1.%1").arg(bit),
                            on ? QStringLiteral("1") : QStringLiteral("0")}};
                write = [bit, on] {
                    IndexRec key;
                    key.車両ID = CarA;
                    JobRow_Update(key, [&](IndexRec& now) {
                        now.進捗状況1 = int32_t(on ? uint32_t(now.進捗状況1) | (1u << bit)
                                                   : uint32_t(now.進捗状況1) & ~(1u << bit));
                    });
                };
                break;
            }
            }
            saved(
                QStringLiteral("elsewhere"),
                [&] {
                    const DbResult r = Writes_InTransactionQuiet(write);
                    AllDB_Close();
                    return r == DbOk;
                },
                changes);
        };
    }

    // 休日設定's closing rule: the weekday and the weeks as shown.
    std::function<void()> closing(int rule)
    {
        reservations::HolidayIni_Read();
        const reservations::HolidaySettings& s = reservations::holidaySettings();
        const int weekday = s.ClosingWeekday[size_t(rule)];
        const int weeks = s.ClosingWeeks[size_t(rule)] < 0 ? 31 : s.ClosingWeeks[size_t(rule)];
        auto shown = std::make_shared<ini::Baseline>(reservations::HolidayIni_Path(),
                                                     reservations::ClosingRule_Keys(rule, weekday, weeks));
        return [this, rule, weekday, weeks, shown] {
            const QString name = rule == 0 ? QStringLiteral("定休日①") : QStringLiteral("定休日②");
            int day = weekday, mask = weeks;
            QList<std::pair<QString, QString>> changes;
            if (rnd_.bounded(2u) == 0 || weekday == 0) {
                day = 1 + int(rnd_.bounded(7u));
                changes << std::pair{name + QStringLiteral(".曜日"), QString::number(day)};
            } else {
                mask = 1 + int(rnd_.bounded(30u));
                changes << std::pair{name + QStringLiteral(".週"), QString::number(mask)};
            }
            if (day == weekday && mask == weeks)
                return;
            saved(
                name,
                [&] {
                    return reservations::ClosingRule_Register(rule, day, mask, shown.get()) ==
                           reservations::HolidayWrite::Done;
                },
                changes);
        };
    }

    // The reservation schedule's slot length and places as shown.
    std::function<void()> schedule()
    {
        reservations::HolidayIni_Read();
        const reservations::HolidaySettings& s = reservations::holidaySettings();
        const std::optional<QTime> start = reservations::ReserveTime_Parse(s.ReserveStartTime);
        const std::optional<QTime> end = reservations::ReserveTime_Parse(s.ReserveEndTime);
        const int interval = s.ReserveInterval, capacity = s.ReserveCapacity;
        auto shown = std::make_shared<ini::Baseline>(
            reservations::HolidayIni_Path(), reservations::Schedule_Keys(start, end, interval, capacity));
        return [this, start, end, interval, capacity, shown] {
            int i = interval, c = capacity;
            QList<std::pair<QString, QString>> changes;
            if (rnd_.bounded(2u) == 0) {
                i = 5 + int((serial_++ * 3 + number_) % 115);
                changes << std::pair{QStringLiteral("予約.時間間隔"), QString::number(i)};
            } else {
                c = 1 + int((serial_++ * 3 + number_) % 99);
                changes << std::pair{QStringLiteral("予約.予約台数"), QString::number(c)};
            }
            if (i == interval && c == capacity)
                return;
            saved(
                QStringLiteral("予約"),
                [&] {
                    return reservations::Schedule_Register(start, end, i, c, shown.get()) ==
                           reservations::HolidayWrite::Done;
                },
                changes);
        };
    }

    // 受付 (the intake) on the job of the board: the boxes as the screen fills them from the job's rows
    // (names trimmed, the phone compacted, the chassis number narrowed, check boxes ticked for any flag),
    // one box changed, 登録. Every row the registration writes is judged against the rows as it read them
    // again.
    std::function<void()> intake()
    {
        auto snap = std::make_shared<intake::DoitSnapshot>();
        intake::DoitFields& f = snap->f;
        f.imText1[0].Text = QStringLiteral("品川");
        f.imText1[1].Text = QStringLiteral("500");
        f.imText1[2].Text = QStringLiteral("さ");
        f.imText1[3].Text = QStringLiteral("1234");
        const QDate today(2024, 6, 3);
        const bool read = intake::Doit_Read(1, *snap);
        if (read)
            intake::Nyuko_Check(*snap, today, intake::DoitExhaustRelation());
        AllDB_Close();
        if (!read)
            return {};
        const intake::DoitState opened = snap->s;
        return [this, snap, opened, today] {
            intake::DoitFields& f = snap->f;
            QList<std::pair<QString, QString>> changes;
            switch (rnd_.bounded(4u)) {
            case 0: {
                const QString name = QStringLiteral(" 受付") + token() + QStringLiteral("　");
                f.imText1[14].Text = name;
                changes = {{QStringLiteral("customer.依頼者"), textUnit(name)}};
                break;
            }
            case 1: {
                const QString phone = QStringLiteral("045") + token();
                f.imText2[6].Text = phone;
                changes = {{QStringLiteral("customer.依頼者電話"), textUnit(phone)}};
                break;
            }
            case 2: {
                const int32_t mileage = typed<int32_t>(
                    f.imNumber2.Value, [&] { return int32_t(100000 + (serial_++ % 800000) + number_); });
                f.imNumber2.Value = mileage;
                changes = {{QStringLiteral("vehicle.走行距離0"), QString::number(mileage)}};
                break;
            }
            default: {
                const QString chassis = QStringLiteral("I-") + token();
                f.imText1[10].Text = chassis;
                changes = {{QStringLiteral("vehicle.車台番号"), textUnit(chassis)}};
                break;
            }
            }
            const QMap<QString, QString> shown =
                jobUnits(&opened.indexRec, &opened.kokyakuRec, &opened.sharyoRec, &opened.kensaRec);
            saved(
                QStringLiteral("受付"),
                [&] {
                    const int r = intake::Doit_Write(*snap, today);
                    AllDB_Close();
                    return r == 0;
                },
                changes,
                [&] {
                    const intake::DoitState& w = snap->s;
                    return jobUnits(&w.indexRec, &w.kokyakuRec, &w.sharyoRec, &w.kensaRec);
                },
                shown);
        };
    }

    // 保安基準適合証 on the job of the board: the boxes as the load fills them (the issue date today's, the
    // sticker date the insurance row's or today's: proposals for the vehicle's columns), one box changed,
    // 登録. Every row the store writes is judged against the rows as it read them again.
    std::function<void()> certificate()
    {
        auto snap = std::make_shared<certificate::HotekiSnapshot>();
        snap->s.EditCarId = snap->s.HtkCarId = CarA;
        const certificate::HotekiSettings set;
        const certificate::HotekiLoadHooks hooks;
        const bool read = certificate::Hoteki_Load(*snap, set, hooks).end == ScreenEnd::Stay;
        AllDB_Close();
        if (!read)
            return {};
        return [this, snap] {
            certificate::HotekiFields& f = snap->f;
            const certificate::HotekiRows opened = snap->s.Opened;
            QList<std::pair<QString, QString>> changes;
            if (rnd_.bounded(2u) == 0) {
                const QString chassis = QStringLiteral("H-") + token();
                f.imText1[1].Text = chassis;
                changes = {{QStringLiteral("vehicle.車台番号"), textUnit(chassis)}};
            } else {
                const QDate shown = f.imDate1[4].Value;
                f.imDate1[4].Value = typed<QDate>(shown, [&] { return day(); });
                changes = {{QStringLiteral("vehicle.車検満了日"), f.imDate1[4].Value.toString(Qt::ISODate)}};
            }
            IndexRec index = snap->s.HtkIndex;
            const QMap<QString, QString> shown = jobUnits(&index, &opened.customer, &opened.vehicle, nullptr);
            saved(
                QStringLiteral("保適"),
                [&] {
                    const bool ok = certificate::Hoteki_StoreIssued(*snap, 0);
                    AllDB_Close();
                    return ok;
                },
                changes,
                [&] {
                    const certificate::HotekiState& w = snap->s;
                    return jobUnits(&w.HtkIndex, &w.HtkKokyaku, &w.HtkSharyo, nullptr);
                },
                shown);
        };
    }

    // The month the fiscal year starts: a choice that writes itself.
    std::function<void()> fiscal()
    {
        return [this] {
            const int month = 1 + int(rnd_.bounded(12u));
            saved(
                QStringLiteral("年度"),
                [&] { return reservations::FiscalStart_Register(month) == reservations::HolidayWrite::Done; },
                {{QStringLiteral("年度.開始月"), QString::number(month)}});
        };
    }

    // The customer master: the listed row of CarB, the detail fields changed in one column.
    std::function<void()> customerMaster()
    {
        auto s = std::make_shared<masters::UserMstSnapshot>();
        masters::CustomerFlow_Load(*s, masters::CustomerQuery{});
        AllDB_Close();
        const int row = RegNo_Find(s->rows, CarB);
        if (row < 0)
            return {};
        s->current = row;
        s->plate = {QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                    QStringLiteral("5678")};
        s->detail = masters::CustomerEdit_FromRow(s->rows[row]);
        return [this, s] {
            QList<std::pair<QString, QString>> changes;
            switch (rnd_.bounded(3u)) {
            case 0:
                s->detail.依頼者電話 = QStringLiteral("080-") + token();
                changes = {{QStringLiteral("master.依頼者電話"), s->detail.依頼者電話}};
                break;
            case 1:
                s->detail.依頼者住所 = QStringLiteral("住所") + token();
                changes = {{QStringLiteral("master.依頼者住所"), s->detail.依頼者住所}};
                break;
            default:
                s->detail.受付者 = QStringLiteral("受付") + token();
                changes = {{QStringLiteral("master.受付者"), s->detail.受付者}};
                break;
            }
            saved(
                QStringLiteral("顧客マスター"),
                [&] { return masters::CustomerFlow_Change(*s, QStringLiteral("顧客マスター"), {}).written; },
                changes);
        };
    }

    // The estimate settings page: the tax rate or the first company line.
    std::function<void()> estimate()
    {
        settings::MitsumoriIni_Read();
        const estimates::EstSettingsEntry e = estimates::EstSettings_FromIni();
        auto shown =
            std::make_shared<ini::Baseline>(estimates::EstSettings_File(), estimates::EstSettings_Keys(e));
        return [this, e, shown] {
            estimates::EstSettingsEntry edited = e;
            QList<std::pair<QString, QString>> changes;
            if (rnd_.bounded(2u) == 0) {
                edited.taxRate = int((serial_++ * 3 + number_) % 30);
                if (edited.taxRate == e.taxRate)
                    return;
                changes = {{QStringLiteral("見積.消費税率"), QString::number(edited.taxRate)}};
            } else {
                QStringList lines = estimates::EstSettings_CompanyLines(e.companyText);
                while (lines.size() < 4)
                    lines << QString();
                lines[0] = QStringLiteral("会社") + token();
                edited.companyText = lines.join(QStringLiteral("\r\n"));
                changes = {{QStringLiteral("見積.0印字会社名"), lines[0]}};
            }
            saved(
                QStringLiteral("見積設定"), [&] { return estimates::EstSettings_Save(edited, shown.get()); },
                changes);
        };
    }

    // The intake's car-model database list: the vehicle's database put first.
    std::function<void()> carDb()
    {
        return [this] {
            const QString name = carDbPool()[int(rnd_.bounded(uint(carDbPool().size())))];
            saved(QStringLiteral("車種DB"),
                  [&] {
                      intake::CarDB_ListUpdate(name, name);
                      return true;
                  },
                  {{QStringLiteral("+車種DB:") + name, QStringLiteral("1")}});
        };
    }

    // The exhaust choice's symbol list of a row.
    std::function<void()> symbol()
    {
        return [this] {
            const int row = 1 + int(rnd_.bounded(uint(kSymbolRows)));
            const QString symbol = QStringLiteral("S%1T%2").arg(number_).arg(rnd_.bounded(40u));
            saved(QStringLiteral("排ガス"),
                  [&] { return Regulation_RegisterSymbol(row, symbol + QStringLiteral("-123")); },
                  {{QStringLiteral("+排ガス%1:").arg(row) + symbol, QStringLiteral("1")}});
        };
    }

public:
    CountingPrompter prompter_;

private:
    QString terminal_;
    QRandomGenerator rnd_;
    quint32 number_;
    int serial_ = 0;
    int saves_ = 0, refused_ = 0, unloaded_ = 0;
    std::array<std::function<void()>, kPaths> open_{};
};

// `length` is a number of milliseconds, or of steps when it ends in "steps".
int run(const QString& terminal, quint32 seed, const QString& length, const QString& barrier)
{
    env::setComputerName(terminal);
    Station station(terminal, seed);
    setPrompter(&station.prompter_);
    if (!Barrier_Pass(barrier, terminal, 120000))
        return 3;
    if (length.endsWith(QStringLiteral("steps"))) {
        for (int n = length.chopped(5).toInt(); n > 0; --n)
            station.step();
    } else {
        const QDeadlineTimer until(length.toLongLong());
        while (!until.hasExpired())
            station.step();
    }
    station.end();
    return 0;
}

// ---- the check
// ----------------------------------------------------------------------------------------------

struct Change {
    QString value;
    qint64 start = 0, end = 0;
    QString station; // the workstation's log
};

// The units as set up (the checker's start), from the file the setup left in the database folder.
QMap<QString, QString> unitsAtSetup()
{
    QMap<QString, QString> u;
    QFile f(storeState().DataBaseDir + QStringLiteral("/units-at-setup.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList w = in.readLine().split(u' ');
            if (w.size() == 2)
                u[w[0]] = w[1];
        }
    }
    return u;
}

// The acknowledged changes of one unit, indexed for the question below: by start, and by end with the
// latest start among those ended so far. A run of ten minutes acknowledges tens of thousands of changes of
// a unit and judges a million rows, so each question costs a search, not a pass over every change.
struct UnitChanges {
    QVector<Change> byStart;
    QVector<std::pair<qint64, qint64>> endsWithMaxStart; // (end, the latest start of changes ended by it)
    qint64 longest = 0;                                  // the longest change
    qint64 latestStart = std::numeric_limits<qint64>::min();

    explicit UnitChanges(QVector<Change> changes = {}) : byStart(std::move(changes))
    {
        std::sort(byStart.begin(), byStart.end(),
                  [](const Change& a, const Change& b) { return a.start < b.start; });
        QVector<std::pair<qint64, qint64>> ends;
        for (const Change& c : byStart) {
            ends.push_back({c.end, c.start});
            longest = std::max(longest, c.end - c.start);
            latestStart = std::max(latestStart, c.start);
        }
        std::sort(ends.begin(), ends.end());
        qint64 most = std::numeric_limits<qint64>::min();
        for (auto& [end, start] : ends) {
            most = std::max(most, start);
            endsWithMaxStart.push_back({end, most});
        }
    }
    // The latest start among the changes that surely committed before `t` (ended before it).
    qint64 latestStartEndedBefore(qint64 t) const
    {
        const auto it =
            std::lower_bound(endsWithMaxStart.begin(), endsWithMaxStart.end(), t,
                             [](const std::pair<qint64, qint64>& e, qint64 v) { return e.first < v; });
        return it == endsWithMaxStart.begin() ? std::numeric_limits<qint64>::min() : std::prev(it)->second;
    }
};

// The values a unit may have held at some moment of [start, end]: its value at setup while no acknowledged
// change had surely committed before `start`, and every acknowledged change that may have committed by
// `end` and that no other one surely replaced before `start` (replaced: another began after it ended and
// ended before `start`).
QStringList possibleValues(const UnitChanges& u, const QString& initial, qint64 start, qint64 end)
{
    QStringList out;
    if (u.endsWithMaxStart.isEmpty() || u.endsWithMaxStart.first().first >= start)
        out << initial;
    const qint64 replacer = u.latestStartEndedBefore(start);
    // A change that ends at or after `replacer` begins no earlier than `replacer` - the longest change.
    const qint64 from = replacer == std::numeric_limits<qint64>::min() ? replacer : replacer - u.longest;
    auto it = std::lower_bound(u.byStart.begin(), u.byStart.end(), from,
                               [](const Change& c, qint64 v) { return c.start < v; });
    for (; it != u.byStart.end() && it->start <= end; ++it)
        if (it->end >= replacer)
            out << it->value;
    return out;
}

int check(const QStringList& logs)
{
    QHash<QString, QVector<Change>> changes;
    struct Written {
        QString unit, value;
        qint64 start = 0, end = 0;
        QString path, station;
    };
    QVector<Written> written;
    QHash<QString, QVector<Change>> refusedChanges;
    QSet<QString> members;
    int refusals = 0, untold = 0, saves = 0, ended = 0, unloaded = 0, unchanged = 0;
    for (const QString& log : logs) {
        const QString station = QFileInfo(log).completeBaseName();
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("no log %s\n", log.toUtf8().constData());
            return 1;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList w = in.readLine().split(u' ');
            if (w.value(0) == QStringLiteral("A") && w.size() == 5) {
                ++saves;
                if (w[1].startsWith(u'+'))
                    members << w[1].mid(1);
                else
                    changes[w[1]].push_back({w[2], w[3].toLongLong(), w[4].toLongLong(), station});
            } else if (w.value(0) == QStringLiteral("N") && w.size() == 3) {
                // Wrote nothing: judged as no change (and counted, failing the run).
                if (++unchanged <= 5)
                    std::printf("ACKNOWLEDGED THOUGH SHOWN %s %s (%s)\n", w[1].toUtf8().constData(),
                                w[2].toUtf8().constData(), station.toUtf8().constData());
                if (!changes[w[1]].isEmpty() && changes[w[1]].last().value == w[2])
                    changes[w[1]].removeLast();
            } else if (w.value(0) == QStringLiteral("W") && w.size() == 6) {
                written.push_back({w[1], w[2], w[3].toLongLong(), w[4].toLongLong(), w[5], station});
            } else if (w.value(0) == QStringLiteral("X") && w.size() == 5) {
                refusedChanges[w[1]].push_back({w[2], w[3].toLongLong(), w[4].toLongLong(), station});
            } else if (w.value(0) == QStringLiteral("R") && w.size() == 3) {
                ++refusals;
                untold += w[2] == QStringLiteral("1") ? 0 : 1;
            } else if (w.value(0) == QStringLiteral("F")) {
                ++unloaded;
            } else if (w.value(0) == QStringLiteral("END")) {
                ++ended;
            }
        }
    }
    const QMap<QString, QString> stored = storedUnits();
    const QSet<QString> held = storedMembers();
    int lost = 0;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString now = stored.value(it.key(), QStringLiteral("<no such unit>"));
        // The changes no other one began after: one of them must be what the unit holds.
        qint64 latestStart = std::numeric_limits<qint64>::min();
        for (const Change& c : it.value())
            latestStart = std::max(latestStart, c.start);
        QStringList latest;
        for (const Change& c : it.value())
            if (c.end >= latestStart)
                latest << c.value;
        if (!latest.contains(now)) {
            ++lost;
            std::printf("LOST %s: holds %s, the latest acknowledged %s (of %d)\n",
                        it.key().toUtf8().constData(), now.toUtf8().constData(),
                        latest.join(u',').toUtf8().constData(), int(it.value().size()));
        }
    }
    // Every acknowledged save against the rows as it read them again: each unit it did not change held, as it
    // wrote it, a value the unit had meanwhile (a loss a later save overwrote is found here).
    const QMap<QString, QString> initial = unitsAtSetup();
    QHash<QString, UnitChanges> indexed;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        indexed.insert(it.key(), UnitChanges(it.value()));
    const UnitChanges none;
    int wrongWrites = 0, storedThoughRefused = 0;
    for (const Written& w : written) {
        const auto found = indexed.constFind(w.unit);
        const QStringList may =
            possibleValues(found == indexed.cend() ? none : *found, initial.value(w.unit), w.start, w.end);
        const QVector<Change> refusedOfUnit = refusedChanges.value(w.unit);
        if (!may.contains(w.value) &&
            std::any_of(refusedOfUnit.begin(), refusedOfUnit.end(),
                        [&](const Change& c) { return c.value == w.value && c.start < w.end; })) {
            // The value of a save told as refused: stored all the same (a refusal reported for a save that
            // committed), not a value written back.
            if (++storedThoughRefused <= 5)
                std::printf("STORED THOUGH REFUSED %s %s (read by a save of %s)\n",
                            w.unit.toUtf8().constData(), w.value.toUtf8().constData(),
                            w.path.toUtf8().constData());
            continue;
        }
        if (!may.contains(w.value)) {
            ++lost;
            if (++wrongWrites <= 20) {
                std::printf("LOST %s written back as %s by a save of %s on %s [%lld, %lld], which it never "
                            "held then (it could hold %s); the acknowledged changes about then:\n",
                            w.unit.toUtf8().constData(), w.value.toUtf8().constData(),
                            w.path.toUtf8().constData(), w.station.toUtf8().constData(),
                            static_cast<long long>(w.start), static_cast<long long>(w.end),
                            may.join(u',').toUtf8().constData());
                // Those that may have committed in the two seconds before the save began, or during it.
                for (const Change& c : changes.value(w.unit))
                    if (c.end > w.start - 2000000000LL && c.start < w.end)
                        std::printf("    %s on %s [%lld, %lld]\n", c.value.toUtf8().constData(),
                                    c.station.toUtf8().constData(), static_cast<long long>(c.start),
                                    static_cast<long long>(c.end));
            }
        }
    }
    for (const QString& m : members)
        if (!held.contains(m)) {
            ++lost;
            std::printf("LOST member %s\n", m.toUtf8().constData());
        }
    std::printf(
        "workstations %d, acknowledged saves %d, units %d, list members %d, rows re-read and judged %d "
        "(written back wrong %d), refusals %d (untold %d, stored all the same %d), screens that did not load "
        "%d, acknowledged changes that were the value shown %d, lost %d\n",
        ended, saves, int(changes.size()), int(members.size()), int(written.size()), wrongWrites, refusals,
        untold, storedThoughRefused, unloaded, unchanged, lost);
    return lost == 0 && untold == 0 && storedThoughRefused == 0 && unloaded == 0 && unchanged == 0 &&
                   ended == logs.size()
               ? 0
               : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    useFolders(args[2], args[3]);
    if (args[1] == QStringLiteral("setup"))
        return setup();
    if (args[1] == QStringLiteral("run") && args.size() == 8)
        return run(args[4], args[5].toUInt(), args[6], args[7]);
    if (args[1] == QStringLiteral("check"))
        return check(args.mid(4));
    return 2;
}
