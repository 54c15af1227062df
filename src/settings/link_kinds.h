#pragma once
// The outside-system link kinds this program serves, and the fall-back to no outside link when the
// settings name a kind it does not serve (the start-up switches such a workstation to stand-alone).

#include <QString>

namespace lm::settings
{

// False for the link kinds 2 to 8 (dealer systems this program has no link for), true for every other
// kind (0 no link, 1 the ai21 host, and values outside the table). The code and the name do not count.
bool AuxCpuModuleChk(int auxno1, int auxno2, const QString& auxstr);

// The stand-alone name of the link setting.
inline const QString kStandAloneSystemName = QStringLiteral("無し（ｳﾞｧﾝﾄﾚﾙ単独）");

// Sets the link settings to no outside link, in memory and in the data folder's SYSINIT.ini [動作条件]
// (接続CPU, 接続ｼｽﾃﾑ名, 受注No.ﾀｲﾄﾙ(LONG), 受注No.ﾀｲﾄﾙ(SHORT), 受注No.桁数, 接続CPU種類, in this order).
// The data-link switches stay as they are.
void LinkSettings_StandAlone();

} // namespace lm::settings
