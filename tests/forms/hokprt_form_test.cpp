// The insurance application screen through its widgets: opened by its registered name for CarA, the
// lists and fields as the opening fills them, a period chosen as a clerk chooses it, print or send mode
// on the first button, the layout question, the preview, and the register button.
#include "hokprt_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/form_helpers.h"
#include "forms/insurance/ui/HokprtForm.h"
#include "forms/ui/form_screens.h"
#include "lmstool/ui/screen.h"
#include "print/marks.h"
#include "support/gui/box_paste.h"
#include "support/gui/leave_cases.h"
#include "support/gui/screen_code_lists.h"
#include "support/late_commit.h"
#include "support/lists/scripted_code_lists.h"

#include <QApplication>
#include <QKeyEvent>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace lm::test
{
namespace
{

class HokprtFormTest : public HokprtTest
{
protected:
    void SetUp() override
    {
        HokprtTest::SetUp();
        forms::registerScreens(screens);
    }
    void TearDown() override
    {
        delete form.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen_Unregister(screens, ScreenId::HokprtForm);
        HokprtTest::TearDown();
    }
    void openForm()
    {
        form = loadShown<forms::HokprtForm>(QStringLiteral("HokprtForm"));
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->filled());
    }
    // The user takes an entry of a list.
    void take(int list, int entry)
    {
        form->CSComboBox1[size_t(list)]->setCurrentIndex(entry);
        Q_EMIT form->CSComboBox1[size_t(list)]->activated(entry);
        QApplication::processEvents();
    }
    QPointer<forms::HokprtForm> form;
};

// 自/事の別 taken from its code list is an entry as a typed one is: 中断 or × drops it only when the clerk
// says so; what the opening filled in is none.
class HokprtLeaveTest : public HokprtFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(HokprtLeaveTest, AChoiceFromACodeListIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    addInsuredJob(HokenRec{});
    openForm();
    ScriptedCodeLists lists;
    Screen_HandCodeLists(*form, lists.ports());
    ImText* use = form->imText1[7];
    const QString chosen =
        use->text() == QStringLiteral("事業用") ? QStringLiteral("自家用") : QStringLiteral("事業用");
    if (c.typed) {
        lists.choose(QStringLiteral("自事"), chosen);
        QTest::mouseClick(use, Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_TRUE(form);
        ASSERT_EQ(use->text(), chosen);
    }
    lists.expectAllUsed();
    const QString shown = use->text();
    leaveAnswering(c, prompter, form, form->SSCommand1[1], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(use->text(), shown) << "the choice is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, HokprtLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

TEST_F(HokprtFormTest, FillsTheStandardFormAndComputesOnAPeriod)
{
    HokenRec h;
    h.保険期間自控 = QDateTime(QDate(2023, 2, 28), QTime());
    addInsuredJob(h);
    openForm();
    EXPECT_TRUE(form->SSFrame[0]->isVisibleTo(form));
    EXPECT_FALSE(form->SSFrame[1]->isVisibleTo(form));
    EXPECT_EQ(form->SSPanel1[0]->text(), CarA);
    EXPECT_EQ(form->Label4[0]->text(), QStringLiteral("自家用"));
    EXPECT_EQ(form->Label4[1]->text(), QStringLiteral("乗用自動車"));
    EXPECT_EQ(form->CSComboBox1[3]->itemText(0), QStringLiteral("あおば損害保険"))
        << "the formal name in the list only";
    EXPECT_EQ(form->CSComboBox1[5]->currentText(), QStringLiteral("本土"));
    EXPECT_EQ(form->ImNumber1[1]->text(), QStringLiteral("1,600"));
    EXPECT_EQ(form->SSCommand1[0]->text(), QStringLiteral(" 印字"));
    EXPECT_FALSE(form->SSCheck1[2]->isVisibleTo(form));
    EXPECT_TRUE(form->imText1[7]->hasFocus());
    EXPECT_EQ(form->imText1[7]->text(), QStringLiteral("自家用"));

    take(0, 1);
    EXPECT_EQ(form->CSComboBox1[0]->currentText(), QStringLiteral("12ヶ月"));
    EXPECT_EQ(form->ImNumber1[0]->text(), QStringLiteral("11,500"));
    EXPECT_EQ(form->ImNumber1[2]->text(), QStringLiteral("9,900"));
    EXPECT_EQ(form->snapshot().end, QDate(2024, 2, 29));
    take(3, 1);
    EXPECT_EQ(form->Label4[2]->text(), QStringLiteral("東京支店"));

    // 該当ﾅｼ opens the hand entry; Esc closes it.
    take(0, 7);
    EXPECT_TRUE(form->Picture5->isVisible());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->Picture5->isVisible());

    // The preview draws the application and stores nothing.
    take(0, 1);
    form->SSCommand1[3]->click();
    ASSERT_NE(form->preview(), nullptr);
    EXPECT_FALSE(form->preview()->shownPages().isEmpty());
    EXPECT_EQ(steps(2) & print::prog2::InsuranceEntered, 0u);
    form->preview()->Close();

    // 登録 without a base location and an insurer refuses; with them it saves and closes.
    // The message names the missing entry, and its box stands in the required colour while the message
    // is up and until an entry is chosen.
    QColor baseAtMessage;
    prompter.onAsk = [&](const MessageRequest&) {
        baseAtMessage = form->CSComboBox1[1]->lineEdit()->palette().color(QPalette::Base);
    };
    form->SSCommand1[2]->click();
    prompter.onAsk = {};
    EXPECT_EQ(prompter.last().text, QStringLiteral("未入力の項目があります。\n｢使用の本拠の所在地｣"));
    EXPECT_EQ(baseAtMessage, kRequiredBack);
    EXPECT_NE(form->CSComboBox1[3]->palette().color(QPalette::Button), kRequiredBack) << "the insurer is in";
    take(1, 0);
    form->SSCommand1[2]->click();
    QApplication::processEvents();
    EXPECT_NE(steps(2) & print::prog2::InsuranceEntered, 0u);
    EXPECT_EQ(storedInsurance().保険会社名2, QStringLiteral("みどり海上火災保険"));
    EXPECT_FALSE(form && form->isVisible());
}

// Another workstation's save of the job in flight while the clerk registers (its connection holds the job
// database past the wait, then commits): the save fails as a locked record, told, nothing is stored, and
// the screen stays with the clerk's choices for another try.
TEST_F(HokprtFormTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    HokenRec h;
    h.保険期間自控 = QDateTime(QDate(2023, 2, 28), QTime());
    addInsuredJob(h);
    openForm();
    take(0, 1);
    take(1, 0);
    take(3, 1);
    ASSERT_TRUE(Save_WhileAnotherCommits(dbFile(dbname::Index),
                                         QStringLiteral("UPDATE F保険 SET 証明書番号1 = 'J-4242'"), [&] {
                                             prompter.asked.clear();
                                             form->SSCommand1[2]->click();
                                             QApplication::processEvents();
                                         }));
    ASSERT_TRUE(form && form->isVisible()) << "the screen closes with the clerk's entries";
    EXPECT_EQ(form->CSComboBox1[0]->currentText(), QStringLiteral("12ヶ月"));
    EXPECT_EQ(form->Label4[2]->text(), QStringLiteral("東京支店"));
    ASSERT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(steps(2) & print::prog2::InsuranceEntered, 0u);
    EXPECT_EQ(storedInsurance().証明書番号1, QStringLiteral("J-4242"));
    EXPECT_NE(storedInsurance().保険会社名2, QStringLiteral("みどり海上火災保険"));
}

// A choice in the lists sends the focus where its rule says: 該当ﾅｼ of the period opens the hand entry with
// its boxes empty and the focus in the length, a second opening after Esc again.
TEST_F(HokprtFormTest, TheHandEntryOpensEmptyWithTheFocusInTheLength)
{
    addInsuredJob(HokenRec{});
    openForm();
    for (int round = 0; round < 2; ++round) {
        take(0, 7);
        ASSERT_TRUE(form->Picture5->isVisible()) << round;
        EXPECT_TRUE(form->ImNumber5[0]->hasFocus()) << round;
        EXPECT_TRUE(form->ImNumber5[0]->Value().isNull());
        EXPECT_TRUE(form->ImNumber5[1]->Value().isNull());
        form->ImNumber5[0]->setValue(7);
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_FALSE(form->Picture5->isVisible());
    }
}

TEST_F(HokprtFormTest, AnInsurerWithAnEJibaiCodeTurnsTheButtonToSend)
{
    installLauncher();
    addInsuredJob();
    openForm();
    take(3, 2);
    EXPECT_EQ(form->SSCommand1[0]->text(), QStringLiteral(" 印字"));
    take(3, 0);
    EXPECT_EQ(form->SSCommand1[0]->text(), QStringLiteral(" 送信"));
    EXPECT_TRUE(form->SSCheck1[2]->isVisibleTo(form));
    take(3, 2);
    EXPECT_EQ(form->SSCommand1[0]->text(), QStringLiteral(" 印字")) << "さくら共済 has no formal name";
    EXPECT_TRUE(form->imText1[5]->isVisibleTo(form)) << "the postal code goes with the link";
}

TEST_F(HokprtFormTest, ToBeSentTheTextsRefuseACharacterTheFileCannotHoldWhereItIsTyped)
{
    installLauncher();
    addInsuredJob();
    openForm();
    const auto typeInto = [&](ImText* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    };
    take(3, 2); // printed: the paper takes any character
    typeInto(form->imText1[2], QStringLiteral("𠮷"));
    EXPECT_EQ(form->imText1[2]->text(), QStringLiteral("𠮷"));
    take(3, 0); // sent to e-JIBAI
    ASSERT_EQ(form->SSCommand1[0]->text(), QStringLiteral(" 送信"));
    const int beeps = prompter.beeps;
    typeInto(form->imText1[2], QStringLiteral("𠮷"));
    EXPECT_EQ(prompter.beeps, beeps + 1);
    EXPECT_EQ(form->imText1[2]->text(), QStringLiteral("𠮷"))
        << "what was there stays; the new 𠮷 is refused";
    typeInto(form->imText1[1], QStringLiteral("é"));
    EXPECT_EQ(prompter.beeps, beeps + 2);
}

// The application's boxes take what their items print (the table of printed items): a paste longer than
// any item keeps, in each box, what its items hold, counted as they count, and says what it cut.
TEST_F(HokprtFormTest, TheBoxesTakeWhatTheApplicationPrints)
{
    addInsuredJob();
    openForm();
    BoxPastes_HeldWithinTheirItems(
        {{form->imText1[0], print::Box::Chassis},
         {form->imText1[1], print::Box::InsuranceAddress},
         {form->imText1[2], print::Box::InsuranceKana},
         {form->imText1[3], print::Box::InsuranceName},
         {form->imText1[8], print::Box::InsuranceRep},
         {form->CSComboBox1[1]->lineEdit(), print::Box::BaseLocation}},
        [&](const std::string& where) {
            // And says what it cut.
            ASSERT_FALSE(prompter.statuses.isEmpty()) << where;
            EXPECT_TRUE(prompter.statusTexts().last().contains(QStringLiteral("切りました"))) << where;
        });
}

TEST_F(HokprtFormTest, TheJaFormIsOfferedWhenBothFormsAreInUse)
{
    addInsuredJob();
    settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaperJa] = 1;
    settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaperJaFirst] = 1;
    prompter.answer(AnsYes);
    openForm();
    EXPECT_EQ(prompter.asked.first().text,
              QStringLiteral("これから印字する自賠責保険申込書はJA共済様式ですか？"));
    EXPECT_EQ(prompter.asked.first().buttons & 0x300, 0) << "Yes is the default";
    EXPECT_TRUE(form->SSFrame[1]->isVisibleTo(form));
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled()) << "no preview of the JA form";
    EXPECT_EQ(form->CSComboBox1[3]->count(), 1);
    EXPECT_TRUE(form->imText1[2]->isVisibleTo(form));
    EXPECT_FALSE(form->ImNumber1[1]->isVisibleTo(form));

    // The kana line fills itself with the reading of each converted piece of the name.
    form->imText1[3]->setText(QString());
    form->imText1[3]->setFocus();
    auto imEvent = [&](const QString& preedit, const QString& commit) {
        QInputMethodEvent e(preedit, {});
        e.setCommitString(commit);
        QApplication::sendEvent(form->imText1[3], &e);
    };
    imEvent(QStringLiteral("やまだ"), QString());
    imEvent(QStringLiteral("山田"), QString());
    imEvent(QString(), QStringLiteral("山田"));
    imEvent(QStringLiteral("たろう"), QString());
    imEvent(QString(), QStringLiteral("太郎"));
    EXPECT_EQ(form->imText1[3]->Text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(form->imText1[2]->Text(), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));
}

