#include "store/juryo_tally.h"

#include "store/record_fields.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

namespace
{

const QString Table = QStringLiteral("F重量税集計");

// The members after 車両ID, in column order, as (column, value) for writing and as setters for reading.
struct Field {
    const char* column;
    std::function<QVariant(const JuryoShukeiRec&)> get;
    std::function<void(JuryoShukeiRec&, const QVariant&)> set;
};

template <class M> Field dateField(const char* c, M JuryoShukeiRec::*m)
{
    return {c, [m](const JuryoShukeiRec& r) { return QVariant(r.*m); },
            [m](JuryoShukeiRec& r, const QVariant& v) { r.*m = v.toDateTime(); }};
}
Field byteField(const char* c, uint8_t JuryoShukeiRec::*m)
{
    return {c, [m](const JuryoShukeiRec& r) { return QVariant(int(r.*m)); },
            [m](JuryoShukeiRec& r, const QVariant& v) { r.*m = vb::CByte(v); }};
}
Field textField(const char* c, QString JuryoShukeiRec::*m)
{
    // An empty member is written as the empty text: a null QString would reach the table as Null.
    return {c, [m](const JuryoShukeiRec& r) { return QVariant((r.*m).isNull() ? QStringLiteral("") : r.*m); },
            [m](JuryoShukeiRec& r, const QVariant& v) { r.*m = v.toString(); }};
}
Field longField(const char* c, int32_t JuryoShukeiRec::*m)
{
    return {c, [m](const JuryoShukeiRec& r) { return QVariant(r.*m); },
            [m](JuryoShukeiRec& r, const QVariant& v) { r.*m = vb::CLng(v); }};
}

const std::vector<Field>& fields()
{
    using R = JuryoShukeiRec;
    static const std::vector<Field> list{
        dateField("印字日", &R::印字日),
        dateField("集計日", &R::集計日),
        dateField("提出日", &R::提出日),
        dateField("車検満了日", &R::車検満了日),
        dateField("完成検査日", &R::完成検査日),
        dateField("最終申請日", &R::最終申請日),
        byteField("識別", &R::識別),
        textField("受付店舗", &R::受付店舗),
        textField("受注番号", &R::受注番号),
        textField("使用者", &R::使用者),
        textField("使用者住所", &R::使用者住所),
        byteField("有効期間", &R::有効期間),
        byteField("自事", &R::自事),
        byteField("区分", &R::区分),
        byteField("検査", &R::検査),
        byteField("種別", &R::種別),
        textField("車名", &R::車名),
        textField("型式", &R::型式),
        textField("車台番号", &R::車台番号),
        longField("車両重量", &R::車両重量),
        longField("総重量1", &R::総重量1),
        longField("総重量2", &R::総重量2),
        Field{"重量税額", [](const R& r) { return QVariant(r.重量税額.toDouble()); },
              [](R& r, const QVariant& v) { r.重量税額 = vb::CCur(v); }},
        textField("重量税印紙", &R::重量税印紙),
        textField("登録印紙", &R::登録印紙),
        Field{"減税率", [](const R& r) { return QVariant(r.減税率); },
              [](R& r, const QVariant& v) { r.減税率 = vb::CSng(vb::CDbl(v)); }},
        byteField("旧ナンバープレート", &R::旧ナンバープレート),
    };
    return list;
}

void readRow(const dao::Recordset& rs, JuryoShukeiRec& rec)
{
    rec.車両ID = RegNo_Convert(rs.value(QStringLiteral("車両ID")).toString(), 0);
    for (const Field& f : fields()) {
        const QVariant v = rs.value(QString::fromUtf8(f.column));
        if (!v.isNull())
            f.set(rec, v);
    }
}

void writeRow(dao::Recordset& rs, const JuryoShukeiRec& rec, bool found, const QString& key)
{
    fields::editOrAdd(rs, found, QStringLiteral("車両ID"), key);
    for (const Field& f : fields())
        rs.setValue(QString::fromUtf8(f.column), f.get(rec));
    rs.update();
}

} // namespace

void JuryoShukeiRec_Clear(JuryoShukeiRec& rec)
{
    JuryoShukeiRec cleared;
    cleared.車両ID = rec.車両ID;
    for (QDateTime* d : {&cleared.印字日, &cleared.集計日, &cleared.提出日, &cleared.車検満了日,
                         &cleared.完成検査日, &cleared.最終申請日})
        *d = dao::zeroDate();
    rec = cleared;
}

DbResult JuryoShukei_Access(int mode, JuryoShukeiRec& rec, int& ShowMsg, const QString& NewId,
                            NotFoundFlag ShowNotFound)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    return Frame_Run(JobDb::Juryo, Table, ShowMsg, [&](dao::Database& db) -> DbResult {
        const bool readOnly = mode == ModeRead || mode == ModeExists;
        auto rs = db.openRecordset(Table, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
        const QString key = RegNo_Convert(rec.車両ID, 1);
        const bool found = rs.findFirst(QStringLiteral("車両ID"), key);
        if (mode == ModeRead && found) {
            JuryoShukeiRec_Clear(rec);
            readRow(rs, rec);
            return DbOk;
        }
        if (mode == ModeWrite) {
            writeRow(rs, rec, found, key);
            return DbOk;
        }
        if (found && mode == ModeDelete) {
            rs.remove();
            return DbOk;
        }
        if (found && mode == ModeRekey) {
            rs.edit();
            rs.setValue(QStringLiteral("車両ID"), RegNo_Convert(NewId, 1));
            rs.update();
            return DbOk;
        }
        Frame_NotFound(rec.車両ID, Table, showNotFound);
        if (mode == ModeRead)
            JuryoShukeiRec_Clear(rec);
        return DbNotFound;
    });
}

} // namespace lm
