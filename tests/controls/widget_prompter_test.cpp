#include "controls/widget_prompter.h"

#include "base/messages.h"
#include "message_box_env.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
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

// The box is as wide as its widest line: no line is broken, not even inside a word, whatever its length
// up to the screen's width.
TEST_F(WidgetPrompterTest, StandardBoxIsAsWideAsItsWidestLine)
{
    const QString texts[] = {
        QStringLiteral(
            "作業指示書(自家用乗用)に[車検証記載事項][目視データ][作業指示]を印字します。\r\n"
            "プリンターに作業指示書(自家用乗用)をセットして下さい。\r\n"
            "プリンターの印刷可のランプを点灯させて下さい。\r\n準備ができたら[OK]を選択して下さい。\r\n"),
        QStringLiteral("このコンピュータにあるデータベースを他のコンピュータのルメスタシステムと\r\n"
                       "共有している場合、このコンピュータがデータベースを調査している最中に"),
        QStringLiteral("短い一行"),
    };
    for (const QString& text : texts) {
        int wrappedHeight = 0, linesHeight = 0;
        test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label) {
                ADD_FAILURE() << "the box has no text label";
                box->button(QMessageBox::Ok)->click(); // the box ends, so the test ends
                return;
            }
            const QFontMetrics metrics(label->font());
            const QString shown = label->text();
            // The lines as the label breaks them at its width, against the lines of the text alone.
            wrappedHeight = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, shown).height();
            linesHeight = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, shown).height();
            box->button(QMessageBox::Ok)->click();
        });
        Msg_Exclamation(text, QStringLiteral("作業指示書印字確認"), 1);
        EXPECT_EQ(wrappedHeight, linesHeight) << text.toStdString();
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
