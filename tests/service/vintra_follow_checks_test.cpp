// The older-family follow-up screens' checks as plain functions, with no screen: a service-feature
// follow-up refused without its サクレム車検, the previous mileage notice once loaded, and a save refused
// while the plate names a vehicle other than the one loaded.

#include "service_fixture.h"

#include "print/marks.h"
#include "service/older/vintra_flow.h"

namespace lm::test
{
namespace vintra_follow_checks_test
{

using namespace service;

class VintraFollowChecks : public ServiceTest
{
};

TEST_F(VintraFollowChecks, AServiceFeatureFollowUpNeedsItsInspection)
{
    const struct {
        VintraFamily family;
        uint32_t flags;
        bool allowed;
    } cases[] = {
        {VintraFamily::ServiceFeature, 0, false},
        {VintraFamily::ServiceFeature, print::prog1::SkInspection, true},
        {VintraFamily::AllVehicles, 0, true},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        EXPECT_EQ(Vintra_FollowUpAllowed(c.family, c.flags), c.allowed);
        EXPECT_EQ(prompter.titledTexts(),
                  c.allowed ? QStringList{}
                            : QStringList{QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|サクレム車検が行われていません｡")});
    }
    prompter.asked.clear();
    Vintra_TellPreviousMileage();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().icon, 16);
    EXPECT_EQ(prompter.last().text, QStringLiteral("表示されているのは前回入庫時の総走行距離です｡\r\n"
                                                   "必要に応じて現在の総走行距離を修正して下さい！"));
}

TEST_F(VintraFollowChecks, ASaveNeedsTheVehicleThePlateNames)
{
    const struct {
        bool loaded, reloadNeeded, ready;
        QString text;
    } cases[] = {
        {true, false, true, QString()},
        {true, true, false,
         QStringLiteral(
             "登録番号が変更されています｡\r\n総走行距離の欄で車両を読み込んでから保存して下さい｡")},
        {false, false, false,
         QStringLiteral(
             "車両が読み込まれていません｡\r\n登録番号を入力して総走行距離の欄で車両を読み込んで下さい｡")},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        EXPECT_EQ(Vintra_VehicleReady(c.loaded, c.reloadNeeded), c.ready);
        EXPECT_EQ(prompter.titledTexts(),
                  c.text.isEmpty() ? QStringList{} : QStringList{QStringLiteral("注意ﾒｯｾｰｼﾞ|") + c.text});
    }
}

} // namespace vintra_follow_checks_test
} // namespace lm::test
