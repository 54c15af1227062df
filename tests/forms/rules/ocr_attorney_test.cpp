// The power of attorney and the application request: the variant by the chooser's FormMode (title,
// layout, paper), the items it prints at the shipped layout, the matter options the layout offers, the
// delegator chosen from the job's data, and the job's step once the document was delivered.

#include "forms/ocr_fixture.h"

#include "forms/attorney/attorney_rules.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "vehicle/vehicle_id.h"

namespace lm::forms
{
namespace
{

class OcrAttorneyTest : public test::OcrTest
{
protected:
    void SetUp() override
    {
        OcrTest::SetUp();
        // Papers told apart by their sizes: 26 the power of attorney's, 27 the request's.
        settings::parsePaperEntry(QStringLiteral("0:A4:1:210:297:"), settings::paperSizeTbl()[26]);
        settings::parsePaperEntry(QStringLiteral("0:B5:1:182:257:"), settings::paperSizeTbl()[27]);
        settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
        QDir().mkpath(settings::paths().DataDir + QStringLiteral("/PDF"));
        print::printState().reset();
        print::appPrinter().abortDoc();
        acfg.powerOfAttorney = 1;
        acfg.agentName = {QStringLiteral("ルメスタ自動車株式会社"), QStringLiteral("見本 一郎"), QString()};
        acfg.agentAddress = {QStringLiteral("東京都練馬区豊玉北5-1"), QString(), QString()};
        acfg.examineeName = cfg.examineeName;
        acfg.examineeAddress = cfg.examineeAddress;
    }
    void TearDown() override
    {
        print::printState().reset();
        print::appPrinter().abortDoc();
        OcrTest::TearDown();
    }

    AttorneyState openAttorney(int formMode)
    {
        AttorneyState st;
        EXPECT_TRUE(Attorney_Open(st, acfg, formMode, job.carId));
        EXPECT_TRUE(Attorney_FirstActivate(st, QDate(2024, 6, 3)));
        return st;
    }

    // The texts drawn at items of the loaded layout, as "item|text".
    QStringList drawnAt(const AttorneyState& st)
    {
        print::Layout_Load(st.layoutName, false);
        print::usePreviewTarget(rec);
        EXPECT_TRUE(print::Printer_Select(26, st.layoutName, 0, 0));
        Attorney_Draw(st);
        const print::LoadedLayout& l = print::loadedLayout();
        QStringList out;
        for (const printer::PrintOp& op : rec.pages().first()) {
            const double right = op.x1 + printer::measureTextWidth(op.style, op.text);
            QString item = QStringLiteral("?");
            for (int i = 1; i <= l.LayoutCount; ++i)
                if (qAbs(l.LayoutY[i] - op.y1) < 0.01 &&
                    (qAbs(l.LayoutX[i] - op.x1) < 0.01 || qAbs(l.LayoutX[i] - right) < 0.05))
                    item = l.LayoutName[i].trimmed();
            out << item + u'|' + op.text;
        }
        return out;
    }

