/*
 * Compares the number of customer records with the site's limit and, once it is reached, shows one
 * information box on the duties of the law. The count is taken from the shared store state, so the
 * table access has to come before the comparison.
 */
#include "app/flows/privacy_notice.h"

#include "base/messages.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"

namespace lm::app
{

void PrivacyLaw_Notice()
{
    KokyakuRec rec;
    int showMsg = -1;
    const DbResult r = Kokyaku_Access(9, rec, showMsg, QString(), 0);
    AllDB_Close();
    const auto& sys = settings::sysIni();
    const qint32 legalCount = sys.LegalCount();
    // A failed access ends silently. With a limit of 5000, a count of 4999 shows nothing and 5000
    // shows the notice.
    if (r != 0 || storeState().CustomerCount < legalCount)
        return;
    const int months = sys.key.I[settings::sysinit::kLegalPeriod];
    const QString crLf = QStringLiteral("\r\n");
    Msg_Info(QStringLiteral("現時点で") + QString::number(legalCount) + QStringLiteral("件以上") +
                 QStringLiteral("の顧客データが登録されています｡") + crLf + QStringLiteral("これらを") +
                 QString::number(months) + QStringLiteral("ヶ月以上") +
                 QStringLiteral("に渡り保有している場合は個人情報保護法で") + crLf +
                 QStringLiteral("漏洩対策が義務付けられています｡") + crLf +
                 QStringLiteral("義務付け対象になっており未だ漏洩対策を講じていない場合は") + crLf +
                 QStringLiteral("早急に何らかの対策を講じる必要があります｡") + crLf +
                 QStringLiteral("一定期間未入庫車両の自動削除は動作環境で設定できます｡"),
             QStringLiteral("個人情報保護法について"), 0);
}

} // namespace lm::app
