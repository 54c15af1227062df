// The controls the certificate rules can name are controls of the screen: each array of the rules'
// enumeration finds its widget on the opened screen, and no control of it stands as a window of its own.

#include "screen_form_fixture.h"

#include "support/box_check.h"

#include <QApplication>
#include <QLineEdit>

namespace lm::certificate
{
namespace
{

class ScreenControlsTest : public test::ScreenFormFixture
{
};

TEST_F(ScreenControlsTest, EveryArrayTheRulesNameIsAControlOfTheScreen)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    for (const ControlArrayName& array : kHotekiControlNames)
        EXPECT_NE(form->control(array.name, 0), nullptr) << array.name;
    EXPECT_EQ(form->control("imText1", 99), nullptr) << "no such index";
}

// The certificate's boxes take what their items print (the table of printed items): the user's name and
// each insurance row's certificate number keep, of a paste longer than any item, what fits.
TEST_F(ScreenControlsTest, TheBoxesTakeWhatTheCertificatePrints)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    const std::pair<int, print::Box> boxes[] = {{2, print::Box::CertificateUser},
                                                {5, print::Box::CertificateNumber},
                                                {7, print::Box::CertificateNumber},
                                                {9, print::Box::CertificateNumber}};
    for (const auto& [index, box] : boxes) {
        auto* field = qobject_cast<QLineEdit*>(form->control("imText1", index));
        ASSERT_TRUE(field) << index;
        field->setEnabled(true);
        field->setReadOnly(false);
        field->setFocus();
        field->clear();
        field->insert(box == print::Box::CertificateNumber
                          ? QString(40, u'8')
                          : test::BoxOverlong()); // as a paste inserts the clipboard's text
        const std::string where = "imText1(" + std::to_string(index) + ")";
        EXPECT_FALSE(field->text().isEmpty()) << where;
        EXPECT_TRUE(test::BoxHeldWithinItsItems(box, field->text(), where.c_str()));
    }
}

// Every control the screen makes lies on the screen: one made without a place would show as a window of its
// own, an empty box over the work area, when the screen shows its values.
TEST_F(ScreenControlsTest, NoControlOfTheScreenShowsAsAWindowOfItsOwn)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    settle();
    QStringList strays;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && form->isAncestorOf(w) == false &&
            w->objectName().startsWith(QStringLiteral("Im")))
            strays << w->objectName();
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible())
            strays << w->objectName();
    EXPECT_TRUE(strays.isEmpty()) << strays.join(u' ').toStdString();
}

} // namespace
} // namespace lm::certificate
