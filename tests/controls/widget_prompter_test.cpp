#include "controls/widget_prompter.h"

#include "base/messages.h"
#include "message_box_env.h"

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lm
{
namespace
{

class WidgetPrompterTest : public test::WidgetPrompterEnv
{
};

TEST_F(WidgetPrompterTest, StandardBoxShowsTheButtonsOfTheValueAndAnswersTheirCodes)
{
    using B = QMessageBox;
    struct Case {
        int buttons;
        QList<B::StandardButton> shown;
        B::StandardButton byDefault, press;
        int answer;
    };
    const Case cases[] = {
        {0, {B::Ok}, B::Ok, B::Ok, AnsOk},
        {1, {B::Ok, B::Cancel}, B::Ok, B::Cancel, AnsCancel},
        {2 + 0x200, {B::Abort, B::Retry, B::Ignore}, B::Ignore, B::Ignore, AnsIgnore},
        {3 + 0x100, {B::Yes, B::No, B::Cancel}, B::No, B::Yes, AnsYes},
        {4 + 0x100, {B::Yes, B::No}, B::No, B::No, AnsNo},
        {5, {B::Retry, B::Cancel}, B::Retry, B::Retry, AnsRetry},
    };
    for (const auto& c : cases) {
        QList<B::StandardButton> shown;
        B::StandardButton byDefault = B::NoButton;
        test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                shown << box->standardButton(b);
            byDefault = box->standardButton(box->defaultButton());
            QTest::mouseClick(box->button(c.press), Qt::LeftButton);
        });
        EXPECT_EQ(Msg_Critical(QStringLiteral("本文"), QStringLiteral("題名"), c.buttons), c.answer)
            << c.buttons;
        std::sort(shown.begin(), shown.end());
        QList<B::StandardButton> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.buttons;
        EXPECT_EQ(byDefault, c.byDefault) << c.buttons;
    }
}

TEST_F(WidgetPrompterTest, YesAndNoCarryTheAccessKeysTheMessagesName)
{
    QStringList captions;
    QList<QKeySequence> keys;
    test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            captions << b->text();
            keys << QKeySequence::mnemonic(b->text());
        }
        box->button(QMessageBox::No)->click();
    });
    int buttons = 4;
    EXPECT_EQ(Msg_Question(QStringLiteral("終了しますか？"), QStringLiteral("終了確認"), buttons), AnsNo);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_Y)));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_N)));
}

TEST_F(WidgetPrompterTest, StandardBoxHasTheIconTitleAndPlainText)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    Msg_Exclamation(QStringLiteral("<i>田中</i>様\r\n確認"), QStringLiteral("入力"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("入力"));
    EXPECT_EQ(text, QStringLiteral("<i>田中</i>様\n確認"));
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
} // namespace lm
