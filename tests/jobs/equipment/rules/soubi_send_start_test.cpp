// The start of the equipment screen opened to send: a handheld kind that cannot take the send, a vehicle
// whose set pattern is unknown with and without the pattern list, and a start that sends at once, each
// told under "装備送信" through the prompter over the opened job.
#include "jobs/equipment/equipment_fixture.h"

namespace lm::test
{
namespace
{

using namespace soubi;

class SoubiSendStart : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        addJob(0, 0x1);
    }
};

TEST_F(SoubiSendStart, ARefusedSendIsToldAndTheScreenClosesOrCarriesOnForEntry)
{
    const QString refuse = QStringLiteral("\r\n装備送信は行なえません。");
    struct Case {
        const char* name;
        int hhcType;
        bool pattern, patternList;
        ScreenEnd end;
        bool sends;
        bool missing;
        QString told;
    };
    const Case cases[] = {
        {"no handheld", 0, true, true, ScreenEnd::Close, false, false,
         QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀが未使用に設定されているため") + refuse},
        {"a kind past the handhelds", 7, true, true, ScreenEnd::Close, false, false,
         QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞｺﾝﾋﾟｭｰﾀが未使用に設定されているため") + refuse},
        {"TECSET", 6, true, true, ScreenEnd::Close, false, false,
         QStringLiteral("トヨタＴＥＣＳＥＴに設定されているため") + refuse},
        {"no pattern, the list shown", 1, false, true, ScreenEnd::Stay, false, true,
         QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝ不明のため装備送信は行なえません。\r\n") +
             QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝ指定後に送信ﾎﾞﾀﾝをｸﾘｯｸして下さい。")},
        {"no pattern, no list", 1, false, false, ScreenEnd::Close, false, true,
         QStringLiteral("この車両は記録簿様式を指定できません。\r\n") +
             QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝ不明のため装備送信は行なえません。")},
        {"a pattern", 1, true, true, ScreenEnd::Stay, true, false, QString()},
        {"kind 5 needs no pattern", 5, false, false, ScreenEnd::Stay, true, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoubiState s = opened(1);
        s.set.HhcType = c.hhcType;
        s.patternCodes = c.pattern ? QStringList{QStringLiteral("P車検")} : QStringList{};
        s.patternPos = c.pattern ? 0 : -1;
        s.patternItemVisible = c.patternList;
        s.PatternMissing = !c.missing;
        prompter.asked.clear();
        const SendStartFinish start = SoubiFlow_SendStart(s);
        EXPECT_EQ(start.outcome.end, c.end);
        EXPECT_EQ(start.sends, c.sends);
        EXPECT_EQ(s.PatternMissing, c.missing);
        EXPECT_EQ(prompter.titledTexts(),
                  c.told.isEmpty() ? QStringList{} : QStringList{QStringLiteral("装備送信|") + c.told});
        if (!c.told.isEmpty()) {
            EXPECT_EQ(prompter.last().icon, IconCritical);
        }
    }
}

} // namespace
} // namespace lm::test
