/*
 * Words two mileage messages for the standard boxes: the first turns the answer into a bool, the
 * second only informs and drops it.
 */
#include "base/mileage_messages.h"

#include "base/messages.h"
#include "platform/env/prompter.h"

#include <QString>

namespace lm
{

namespace
{
const QString kLineBreak = QStringLiteral("\r\n");
}

bool MileageBelowLast_GoBack()
{
    int buttons = 4; // Yes and No
    // Any answer but Yes gives false, and the caller goes on with the registration.
    return Msg_Question(QStringLiteral("今回の点検時走行距離が前回より少ないですが") + kLineBreak +
                            QStringLiteral("登録処理を中止して入力処理へ戻りますか？"),
                        QStringLiteral("前回走行距離と今回走行距離の整合性確認"), buttons) == AnsYes;
}

void MileageChanged_Tell(qint64 atInspection)
{
    // The number is written without grouping: 12345 reads "12345km".
    Msg_Exclamation(QStringLiteral("点検時の走行距離が変更されました。") + kLineBreak +
                        QStringLiteral("検査時の走行距離は") + QString::number(atInspection) +
                        QStringLiteral("kmのままです。") + kLineBreak +
                        QStringLiteral("検査時の走行距離は測定キーや保適印字で") + kLineBreak +
                        QStringLiteral("変更できます。"),
                    QStringLiteral("点検時走行距離変更"));
}

} // namespace lm
