/*
 * Presets the two item lists of a visit record from the work master and tells whether they still
 * stand as the screen showed them. Clearing has to come before filling, because filling appends to
 * the mark strings and overwrites just the slots it has rows for. A filled item takes a name slot,
 * one character of the mark string and, where it has timings, a pair that is set together. The
 * comparison looks at the same timings that clearing and filling write, so the third
 * special-structure item counts by name and mark alone.
 */
#include "jobs/intake/default_items.h"

#include "platform/dao/dao.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/kensa_timings.h"
#include "store/master_paths.h"

#include <utility>

namespace lm::intake
{

namespace
{

void setTimings(KensaRec& rec, const KensaTimingPair& p, InputTiming value)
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
        setTimings(rec, KensaRec_OtherCheckTimings()[i], TimingNotSet);
    }
    rec.その他点検記号.clear();
    for (int i = 0; i < 3; ++i)
        rec.特殊点検名[i].clear();
    // Intake presets only the first two special-structure checks; the third keeps its timing.
    for (int i = 0; i < 2; ++i)
        setTimings(rec, KensaRec_SpecialCheckTimings()[size_t(i)], TimingNotSet);
    rec.特殊点検記号.clear();
}

void TenkenDefault_Set(KensaRec& rec, int table, int recordBookCode)
{
    const QString category = DefaultItems_Category(recordBookCode);
    // Without a category the record stays untouched and the master is not opened, so a motorcycle
    // visit does not depend on that database.
    if (category.isEmpty())
        return;
    // Any table number but 80 is handled as 81, here and in the slot count below.
    const QString tableName = table == 80 ? QStringLiteral("M目視８０") : QStringLiteral("M目視８１");
    // The work master joins the caller's transaction of the workspace; its items are read by their key.
    auto db = DaoWs().openDatabase(Master_FilePath(settings::sysIni().SagyoMstFile),
                                   QStringLiteral("DefaultItemsDb"), true);
    dao::Recordset rs =
        db->openRecordset(tableName, dao::dbReadOnly, {{category, 1}}, QStringLiteral("コード"));
    const int slots = table == 80 ? 30 : 3;
    // Flagged rows beyond the slots are ignored; with fewer rows the remaining slots keep what
    // they held.
    for (int i = 0; !rs.eof() && i < slots; rs.moveNext(), ++i) {
        const QString name = rs.value(QStringLiteral("指示名")).toString();
        if (table == 80) {
            rec.その他点検名[i] = name;
            // One blank per item keeps the mark string as long as the list: three rows on a
            // cleared record give three blanks.
            rec.その他点検記号 += u' ';
            setTimings(rec, KensaRec_OtherCheckTimings()[i], TimingDefaultItem);
        } else {
            rec.特殊点検名[i] = name;
            rec.特殊点検記号 += u' ';
            if (i < 2)
                setTimings(rec, KensaRec_SpecialCheckTimings()[size_t(i)], TimingDefaultItem);
        }
    }
    rs.close();
    db->close();
}

bool DefaultItems_AsShown(const KensaRec& now, const KensaRec& shown)
{
    const auto sameTimings = [&](const KensaTimingPair& p) {
        return now.*(p.first) == shown.*(p.first) && now.*(p.second) == shown.*(p.second);
    };
    for (const KensaTimingPair& p : KensaRec_OtherCheckTimings())
        if (!sameTimings(p))
            return false;
    for (size_t i = 0; i < 2; ++i)
        if (!sameTimings(KensaRec_SpecialCheckTimings()[i]))
            return false;
    // The names come in by value, so copies are trimmed and both records stay as they are; padding
    // blanks do not count as a change.
    const auto trimmed = [](auto names) {
        for (QString& n : names)
            n = n.trimmed();
        return names;
    };
    return trimmed(now.その他点検名) == trimmed(shown.その他点検名) &&
           trimmed(now.特殊点検名) == trimmed(shown.特殊点検名) &&
           now.その他点検記号.trimmed() == shown.その他点検記号.trimmed() &&
           now.特殊点検記号.trimmed() == shown.特殊点検記号.trimmed();
}

} // namespace lm::intake