// A text of blanks only becomes empty as it is typed, in the certificate-number field of either form and
// in the JA form's association, chassis-code and cooperative fields as in the body's fields.
TEST_F(HokprtFormTest, BlanksTypedIntoAnyTextFieldLeaveItEmpty)
{
    addInsuredJob();
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "JA form" : "standard form");
        settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaper] = ja ? 1 : 0;
        openForm();
        std::vector<ImText*> fields{form->imText1[0], form->imText1[4]};
        if (ja)
            fields.insert(fields.end(), form->ImText3.begin(), form->ImText3.end());
        else
            fields.push_back(form->imText2);
        for (ImText* field : fields) {
            SCOPED_TRACE(field->objectName().toStdString());
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("  "));
            EXPECT_EQ(field->text(), QString());
            // A character the field takes (the phone number takes no letter).
            const QString ch = field == form->imText1[4] ? QStringLiteral("1") : QStringLiteral("A");
            QTest::keyClicks(field, u' ' + ch);
            EXPECT_EQ(field->text(), ch) << "a text with a character keeps it";
        }
        delete form.data();
    }
}

// An application saved under an island kind opens again with its class and premium and saves again as
// it stands; a shop whose default rate kind is an island kind gets a class of that kind preselected.
TEST_F(HokprtFormTest, TheApplicationOfAnIslandKindOpensWithItsClassAndPremium)
{
    struct Case {
        const char* kindName;
        int kind;
        const char* cls;
        const char* premium12; // the class's 12-month premium as the screen shows it
    } cases[] = {{"離島", 1, "自家用 乗用自動車(離島)", "7,130"},
                 {"沖縄本島", 2, "自家用 乗用自動車(本島)", "6,330"},
                 {"沖縄離島", 3, "自家用 乗用自動車(離島)", "5,750"}};
    addInsuredJob();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindName);
        HokenRec h;
        h.保険期間自控 = QDateTime(QDate(2024, 7, 1), QTime());
        h.保険期間至 = QDateTime(QDate(2025, 7, 1), QTime());
        h.保険月数 = 1;
        h.使用本拠地 = QStringLiteral("東京都");
        h.保険料車種 = QString::fromUtf8(c.cls);
        h.離島識別 = uint8_t(c.kind);
        h.保険会社名2 = QStringLiteral("みどり海上火災保険");
        writeInsurance(h);
        setSteps(print::prog1::Registered, print::prog2::InsuranceEntered);
        openForm();
        EXPECT_EQ(form->CSComboBox1[5]->currentText(), QString::fromUtf8(c.kindName));
        EXPECT_EQ(form->CSComboBox1[2]->currentText(), QString::fromUtf8(c.cls));
        EXPECT_EQ(form->ImNumber1[0]->text(), QString::fromUtf8(c.premium12));
        EXPECT_EQ(form->Label4[0]->text(), QStringLiteral("自家用"));
        prompter.asked.clear();
        form->SSCommand1[2]->click();
        QApplication::processEvents();
        for (const auto& m : prompter.asked)
            EXPECT_NE(m.text, QStringLiteral("未入力の項目があります。"));
        EXPECT_EQ(storedInsurance().保険料車種, QString::fromUtf8(c.cls));
        EXPECT_EQ(storedInsurance().離島識別, c.kind);
        EXPECT_FALSE(form && form->isVisible()) << "saved as it stood";
        delete form.data();

        // A job with no application yet, at a shop whose rate kind is this island kind.
        writeInsurance(HokenRec{});
        setSteps(print::prog1::Registered);
        settings::prtIni().cond4.I[settings::prtinit::c4::kRateKind] = c.kind;
        openForm();
        EXPECT_EQ(form->CSComboBox1[5]->currentText(), QString::fromUtf8(c.kindName));
        EXPECT_EQ(form->CSComboBox1[2]->currentText(), QString::fromUtf8(c.cls)) << "preselected";
        delete form.data();
        settings::prtIni().cond4.I[settings::prtinit::c4::kRateKind] = 0;
    }
}

