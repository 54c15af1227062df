// Enter on the certificate screen: every entry field moves on to the next field as Tab does, after its own
// Enter rule; the 使用者 row takes the 依頼者 row when Enter is pressed in an empty field.
#include "doit_form_fixture.h"
#include "support/gui/date_refusal.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/message_box_env.h"
#include "lmstool/postal_table.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "settings/paths.h"
#include "support/gui/typing.h"
#include "support/qstring_printer.h"

#include <QListWidget>
#include <QPushButton>

namespace lm::test
{
namespace
{

using DoitEnterKeysTest = DoitFormEnv;

TEST_F(DoitEnterKeysTest, EnterMovesOnFromEachKindOfEntryField)
{
    open();
    ASSERT_TRUE(form);
    // The empty reception shop and receptionist open their lists as the focus reaches them.
    lists.cancel(QStringLiteral("受付店舗"));
    lists.cancel(QStringLiteral("受付者"));
    struct Case {
        const char* name;
        QWidget* from;
        const char* typed;
        QWidget* to;
    };
    const Case cases[] = {
        {"class number", form->imText1[1], "300", form->imText1[2]},
        {"registration date", form->imDate1[0], "6.04.01", form->imDate1[1]},
        {"capacity", form->ImText3, "5", form->ImNumber1[1]},
        {"vehicle weight (the hidden second row is passed over)", form->ImNumber1[4], "1200",
         form->ImNumber1[5]},
        {"reception shop", form->imText2[1], "", form->imText2[2]},
        {"completion time", form->ImTime2, "", form->imText2[5]},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.from) << c.name;
        typeKeys(c.from, QString::fromUtf8(c.typed));
        press(c.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
    }
    EXPECT_EQ(form->imText1[1]->text(), QStringLiteral("300"));
    EXPECT_EQ(form->imDate1[0]->Value(), QVariant(QDate(2024, 4, 1))) << "the typed date is taken";
    EXPECT_EQ(form->ImNumber1[4]->Value(), QVariant(1200.0)) << "the typed weight is taken";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// 登録年月日 holding no date keeps the focus, says why, and takes none of the 初度登録年月 typed or pasted
// after a Tab or a click on it.
TEST_F(DoitEnterKeysTest, ARefusedRegistrationDateTakesNothingMeantForTheFirstRegistration)
{
    open();
    ASSERT_TRUE(form);
    expectRefusedDateTakesNothing(form->imDate1[0], form->imDate1[1],
                                  {QStringLiteral("R061345"), QStringLiteral("0604"),
                                   QStringLiteral("R06.04"), QStringLiteral("R060401"), QDate(2024, 4, 1)});
    EXPECT_TRUE(form->imDate1[1]->Value().isNull());
}

TEST_F(DoitEnterKeysTest, EmptyUserRowTakesTheOwnerRowOnEnter)
{
    open();
    ASSERT_TRUE(form);
    form->imText1[14]->setText(QStringLiteral("山田 花子"));
    form->imText1[16]->setText(QStringLiteral("東京都千代田区丸の内一丁目"));
    form->imText1[17]->setFocus();
    QApplication::processEvents();
    press(form->imText1[17], Qt::Key_Return);
    EXPECT_EQ(form->imText1[17]->text(), QStringLiteral("山田 花子"));
    EXPECT_EQ(form->imText1[18]->text(), QString());
    EXPECT_EQ(form->imText1[19]->text(), QStringLiteral("東京都千代田区丸の内一丁目"));
    EXPECT_EQ(QApplication::focusWidget(), form->CSComboBox1[0]) << "on to the base location";

    // A user of his own keeps his name; an empty address takes the owner's and Enter moves on.
    form->imText1[17]->setText(QStringLiteral("佐藤 一郎"));
    form->imText1[19]->setText(QString());
    form->imText1[17]->setFocus();
    QApplication::processEvents();
    press(form->imText1[17], Qt::Key_Return);
    EXPECT_EQ(form->imText1[17]->text(), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[18]);
    form->imText1[19]->setFocus();
    QApplication::processEvents();
    press(form->imText1[19], Qt::Key_Return);
    EXPECT_EQ(form->imText1[19]->text(), QStringLiteral("東京都千代田区丸の内一丁目"));
    EXPECT_EQ(QApplication::focusWidget(), form->CSComboBox1[0]);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Enter in the requester's address runs the postal lookup; the chosen address and code come back and the
// cursor goes on to the 使用者 name, so the next Enter does not search again.
TEST_F(DoitEnterKeysTest, PostalLookupByEnterFillsTheAddressAndMovesOn)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/shipped/samples/") + PostalTable_FileName,
                            PostalTable_Path(settings::paths().DataDir)));
    open();
    ASSERT_TRUE(form);
    form->imText1[0]->setText(QStringLiteral("品川"));
    int shown = 0;
    whenBoxShows<PostalLookupDialog>([&](PostalLookupDialog* d) {
        ++shown;
        d->ResultList->setCurrentRow(0);
        d->OkButton->click();
    });
    form->imText1[16]->setFocus();
    QApplication::processEvents();
    press(form->imText1[16], Qt::Key_Return);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(form->imText1[16]->text().isEmpty()) << "a sample address was chosen";
    EXPECT_FALSE(form->imText2[5]->text().isEmpty()) << "with its postal code";
    EXPECT_EQ(form->focusWidget(), form->imText1[17]);
}

// The clerk types on after Enter in the requester's address: the keys meant for the 使用者 name do not
// change the lookup's search text; Enter takes the marked address and the cursor is on the 使用者 name.
TEST_F(DoitEnterKeysTest, TypingOnDuringThePostalLookupLeavesItsSearchText)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/shipped/samples/") + PostalTable_FileName,
                            PostalTable_Path(settings::paths().DataDir)));
    open();
    ASSERT_TRUE(form);
    form->imText1[0]->setText(QStringLiteral("品川"));
    QString searched;
    QString afterTyping;
    whenBoxShows<PostalLookupDialog>([&](PostalLookupDialog* d) {
        searched = d->SearchText->text();
        QWidget* focused = QApplication::focusWidget();
        if (!focused) {
            ADD_FAILURE() << "nothing has the focus in the lookup";
            d->reject(); // the lookup ends, so the test ends
            return;
        }
        typeText(focused, QStringLiteral("佐藤"));
        afterTyping = d->SearchText->text();
        press(QApplication::focusWidget(), Qt::Key_Return);
    });
    form->imText1[16]->setFocus();
    QApplication::processEvents();
    press(form->imText1[16], Qt::Key_Return);
    EXPECT_EQ(searched, QStringLiteral("東京都品川区"));
    EXPECT_EQ(afterTyping, searched) << "the typed name is not in the search text";
    EXPECT_FALSE(form->imText2[5]->text().isEmpty()) << "Enter took the marked address";
    EXPECT_EQ(form->focusWidget(), form->imText1[17]);
}

} // namespace
} // namespace lm::test
