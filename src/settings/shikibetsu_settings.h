#pragma once
// Identification rules (SYSINIT.ini [識別設定]) and the exhaust-gas relations ([排ｶﾞｽ関連付け]) that
// classify a vehicle from its certificate data. Missing entries come from SysDefault.ini or the built-in
// defaults and are written into SYSINIT.ini.

#include <QString>
#include <QStringList>
#include <array>

namespace lm::settings
{

inline constexpr int kHaigasCategories = 12;
inline constexpr int kFuelCount = 6;

struct HaigasRelation {
    std::array<QString, kHaigasCategories> marks; // "(none)" = no marks
    std::array<QString, kHaigasCategories> opacityMarks;
    std::array<std::array<int, kFuelCount>, kHaigasCategories> fuel{}; // 1 = applies to that fuel
};

struct ShikibetsuSettings {
    std::array<QString, 18> ShikibetsuRules;
    HaigasRelation Haigas;

    void reset() { *this = ShikibetsuSettings{}; }
};
ShikibetsuSettings& shikibetsuIni();

// Requires the key array of SysIni_Read.
void ShikibetsuIni_Read();
void ShikibetsuDefault_Get(int index);
void HaigasDefault_Get(int index);

// The key of a relation row's value in [排ｶﾞｽ関連付け]: category 0 to 11, suffix such as "(識別記号)".
QString haigasKey(int category, const QString& suffix);

// The built-in rule of an index (0 to 17).
QString builtInShikibetsuRule(int index);

} // namespace lm::settings