    AttorneySettings acfg;
    printer::RecordingDevice rec;
};

TEST_F(OcrAttorneyTest, ThePowerOfAttorneyPrintsItsItemsOnItsPaperAndMarksTheJob)
{
    addOcrJob();
    AttorneyState st = openAttorney(0);
    EXPECT_EQ(st.title, QStringLiteral("委 任 状"));
    EXPECT_EQ(st.caption, QStringLiteral("委任状"));
    EXPECT_EQ(st.layoutName, QStringLiteral("委任状"));
    EXPECT_TRUE(st.Option1[0].Value);
    EXPECT_EQ(st.fields[2].Text, QStringLiteral("継続検査"));
    EXPECT_EQ(st.fields[5].Text, QStringLiteral("山田太郎"));
    EXPECT_EQ(st.readingKind, QStringLiteral("ふりがな"));
    st.fields[4].Text = QStringLiteral("やまだたろう");
    EXPECT_EQ(drawnAt(st), (QStringList{
                               QStringLiteral("代理人住所|東京都練馬区豊玉北5-1"),
                               QStringLiteral("代理人氏名1|ルメスタ自動車株式会社"),
                               QStringLiteral("代理人氏名2|見本 一郎"),
                               QStringLiteral("○継続検査|○"),
                               QStringLiteral("委任事項|継続検査"),
                               QStringLiteral("車両登録番号|品川　　 300 さ 1234"),
                               QStringLiteral("車台番号|ABC-1234567"),
                               // The era year without its leading zero: 令和6年6月3日.
                               QStringLiteral("提出年|6"),
                               QStringLiteral("提出月|6"),
                               QStringLiteral("提出日|3"),
                               QStringLiteral("委任者住所|東京都品川区東品川1-2-3"),
                               QStringLiteral("委任者かな|やまだたろう"),
                               QStringLiteral("委任者氏名|山田太郎"),
                           }));
    // The print: asked first, then the document on paper 26, then the job's step.
    print::printState().reset();
    prompter.answer(1);
    EXPECT_EQ(Attorney_Print(st).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().title, QStringLiteral("委任状印字確認"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("委任状を印字します。\r\nﾌﾟﾘﾝﾀに委任状をｾｯﾄし印字可状態にして下さい。"));
    EXPECT_EQ(print::appPrinter().paper().sizeMm(), QSizeF(210, 297));
    EXPECT_EQ(uint32_t(storedIndexOf(job.carId).進捗状況1) & print::prog1::OcrPrinted,
              print::prog1::OcrPrinted);
}

TEST_F(OcrAttorneyTest, TheRequestTakesItsTitleLayoutAndPaper)
{
    addOcrJob();
    acfg.requestForm = 1;
    AttorneyState st = openAttorney(1);
    EXPECT_EQ(st.title, QStringLiteral("申 請 依 頼 書"));
    EXPECT_EQ(st.caption, QStringLiteral("申請依頼書"));
    EXPECT_EQ(st.layoutName, QStringLiteral("申請依頼書"));
    prompter.answer(1);
    EXPECT_EQ(Attorney_Print(st).end, ScreenEnd::Close);
    EXPECT_EQ(prompter.last().title, QStringLiteral("申請依頼書印字確認"));
    EXPECT_EQ(print::appPrinter().paper().sizeMm(), QSizeF(182, 257));
    // Without 依頼書 the light vehicle's chooser still prints on the request's paper, titled 委任状.
    acfg.requestForm = 0;
    AttorneyState plain = openAttorney(2);
    EXPECT_EQ(plain.title, QStringLiteral("委 任 状"));
    EXPECT_EQ(plain.layoutName, QStringLiteral("申請依頼書"));
    // A cancelled confirmation prints nothing and keeps the form.
    prompter.answer(2);
    const QString before = test::storedRows(dbDir);
    EXPECT_EQ(Attorney_Print(plain).end, ScreenEnd::Stay);
    EXPECT_EQ(test::storedRows(dbDir), before);
}

TEST_F(OcrAttorneyTest, TheDelegatorComesFromTheJobOrThePrintSettings)
{
    addOcrJob();
    AttorneyState st = openAttorney(0);
    st.fields[4].Text = QStringLiteral("やまだ");
    lists.chooseCode(QStringLiteral("使用者の氏名"), QStringLiteral("2"));
    Attorney_List(st, 5, lists.ports());
    EXPECT_EQ(st.fields[5].Text, QStringLiteral("検査代行\r\n受検一郎"));
    EXPECT_EQ(lists.opened.last().caption, QStringLiteral("委任者氏名"));
    lists.chooseCode(QStringLiteral("使用者の住所"), QStringLiteral("1"));
    Attorney_List(st, 3, lists.ports());
    EXPECT_EQ(st.fields[3].Text, QStringLiteral("東京都足立区千住5-6"));
    // Code 3 empties the field, with its reading, and gives it the focus.
    lists.chooseCode(QStringLiteral("使用者の氏名"), QStringLiteral("3"));
    Attorney_List(st, 5, lists.ports());
    EXPECT_EQ(st.fields[5].Text, QString());
    EXPECT_EQ(st.fields[4].Text, QString());
    EXPECT_EQ(st.focusField, 5);
    // A cancelled list leaves the field as it was.
    st.fields[3].Text = QStringLiteral("手入力");
    lists.cancel(QStringLiteral("使用者の住所"));
    Attorney_List(st, 3, lists.ports());
    EXPECT_EQ(st.fields[3].Text, QStringLiteral("手入力"));
    lists.expectAllUsed();
}

TEST_F(OcrAttorneyTest, AJobWithoutPlatesAndALayoutWithoutTheMatterText)
{
    test::OcrJob j;
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    addOcrJob(j);
    // A layout that names only the inspection's circle: only that option is offered, without a text.
    test::writeFile(print::layoutFilePath(QStringLiteral("委任状")),
                    cp932::encode(QStringLiteral("○継続検査          , 12,  60.00,  72.00\r\n"
                                                 "車台番号            , 10,  60.00, 110.00\r\n"
                                                 "委任者氏名          , 10,  60.00, 170.00\r\n")));
    AttorneyState st = openAttorney(0);
    EXPECT_TRUE(st.Option1[0].Enabled);
    EXPECT_FALSE(st.Option1[1].Enabled);
    EXPECT_FALSE(st.Option1[2].Enabled);
    EXPECT_TRUE(st.mattersEnabled);
    EXPECT_TRUE(st.readingKind.isEmpty());
    EXPECT_FALSE(st.fields[4].Enabled);
    // No matter chosen for a job without plates; its delegator is the examinee of the print settings.
    EXPECT_FALSE(st.Option1[0].Value);
    EXPECT_EQ(st.fields[5].Text, QStringLiteral("検査代行\r\n受検一郎"));
    Attorney_OptionClick(st, 0);
    EXPECT_FALSE(st.fields[2].Enabled);
    EXPECT_EQ(drawnAt(st), (QStringList{QStringLiteral("○継続検査|○"), QStringLiteral("車台番号|ABC-1234567"),
                                        QStringLiteral("委任者氏名|検査代行\r\n受検一郎")}));
    // The name's switch opens the reading field again.
    st.SSCheck1[3] = 0;
    Attorney_CheckClick(st, 3);
    st.SSCheck1[3] = 1;
    Attorney_CheckClick(st, 3);
    EXPECT_TRUE(st.fields[4].Enabled);
}

} // namespace
} // namespace lm::forms
