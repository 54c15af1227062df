// Every key list holds the names its file uses, in the order the screens address them.
#include "settings/ehoteki_settings.h"
#include "settings/ini_reader.h"
#include "settings/mail_settings.h"
#include "settings/mesinit_keys.h"
#include "settings/prtinit_keys.h"
#include "settings/sysinit_keys.h"

#include <gtest/gtest.h>

namespace lm::settings
{
namespace
{

// One row of the table below: the raw key list as the settings code declares it, the number of
// names it must split into, and one zero-based position with the name expected there.
struct ListCase {
    const char* name;
    QString list;
    int count;
    int probeIndex;
    const char* probeName;
};

// GoogleTest finds this through the namespace of ListCase, so it must stay beside the struct.
// Without it a failing case would be shown as the bytes of the struct instead of its name.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyListTest : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(KeyListTest, HoldsItsNamesInOrder)
{
    const ListCase& c = GetParam();
    const QStringList keys = splitKeys(c.list);
    EXPECT_EQ(keys.size(), c.count);
    // The duplicate check works on a copy, because removing entries from keys itself would shift
    // the positions and spoil the probe below. The count above still includes the unused
    // positions.
    QStringList named = keys;
    named.removeAll(QStringLiteral("未使用")); // unused form positions keep one shared name
    // removeDuplicates returns how many entries it took out, so 0 means that each remaining name
    // occurs once.
    EXPECT_EQ(named.removeDuplicates(), 0) << "duplicate key name";
    // An assertion rather than an expectation: a list that is too short ends the case here instead
    // of being indexed past its end.
    ASSERT_LT(c.probeIndex, keys.size());
    EXPECT_EQ(keys[c.probeIndex], QString::fromUtf8(c.probeName));
}

// Where the probe is the last name, its index is the count less one, as with 105 and 104. Probes
// further in, such as 92 of 141, also catch a shift that an addition and a removal would hide from
// the count. A name appended to a list raises its count in every row of that list; one inserted
// earlier also moves the probes after it.
INSTANTIATE_TEST_SUITE_P(
    Lists, KeyListTest,
    ::testing::Values(ListCase{"SysIniKey", sysinit::kSysIniKeyList, 105, 104, "車台番号自動反映無効化"},
                      ListCase{"SysIniKey line", sysinit::kSysIniKeyList, 105, 4, "ﾗｲﾝCPU"},
                      ListCase{"JibaiIniKey", sysinit::kJibaiKeyList, 35, 34, "県No30"},
                      ListCase{"ShikibetsuKey", sysinit::kShikibetsuKeyList, 18, 17, "(記録簿)トレーラー"},
                      ListCase{"MailIniKey", mailinit::kKeyList, 14, 5, "EMﾊﾟｽﾜｰﾄﾞ"},
                      ListCase{"eHotekiKey", ehoteki::kKeyList, 16, 15, "外部接続パス(保適)"},
                      ListCase{"PrtIniKey1", prtinit::kPrtIniKey1List, 141, 140, "セットパターン自動選択"},
                      ListCase{"PrtIniKey1 mid", prtinit::kPrtIniKey1List, 141, 92, "SMT走行テスト"},
                      ListCase{"PrtIniKey2", prtinit::kPrtIniKey2List, 69, 68, "保適元号印字方式"},
                      ListCase{"HotekiPrt fields", prtinit::kHotekiFields, 21, 4, "事業者/事業場"},
                      ListCase{"PrtIniKey4", prtinit::kPrtIniKey4List, 88, 87, "軽OCR2019対応"},
                      ListCase{"KirokuboPosKey", prtinit::kKirokuboPosKeyList, 54, 49, "オートバイ指示左右"},
                      ListCase{"FormPosKey", prtinit::kFormPosKeyList, 56, 41, "DM(裏)左右"},
                      ListCase{"ScaleKey", prtinit::kScaleKeyList, 22, 19, "指示書(オートバイ)横"},
                      ListCase{"PaperDocKey", prtinit::kPaperDocKeyList, 29, 28, "保安基準適合標章(電子)"},
                      ListCase{"MesKeyCommon", mesinit::kKeyCommon, 15, 14, "SST後輪検査(4WS)"},
                      ListCase{"MesKeyBrake", mesinit::kKeyBrake, 19, 18, "N単位左右差切り捨て"},
                      ListCase{"MesKeyExhaust", mesinit::kKeyExhaust, 28, 27, "黒煙平均値演算処理方法"},
                      ListCase{"MesKeyHeadlight", mesinit::kKeyHeadlight, 32, 31, "すれ違い灯モード灯数"},
                      ListCase{"MesKeyBrakeOwn", mesinit::kKeyBrakeOwn, 11, 10, "牽引制動力軸和(湿潤時)(社)"},
                      ListCase{"MesKeyExhaustOwn", mesinit::kKeyExhaustOwn, 19, 18, "上限合格基準値2(社)"},
                      ListCase{"MesKeyHeadlightOwn", mesinit::kKeyHeadlightOwn, 25, 24,
                               "走行灯最高光度合計(社)"},
                      ListCase{"MesKeyHorn", mesinit::kKeyHorn, 1, 0, "警音器全車数値入力"}));

} // namespace
} // namespace lm::settings
