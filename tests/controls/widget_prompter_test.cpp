/*
 * Raises real message boxes through the Msg_ functions and checks their buttons, icon, title, text
 * and width, and the answer that comes back. A Msg_ call returns once its box is answered, so a
 * test first hands test::whenBoxShows a callback that reads the box and presses a button. The
 * callback writes into locals captured by reference, and the expectations on those follow after
 * the call. The wide-line check depends on the screen's size, so this program starts itself again
 * as a child for each width.
 */
#include "controls/widget_prompter.h"

#include "base/messages.h"
#include "message_box_env.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lm
{
namespace
{

// Adds nothing to the environment but gives the suite its name. The child process's filter spells
// out that name, so renaming the class means changing the filter too.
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
    // The low digit picks the set of buttons, and adding 0x100 or 0x200 moves the default to the
    // second or third of them. So 2 + 0x200 shows Abort, Retry and Ignore with Ignore as default,
    // while plain 5 keeps the first, Retry. In rows 1 and 3 + 0x100 the pressed button differs
    // from the default, which proves that the answer follows the click.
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
        // NoButton matches no row, so a default that was never read fails the comparison below.
        B::StandardButton byDefault = B::NoButton;
        test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                shown << box->standardButton(b);
            byDefault = box->standardButton(box->defaultButton());
            QTest::mouseClick(box->button(c.press), Qt::LeftButton);
        });
        EXPECT_EQ(Msg_Critical(QStringLiteral("本文"), QStringLiteral("題名"), c.buttons), c.answer)
            << c.buttons;
        // The order in which the box hands back its buttons is not under test. Sorting both lists
        // compares membership alone.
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
            // Without a wrap flag the text breaks at its own line ends, and the huge rectangle
            // leaves room for them all. One extra break at the label's width would make a two-line
            // text three lines high against two here.
            linesHeight = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, shown).height();
            box->button(QMessageBox::Ok)->click();
        });
        Msg_Exclamation(text, QStringLiteral("作業指示書印字確認"), 1);
        EXPECT_EQ(wrappedHeight, linesHeight) << text.toStdString();
    }
}

// A line wider than the box can grow wraps inside the box: the label never runs past the box's edge (the
// end of the certificate screen's demo note was cut off there, on a screen 1600 pixels wide where the box
// stops growing at 1000). Run on such a screen by a child process of this program.
TEST_F(WidgetPrompterTest, DISABLED_ALineWiderThanTheBoxCanGrowWrapsInsideItOnThisScreen)
{
    const QString text = QStringLiteral(
        "デモのインストール時にキーチェーン(既定のコレクションを持つシークレットサービス)が無かったため、"
        "電子保適の見本承認者(見本　検査員・見本　交付者)は登録されていません｡電子保適は使えず、紙の適合証"
        "だけを発行します｡キーチェーンを起動してから var フォルダーを削除してデモを入れ直して下さい｡");
    // Zeros remain if the label is not found. The check that boxWidth is above 0 then fails, where
    // the two comparisons after it would pass on 0 against 0.
    int labelRight = 0, boxWidth = 0, shownHeight = 0, neededHeight = 0;
    test::whenBoxShows<QMessageBox>([&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            // The label's right edge is mapped into the box's coordinates, because it can be
            // compared with the box's width only there.
            labelRight = label->mapTo(box, QPoint(label->width(), 0)).x();
            boxWidth = box->width();
            const QFontMetrics metrics(label->font());
            shownHeight = label->height();
            neededHeight =
                metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, text).height();
        }
        box->button(QMessageBox::Ok)->click();
    });
    Msg_Exclamation(text, QStringLiteral("電子保適"), 0);
    EXPECT_GT(boxWidth, 0);
    EXPECT_LE(labelRight, boxWidth);
    EXPECT_GE(shownHeight, neededHeight);
}

// The offscreen platform takes its screens from a configuration read when the application starts,
// so another width needs a new process.
TEST_F(WidgetPrompterTest, ALineWiderThanTheBoxCanGrowWrapsInsideIt)
{
    for (const int width : {800, 1600, 2560}) {
        SCOPED_TRACE(width);
        const QString config = path(QStringLiteral("screen%1.json").arg(width));
        test::writeFile(config, QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1,
            "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                    .arg(width)
                                    .toUtf8());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        child.setProcessEnvironment(env);
        // The DISABLED_ prefix keeps the inner test out of an ordinary run, where the screen is
        // not the configured one. The child therefore needs the flag to run it as well as the
        // filter to select it.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=WidgetPrompterTest.DISABLED_"
                                    "ALineWiderThanTheBoxCanGrowWrapsInsideItOnThisScreen")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        EXPECT_EQ(child.exitCode(), 0) << out.right(1500).toStdString();
        // A gtest run whose filter matches nothing can also exit with 0, so the summary line is
        // what proves that the inner test ran.
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(1500).toStdString();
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
    // Sorting goes by character code, which puts いいえ before はい whatever order the box used.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_Y)));
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::ALT | Qt::Key_N)));
}

TEST_F(WidgetPrompterTest, StandardBoxHasTheIconTitleAndPlainText)
{
    // These starting values differ from the expected ones, so a box that was never read cannot
    // pass.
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
    // The tags must arrive as ordinary characters, which plain text format ensures; automatic
    // detection could render them as italics. The expected text also has the \r\n turned into a
    // single \n.
    Msg_Exclamation(QStringLiteral("<i>田中</i>様\r\n確認"), QStringLiteral("入力"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("入力"));
    EXPECT_EQ(text, QStringLiteral("<i>田中</i>様\n確認"));
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
} // namespace lm
