#include "sample_jobs.h"

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/ehoteki_samples.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

using namespace lm;

namespace
{

struct SampleJob {
    const char16_t* car;
    uint32_t steps1, steps2;
    int plannedDays; // planned completion, days from today
    const char16_t* requester;
    const char16_t* model;
    int firstYear;
    // Where the customer lives: an address of the sample address masters and the sample postal table.
    const char16_t* address;
    const char16_t* postalCode;
    // Codes of the code lists: 用途, 自事, 記録簿 (record-book kind), 種別, 車体形状, 車名 (sample maker).
    uint8_t use, business, recordBook, sizeClass;
    int16_t shape, maker;
    const char16_t* modelCode;
    const char16_t* engine;
    const char16_t* displacement;
    int16_t capacity;
    int32_t weight, load;
    int16_t length, width, height; // cm
};

// The replaced parts of the demo job that holds more of them than its record book has rows for, so
// that the book prints its note and the parts slip the remaining parts.
const QString kBookOverflowCar = QStringLiteral("足立　　 330 た 5678");
// The demo job whose car model is one of the 該当なし master (an imported car).
const QString kNoDesignationCar = QStringLiteral("横浜　　 300 に 2525");
const struct {
    const char16_t* name;
    float quantity;
} kOverflowParts[] = {
    {u"ｴﾝｼﾞﾝｵｲﾙ", 3.5f},    {u"ｵｲﾙﾌｨﾙﾀｰ", 1}, {u"ｴｱｴﾚﾒﾝﾄ", 1},    {u"ﾜｲﾊﾟｰﾌﾞﾚｰﾄﾞ", 2},  {u"ﾌﾞﾚｰｷﾌﾙｰﾄﾞ", 0.5f},
    {u"ﾌﾛﾝﾄﾌﾞﾚｰｷﾊﾟｯﾄﾞ", 1}, {u"LLC", 2.5f},   {u"ｽﾊﾟｰｸﾌﾟﾗｸﾞ", 4}, {u"ﾊﾞｯﾃﾘｰ", 1},       {u"ﾌｧﾝﾍﾞﾙﾄ", 1},
    {u"ｴｱｺﾝﾌｨﾙﾀｰ", 1},      {u"ﾀｲﾔﾊﾞﾙﾌﾞ", 4}, {u"ﾜｲﾊﾟｰｺﾞﾑ", 2},   {u"ﾌﾞﾚｰｷｶｯﾌﾟｷｯﾄ", 1},
};

// The replaced parts of the overflow job, written as the record sheet adds them to a visit that already
// has its (empty) parts rows: the first write of a new visit on the board starts it with empty lines.
bool writeOverflowParts(const QString& car, BuhinRec& parts)
{
    if (car != kBookOverflowCar)
        return true;
    size_t line = 0;
    for (const auto& part : kOverflowParts) {
        parts.区分[line] = QStringLiteral("A");
        parts.コード[line] = QStringLiteral("P%1").arg(line + 1, 3, 10, QLatin1Char('0'));
        parts.部品名[line] = QString::fromUtf16(part.name);
        parts.数量[line] = part.quantity;
        ++line;
    }
    int msg = 0;
    return Buhin_Access(ModeWrite, parts, msg) == DbOk;
}

// The returning customer: the job just taken in is the vehicle's third visit, and its two earlier
// visits (12-month inspections a year apart, each with its work, parts, results, tyres and pads) stand in
// the history database, so that the vehicle chart has a history to step through.
const QString kHistoryCar = QStringLiteral("品川　　 300 さ 1234");
constexpr int kHistoryVisits = 3;
const struct {
    const char16_t* work[3];
    const char16_t* parts[2];
    float quantities[2];
    float pad, tyre;
} kEarlierVisits[] = {
    {{u"12ヶ月点検", u"ｴﾝｼﾞﾝｵｲﾙ交換", u"ﾜｲﾊﾟｰｺﾞﾑ交換"}, {u"ｴﾝｼﾞﾝｵｲﾙ", u"ﾜｲﾊﾟｰｺﾞﾑ"}, {4.0f, 2}, 8.5f, 6.5f},
    {{u"12ヶ月点検", u"ﾌﾞﾚｰｷﾌﾙｰﾄﾞ交換", u"ﾀｲﾔﾛｰﾃｰｼｮﾝ"}, {u"ﾌﾞﾚｰｷﾌﾙｰﾄﾞ", u"ｵｲﾙﾌｨﾙﾀｰ"}, {0.5f, 1}, 6.0f, 5.0f},
};

// The visits' reception dates and mileages: this one's and, for the history vehicle, the earlier ones a
// year and 9000 km apart.
void visitDates(const QString& car, const QDateTime& received, IndexRec& index, KokyakuRec& customer,
                SharyoRec& vehicle)
{
    if (car == kHistoryCar) {
        index.入庫回数 = kHistoryVisits;
        for (int s = 1; s < kHistoryVisits; ++s) {
            customer.受付日[size_t(s)] = QDateTime(received.date().addYears(s - kHistoryVisits), QTime());
            vehicle.走行距離[size_t(s)] = std::max(0, vehicle.走行距離[0] - (kHistoryVisits - s) * 9000);
        }
    }
    customer.受付日[index.入庫回数] = received;
    customer.受付日[0] = received;
    vehicle.走行距離[index.入庫回数] = vehicle.走行距離[0];
}

// The earlier visits' rows, written after the vehicle's board rows so that they go to the history
// database. A visit's first work and parts write starts it empty, so its lines are written twice.
bool writeEarlierVisits(const QString& car)
{
    if (car != kHistoryCar)
        return true;
    int msg = 0;
    for (int s = 1; s < kHistoryVisits; ++s) {
        const auto& v = kEarlierVisits[s - 1];
        KensaRec k;
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = car;
        k.VisitSlot = uint8_t(s);
        k.整備結果 = QString(90, u'a');
        k.入検目視 = QString(90, u'a');
        k.パッド残り = {v.pad, v.pad, 0, 0, 0, 0, v.pad + 1, v.pad + 1};
        k.タイヤ溝 = {v.tyre, v.tyre, 0, 0, 0, 0, v.tyre, v.tyre};
        if (Kensa_Access(ModeWrite, k, msg) != DbOk)
            return false;
        for (int pass = 0; pass < 2; ++pass) {
            SagyoRec work;
            work.車両ID = car;
            work.入庫回数 = uint8_t(s);
            for (size_t i = 0; i < 3; ++i) {
                work.区分[i] = QStringLiteral("A");
                work.コード[i] = QStringLiteral("W%1").arg(i + 1, 3, 10, QLatin1Char('0'));
                work.指示名[i] = QString::fromUtf16(v.work[i]);
            }
            BuhinRec parts;
            parts.車両ID = car;
            parts.入庫回数 = uint8_t(s);
            for (size_t i = 0; i < 2; ++i) {
                parts.区分[i] = QStringLiteral("A");
                parts.コード[i] = QStringLiteral("P%1").arg(i + 1, 3, 10, QLatin1Char('0'));
                parts.部品名[i] = QString::fromUtf16(v.parts[i]);
                parts.数量[i] = v.quantities[i];
            }
            if (Sagyo_Access(ModeWrite, work, msg) != DbOk || Buhin_Access(ModeWrite, parts, msg) != DbOk)
                return false;
        }
    }
    return true;
}

// From a job just taken in to one that passed its completion inspection and got its certificate. The
// shop and receptionist are those of the sample lists; every code is one its list holds.
const SampleJob kJobs[] = {
    {u"品川　　 300 さ 1234",
     0x1 | 0x2,
     0x1,
     3,
     u"山田 太郎",
     u"ルミエール",
     2016,
     u"東京都品川区大井一丁目2-3",
     u"140-0014",
     0,
     0,
     0,
     0,
     1,
     1,
     u"SMP-ZV50",
     u"2ZR",
     u"1.79",
     5,
     1360,
     0,
     454,
     176,
     149},
    {u"練馬　　 500 あ   12",
     0x1 | 0x2 | 0x8 | 0x80000 | 0x20 | 0x400,
     0x2,
     2,
     u"鈴木運送(株)",
     u"カーゴラン",
     2012,
     u"東京都練馬区豊玉北5-1",
     u"176-0012",
     1,
     1,
     2,
     0,
     10,
     2,
     u"SMP-TR200",
     u"1TR",
     u"1.99",
     3,
     1750,
     1000,
     469,
     169,
     198},
    {u"足立　　 330 た 5678",
     0x1 | 0x2 | 0x8 | 0x10 | 0x80000 | 0x40 | 0x80 | 0x100 | 0x40000000 | 0x40000 | 0x200000,
     0x1,
     1,
     u"佐藤 花子",
     u"ピコラ",
     2019,
     u"東京都足立区千住3-10",
     u"120-0034",
     0,
     0,
     0,
     1,
     1,
     1,
     u"SMP-GK3",
     u"L13B",
     u"1.31",
     5,
     1020,
     0,
     399,
     169,
     152},
    {u"横浜　　 300 に 2525",
     0x201 | 0x2 | 0x10 | 0x100000 | 0x20 | 0x10000000,
     0x100001,
     4,
     u"高橋 一郎",
     u"ソレイユ",
     1997,
     u"神奈川県横浜市中区山下町8",
     u"231-0023",
     0,
     0,
     0,
     0,
     1,
     2,
     u"SMP-JZS15",
     u"2JZ",
     u"2.99",
     5,
     1580,
     0,
     482,
     176,
     145},
    {u"大宮　　 580 ら  100",
     0x1 | 0x2 | 0x40000000 | 0x40000 | 0x1000000 | 0x4000000 | 0x2000000,
     0x8,
     0,
     u"田中 美咲",
     u"ミニット",
     2020,
     u"埼玉県さいたま市大宮区桜木町1-7",
     u"330-0854",
     0,
     0,
     0,
     2,
     1,
     1,
     u"SMP-JF3",
     u"S07B",
     u"0.65",
     4,
     890,
     0,
     339,
     147,
     179},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The completion inspection of the passed sample job: axle weights of its model and line values that
// meet the safety standard, with the verdict word the line link stores for them (every item passed by
// both standards, main-beam headlamps).
void passedInspection(ShashuRec& model, KensaRec& k)
{
    // The brake results below are measured on these two axles.
    model.前前軸重 = 620;
    model.後後軸重 = 400;
    model.右灯高さ = model.左灯高さ = 70;
    model.・エンジン = 0;
    model.・前照灯数 = 0;
    model.・駐車位置 = 1;
    model.・分離 = 9;
    k.ブレーキ単位 = 0;
    k.SST[1][0] = 1.2f;
    k.BT右[1][0] = 250;
    k.BT左[1][0] = 240;
    k.BT差[1][0] = 10;
    k.BT右[1][3] = 160;
    k.BT左[1][3] = 150;
    k.BT差[1][3] = 10;
    k.BT駐車[1] = 350;
    k.SMT[1] = 38.5f;
    k.CO[1] = 0.05f;
    k.HC[1] = 20;
    k.HLT光度[1] = {0, 180, 175, 0};
    k.HLT左右[1] = {0, 5.0f, -3.0f, 0};
    k.HLT上下[1] = {0, -6.0f, -4.5f, 0};
    // Side slip, main and parking brake, speedometer, exhaust and headlamps passed; main beam.
    const uint32_t safety = 0x1 | 0x4 | 0x10 | 0x100 | 0x400 | 0x1000;
    k.判定[1] = int32_t(safety | (safety << 16) | 0x40000000u);
    // The maintenance results of the 2021 passenger list (82 main items and 8 severe-condition ones):
    // good throughout, the tyres adjusted, the fuel filter replaced and the exhaust pipe cleaned.
    QString results(90, u'a');
    results[14] = u'd';
    results[48] = u'b';
    results[60] = u'f';
    k.整備結果 = results;
    k.OBD診断整備結果 = QStringLiteral("a");
    // Measuring keys: no fog lamp, needle steady, exhaust noise and horn by ear, no speed lamp; all good.
    k.測定キー = 0x1 | 0x4 | 0x10 | 0x40 | 0x1000;
    k.合否 = 0x1 | 0x4 | 0x10 | 0x40 | 0x1000;
}

// The job's service schedule row, as the intake writes every job one: the previous service of a year ago
// with its mileage, and the last replacements of a few parts by their slot (N部品名 コード: 1 engine oil,
// 3 air cleaner, 11 tyres). The diagnosis screen refuses a job without the row.
ServiceRec sampleService(const QString& car, const QDateTime& today, int firstYear)
{
    ServiceRec s;
    s.車両ID = car;
    const int km = std::max(1, today.date().year() - firstYear) * 9000;
    s.最終実行日 = QDateTime(today.date().addYears(-1), QTime());
    s.最終走行距離 = km - 9000 > 0 ? km - 9000 : km / 2;
    const struct {
        int slot, monthsAgo, kmAgo;
    } replaced[] = {{1, 5, 4000}, {3, 26, 24000}, {11, 40, 36000}};
    for (const auto& r : replaced) {
        const QDate d = today.date().addMonths(-r.monthsAgo);
        s.前回交換日[size_t(r.slot - 1)] = QDateTime(QDate(d.year(), d.month(), 1), QTime());
        s.交換距離[size_t(r.slot - 1)] = std::max(0, s.最終走行距離 - r.kmAgo);
    }
    return s;
}

// The demo jobs that hold an issued paper certificate in the issue register: the one whose certificate
// was printed on this visit, and one certified at its previous inspection two years ago. The
// certificate data stay in F保険 as the issue stored them.
struct IssuedCertificate {
    const char16_t* car;
    int32_t number;
    int yearsAgo;
    int16_t vehicleClass; // F保険 車種
};
const IssuedCertificate kIssued[] = {
    {u"練馬　　 500 あ   12", 1, 2, 0},
    {u"大宮　　 580 ら  100", 2, 0, 8},
};

// The certificate data of an issued certificate, and its register row; false when not issued.
bool issuedCertificate(const SampleJob& j, const SharyoRec& vehicle, const ShashuRec& model,
                       const QDateTime& today, HokenRec& h, DaichoRec& row)
{
    for (const IssuedCertificate& c : kIssued) {
        if (QString::fromUtf16(c.car) != QString::fromUtf16(j.car))
            continue;
        const QDateTime issued(today.date().addYears(-c.yearsAgo).addDays(-1), QTime());
        h.車台番号 = vehicle.車台番号;
        h.車種 = c.vehicleClass;
        h.完成検査日 = h.標章発行日 = issued;
        h.車検満了日 = QDateTime(issued.date().addYears(2), QTime());
        h.保険期間自 = issued;
        h.保険期間至 = QDateTime(issued.date().addMonths(25), QTime());
        h.継中構区分 = 0;
        h.標章 = 1;
        h.整備依頼者名 = QString::fromUtf16(j.requester);
        h.整備依頼者住所 = QString::fromUtf16(j.address);
        h.初度登録 = vehicle.初度登録;
        h.車名 = model.通称名;
        h.型式 = model.型式;
        h.種別 = model.・種別;
        h.用途 = vehicle.用途;
        h.定員1 = model.定員1;
        h.車両重量 = model.車両重量;
        h.積載量1 = model.積載量1;
        h.総重量1 = model.総重量1;
        row.車両ID = h.車両ID;
        row.交付番号 = c.number;
        row.適合証交付日 = issued;
        return true;
    }
    return false;
}

// The demo's compulsory-insurance contracts made through the workshop (the second entry of F保険), so
// that the premium tally shows some: printed applications and one only registered, in the shop and in
// the history database, and one vehicle whose record stands in both.
struct SampleContract {
    const char16_t* car;
    const char16_t* certificate;
    const char16_t* insurer;
    const char16_t* holder;
    int premium;
    int daysAgo;
    uint8_t counted; // 集計識別: 2 printed, 1 registered
    bool inShop;     // a job of the board (its record in インデックス.mdb)
    bool alsoInHistory;
};
const SampleContract kContracts[] = {
    {u"品川　　 300 さ 1234", u"SAMPLE-0001", u"あおば損害保険", u"山田 太郎", 17650, 1, 2, true, true},
    {u"練馬　　 500 あ   12", u"SAMPLE-0002", u"あおば損害保険", u"鈴木運送(株)", 26330, 2, 2, true, false},
    {u"足立　　 330 た 5678", u"SAMPLE-0003", u"みどり海上火災保険", u"佐藤 花子", 17650, 3, 1, true, false},
    {u"品川　　 500 す 8001", u"SAMPLE-0004", u"あおば損害保険", u"見本 次郎", 11500, 4, 2, false, false},
    {u"品川　　 500 す 8002", u"SAMPLE-0005", u"みどり海上火災保険", u"見本 三郎", 17540, 5, 2, false, false},
    {u"練馬　　 300 い 8003", u"SAMPLE-0006", u"あおば損害保険", u"見本 四郎", 23690, 6, 2, false, false},
};

void applyContract(const SampleContract& c, const QDateTime& today, HokenRec& h)
{
    h.証明書番号2 = QString::fromUtf16(c.certificate);
    h.保険会社名2 = QString::fromUtf16(c.insurer);
    h.保険契約者2 = QString::fromUtf16(c.holder);
    h.営業保険料 = vb::Currency::fromDouble(c.premium);
    h.申込日 = QDateTime(today.date().addDays(-c.daysAgo), QTime());
    h.集計識別 = c.counted;
}

// The contracts of vehicles outside the shop, and the history copy of a shop job's record.
bool writeHistoryContracts(const QDateTime& today)
{
    int msg = 0;
    if (KakushuDB_Open(msg) != 0)
        return false;
    dao::Database& db = *storeState().KakushuDb;
    for (const SampleContract& c : kContracts) {
        if (c.inShop && !c.alsoInHistory)
            continue;
        HokenRec h;
        applyContract(c, today, h);
        db.execute(QStringLiteral(
                       "INSERT INTO %1 (車両ID, 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, 申込日, "
                       "集計識別) VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(db.qualified(QStringLiteral("F保険"))),
                   {RegNo_Convert(QString::fromUtf16(c.car), 1), h.証明書番号2, h.保険会社名2, h.保険契約者2,
                    c.premium, h.申込日, int(h.集計識別)});
    }
    return true;
}

// A board vehicle's customer as the customer master keeps it (各種データ), so that the master lists it and
// refuses its deletion while the job is in the shop.
bool writeMasterCustomer(const KokyakuRec& c)
{
    int msg = 0;
    if (KakushuDB_Open(msg) != 0)
        return false;
    dao::Database& db = *storeState().KakushuDb;
    db.execute(QStringLiteral("INSERT INTO %1 (車両ID, 車両No, 使用者, 使用者住所, 依頼者, 依頼者住所, "
                              "依頼者郵便番号, 受付店舗, 受付者, 最終受付日, 受付日1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(db.qualified(QStringLiteral("F顧客"))),
               {RegNo_Convert(c.車両ID, 1), c.車両ID, c.使用者, c.使用者住所, c.依頼者, c.依頼者住所,
                c.依頼者郵便番号, c.受付店舗, c.受付者, c.受付日[0], c.受付日[1]});
    return true;
}

// Customers of the history only (no job on the board): last receptions from this year back to seven years,
// and one whose last reception is not known, so that the customer master has periods to show and delete.
// They are also the direct mail's customers: e-mail addresses (example.jp), inspections due in the
// coming months, and planned replacements of a few parts with their estimate.
bool writeHistoryCustomers(const QDateTime& today)
{
    struct HistoryCustomer {
        const char16_t* car;
        const char16_t* user;
        const char16_t* address;
        const char16_t* postalCode;
        const char16_t* mail; // empty: no address
        int yearsAgo;         // -1: no reception recorded
        int dueInMonths;      // the inspection expires this many months from now
        uint8_t recordBook;
        int plannedInMonths; // 0: no planned replacement
    };
    const HistoryCustomer customers[] = {
        {u"品川　　 500 す 1001", u"見本 次郎", u"東京都品川区大井一丁目1-1 見本ハイツ101", u"140-0014",
         u"jiro@example.jp", 0, 1, 0, 1},
        {u"品川　　 500 す 1002", u"試験 三郎", u"東京都練馬区豊玉北2-2", u"176-0012", u"saburo@example.jp",
         2, 2, 0, 2},
        {u"練馬　　 300 そ 1003", u"O'Brien 商会", u"東京都足立区千住3-3", u"120-0034", u"", 4, 3, 1, 0},
        {u"練馬　　 300 そ 1004", u"見本 四郎", u"神奈川県横浜市中区山下町4-4", u"231-0023",
         u"shiro@example.jp", 6, 1, 2, 3},
        {u"足立　　 330 た 1005", u"試験 五子", u"埼玉県さいたま市大宮区桜木町5-5", u"330-0854",
         u"itsuko@example.jp", 7, 2, 0, 0},
        {u"足立　　 330 た 1006", u"見本 六郎", u"東京都品川区東品川6-6", u"", u"", -1, 4, 0, 0},
    };
    int msg = 0;
    for (const HistoryCustomer& c : customers) {
        KokyakuRec customer;
        customer.車両ID = text(c.car);
        customer.使用者 = customer.依頼者 = text(c.user);
        customer.使用者住所 = customer.依頼者住所 = text(c.address);
        customer.依頼者郵便番号 = text(c.postalCode);
        customer.MailAdrs = text(c.mail);
        customer.受付店舗 = QStringLiteral("本社工場");
        customer.受付者 = QStringLiteral("見本 一郎");
        if (c.yearsAgo >= 0)
            customer.受付日[0] = customer.受付日[1] =
                QDateTime(today.date().addYears(-c.yearsAgo).addDays(-10), QTime());
        SharyoRec vehicle;
        vehicle.車両ID = customer.車両ID;
        vehicle.車種DB = QStringLiteral("ルメスタ自動車");
        vehicle.記録簿 = c.recordBook;
        vehicle.初度登録 = QDateTime(QDate(today.date().year() - 5, 4, 1), QTime());
        vehicle.車検満了日 = QDateTime(today.date().addMonths(c.dueInMonths), QTime());
        vehicle.車台番号 = QStringLiteral("SAMPLE-H%1").arg(vehicle.車両ID.right(4).trimmed());
        if (Kokyaku_Access(ModeWrite, customer, msg) != DbOk ||
            Sharyo_Access(ModeWrite, vehicle, msg) != DbOk)
            return false;
        if (c.plannedInMonths == 0)
            continue;
        // Engine oil (part 1) and the air cleaner (part 3) are due for replacement, with their estimate.
        ServiceRec service;
        service.車両ID = customer.車両ID;
        service.点検者 = QStringLiteral("見本 一郎");
        ServiceEstRec estimate;
        estimate.車両ID = customer.車両ID;
        for (const int slot : {0, 2}) {
            const QDate d = today.date().addMonths(c.plannedInMonths + slot);
            service.処理区分[size_t(slot)] = 2;
            service.交換予定日[size_t(slot)] = QDateTime(QDate(d.year(), d.month(), 1), QTime());
            estimate.EstInt[size_t(slot)] = int16_t(slot == 0 ? 4 : 1);
            estimate.EstLong1[size_t(slot)] = slot == 0 ? 1100 : 3800;
        }
        if (Service_Access(ModeWrite, service, estimate, msg, QString(), std::nullopt, -1) != DbOk ||
            Service_Access(ModeWrite, service, estimate, msg, QString(), std::nullopt, 0) != DbOk)
            return false;
    }
    return true;
}

} // namespace

bool SampleJobs_Fill(const QString& folder)
{
    storeState().reset();
    storeState().DataBaseDir = folder;
    int msg = 0;
    if (IndexDB_Open(msg) != 0)
        return false;
    {
        dao::Recordset rs =
            storeState().IndexDb->openRecordset(QStringLiteral("Fインデックス"), dao::dbReadOnly);
        if (!rs.eof()) {
            rs.close();
            AllDB_Close();
            return true;
        }
    }
    const QDateTime today(env::now().date(), QTime(17, 0));
    dao::Transaction tr = DaoWs().beginTrans();
    for (const SampleJob& j : kJobs) {
        const QString car = text(j.car);
        IndexRec index;
        index.車両ID = car;
        index.入庫回数 = 1;
        index.進捗状況1 = int32_t(j.steps1);
        index.進捗状況2 = int32_t(j.steps2);
        index.完成予定 = today.addDays(j.plannedDays);
        index.受付日 = QDateTime(today.date().addDays(-2), QTime());
        index.受付店舗 = QStringLiteral("本社工場");
        index.受付者 = QStringLiteral("見本 一郎");
        KokyakuRec customer;
        customer.車両ID = car;
        customer.依頼者 = customer.使用者 = text(j.requester);
        customer.依頼者住所 = customer.使用者住所 = text(j.address);
        // A corporate customer signs through its representative (the OCR sheets print the name).
        if (customer.使用者.contains(QStringLiteral("(株)")))
            customer.法人代表者名 = QStringLiteral("代表取締役 鈴木 一郎");
        customer.依頼者郵便番号 = text(j.postalCode);
        customer.受付店舗 = index.受付店舗;
        customer.受付者 = index.受付者;
        SharyoRec vehicle;
        vehicle.車両ID = car;
        vehicle.初度登録 = QDateTime(QDate(j.firstYear, 4, 1), QTime());
        vehicle.車検満了日 = QDateTime(today.date().addDays(20 + j.plannedDays), QTime());
        vehicle.車台番号 = QStringLiteral("SAMPLE-%1").arg(j.firstYear);
        vehicle.車種DB = text(j.maker == 1 ? u"ルメスタ自動車" : u"サンプル工業");
        vehicle.用途 = j.use;
        vehicle.自事 = j.business;
        vehicle.記録簿 = j.recordBook;
        // The type designation and category numbers, and the mileage: the last visit's and this one's.
        vehicle.型式指定 = QString::number(10000 + j.firstYear);
        vehicle.類別区分 = QStringLiteral("%1").arg(j.firstYear % 1000, 4, 10, QLatin1Char('0'));
        // The imported car has no type designation: its model is one of the 該当なし master's own codes,
        // which the master's renumbering moves.
        if (car == kNoDesignationCar) {
            vehicle.車種DB = QStringLiteral("該当なし");
            vehicle.型式指定 = QStringLiteral("90000");
            vehicle.類別区分 = QStringLiteral("0005");
        }
        // The job whose steps hold the サクレム inspection (0x200) had it as its inspection kind, so the
        // older family's サクレム screens serve it.
        if (j.steps1 & 0x200u)
            vehicle.検査 = 3;
        ShashuRec model;
        model.車両ID = car;
        model.通称名 = text(j.model);
        model.型式 = text(j.modelCode);
        model.原動機型式 = text(j.engine);
        model.排気量 = text(j.displacement);
        model.・種別 = j.sizeClass;
        model.形状コード = j.shape;
        model.車名コード = j.maker;
        model.定員1 = j.capacity;
        model.車両重量 = j.weight;
        model.長さ = j.length;
        model.幅 = j.width;
        model.高さ = j.height;
        model.積載量1 = j.load;
        model.総重量1 = j.weight + j.load + 55 * j.capacity;
        // Two axles, the front and the rearmost (these vehicles have no middle axles), for the record
        // sheet's tyre and pad fields.
        model.前前軸重 = int16_t(j.weight * 55 / 100);
        model.後後軸重 = int16_t(j.weight - model.前前軸重 + j.load);
        model.オパシ車種 = 9; // petrol: no opacity class
        // The visit's inspection, work and parts rows, as the intake writes them: the record sheet reads
        // them. A job past its completion inspection holds the passing results.
        KensaRec visit;
        Kensa_Clear(visit, KensaSettings::current());
        visit.車両ID = car;
        if ((j.steps1 & 0xC0000000u) != 0 && (j.steps1 & 0x1000000u) == 0) {
            passedInspection(model, visit);
            visit.検査員氏名1 = settings::ehoteki_samples::kInspectorName; // the sample approver
        }
        // The intake writes every job its insurance row, empty until the certificate or the insurance
        // application fills it; without one the certificate screen opens with no kind chosen.
        HokenRec insurance;
        insurance.車両ID = car;
        for (const SampleContract& c : kContracts)
            if (c.inShop && QString::fromUtf16(c.car) == car)
                applyContract(c, today, insurance);
        SagyoRec work;
        work.車両ID = car;
        BuhinRec parts;
        parts.車両ID = car;
        ServiceRec service = sampleService(car, today, j.firstYear);
        vehicle.走行距離[0] = service.最終走行距離;
        visitDates(car, index.受付日, index, customer, vehicle);
        visit.VisitSlot = index.入庫回数;
        work.入庫回数 = parts.入庫回数 = index.入庫回数;
        vehicle.検査時走行距離[1] = std::max(1, today.date().year() - j.firstYear) * 9000 + 440;
        ServiceEstRec estimate;
        DaichoRec issued;
        if (issuedCertificate(j, vehicle, model, today, insurance, issued) &&
            Daicho_Access(ModeWrite, issued, msg) != DbOk) {
            tr.rollback();
            AllDB_Close();
            return false;
        }
        if (Index_Access(ModeWrite, index, msg) != DbOk || Kokyaku_Access(ModeWrite, customer, msg) != DbOk ||
            Sharyo_Access(ModeWrite, vehicle, msg) != DbOk || Shashu_Access(ModeWrite, model, msg) != DbOk ||
            !writeMasterCustomer(customer) || Hoken_Access(ModeWrite, insurance, msg) != DbOk ||
            Kensa_Access(ModeWrite, visit, msg) != DbOk || Sagyo_Access(ModeWrite, work, msg) != DbOk ||
            Buhin_Access(ModeWrite, parts, msg) != DbOk || !writeOverflowParts(car, parts) ||
            !writeEarlierVisits(car) ||
            // After the index row: a job on the board keeps its schedule in Fサービス4300.
            Service_Access(ModeWrite, service, estimate, msg, QString(), std::nullopt, -1) != DbOk) {
            tr.rollback();
            AllDB_Close();
            return false;
        }
    }
    if (!writeHistoryContracts(today) || !writeHistoryCustomers(today)) {
        tr.rollback();
        AllDB_Close();
        return false;
    }
    tr.commit();
    AllDB_Close();
    return true;
}
