#include "jobs/intake/default_items.h"

#include "platform/dao/dao.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/master_paths.h"

#include <utility>

namespace lm::intake
{

namespace
{

using TimingPair = std::pair<InputTiming KensaRec::*, InputTiming KensaRec::*>;

// Name and mark timings of the other inspection items 1 to 30.
const std::array<TimingPair, 30>& otherTimings()
{
    static const std::array<TimingPair, 30> pairs{{
        {&KensaRec::その他の点検項目①入力タイミング, &KensaRec::その他の点検記号①入力タイミング},
        {&KensaRec::その他の点検項目②入力タイミング, &KensaRec::その他の点検記号②入力タイミング},
        {&KensaRec::その他の点検項目③入力タイミング, &KensaRec::その他の点検記号③入力タイミング},
        {&KensaRec::その他の点検項目④入力タイミング, &KensaRec::その他の点検記号④入力タイミング},
        {&KensaRec::その他の点検項目⑤入力タイミング, &KensaRec::その他の点検記号⑤入力タイミング},
        {&KensaRec::その他の点検項目⑥入力タイミング, &KensaRec::その他の点検記号⑥入力タイミング},
        {&KensaRec::その他の点検項目⑦入力タイミング, &KensaRec::その他の点検記号⑦入力タイミング},
        {&KensaRec::その他の点検項目08入力タイミング, &KensaRec::その他の点検記号08入力タイミング},
        {&KensaRec::その他の点検項目09入力タイミング, &KensaRec::その他の点検記号09入力タイミング},
        {&KensaRec::その他の点検項目10入力タイミング, &KensaRec::その他の点検記号10入力タイミング},
        {&KensaRec::その他の点検項目11入力タイミング, &KensaRec::その他の点検記号11入力タイミング},
        {&KensaRec::その他の点検項目12入力タイミング, &KensaRec::その他の点検記号12入力タイミング},
        {&KensaRec::その他の点検項目13入力タイミング, &KensaRec::その他の点検記号13入力タイミング},
        {&KensaRec::その他の点検項目14入力タイミング, &KensaRec::その他の点検記号14入力タイミング},
        {&KensaRec::その他の点検項目15入力タイミング, &KensaRec::その他の点検記号15入力タイミング},
        {&KensaRec::その他の点検項目16入力タイミング, &KensaRec::その他の点検記号16入力タイミング},
        {&KensaRec::その他の点検項目17入力タイミング, &KensaRec::その他の点検記号17入力タイミング},
        {&KensaRec::その他の点検項目18入力タイミング, &KensaRec::その他の点検記号18入力タイミング},
        {&KensaRec::その他の点検項目19入力タイミング, &KensaRec::その他の点検記号19入力タイミング},
        {&KensaRec::その他の点検項目20入力タイミング, &KensaRec::その他の点検記号20入力タイミング},
        {&KensaRec::その他の点検項目21入力タイミング, &KensaRec::その他の点検記号21入力タイミング},
        {&KensaRec::その他の点検項目22入力タイミング, &KensaRec::その他の点検記号22入力タイミング},
        {&KensaRec::その他の点検項目23入力タイミング, &KensaRec::その他の点検記号23入力タイミング},
        {&KensaRec::その他の点検項目24入力タイミング, &KensaRec::その他の点検記号24入力タイミング},
        {&KensaRec::その他の点検項目25入力タイミング, &KensaRec::その他の点検記号25入力タイミング},
        {&KensaRec::その他の点検項目26入力タイミング, &KensaRec::その他の点検記号26入力タイミング},
        {&KensaRec::その他の点検項目27入力タイミング, &KensaRec::その他の点検記号27入力タイミング},
        {&KensaRec::その他の点検項目28入力タイミング, &KensaRec::その他の点検記号28入力タイミング},
        {&KensaRec::その他の点検項目29入力タイミング, &KensaRec::その他の点検記号29入力タイミング},
        {&KensaRec::その他の点検項目30入力タイミング, &KensaRec::その他の点検記号30入力タイミング},
    }};
    return pairs;
}

// Name and mark timings of the special-structure items 1 and 2 (item 3 has none).
const std::array<TimingPair, 2>& specialTimings()
{
    static const std::array<TimingPair, 2> pairs{{
        {&KensaRec::特殊構造点検項目①入力タイミング, &KensaRec::特殊構造点検記号①入力タイミング},
        {&KensaRec::特殊構造点検項目②入力タイミング, &KensaRec::特殊構造点検記号②入力タイミング},
    }};
    return pairs;
}

void setTimings(KensaRec& rec, const TimingPair& p, InputTiming value)
{
    rec.*(p.first) = value;
    rec.*(p.second) = value;
}

} // namespace

QString DefaultItems_Category(int recordBookCode)
{
    switch (recordBookCode) {
    case 0:
        return QStringLiteral("自家用乗用");
    case 1:
        return QStringLiteral("自家用貨物");
    case 2:
        return QStringLiteral("事業用");
    case 4:
        return QStringLiteral("トレーラー");
    default:
        return QString();
    }
}

void TenkenDefault_Clear(KensaRec& rec)
{
    for (int i = 0; i < 30; ++i) {
        rec.その他点検名[i].clear();
        setTimings(rec, otherTimings()[i], TimingNotSet);
    }
    rec.その他点検記号.clear();
    for (int i = 0; i < 3; ++i)
        rec.特殊点検名[i].clear();
    for (const TimingPair& p : specialTimings())
        setTimings(rec, p, TimingNotSet);
    rec.特殊点検記号.clear();
}

void TenkenDefault_Set(KensaRec& rec, int table, int recordBookCode)
{
    const QString category = DefaultItems_Category(recordBookCode);
    if (category.isEmpty())
        return;
    const QString tableName = table == 80 ? QStringLiteral("M目視８０") : QStringLiteral("M目視８１");
    // The work master joins the caller's transaction of the workspace; its items are read by their key.
    auto db = DaoWs().openDatabase(Master_FilePath(settings::sysIni().SagyoMstFile),
                                   QStringLiteral("DefaultItemsDb"), true);
    dao::Recordset rs =
        db->openRecordset(tableName, dao::dbReadOnly, {{category, 1}}, QStringLiteral("コード"));
    const int slots = table == 80 ? 30 : 3;
    for (int i = 0; !rs.eof() && i < slots; rs.moveNext(), ++i) {
        const QString name = rs.value(QStringLiteral("指示名")).toString();
        if (table == 80) {
            rec.その他点検名[i] = name;
            rec.その他点検記号 += u' ';
            setTimings(rec, otherTimings()[i], TimingDefaultItem);
        } else {
            rec.特殊点検名[i] = name;
            rec.特殊点検記号 += u' ';
            if (i < 2)
                setTimings(rec, specialTimings()[i], TimingDefaultItem);
        }
    }
    rs.close();
    db->close();
}

} // namespace lm::intake
