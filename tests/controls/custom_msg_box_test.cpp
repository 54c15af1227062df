/*
 * Checks the custom message box in two ways: tables of inputs for the functions that work out its
 * layout and button sets, and the box itself, either built directly or opened through Msg_Custom.
 * Msg_Custom returns only when the box has been answered, so whenBoxShows must be given its
 * callback beforehand. The callback plays the user, and the test then compares the returned code.
 * What a callback notes about the box goes into locals of the test, since the box is to be read
 * while it is up.
 */
#include "controls/CustomMsgBoxForm.h"

#include "base/messages.h"
#include "message_box_env.h"
#include "platform/dao/lock_file.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lm
{
namespace
{

// Meant for a box on screen: isVisible is false for every button of a hidden box, which would give
// an empty list. Buttons a set does not use are left out.
QStringList visibleCaptions(CustomMsgBoxForm* box)
{
    QStringList captions;
    for (QPushButton* b : box->SSCommand1)
        if (b->isVisible())
            captions << b->text();
    return captions;
}

class CustomMsgBoxTest : public test::WidgetPrompterEnv
{
};

TEST(CustomMsgLayoutTest, GeometryFollowsLinesButtonsAndMessageWidth)
{
    struct Case {
        int buttons, lineBreaks, labelWidth;
        CustomMsgLayout expected;
    };
    // Design: outer height 1905 (client 1500), buttons 1500 wide with gaps of 120, row at height - 960.
    const Case cases[] = {
        {1, 0, 1200, {2505, 1905, 945, {502, 0, 0}}},        {1, 2, 1200, {2505, 2130, 1170, {502, 0, 0}}},
        {2, 0, 900, {3120, 1905, 945, {0, 1620, 0}}},        {3, 0, 900, {4740, 1905, 945, {0, 1620, 3240}}},
        {3, 0, 6000, {7305, 1905, 945, {1282, 2902, 4522}}},
    };
    // The wider of label + 1305 and the button row sets the width: 1200 gives 2505, while two
    // buttons need 1500 + 120 + 1500 = 3120. A row narrower than the box is centred and rounded
    // down: (7305 - 4740) / 2 gives 1282, and each further button stands 1620 to the right.
    for (const auto& c : cases) {
        const CustomMsgLayout l = customMsgLayout(c.buttons, c.lineBreaks, 11.25, c.labelWidth);
        EXPECT_EQ(l.width, c.expected.width) << c.buttons << " buttons, label " << c.labelWidth;
        EXPECT_EQ(l.height, c.expected.height);
        EXPECT_EQ(l.buttonTop, c.expected.buttonTop);
        // Compares all three places, so those of unused buttons must be 0.
        EXPECT_EQ(l.buttonLeft, c.expected.buttonLeft);
    }
}

TEST(CustomMsgButtonSetTest, EachSetHasItsCaptionsCodesAndCancelButton)
{
    struct Case {
        int set;
        QStringList captions, tags;
        int cancel;
    };
    // The tags are the answer codes, in the order of the captions, and cancel is an index into the
    // captions, with -1 for none. Sets 2, 5 and -1 all give the single cancel button.
    const Case cases[] = {
        {0, {"OK"}, {"1"}, -1},
        {1, {"OK", "キャンセル"}, {"1", "2"}, 1},
        {3, {"はい(Y)", "いいえ(N)", "キャンセル"}, {"6", "7", "2"}, 2},
        {4, {"はい(Y)", "いいえ(N)"}, {"6", "7"}, 1},
        {2, {"キャンセル"}, {"2"}, 0},
        {5, {"キャンセル"}, {"2"}, 0},
        {-1, {"キャンセル"}, {"2"}, 0},
    };
    for (const auto& c : cases) {
        const CustomMsgButtonSet s = customMsgButtonSet(c.set);
        EXPECT_EQ(s.captions, c.captions) << "set " << c.set;
        EXPECT_EQ(s.tags, c.tags) << "set " << c.set;
        EXPECT_EQ(s.cancelButton, c.cancel) << "set " << c.set;
    }
}

TEST_F(CustomMsgBoxTest, CallersCaptionsAnswerWithTheSetsCodesAndEscPressesTheCancelButton)
{
    struct Case {
        int press; // button index, or -1 for Esc
        int answer;
    };
    for (const Case c : {Case{0, AnsYes}, Case{1, AnsNo}, Case{-1, AnsNo}}) {
        QStringList shown;
        test::whenBoxShows<CustomMsgBoxForm>([&](CustomMsgBoxForm* box) {
            shown = visibleCaptions(box);
            if (c.press < 0)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                                Qt::Key_Escape);
            else
                QTest::mouseClick(box->SSCommand1[c.press], Qt::LeftButton);
        });
        // The caller's captions replace only the wording: the answers are still those of set 4, 6
        // and 7. The colon after the last caption adds no third button.
        EXPECT_EQ(Msg_Custom(QStringLiteral("続行しますか？"), QStringLiteral("確認"), 32, 4, std::nullopt,
                             true, QStringLiteral("処理続行:処理中止:")),
                  c.answer);
        EXPECT_EQ(shown, (QStringList{QStringLiteral("処理続行"), QStringLiteral("処理中止")}));
    }
}

// Enter answers with the button that has the focus: the first one as the box opens, the next one after
// Tab; in every button set.
TEST_F(CustomMsgBoxTest, EnterAnswersWithTheFocusedButton)
{
    struct Case {
        int set, tabs, answer;
    };
    for (const Case c : {Case{0, 0, AnsOk}, Case{1, 0, AnsOk}, Case{1, 1, AnsCancel}, Case{4, 0, AnsYes},
                         Case{4, 1, AnsNo}, Case{3, 2, AnsCancel}}) {
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            test::whenBoxShows<CustomMsgBoxForm>([&](CustomMsgBoxForm* box) {
                // Looked up anew for each key, because Tab moves the focus; the box itself takes
                // the key when no child has the focus.
                const auto focused = [box] { return box->focusWidget() ? box->focusWidget() : box; };
                for (int i = 0; i < c.tabs; ++i)
                    QTest::keyClick(focused(), Qt::Key_Tab);
                QTest::keyClick(focused(), enter);
                // A box that ignored the key is closed without a button, answering 2.
                QTimer::singleShot(200, box, [box] { box->close(); });
            });
            EXPECT_EQ(Msg_Custom(QStringLiteral("カルテ(車歴管理票)を印字します｡"),
                                 QStringLiteral("印字確認"), 48, c.set),
                      c.answer)
                << "set " << c.set << ", " << c.tabs << " tabs";
        }
    }
}

