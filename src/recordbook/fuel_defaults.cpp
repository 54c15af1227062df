#include "recordbook/fuel_defaults.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/ini/ini_file.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

#include <utility>

namespace lm::recordbook
{

bool FuelTank_SaveDefaults(int count, int capacity1, int capacity2, bool single)
{
    if (Msg_Question(QStringLiteral("次回から表示されている個数や容量を初期値としますか？"),
                     QStringLiteral("燃料タンク関係データ初期値")) != 6)
        return false;
    const QString ini = cfgpath::join(settings::paths().DataDir, settings::prtinit::kFileName);
    const QString sec = settings::prtinit::kCond1;
    namespace c1 = settings::prtinit::c1;
    const std::pair<c1::Key, int> keys[4] = {
        {c1::kFuelTankCount, 2}, {c1::kFuelTankCap1, 0}, {c1::kFuelTankCap2, 0}, {c1::kFuelTankOne, 0}};
    const QStringList names = settings::splitKeys(settings::prtinit::kPrtIniKey1List);
    const int values[4] = {count, capacity1, capacity2, single ? 1 : 0};
    QList<ini::ProfileKey> batch;
    for (int i = 0; i < 4; ++i)
        batch.append({sec, names[keys[i].first], QString::number(values[i])});
    // The clerk's answer to the question makes the values shown the defaults: a choice of this moment.
    if (!ini::WriteChoiceKeys(batch, ini).ok()) {
        Msg_Exclamation(QStringLiteral("初期値を登録できませんでした｡"),
                        QStringLiteral("燃料タンク関係データ初期値"));
        return false;
    }
    // The settings in memory take the values at once, as read back from the file.
    settings::PrtIniSettings& p = settings::prtIni();
    for (const auto& [key, fallback] : keys) {
        p.cond1.I[key] = ini::GetPrivateProfileInt(sec, names[key], fallback, ini);
        p.cond1.S[key].clear();
    }
    return true;
}

} // namespace lm::recordbook
