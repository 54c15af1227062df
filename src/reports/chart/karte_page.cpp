#include "reports/chart/karte_page.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "service/engine/skr_engine.h"
#include "store/address_master.h"
#include "store/car_model_master.h"
#include "store/dealer_tables.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/write_check.h"

namespace lm::reports
{

namespace
{

QDate date(const QDateTime& stored)
{
    return service::Skr_StoredDate(stored);
}

// The name and code text of a code of a list kind into a field and its tag; nothing for a code the list
// lacks.
void named(KartePage& p, int field, const QString& kind, int code)
{
    if (const std::optional<CodeEntry> e = CodeList_Entry(kind, code)) {
        p.imText1[size_t(field)] = e->name;
        p.tag1[size_t(field)] = e->codeText;
    }
}

// The insurance fields of a vehicle with a job: its steps are the board's while the job is on the board
// (the customer row takes them only when the job leaves it).
void insurance(const KarteData& d, KartePage& p)
{
    if ((d.InIndexDb ? d.index.進捗状況1 : d.customer.進捗状況1) == 0)
        return;
    const HokenRec& h = d.hoken;
    // One document's insurance, whole: the latest set the row holds (3, then 2: an insurance application;
    // 1: the certificate) with its insurer, its number and its own period, never one document's insurer
    // with another's period.
    struct Set {
        const QString &company, &number, &holder;
    };
    const Set sets[3] = {{h.保険会社名1, h.証明書番号1, h.保険契約者1},
                         {h.保険会社名2, h.証明書番号2, h.保険契約者2},
                         {h.保険会社名3, h.証明書番号3, h.保険契約者3}};
    int latest = -1;
    for (int n = 2; n >= 0 && latest < 0; --n)
        if (!(sets[n].company + sets[n].number + sets[n].holder).trimmed().isEmpty())
            latest = n;
    if (latest < 0)
        return;
    p.imText2[0] = sets[latest].company;
    p.imText2[1] = sets[latest].number;
    // The certificate's period runs from its start (an e-JIBAI return gives the start as the copy); an
    // application's from the start it wrote as the copy. Both end where the row's period ends.
    const QDate typed = date(h.保険期間自);
    const QDate from = latest > 0 ? date(h.保険期間自控) : typed.isValid() ? typed : date(h.保険期間自控);
    const QDate to = date(h.保険期間至);
    if (from.isValid() && to.isValid()) {
        p.insurance = {from, to};
        p.imText2[2] = DateForm_Text(QVariant(from)) + QStringLiteral(" ～ ") + DateForm_Text(QVariant(to));
    }
}

} // namespace

KartePage Karte_FillPage(const KarteData& d, int kirokuboVersion)
{
    KartePage p;
    const KokyakuRec& c = d.customer;
    const SharyoRec& v = d.vehicle;
    const CarModelRec& m = d.model;
    p.imText1[14] = c.依頼者;
    p.imText1[16] = c.依頼者住所;
    p.imText1[17] = c.使用者;
    p.imText1[19] = c.使用者住所;
    for (int i = 0; i < 5; ++i) {
        p.date2[size_t(i)] = date(c.受付日[size_t(i + 1)]);
        p.mileage[size_t(i)] = v.走行距離[size_t(i + 1)];
    }
    p.date1 = {date(v.交付日), date(v.初度登録), date(v.車検満了日)};
    p.imText1[10] = v.車台番号;
    named(p, 5, QStringLiteral("用途"), v.用途);
    named(p, 6, QStringLiteral("自事"), v.自事);
    p.imText2[3] = v.適合証交付番号 > 0 ? QString::number(v.適合証交付番号) : QString();
    p.imText2[4] = v.標章交付有無 != 0 ? QStringLiteral("有") : QStringLiteral("無");
    p.date2[6] = date(v.適合証交付日);
    p.date2[7] = date(v.標章交付日);
    p.date2[8] = date(v.最終検査申請日);
    named(p, 4, QStringLiteral("種別"), m.・種別);
    named(p, 7, QStringLiteral("車体形状"), m.形状コード);
    named(p, 8, QStringLiteral("車名"), m.車名コード);
    named(p, 12, QStringLiteral("燃料種類"), m.・燃料種類);
    p.imText1[9] = m.型式;
    p.imText1[11] = m.原動機型式.trimmed();
    p.imText1[13] = m.型式指定;
    p.imText1[20] = m.排気量;
    p.imText1[21] = m.類別区分;
    p.kw = m.排気量kw == 1 ? QStringLiteral("2") : QStringLiteral("1");
    const std::optional<int64_t> seats = CarModel_ShownValue(m.定員1, kCapacityUnknown);
    p.capacity = Text_HasAnyChar(m.定員文字, QStringLiteral("/+.")) ? m.定員文字
                 : seats                                            ? QString::number(*seats)
                                                                    : QString();
    const auto held = [](int64_t value, int64_t unknown) { return CarModel_ShownValue(value, unknown); };
    const auto second = [](int64_t value, int64_t unknown) { return CarModel_ShownSecond(value, unknown); };
    const auto size = [](int64_t value) { return std::optional<int64_t>(value); };
    const std::optional<int64_t> numbers[] = {std::nullopt,
                                              second(m.定員2, kCapacityUnknown),
                                              held(m.積載量1, kLoadUnknown),
                                              second(m.積載量2, kLoadUnknown),
                                              held(m.車両重量, kVehicleWeightUnknown),
                                              held(m.総重量1, kGrossWeightUnknown),
                                              second(m.総重量2, kGrossWeightUnknown),
                                              size(m.長さ),
                                              size(m.幅),
                                              size(m.高さ),
                                              AxleWeight_Shown(m.前前軸重),
                                              AxleWeight_Shown(m.前後軸重),
                                              AxleWeight_Shown(m.後前軸重),
                                              AxleWeight_Shown(m.後後軸重),
                                              size(m.長さ2),
                                              size(m.幅2),
                                              size(m.高さ2),
                                              std::nullopt,
                                              std::nullopt,
                                              std::nullopt,
                                              second(m.定員3, kCapacityUnknown),
                                              second(m.積載量3, kLoadUnknown),
                                              second(m.車両重量2, kVehicleWeightUnknown),
                                              second(m.総重量3, kGrossWeightUnknown)};
    for (int i = 1; i <= 23; ++i)
        if (numbers[i])
            p.number1[size_t(i)] = double(*numbers[i]);
    p.secondDims = qint64(m.長さ2) + m.幅2 + m.高さ2 != 0;
    p.bracketValues = d.BodyShapeNo == 3 && kirokuboVersion >= 2;
    const int kind = p.tag1[4].left(5).toInt();
    p.firstRegKind = FirstRegistration_Kind(kind, v.初度登録月無効);
    p.imText2[8] = m.通称名;
    p.imText2[5] = c.依頼者郵便番号;
    p.imText2[6] = c.依頼者電話;
    p.imText2[7] = c.MailAdrs;
    p.baseLocation = d.hoken.使用本拠地.trimmed();
    insurance(d, p);
    p.memo = c.メモ;
    return p;
}

KarteCodeLookup Karte_CodeLookup(const QString& digits, int cityCodeDigits)
{
    KarteCodeLookup out;
    if (digits.isEmpty())
        return out;
    bool numeric = true;
    for (QChar ch : digits)
        numeric = numeric && ch >= u'0' && ch <= u'9';
    const int n = int(digits.size());
    if (!numeric || !((n >= 1 && n <= 5) || n == 8 || n == 9 || n == 11 || n == 12)) {
        out.kind = KarteCodeLookup::Refused;
        return out;
    }
    int show = -1;
    if (n <= 5) {
        DealerRec rec;
        rec.コード = digits.toInt();
        const DbResult r = Dealer_Lookup(0, rec, show, -1);
        if (r != DbOk && r != DbNotFound) {
            out.kind = KarteCodeLookup::Failed;
            return out;
        }
        out.kind = KarteCodeLookup::Dealer;
        if (r == DbOk) {
            out.name = rec.名称;
            out.address = rec.住所;
        }
        return out;
    }
    out.kind = KarteCodeLookup::Address;
    const int cityDigits = n == 8 || n == 11 ? 2 : 3;
    // The new codes need the new code set; without it they count as not found, without a message.
    if (cityDigits == 3 && cityCodeDigits != 3)
        return out;
    AddressRec rec;
    rec.住所コード = digits.leftJustified(12, u' ');
    const DbResult r = Address_Lookup(cityDigits, 0, rec, show, 3, 0, -1);
    if (r == DbOk)
        out.address = rec.都道府県名 + rec.市区郡名 + rec.町村小字名;
    else if (r != DbNotFound)
        out.kind = KarteCodeLookup::Failed;
    return out;
}

QString Karte_CodeRefusedText()
{
    return QStringLiteral("不正なコードが入力されているため住所を検索できません｡");
}

std::optional<bool> Karte_AddressEnter(const QString& address, const QString& tag,
                                       const QString& requesterCode)
{
    const QString t = address.trimmed();
    if (t != tag) {
        const int n = int(requesterCode.size());
        return n >= 1 && n <= 5 ? true : !t.isEmpty();
    }
    if (t.isEmpty())
        return false;
    return std::nullopt;
}

KarteEdits Karte_LoadedEdits(const KarteData& d)
{
    const KokyakuRec& c = d.customer;
    return {c.依頼者,
            c.依頼者住所,
            c.使用者,
            c.使用者住所,
            c.依頼者郵便番号,
            c.依頼者電話,
            c.MailAdrs,
            d.hasShashu ? d.shashu.通称名 : d.model.通称名,
            c.メモ};
}

KarteEdits Karte_EditsOf(const KartePage& p)
{
    return {p.imText1[14], p.imText1[16], p.imText1[17], p.imText1[19], p.imText2[5],
            p.imText2[6],  p.imText2[7],  p.imText2[8],  p.memo};
}

namespace
{

// The customer fields of the chart's edits on a customer row.
void putEdits(KokyakuRec& c, const KarteEdits& e)
{
    c.使用者 = e.user;
    c.使用者住所 = e.userAddress;
    c.依頼者 = e.requester;
    c.依頼者住所 = e.requesterAddress;
    c.依頼者郵便番号 = e.postal;
    c.依頼者電話 = e.phone;
    c.MailAdrs = e.mail;
    c.メモ = e.memo;
}

} // namespace

DbResult Karte_SaveCar(KarteData& d, const KarteEdits& e)
{
    const KarteEdits shown = Karte_LoadedEdits(d);
    KokyakuRec edited = d.customer;
    putEdits(edited, e);
    const bool customerEdited = !Row_Changed(d.customer, edited, Kokyaku_Fields()).isEmpty();
    const bool nameEdited = e.commonName != shown.commonName;
    KarteData w = d;
    DbResult r = DbOk;
    if (customerEdited || nameEdited)
        r = Writes_InTransactionQuiet(
            [&] {
                // A field the user left as loaded keeps what is stored, also another station's change of it.
                // Every customer box shows its column as stored.
                if (customerEdited)
                    w.customer = JobRow_Save(Row_AsShown(d.customer, {}), edited);
                if (!nameEdited)
                    return;
                // The vehicle's own car-model row as it stands now, or the chart's car model for a vehicle
                // without one; only the common name changes.
                ShashuRec s;
                s.車両ID = w.carId;
                int msg = 0;
                const DbResult read = Shashu_Access(ModeRead, s, msg);
                if (read == DbNotFound) {
                    s = ShashuRec{};
                    s.車両ID = w.carId;
                    CarModelRec model = w.model;
                    ShashuRec_Sync(model, s, true);
                } else if (read != DbOk) {
                    throw WriteFailed{read};
                }
                s.通称名 = e.commonName;
                Write_Access([&](int& m) { return Shashu_Access(ModeWrite, s, m); });
                w.shashu = s;
                w.hasShashu = true;
            },
            QStringLiteral("カルテ顧客車両データ書き込み"));
    AllDB_Close();
    if (r != DbOk)
        return r;
    d = w;
    if (!nameEdited)
        return DbOk;
    // The car-model master of the car name, shared by every vehicle of the model, takes the new common
    // name and nothing else (a row for the model is added when it has none).
    CarModelRec named = w.model;
    CarModel_KeysOf(w.vehicle, named);
    named.通称名 = e.commonName;
    int quiet = 0;
    if (CarModel_WriteColumns(named, {QStringLiteral("通称名")}, quiet, w.vehicle.車種DB) != DbOk)
        Msg_Exclamation(QStringLiteral("車両通称名を車種マスター[") + w.vehicle.車種DB +
                            QStringLiteral("]に登録できませんでした｡"),
                        QStringLiteral("カルテ顧客車両データ書き込み"));
    return DbOk;
}

} // namespace lm::reports