// The opening's warning about a printed certificate comes over the application already filled with the
// job: the car, the chassis number, the policy holder.
TEST_F(HokprtFormTest, TheCertificateWarningComesOverTheFilledApplication)
{
    QStringList valuesAtQuestion;
    addInsuredJob();
    setSteps(print::prog1::Registered | print::prog1::CertIssued);
    QStringList shownAtQuestion;
    prompter.onAsk = [&](const MessageRequest&) {
        const auto* shown = standingScreen<forms::HokprtForm>();
        ASSERT_NE(shown, nullptr);
        shownAtQuestion << shown->SSPanel1[0]->text() + u'|' + shown->imText1[0]->text() + u'|' +
                               shown->imText1[3]->text();
        // The premium, the net premium and the agent as the screen will stand (「0 円」 and an empty agent
        // stood behind the question before).
        QStringList values;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 shown->ImNumber1[0], shown->ImNumber1[2], shown->Label4[2], shown->Label4[3]})
            values << (qobject_cast<const QLineEdit*>(w) ? qobject_cast<const QLineEdit*>(w)->text()
                                                         : qobject_cast<const QLabel*>(w)->text());
        valuesAtQuestion = values;
    };
    prompter.defaultAnswer = AnsYes;
    form = loadShown<forms::HokprtForm>(QStringLiteral("HokprtForm"));
    ASSERT_TRUE(form);
    ASSERT_EQ(prompter.asked.size(), 1);
    QApplication::processEvents();
    const QStringList settled{form->ImNumber1[0]->text(), form->ImNumber1[2]->text(), form->Label4[2]->text(),
                              form->Label4[3]->text()};
    EXPECT_EQ(valuesAtQuestion, settled);
    EXPECT_NE(QString(settled[0]).remove(u' '), QStringLiteral("0円")) << "the test's job has a premium";
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("既に保安基準適合証が印字されています。")));
    ASSERT_EQ(shownAtQuestion.size(), 1);
    EXPECT_EQ(shownAtQuestion[0], CarA + u'|' + vehicle.車台番号 + u'|' + form->imText1[3]->text());
    EXPECT_FALSE(form->imText1[3]->text().isEmpty());
}

