/*
 * Fills the identification rules and each category's marks, opacity marks and fuel flags from
 * SYSINIT.ini, then SysDefault.ini, then the values built in here. ShikibetsuIni_Read goes through
 * both sets and calls the default getters for entries that are not set. The getters put their
 * result into the one shared settings object, from which the read writes the keys the file lacks.
 */
#include "settings/shikibetsu_settings.h"

#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

namespace lm::settings
{

namespace
{

// The rule keys of [識別設定]. They come with the SYSINIT load; a rule read before that load (a screen
// opened on its own, a tool) still needs them, so the fixed list stands in until then.
QStringList shikibetsuKeys()
{
    // The loops index the keys from 0 to 17, so a shorter list, such as the empty one before the
    // load, is not used.
    const QStringList& loaded = sysIni().ShikibetsuKey;
    return loaded.size() >= 18 ? loaded : splitKeys(sysinit::kShikibetsuKeyList);
}

// A rule belongs to its key by position alone: entry i goes with key i of the key list, so the two
// must keep the same order.
const char* const kBuiltInRules[18] = {
    "さ,普通&小型&大特:す-ふ,普通&小型&大特:ほ-わ,普通&小型&大特:E&H&K&M&T&Y,普通&小型&大特:あ-ら,軽:る,軽:"
    "ろ-ん,軽:",
    "あ-え,普通&小型&大特:か-こ,普通&小型&大特:を,普通&小型&大特:り&れ,軽:",
    "3*:5*:7*:",
    "1*:4*:6*:",
    "2*:",
    "8*:",
    "",
    "0*:",
    "",
    "1*:2*:3*:",
    "4:44-49:400-479:5:53-59:500-579:6*:7*:",
    "40:41:42:43:50:51:52:80:480-499:580-599:",
    "9*:",
    "自,*,普通&小型&軽,乗用,:*,あ-ろ,軽,乗用&貨物&特種,:*,を-ん,軽,乗用&貨物&特種,:",
    "自,あ-る,普通&小型,貨物&特種,:自,あ-る,大特,*,:",
    "事,*,普通&小型&大特,*,:自,れ&わ,大特,*,:*,*,*,*,重>=8000:*,*,*,*,定員>=11:",
    "*,*,*,二輪,:",
    "",
};

// Built-in fuel flags per category (petrol, diesel, LPG, other, CNG, methanol).
std::array<int, kFuelCount> builtInFuel(int category)
{
    // The tests use the number as it stands in the key names, one above the index: category 3 is
    // number 4 and gets {1, 0, 1, 1, 1, 1}. Numbers 2, 3, 5 and 6 get petrol and other, and from 7
    // on petrol is the only flag off.
    const int n = category + 1;
    if (n == 1 || n == 4)
        return {1, 0, 1, 1, 1, 1};
    if (n <= 6)
        return {1, 0, 0, 1, 0, 0};
    return {0, 1, 1, 1, 1, 1};
}

// Passed as the default of a read, the marker makes a missing key and a stored marker look the
// same. The comparison minds letter case, so rules and marks each need their own spelling.
const QString kNoneRule = QStringLiteral("(None)");
const QString kNoneMarks = QStringLiteral("(none)");

QString sysinitFile()
{
    return cfgpath::join(paths().DataDir, sysinit::kFileName);
}
QString sysDefaultFile()
{
    return cfgpath::join(paths().DataDir, QStringLiteral("SysDefault.ini"));
}
} // namespace

// Categories count from 0 in memory and from 1 in the file, so index 0 gives a key with number 1.
QString haigasKey(int category, const QString& suffix)
{
    return sysinit::kHaigasStem + QString::number(category + 1) + suffix;
}

ShikibetsuSettings& shikibetsuIni()
{
    static ShikibetsuSettings s;
    return s;
}

// The index must be 0 to 17; it is not checked here.
QString builtInShikibetsuRule(int index)
{
    return QString::fromUtf8(kBuiltInRules[index]);
}

void ShikibetsuDefault_Get(int index)
{
    LoadReport report;
    const QString rule = IniReader(sysDefaultFile(), report)
                             .text(sysinit::kShikibetsu, shikibetsuKeys().value(index), kNoneRule);
    shikibetsuIni().ShikibetsuRules[index] = rule != kNoneRule ? rule : builtInShikibetsuRule(index);
}

void HaigasDefault_Get(int index)
{
    LoadReport report;
    IniReader def(sysDefaultFile(), report);
    HaigasRelation& h = shikibetsuIni().Haigas;
    h.marks[index] = def.text(sysinit::kHaigas, haigasKey(index, sysinit::kHaigasMarks), kNoneMarks);
    // The marks have to be read first, because from index 6 on they are the default of the opacity
    // marks: index 7 with marks but no opacity key gets the same text for both.
    h.opacityMarks[index] = def.text(sysinit::kHaigas, haigasKey(index, sysinit::kHaigasOpacityMarks),
                                     index < 6 ? kNoneMarks : h.marks[index]);
    // Without marks in SysDefault.ini the fuel keys there are not looked at, and the built-in
    // flags apply.
    if (h.marks[index] == kNoneMarks) {
        h.fuel[index] = builtInFuel(index);
        return;
    }
    // Once marks are given, a missing fuel key means 0, not the built-in flag.
    for (int f = 0; f < kFuelCount; ++f)
        h.fuel[index][f] = def.integer(sysinit::kHaigas, haigasKey(index, sysinit::kHaigasFuels[f]), 0);
    report.show();
}

void ShikibetsuIni_Read()
{
    LoadReport report;
    runLoad(report, [&] {
        ShikibetsuSettings& s = shikibetsuIni();
        IniReader ini(sysinitFile(), report);
        const QStringList keys = shikibetsuKeys();
        // A rule or relation that is not set takes its default; only keys the file lacks are written, so a
        // start writes nothing once the file is complete (a stored "(None)" or "(none)" stays as it is).
        const auto writeIfMissing = [&](const QString& section, const QString& key, const QString& value) {
            if (!ini.has(section, key))
                ini.write(section, key, value);
        };
        for (int i = 0; i < 18; ++i) {
            s.ShikibetsuRules[i] = ini.text(sysinit::kShikibetsu, keys[i], kNoneRule);
            if (s.ShikibetsuRules[i] == kNoneRule) {
                // The getter replaces the marker in the same object s refers to, so the next line
                // writes the default and not "(None)".
                ShikibetsuDefault_Get(i);
                writeIfMissing(sysinit::kShikibetsu, keys[i], s.ShikibetsuRules[i]);
            }
        }
        HaigasRelation& h = s.Haigas;
        for (int c = 0; c < kHaigasCategories; ++c) {
            h.marks[c] = ini.text(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasMarks), kNoneMarks);
            h.opacityMarks[c] =
                ini.text(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasOpacityMarks), kNoneMarks);
            // The marks alone decide whether a category is set. If they are, its fuel flags come
            // from this file, and no default is fetched or written for it.
            if (h.marks[c] != kNoneMarks) {
                for (int f = 0; f < kFuelCount; ++f)
                    h.fuel[c][f] = ini.integer(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasFuels[f]), 0);
                continue;
            }
            // This must run before the writes below, which take the marks and flags it leaves in
            // h.
            HaigasDefault_Get(c);
            writeIfMissing(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasMarks), h.marks[c]);
            writeIfMissing(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasOpacityMarks), h.opacityMarks[c]);
            for (int f = 0; f < kFuelCount; ++f)
                writeIfMissing(sysinit::kHaigas, haigasKey(c, sysinit::kHaigasFuels[f]),
                               QString::number(h.fuel[c][f]));
        }
    });
}

} // namespace lm::settings