TEST_F(CustomMsgBoxTest, OkOnlySetIgnoresEscAndAnswersOneFromItsButton)
{
    bool stillShownAfterEsc = false;
    test::whenBoxShows<CustomMsgBoxForm>([&](CustomMsgBoxForm* box) {
        QTest::keyClick(box->SSCommand1[0], Qt::Key_Escape);
        // Esc has no button to press in set 0. The look comes 50 ms later, so that a box closing
        // on Esc would have had time to go, and the click then ends the Msg_Custom call.
        QTimer::singleShot(50, [&, box] {
            stillShownAfterEsc = box->isVisible();
            QTest::mouseClick(box->SSCommand1[0], Qt::LeftButton);
        });
    });
    EXPECT_EQ(Msg_Custom(QStringLiteral("完了しました"), QStringLiteral("通知"), 64, 0), AnsOk);
    EXPECT_TRUE(stillShownAfterEsc);
}

TEST_F(CustomMsgBoxTest, ClosedWithoutAButtonAnswersTwo)
{
    // Closing is not the same as Esc: set 4 answers Esc with its No button, 7, but a closed box
    // answers 2.
    test::whenBoxShows<CustomMsgBoxForm>([](CustomMsgBoxForm* box) { box->close(); });
    EXPECT_EQ(Msg_Custom(QStringLiteral("a"), QStringLiteral("t"), 48, 4), AnsCancel);
}