// The application is laid out once: where its controls stand at the opening's first message they stand
// when the opening is done; in a work area lower than the window first opened, but high enough for the
// filled application, it does not scroll and nothing stands outside its window.
TEST_F(HokprtFormTest, TheApplicationIsLaidOutOnceAtItsOpening)
{
    addInsuredJob();
    setSteps(print::prog1::Registered | print::prog1::CertIssued);
    QMdiArea area;
    area.resize(1020, 690);
    area.show();
    QPointer<forms::HokprtForm> opened = qobject_cast<forms::HokprtForm*>(
        test::Screen_CreateNamed(screens, QStringLiteral("HokprtForm"), -1, VehicleRef{CarA}));
    ASSERT_TRUE(opened);
    QMdiSubWindow* sub = area.addSubWindow(opened);
    sub->show();
    // Where the buttons, the order panel and the fields stand on the window, and the window's size.
    const auto places = [&] {
        QStringList out;
        for (QWidget* w :
             std::initializer_list<QWidget*>{opened->SSCommand1[0], opened->SSCommand1[2], opened->imText1[1],
                                             opened->imText1[7], opened->CSComboBox1[3], opened->SSPanel1[0]})
            out << w->objectName() + u'@' + QString::number(w->mapTo(sub, QPoint()).x()) + u',' +
                       QString::number(w->mapTo(sub, QPoint()).y()) + u' ' + QString::number(w->width());
        out << QStringLiteral("window %1x%2").arg(sub->width()).arg(sub->height());
        return out;
    };
    QStringList atFirstMessage;
    prompter.defaultAnswer = AnsYes;
    prompter.onAsk = [&](const MessageRequest&) {
        QApplication::processEvents();
        if (atFirstMessage.isEmpty())
            atFirstMessage = places();
    };
    opened->load();
    for (int i = 0; i < 10 && opened && !opened->filled(); ++i)
        QApplication::processEvents();
    prompter.onAsk = {};
    form = opened.data();
    ASSERT_TRUE(form && form->filled());
    ASSERT_FALSE(atFirstMessage.isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(places(), atFirstMessage);
    EXPECT_LE(sub->width(), area.viewport()->width());
    // The filled application fits the work area: it does not scroll, and every control is inside the window.
    EXPECT_EQ(form->findChild<QScrollArea*>(), nullptr);
    const QRect inside = sub->contentsRect();
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->SSCommand1[3], form->ImNumber1[1], form->CSComboBox1[3]})
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(sub, QPoint()), w->size())))
            << w->objectName().toStdString();
}

// The window activated again while the opening's warning is up does not open the application twice.
TEST_F(HokprtFormTest, AnActivationDuringTheOpeningsWarningAsksNothingTwice)
{
    addInsuredJob();
    setSteps(print::prog1::Registered | print::prog1::CertIssued);
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    prompter.defaultAnswer = AnsYes;
    form = loadActivatedAtEachQuestion<forms::HokprtForm>(area, QStringLiteral("HokprtForm"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->filled());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("既に保安基準適合証が印字されています。")));
}

} // namespace
} // namespace lm::test
