// The questions of the measuring-key screen's opening, answered through its widgets offscreen: the smoke
// question (and the line that always measures smoke), the later maintenance date, and the eco import that
// fills the screen while its file goes only with the save.
#include "controls/ImDate.h"
#include "measure/ui/SokkeyForm.h"
#include "print/eco_import.h"
#include "sokkey_form_fixture.h"

#include <QGroupBox>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

// The two answers run over the same stored job, so the answer alone decides whether the screen
// stays. With AnsNo the opening ends with no visible form; with AnsYes the smoke choice can be
// used, and the frame's tooltip warns that a later measurement overwrites the entry.
TEST_F(SokkeyFormTest, TheSmokeQuestionLetsTheClerkStopOrGoOn)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    settings::mesIni(0).SmokeTester = 1;
    settings::mesIni(0).SmokeAllVehicles = 0;
    struct Case {
        int answer;
        bool stays;
    };
    for (const Case c : {Case{AnsNo, false}, Case{AnsYes, true}}) {
        // Deleting through the QPointer is harmless when the last round's form has already
        // destroyed itself, because the pointer is then null.
        delete form_;
        prompter.asked.clear();
        // The answer has to be ready before the form opens, because the question is asked during
        // the opening itself.
        prompter.answer(c.answer);
        form_ = new SokkeyForm;
        form_->prepare({KeysMode::Menu, VehicleRef{CarA}});
        form_->Form_Load();
        // Shown before activation, unlike in open(), because the check below tells staying from
        // leaving by visibility; a form never shown would look closed for either answer.
        form_->show();
        form_->Form_Activate();
        ASSERT_FALSE(prompter.asked.isEmpty());
        const MessageRequest& q = prompter.asked.first();
        EXPECT_TRUE(q.custom);
        EXPECT_EQ(q.title, QStringLiteral("黒煙計測結果の入力確認"));
        EXPECT_EQ(q.captions, (QStringList{QStringLiteral("処理続行"), QStringLiteral("処理中止")}));
        EXPECT_TRUE(q.text.startsWith(QStringLiteral("処理しようとしている車両はディーゼル車です｡")));
        // A form that is destroyed and one that is only hidden both count as closed. The null test
        // comes first so that a destroyed form is not dereferenced.
        ASSERT_EQ(form_.isNull() || !form_->isVisible(), !c.stays) << c.answer;
        if (!c.stays)
            continue;
        EXPECT_TRUE(form_->LvChoice1(5)->isEnabled());
        EXPECT_EQ(form_->SSFrame1(7)->toolTip(),
                  QStringLiteral("計測結果を入力できますが計測した場合その結果で上書きされます｡"));
    }
}

TEST_F(SokkeyFormTest, SmokeAlwaysMeasuredOnTheLineLocksTheChoiceWithoutAsking)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    settings::mesIni(0).SmokeTester = 3;
    settings::mesIni(0).SmokeAllVehicles = 1;
    SokkeyForm* form = open();
    // Other messages may appear during the opening; only a custom one, the kind the smoke question
    // uses, fails the test.
    for (const MessageRequest& m : prompter.asked)
        EXPECT_FALSE(m.custom) << m.title.toStdString();
    EXPECT_FALSE(form->LvChoice1(5)->isEnabled());
    EXPECT_TRUE(form->SSFrame1(7)->isEnabled());
    EXPECT_EQ(form->SSFrame1(7)->toolTip(),
              QStringLiteral("必ず検査ラインで計測する設定になっているため入力できません｡"));
}

TEST_F(SokkeyFormTest, ALaterMaintenanceDateIsCopiedOrEmptiedByTheAnswer)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) {
        k.整備日 = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        k.完成検査日 = QDateTime(QDate(2024, 5, 9), QTime(0, 0));
    });
    setPrt1(QStringLiteral("点検日と整備日と検査日の前後関係チェック"), 1);
    struct Case {
        int answer;
        QVariant maintenance;
    };
    // Yes moves the maintenance date back from 10 May to the inspection date, 9 May; No leaves the
    // field empty. Neither round registers, so each opening starts again from the stored 10 May.
    for (const Case& c : {Case{AnsYes, QDate(2024, 5, 9)}, Case{AnsNo, QVariant()}}) {
        delete form_;
        prompter.asked.clear();
        prompter.answer(c.answer);
        SokkeyForm* form = open();
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked.first().title, QStringLiteral("整備日と検査日の整合性確認"));
        EXPECT_EQ(prompter.asked.first().text,
                  QStringLiteral("整備日が検査日より後です｡\r\n整備日を検査日と同じ日にしますか？"));
        EXPECT_EQ(form->imDate1(0)->Value().toDate(), c.maintenance.toDate()) << c.answer;
        // An empty QVariant converts to an invalid QDate, and two invalid dates compare equal, so
        // this null check is what shows that the field was really emptied.
        EXPECT_EQ(form->imDate1(0)->Value().isNull(), c.maintenance.isNull());
        EXPECT_EQ(form->imDate1(1)->Value().toDate(), QDate(2024, 5, 9));
    }
    delete form_;
    prompter.asked.clear();
    setPrt1(QStringLiteral("点検日と整備日と検査日の前後関係チェック"), 0);
    SokkeyForm* unchecked = open();
    EXPECT_TRUE(prompter.asked.isEmpty()) << "nothing is asked with the check off";
    EXPECT_EQ(unchecked->imDate1(0)->Value().toDate(), QDate(2024, 5, 10));
}

TEST_F(SokkeyFormTest, TheEcoImportFillsTheScreenAndItsFileGoesOnlyWithTheSave)
{
    addJob(p1::Registered | p1::AcceptVisual);
    settings::sysIni().key.I[settings::sysinit::kCsvOut] = 1;
    settings::sysIni().CSVDataDir = path(QStringLiteral("eco"));
    const QString eco = print::ecoGetFile(CarA);
    QDir().mkpath(QFileInfo(eco).path());
    QStringList f(47, QStringLiteral("0"));
    // The values run from 3.5 to 10.5, all different, so a value landing in the wrong box would
    // show: field 0 gives 3.5 for the first tread box, field 4 gives 7.5 for the first pad box.
    for (int i = 0; i < 8; ++i)
        f[i] = QString::number(3.5 + i); // tread, then pads, of the outer axles
    writeFile(eco, cp932::encode(f.join(u',') + QStringLiteral("\r\n")));
    prompter.answer(AnsYes);
    SokkeyForm* form = open();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.first().text, QStringLiteral("記録簿手入力ﾃﾞｰﾀを取り込みますか？"));
    EXPECT_DOUBLE_EQ(form->ImNumber1(7)->Value().toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(form->ImNumber1(15)->Value().toDouble(), 7.5);
    EXPECT_TRUE(QFile::exists(eco)) << "kept until the values are stored";
    form->SSCommand1(0)->click();
    EXPECT_FALSE(QFile::exists(eco));
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.タイヤ溝[0], 3.5f);
    EXPECT_FLOAT_EQ(k.パッド残り[0], 7.5f);
}

} // namespace
} // namespace lm::test