TEST_F(CustomMsgBoxTest, WatchedLockFileReleasedByTheOtherComputerAnswersOneByItself)
{
    const QString ldb = path(QStringLiteral("作業データ.ldb"));
    // Holds the lock entry as another computer would, until other is reset inside the callback.
    auto other = dao::LockFileEntry::acquire(ldb, QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    bool shownWhileHeld = false;
    bool released = false;
    test::whenBoxShows<CustomMsgBoxForm>([&](CustomMsgBoxForm* box) {
        // Held for more than one tick: the box must stay.
        QTimer::singleShot(1300, [&, box] {
            // Read before the release, as the box may go at any time after it.
            shownWhileHeld = box->isVisible();
            other.reset();
            released = true;
        });
        // The bound of the wait: a box still up long after the release is closed, which answers 2.
        QTimer::singleShot(60000, box, [box] { box->close(); });
    });
    const int answer = Msg_Custom(QStringLiteral("他の端末が使用中です"), QStringLiteral("待機"), 48, 1,
                                  std::nullopt, true, QStringLiteral("再試行:中止:"), ldb);
    EXPECT_TRUE(released);
    // Nobody presses a button here. The answer 1 is the code of the first button of set 1, so the
    // caller goes on as if retry had been pressed.
    EXPECT_EQ(answer, AnsOk);
    EXPECT_TRUE(shownWhileHeld);
}

TEST_F(CustomMsgBoxTest, ExtraLinesMakeTheBoxTallerAndMoveTheButtonsDown)
{
    // Measures a box that is never shown; the height and the button's y are set by its
    // constructor.
    auto geometryOf = [](const QString& text) {
        MessageRequest r;
        r.custom = true;
        r.text = text;
        r.buttons = 0;
        CustomMsgBoxForm box(r);
        return std::pair{box.height(), box.SSCommand1[0]->y()};
    };
    const auto one = geometryOf(QStringLiteral("一行"));
    const auto three = geometryOf(QStringLiteral("一行\r\n二行\r\n三行"));
    // The layout works in units of 15 to a pixel. Two line breaks add 225 of them, as in the
    // layout table, so box and buttons both move by 15 pixels.
    EXPECT_EQ(three.first - one.first, 225 / 15);
    EXPECT_EQ(three.second - one.second, 225 / 15);
}

TEST_F(CustomMsgBoxTest, FocusedButtonTurnsCyanAndGivesItsColourBackOnLeaving)
{
    QColor first, second, firstAfter;
    test::whenBoxShows<CustomMsgBoxForm>([&](CustomMsgBoxForm* box) {
        // The focus colour depends on the button really having the focus, which needs an active
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        first = box->SSCommand1[0]->palette().color(QPalette::Button);
        QTest::keyClick(box->SSCommand1[0], Qt::Key_Tab);
        second = box->SSCommand1[1]->palette().color(QPalette::Button);
        firstAfter = box->SSCommand1[0]->palette().color(QPalette::Button);
        // The third button of set 3 is the cancel button; pressing it ends the call, and the
        // colours are compared afterwards.
        QTest::mouseClick(box->SSCommand1[2], Qt::LeftButton);
    });
    EXPECT_EQ(Msg_Custom(QStringLiteral("a"), QStringLiteral("t"), 32, 3), AnsCancel);
    EXPECT_EQ(first, QColor(0, 255, 255));
    EXPECT_EQ(second, QColor(0, 255, 255));
    EXPECT_NE(firstAfter, QColor(0, 255, 255));
}

TEST_F(CustomMsgBoxTest, IconOfTheStyleAndPlainTextMessage)
{
    MessageRequest r;
    r.custom = true;
    r.icon = IconExclamation;
    r.text = QStringLiteral("<b>山田</b>");
    CustomMsgBoxForm box(r);
    EXPECT_EQ(box.Label1->text(), QStringLiteral("<b>山田</b>"));
    // A QLabel left to detect the format would take the tags for markup and show the name in bold
    // without them.
    EXPECT_EQ(box.Label1->textFormat(), Qt::PlainText);
    // The box is not shown, so isVisible would be false for all four pictures; isVisibleTo tells
    // which would appear with it.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box.Picture1[i]->isVisibleTo(&box), i == 2) << i;
}

} // namespace
} // namespace lm
