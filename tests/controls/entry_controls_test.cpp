#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/cp932_entry.h"
#include "controls/entry_look.h"
#include "controls/form_helpers.h"
#include "controls/refusal_note.h"
#include "controls/spin_entry.h"
#include "controls/value_entry.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include "support/test_env.h"
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "support/gui/typing.h"
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <utility>

namespace lm
{
namespace
{

using test::typeText;

// A shown window holding the control under test and a second field to move the focus to.
class EntryControlsTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        setPrompter(&prompter);
        layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        test::TestEnv::TearDown();
    }
    template <class W> W* add()
    {
        auto* w = new W(&window);
        layout->insertWidget(0, w);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return w;
    }
    void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w->hasFocus());
    }
    // A plain box and an ImText, each guarded as a postal code.
    std::array<QLineEdit*, 2> postCodeBoxes()
    {
        const std::array<QLineEdit*, 2> boxes{add<QLineEdit>(), add<ImText>()};
        for (QLineEdit* box : boxes)
            ValueEntry_Guard(box, ValueKind::PostCode, QStringLiteral("郵便番号"));
        return boxes;
    }
    void leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    test::ScriptedPrompter prompter;
    QWidget window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
};

TEST(ImTextConform, FormatsConvertOrRefuseTypedText)
{
    struct Case {
        QString format, typed;
        std::optional<QString> result;
    };
    const Case cases[] = {
        {QStringLiteral("9"), QStringLiteral("0123"), QStringLiteral("0123")},
        {QStringLiteral("9"), QStringLiteral("１２"), QStringLiteral("12")},
        {QStringLiteral("9"), QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("9A"), QStringLiteral("30a"), QStringLiteral("30A")},
        {QStringLiteral("9A"), QStringLiteral("５ｘ"), QStringLiteral("5X")},
        {QStringLiteral("9A"), QStringLiteral("3-"), std::nullopt},
        {QStringLiteral("Ｚ"), QStringLiteral("AB12ｱ"), QStringLiteral("ＡＢ１２ア")},
        {QString(), QStringLiteral("a-ｱ"), QStringLiteral("a-ｱ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImText_Conform(c.format, c.typed), c.result)
            << c.format.toStdString() << " " << c.typed.toStdString();
}

// A filled box that still takes typing looks like one, in any colour its screen gives it: it stands in its
// frame; a locked box lies flat, so the two no longer look alike on the light grey of a field left.
TEST_F(EntryControlsTest, EditableBoxesStandInTheirFrameAndLockedOnesLieFlat)
{
    QWidget form;
    ImText text(&form);
    ImDate date(&form);
    ImNumber number(&form);
    ImTime time(&form);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{&text, &date, &number, &time}) {
        SCOPED_TRACE(box->metaObject()->className());
        Ctl_ForceColors(box, 0xE0E0E0, 0);
        box->setText(QStringLiteral("300"));
        EXPECT_TRUE(box->hasFrame()) << "editable";
        box->setReadOnly(true);
        EXPECT_FALSE(box->hasFrame()) << "locked";
        box->setReadOnly(false);
        EXPECT_TRUE(box->hasFrame()) << "editable again";
    }
}

TEST_F(EntryControlsTest, ImTextCountsBytesAndFiresChangeOnlyOnRealChanges)
{
    auto* t = add<ImText>();
    t->setMaxLength(7);
    QSignalSpy change(t, &ImText::Change);
    focus(t);
    typeText(t, QStringLiteral("品川ab"));
    EXPECT_EQ(t->text(), QStringLiteral("品川ab"));
    EXPECT_EQ(prompter.beeps, 0);
    typeText(t, QStringLiteral("あ"));
    EXPECT_EQ(t->text(), QStringLiteral("品川ab")) << "a full-width character past 7 bytes is refused";
    EXPECT_EQ(prompter.beeps, 1) << "with a beep";
    typeText(t, QStringLiteral("cd"));
    EXPECT_EQ(t->text(), QStringLiteral("品川abc"));
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_EQ(change.count(), 5);
    t->setText(QStringLiteral("品川abc"));
    EXPECT_EQ(change.count(), 5) << "assigning the same text is no change";
    t->setText(QStringLiteral("多摩多摩多摩"));
    EXPECT_EQ(t->text(), QStringLiteral("多摩多")) << "an assignment is cut at the byte limit";
    EXPECT_EQ(change.count(), 6);
    t->setTag(QStringLiteral("00300001"));
    EXPECT_EQ(t->Tag(), QStringLiteral("00300001"));
}

// A paste longer than the box takes what fits, the text around it kept, and says how much was cut (it was
// refused whole in silence); a typed character past the limit is still refused with a beep.
TEST_F(EntryControlsTest, APasteLongerThanTheBoxTakesWhatFitsAndSaysWhatWasCut)
{
    auto* t = add<ImText>();
    t->setMaxLength(20);
    focus(t);
    t->insert(QStringLiteral("見本受検者見本受検者見本受")); // as a paste inserts the clipboard's text
    EXPECT_EQ(t->text(), QStringLiteral("見本受検者見本受検者"));
    ASSERT_FALSE(prompter.statuses.isEmpty());
    EXPECT_TRUE(prompter.statusTexts().last().contains(QStringLiteral("後ろの3文字")))
        << prompter.statusTexts().last().toStdString();
    // In the middle: the head of the paste goes in, the tail of the text stays.
    t->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    t->setCursorPosition(2);
    t->insert(QStringLiteral("123456789")); // as a paste inserts the clipboard's text
    EXPECT_EQ(t->text(), QStringLiteral("AB1234CDEFGHIJKLMNOP"));
    EXPECT_EQ(t->cursorPosition(), 6);
    // A character limit beside the byte limit.
    auto* c = add<ImText>();
    c->setMaxChars(5);
    focus(c);
    c->insert(QStringLiteral("abcdefg")); // as a paste inserts the clipboard's text
    EXPECT_EQ(c->text(), QStringLiteral("abcde"));
    const int beeps = prompter.beeps;
    typeText(c, QStringLiteral("x"));
    EXPECT_EQ(c->text(), QStringLiteral("abcde"));
    EXPECT_EQ(prompter.beeps, beeps + 1);

    // A multi-line box bounded by the lines its room prints.
    auto* box = add<QPlainTextEdit>();
    PlainEntry_Limit(
        box, [](const QString& text) { return text.count(u'\n') < 3; }, [] { return QStringLiteral("3行"); });
    focus(box);
    box->insertPlainText(QStringLiteral("一\n二\n三\n四\n五"));
    QApplication::processEvents(); // the cut follows the edit
    EXPECT_EQ(box->toPlainText(), QStringLiteral("一\n二\n三"));
    // Pasted as the clerk pastes (Ctrl+V) over what it holds, alike, the editor left whole.
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("六\n七\n八\n九"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("六\n七\n八"));
    EXPECT_TRUE(prompter.statusTexts().last().contains(QStringLiteral("3行")))
        << prompter.statusTexts().last().toStdString();
}

// A screen's rule on a multi-line box (a sheet's rules, a refill of the box, its font set to its lines)
// takes what the clerk pasted once the paste is through, once for the paste: run while the editor was still
// putting the clipboard's text in, a rule that set the box's own text took the text from under the editor
// (the program stopped). A program's assignment is handed over at once. The CP932 guard's replacement of
// a character waits alike.
TEST_F(EntryControlsTest, ARuleOnAMultiLineBoxTakesAPasteOnceTheEditorIsThrough)
{
    auto* box = add<QPlainTextEdit>();
    Cp932Entry_Guard(box);
    int runs = 0;
    QStringList seen;
    PlainEntry_AfterEdit(box, box, [box, &runs, &seen] {
        ++runs;
        seen << box->toPlainText();
        // The rule's own assignment: the text on one line, in a fresh document as a screen's apply sets it.
        if (const QString text = box->toPlainText(); text.contains(u'\n'))
            box->setPlainText(QString(text).replace(u'\n', u' '));
    });
    box->setPlainText(QStringLiteral("東京都練馬区"));
    EXPECT_EQ(runs, 1) << "an assignment is handed over at once";
    focus(box);
    box->moveCursor(QTextCursor::End);
    QString pasted;
    for (int k = 0; k < 40; ++k)
        pasted += QStringLiteral("豊玉北〜%1\n").arg(k);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 3; }, 5000)) << runs;
    QApplication::processEvents();
    EXPECT_FALSE(box->toPlainText().contains(u'\n'));
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("東京都練馬区豊玉北～0 豊玉北～1 ")))
        << box->toPlainText().toStdString();
    EXPECT_EQ(seen.value(1).count(u'\n'), 40) << "the paste was handed over whole, once";
}

// A text going into a CP932 file takes only what CP932 holds: a character it lacks is refused where it is
// typed, with a beep (it used to count as one byte and be written as "?"); the other characters go in.
TEST_F(EntryControlsTest, TextBoxesRefuseACharacterCp932CannotHold)
{
    // Each character as the input method hands it over: a surrogate pair in one key event.
    const auto type = [](QWidget* w, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
            QApplication::sendEvent(w, &press);
            i += n - 1;
        }
    };
    auto* t = add<ImText>();
    t->setMaxLength(20);
    focus(t);
    type(t, QStringLiteral("Año😀新"));
    EXPECT_EQ(t->text(), QStringLiteral("Ao新"));
    EXPECT_EQ(prompter.beeps, 2);
    // A refusal says why under the box; the next character taken puts the note away.
    EXPECT_FALSE(RefusalNote_Of(t)) << "新 was taken after the refused 😀";
    type(t, QStringLiteral("ñ"));
    ASSERT_TRUE(RefusalNote_Of(t));
    EXPECT_EQ(RefusalNote_Of(t)->text(), QStringLiteral("この文字は書類やファイルに書けないため入りません｡"));
    type(t, QStringLiteral("a"));
    EXPECT_FALSE(RefusalNote_Of(t));
    t->backspace();
    prompter.beeps = 2;
    t->setCp932Only(false);
    type(t, QStringLiteral("é"));
    EXPECT_EQ(t->text(), QStringLiteral("Ao新é")) << "a field switched off takes it";

    auto* line = add<QLineEdit>();
    Cp932Entry_Guard(line);
    focus(line);
    type(line, QStringLiteral("/home/josé"));
    EXPECT_EQ(line->text(), QStringLiteral("/home/jos"));
    EXPECT_EQ(prompter.beeps, 3);
    EXPECT_TRUE(RefusalNote_Of(line));

    auto* box = add<QPlainTextEdit>();
    Cp932Entry_Guard(box);
    box->setPlainText(QStringLiteral("読込😀"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("読込😀")) << "the program's assignment stands";
    box->clear();
    focus(box);
    type(box, QStringLiteral("Señor 😀"));
    QApplication::processEvents(); // taken out once the edit is through
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Seor "));
    EXPECT_EQ(prompter.beeps, 5);
    box->insertPlainText(QStringLiteral("Ä8*\n行"));
    QApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Seor 8*\n行")) << "a paste loses only what CP932 lacks";
}

// A box of one kind of value refuses a character of another kind with a beep and says under the box what
// it takes, a plain box and an ImText alike; leaving the box puts the note away.
TEST_F(EntryControlsTest, ABoxOfAKindSaysUnderItWhatItTakes)
{
    const QString postCode = QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡");
    for (QLineEdit* box : postCodeBoxes()) {
        SCOPED_TRACE(qobject_cast<ImText*>(box) ? "ImText" : "plain");
        focus(box);
        const int beeps = prompter.beeps;
        QTest::keyClicks(box, QStringLiteral("176-00a"));
        EXPECT_EQ(box->text(), QStringLiteral("176-00"));
        EXPECT_EQ(prompter.beeps, beeps + 1);
        QLabel* note = RefusalNote_Of(box);
        ASSERT_TRUE(note) << "a refusal says nothing visible";
        EXPECT_EQ(note->text(), postCode);
        EXPECT_GE(note->mapTo(note->window(), QPoint(0, 0)).y(),
                  box->mapTo(box->window(), QPoint(0, box->height())).y());
        leave();
        EXPECT_FALSE(RefusalNote_Of(box));
    }
}

// A postal code the clerk leaves incomplete ("140001", "176-001") is said under the box as the box is
// left, and the save's check names the box and gives it the focus; a text the program showed is left alone,
// and a whole code asks nothing. A plain box and an ImText alike.
TEST_F(EntryControlsTest, ABoxOfAKindLeftIncompleteSaysSoAndTheSaveNamesIt)
{
    const QString postCode = QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡");
    for (QLineEdit* box : postCodeBoxes()) {
        SCOPED_TRACE(qobject_cast<ImText*>(box) ? "ImText" : "plain");
        for (const char* typed : {"140001", "176-001"}) {
            SCOPED_TRACE(typed);
            box->clear();
            focus(box);
            QTest::keyClicks(box, QString::fromUtf8(typed));
            const int beeps = prompter.beeps;
            leave();
            ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(box) != nullptr; }, 5000))
                << "an incomplete postal code was left without a word";
            EXPECT_EQ(RefusalNote_Of(box)->text(), postCode);
            EXPECT_EQ(prompter.beeps, beeps + 1);
            EXPECT_EQ(box->text(), QString::fromUtf8(typed)) << "the text stays to be completed";
            EXPECT_EQ(ValueEntry_RefuseUnwhole(&window), box);
            QApplication::processEvents();
            EXPECT_TRUE(box->hasFocus());
            ASSERT_TRUE(RefusalNote_Of(box));
            EXPECT_EQ(RefusalNote_Of(box)->text(), QStringLiteral("郵便番号: ") + postCode);
        }
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("12"));
        EXPECT_EQ(box->text(), QStringLiteral("176-0012"));
        leave();
        QApplication::processEvents();
        EXPECT_FALSE(RefusalNote_Of(box));
        EXPECT_EQ(ValueEntry_RefuseUnwhole(&window), nullptr);
        box->setText(QStringLiteral("140001")); // a stored record, shown as it was kept
        EXPECT_EQ(ValueEntry_RefuseUnwhole(&window), nullptr);
        box->clear();
    }
}

// Whether the box's caret blinks: its line control runs the blink timer.
bool caretBlinks(const QLineEdit* box)
{
    for (QObject* child : box->children())
        if (!child->isWidgetType() &&
            !QAbstractEventDispatcher::instance()->registeredTimers(child).isEmpty())
            return true;
    return false;
}

// A rule run as a box is entered that hands the focus on before the box's own entry is through (the code
// list it opens takes the focus and gives it to the next box) leaves no caret blinking in the box the clerk
// left: a second caret kept blinking there beside the one in the box with the focus.
TEST_F(EntryControlsTest, AFocusHandedOnAsTheBoxIsEnteredLeavesNoCaretBehind)
{
    struct HandOn : QObject {
        QWidget* to = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn && to)
                std::exchange(to, nullptr)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    };
    const std::array<QLineEdit*, 4> boxes{add<ImText>(), add<ImDate>(), add<ImNumber>(), add<ImTime>()};
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->metaObject()->className());
        focus(box);
        EXPECT_TRUE(caretBlinks(box)) << "a box with the focus blinks";
        leave();
        EXPECT_FALSE(caretBlinks(box));
        HandOn handOn;
        handOn.to = other;
        box->installEventFilter(&handOn);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(other->hasFocus());
        EXPECT_FALSE(caretBlinks(box)) << "a caret left blinking in the box the focus went on from";
        box->removeEventFilter(&handOn);
    }
}

// What a box was left holding is said under it while the clerk is in the next box, and the note goes when
// the clerk moves on from there (it stayed until the box was entered and left again).
TEST_F(EntryControlsTest, ANoteSaidOnLeavingGoesWhenTheClerkMovesOnAgain)
{
    const auto boxes = postCodeBoxes();
    QLineEdit* box = boxes[0];
    focus(box);
    QTest::keyClicks(box, QStringLiteral("140001"));
    leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(box) != nullptr; }, 5000));
    QApplication::processEvents();
    EXPECT_TRUE(RefusalNote_Of(box)) << "read from the next box";
    focus(boxes[1]);
    EXPECT_FALSE(RefusalNote_Of(box));
    focus(box);
    leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return RefusalNote_Of(box) != nullptr; }, 5000)) << "said again";
}

// A plain box given a length says what a key or a paste past it lost (Qt's line edit cut it without a word:
// the staff master's 名称 kept 20 of 27 pasted characters in silence); a box of the program's own controls
// is left to say its own.
TEST_F(EntryControlsTest, APlainBoxGivenALengthSaysWhatItCut)
{
    static const bool installed = (Entry_WatchLengthCuts(*qApp), true);
    (void)installed;
    auto* plain = add<QLineEdit>();
    plain->setMaxLength(5);
    focus(plain);
    const auto last = [&] { return prompter.statuses.isEmpty() ? QString() : prompter.statusTexts().last(); };
    QTest::keyClicks(plain, QStringLiteral("abc"));
    EXPECT_TRUE(last().isEmpty()) << "said while it fits";
    QApplication::clipboard()->setText(QStringLiteral("defgh"));
    const int beeps = prompter.beeps;
    QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain->text(), QStringLiteral("abcde")) << "the head that fits is kept";
    EXPECT_EQ(last(), QStringLiteral(
                          "入力した文字のうち後ろの3文字はこの欄(5文字まで)に入りきらないため切りました｡"));
    EXPECT_EQ(prompter.beeps, beeps + 1);
    QTest::keyClick(plain, Qt::Key_X);
    EXPECT_EQ(plain->text(), QStringLiteral("abcde"));
    ASSERT_TRUE(RefusalNote_Of(plain)) << "a key into the full box went without a word";
    EXPECT_EQ(RefusalNote_Of(plain)->text(), Entry_FullText());
}

// A box the clerk is not in shows the start of its text: a text longer than the box, filled by the program
// or typed to its end and left, showed its tail with the head cut off (the certificate's 証書番号
// 「CDEFGHIJKLMNOPQRST」 of ABCDEFGHIJKLMNOPQRST, the chart's E-MAIL 「o@example.jp」). A selection stays.
TEST_F(EntryControlsTest, ABoxTheClerkIsNotInShowsTheStartOfItsText)
{
    static const bool installed = (EntryLook_ShowHeadWhenLeft(*qApp), true);
    (void)installed;
    const QString text = QStringLiteral("ABCDEFGHIJ1234567890ABCDEFGHIJ");
    const std::array<QLineEdit*, 2> boxes{add<QLineEdit>(), add<ImText>()};
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->metaObject()->className());
        box->setFixedWidth(80);
        QApplication::processEvents();
        const auto headShown = [box] {
            box->grab(); // the box scrolls its text as it paints it
            const QPoint left(box->contentsRect().left() + box->textMargins().left() + 4, box->height() / 2);
            return box->cursorPositionAt(left) == 0;
        };
        focus(other);
        box->setText(text);
        EXPECT_TRUE(headShown()) << "filled while the clerk is elsewhere";
        focus(box);
        box->end(false);
        QTest::keyClick(box, Qt::Key_Z);
        EXPECT_FALSE(headShown()) << "while typed in, the box shows where the caret is";
        {
            // Another window over it for a while: the clerk types on where the caret stood.
            QWidget over;
            over.show();
            over.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
            box->grab();
            over.close();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(box, Qt::Key_Y);
            EXPECT_EQ(box->text(), text + QStringLiteral("zy"));
        }
        focus(other);
        EXPECT_TRUE(headShown()) << "left after typing at its end";
        box->setSelection(3, 4);
        box->grab();
        EXPECT_EQ(box->selectedText(), QStringLiteral("DEFG"));
    }
}

// The line edit of a spin box or an editable combo box is the box the clerk types in while the spin box or
// the combo holds the focus: its caret stays where the typing puts it (装備入力's 点検時走行距離 read
// 「04436」 for a typed 63440, its lamp heights 056 for 650), and it shows its head once the clerk has left.
TEST_F(EntryControlsTest, ASpinOrComboBoxTheClerkTypesInKeepsItsCaret)
{
    static const bool installed = (EntryLook_ShowHeadWhenLeft(*qApp), true);
    (void)installed;
    auto* spin = add<QDoubleSpinBox>();
    spin->setRange(0, 9999999);
    spin->setDecimals(0);
    spin->setKeyboardTracking(false);
    auto* combo = add<QComboBox>();
    combo->setEditable(true);
    for (QWidget* box : {static_cast<QWidget*>(spin), static_cast<QWidget*>(combo)}) {
        SCOPED_TRACE(box->metaObject()->className());
        QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        focus(box);
        edit->selectAll();
        for (QChar c : QStringLiteral("63440")) {
            typeText(box, QString(c));
            edit->grab(); // painted between the keys, as on the screen
        }
        EXPECT_EQ(edit->text(), QStringLiteral("63440"));
        leave();
        edit->grab();
        EXPECT_EQ(edit->cursorPosition(), 0) << "left, the box shows its head";
    }
    EXPECT_DOUBLE_EQ(spin->value(), 63440);
}

// A paste over the box's whole text that ends as the text did keeps the head of the paste, not a head of it
// joined to the old text's end: 「光軸測定不可のため目視で良好」 pasted over 「目視良好」 in a box of 10
// columns kept 「光軸測良好」.
TEST_F(EntryControlsTest, APasteOverTheWholeTextKeepsTheHeadOfThePaste)
{
    auto* guarded = add<QLineEdit>();
    Cp932Entry_Guard(guarded, 5);
    auto* text = add<ImText>();
    text->setMaxLength(5);
    for (QLineEdit* box : {guarded, static_cast<QLineEdit*>(text)}) {
        SCOPED_TRACE(box->metaObject()->className());
        focus(box);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("aa"));
        box->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("bbbbbbbaa"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("bbbbb"));
        // Put in before the text's end, the text after the caret stays.
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("xyzxyzb"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("axyzb"));
    }
}

// A note said in a box goes when the clerk moves on from it, whatever box said it: 「この欄はいっぱいです｡」
// stood under the record book's 検査員2 (a combo's edit) while the clerk pasted into 検査員3. A message box
// in front for a while is no moving on.
TEST_F(EntryControlsTest, ANoteSaidInABoxGoesWhenTheClerkMovesOn)
{
    static const bool installed = (Entry_WatchLengthCuts(*qApp), true);
    (void)installed;
    auto* plain = add<QLineEdit>();
    plain->setMaxLength(3);
    auto* guarded = add<QLineEdit>();
    Cp932Entry_Guard(guarded, 3);
    auto* combo = add<QComboBox>();
    combo->setEditable(true);
    Cp932Entry_Guard(combo->lineEdit(), 3);
    auto* number = add<ImNumber>();
    number->setRange(0, 99);
    const std::pair<QWidget*, QLineEdit*> boxes[] = {
        {plain, plain}, {guarded, guarded}, {combo, combo->lineEdit()}, {number, number}};
    for (const auto& [box, edit] : boxes) {
        SCOPED_TRACE(box->metaObject()->className());
        focus(box);
        edit->clear();
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, number == box ? Qt::Key_A : Qt::Key_D);
        ASSERT_TRUE(RefusalNote_Of(edit)) << "nothing said";
        QWidget front; // a message box for a while, the focus back in the box
        front.show();
        front.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
        front.close();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        EXPECT_TRUE(RefusalNote_Of(edit)) << "gone while a window was in front";
        focus(other);
        QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(RefusalNote_Of(edit)) << "stayed after the paste into the next box";
        other->clear();
    }
}

// A note said under a box that would lie over another box's note takes its place: the intake's mail note,
// said as the box was left for 登録, was drawn over the postal code's note said by the refused save, and
// neither could be read. A note elsewhere in the window stays.
TEST_F(EntryControlsTest, ANoteOverAnotherBoxsNoteTakesItsPlace)
{
    // Two boxes side by side at the top of a narrow window: their notes find room only under them, where
    // the one's lies over the other's.
    QWidget* shown = add<QLineEdit>(); // the window shown
    shown->hide();
    other->hide();
    auto* upper = new QLineEdit(&window);
    upper->setGeometry(10, 5, 150, 20);
    auto* lower = new QLineEdit(&window);
    lower->setGeometry(170, 5, 150, 20);
    auto* apart = new QLineEdit(&window);
    apart->setGeometry(10, 400, 150, 20);
    window.resize(330, 500);
    upper->show();
    lower->show();
    apart->show();
    const QString upperSaid = QStringLiteral("上の欄に入るのは 1・2・3・4 のどれか１字です｡");
    const QString lowerSaid = QStringLiteral("下の欄に入るのは 1・2・3・4 のどれか１字です｡");
    Entry_SayRefused(apart, QStringLiteral("離れた欄"));
    Entry_SayRefused(upper, upperSaid);
    ASSERT_TRUE(RefusalNote_Of(upper));
    Entry_SayRefused(lower, lowerSaid);
    ASSERT_TRUE(RefusalNote_Of(lower));
    EXPECT_FALSE(RefusalNote_Of(upper)) << "two notes drawn over each other";
    EXPECT_TRUE(RefusalNote_Of(apart)) << "a note that lies elsewhere went";

    // The note of the box the clerk is in stands over one said later of a box left: the refused save put
    // the clerk in 依頼者〒 with its note, and the mail box's note said on leaving it hid that.
    focus(lower);
    Entry_SayRefused(lower, lowerSaid);
    Entry_SayRefused(upper, upperSaid);
    EXPECT_TRUE(RefusalNote_Of(lower)) << "the note of the box the clerk is in went";
    EXPECT_FALSE(RefusalNote_Of(upper));
}

// A note covers no other control of its window: it stands under the box, else over it, else beside it,
// where it leaves every other control readable; a dialog without such a place grows at its foot for the
// note, its controls staying where they stand, and takes its size again when the note goes; where no
// place is left at all, the status line says the refusal (one beep). 「この欄はいっぱいです｡」 was drawn over
// the small masters' OK and キャンセル.
TEST_F(EntryControlsTest, ANoteCoversNoOtherControlOfItsWindow)
{
    const QString said = QStringLiteral("郵便番号は数字7桁を「176-0012」のように入れて下さい｡");
    const auto noteAt = [](const QWidget* box) {
        const QLabel* note = RefusalNote_Of(box);
        return note ? QRect(note->mapTo(note->window(), QPoint(0, 0)), note->size()) : QRect();
    };
    const auto at = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    add<QLineEdit>()->hide();
    other->hide();
    window.resize(700, 300);
    const auto place = [this](QWidget* w, int x, int y, int width) {
        w->setParent(&window);
        w->setGeometry(x, y, width, 22);
        w->show();
        return w;
    };
    QWidget* box = place(new QLineEdit, 250, 100, 150);
    QWidget* below = place(new QPushButton(QStringLiteral("登録")), 250, 126, 150);
    Entry_SayRefused(box, said);
    EXPECT_FALSE(noteAt(box).intersects(at(below))) << "over the button under the box";
    EXPECT_LT(noteAt(box).bottom(), at(box).top()) << "over the box";
    QWidget* above = place(new QLineEdit, 250, 74, 150);
    Entry_SayRefused(box, said);
    EXPECT_FALSE(noteAt(box).intersects(at(below)) || noteAt(box).intersects(at(above)));
    EXPECT_GT(noteAt(box).left(), at(box).right()) << "beside the box";
    QWidget* right = place(new QComboBox, 404, 100, 290);
    Entry_SayRefused(box, said);
    EXPECT_LT(noteAt(box).right(), at(box).left()) << "left of the box";
    for (QWidget* w : {below, above, right})
        EXPECT_FALSE(noteAt(box).intersects(at(w))) << w->metaObject()->className();
    place(new QLineEdit, 4, 100, 242);
    Entry_SayRefused(box, said);
    ASSERT_TRUE(RefusalNote_Of(box)) << "a window of its own grows for the note";
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w != box && w->isVisible() && !qobject_cast<QLabel*>(w)) {
            EXPECT_FALSE(noteAt(box).intersects(at(w))) << w->metaObject()->className();
        }
    }
    RefusalNote_Hide(box);

    // Hemmed in on every side in the main window, which does not grow: the status line.
    QMainWindow main;
    auto* screen = new QWidget;
    main.setCentralWidget(screen);
    main.resize(700, 300);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget* hemmed = nullptr;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* b = new QLineEdit(screen);
            b->setGeometry(column * 175, row * 24, 170, 22);
            b->show();
            hemmed = row == 5 && column == 1 ? b : hemmed;
        }
    const int beeps = prompter.beeps;
    Entry_SayRefused(hemmed, said);
    EXPECT_FALSE(RefusalNote_Of(hemmed));
    ASSERT_FALSE(prompter.statuses.empty());
    EXPECT_EQ(prompter.statuses.back().text, said);
    EXPECT_EQ(prompter.beeps, beeps + 1);
    main.close();

    // A dialog of a box and its buttons under it: the note in a band at its foot.
    QDialog dialog(&window);
    auto* rows = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit(&dialog);
    rows->addWidget(name);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    rows->addWidget(ok);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect okAt = ok->geometry();
    const int height = dialog.height();
    name->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Entry_SayRefused(name, said);
    ASSERT_TRUE(RefusalNote_Of(name)) << prompter.statuses.back().text.toStdString();
    QApplication::processEvents();
    EXPECT_FALSE(noteAt(name).intersects(at(ok)));
    EXPECT_FALSE(noteAt(name).intersects(at(name)));
    EXPECT_TRUE(dialog.rect().contains(noteAt(name)));
    EXPECT_EQ(ok->geometry(), okAt) << "the button moved under the mouse";
    ok->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(RefusalNote_Of(name));
    EXPECT_EQ(dialog.height(), height) << "the band stayed after the note went";
    EXPECT_EQ(ok->geometry(), okAt);

    // A note standing as its dialog closes does not stand again at its next opening.
    name->setFocus(Qt::TabFocusReason);
    Entry_SayRefused(name, said);
    ASSERT_TRUE(RefusalNote_Of(name));
    dialog.hide();
    EXPECT_EQ(dialog.height(), height);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(RefusalNote_Of(name)) << "the last opening's note stood again";
}

// A refusal a box says on the status line (a number out of its range, no time, a paste cut) is read where
// the clerk is when it is said, and goes when the clerk moves on from there, as a note under a box does:
// 「99999を超える値を入力する事は出来ません｡」 stood on while the clerk went on through other boxes.
TEST_F(EntryControlsTest, ARefusalOnTheStatusLineGoesWhenTheClerkMovesOn)
{
    auto* number = add<ImNumber>();
    number->setRange(0, 99999);
    auto* time = add<ImTime>();
    auto* text = add<ImText>();
    text->setMaxLength(20);
    auto* next = add<QLineEdit>();
    const auto shown = [&] {
        return prompter.statuses.isEmpty() ? QString() : prompter.statusTexts().last();
    };
    struct Case {
        const char* box;
        QWidget* w;
        std::function<void()> refuse; // leaves the box for `next`, or stays in it
        QString said;
    };
    const Case cases[] = {
        {"ImNumber", number,
         [&] {
             QTest::keyClicks(number, QStringLiteral("123456"));
             next->setFocus(Qt::TabFocusReason);
         },
         QStringLiteral("99999を超える値を入力する事は出来ません｡")},
        {"ImTime", time,
         [&] {
             QTest::keyClicks(time, QStringLiteral("2599"));
             next->setFocus(Qt::MouseFocusReason);
         },
         QStringLiteral("「2599」は時刻になっていません｡時刻は元のままです｡")},
        {"ImText", text, [&] { text->insert(QStringLiteral("見本受検者見本受検者見本受")); },
         QStringLiteral(
             "入力した文字のうち後ろの3文字はこの欄(全角10文字(半角20文字)まで印字)に入りきらないため切り"
             "ました｡")},
    };
    for (const Case& c : cases) {
        focus(c.w);
        c.refuse();
        QApplication::processEvents();
        EXPECT_EQ(shown(), c.said) << c.box;
        if (c.w->hasFocus()) {
            // Said in the box: it stands while the clerk is there, and goes as the clerk leaves.
            focus(next);
            EXPECT_EQ(shown(), QString()) << c.box << ": left the box";
            continue;
        }
        // Said on leaving: read from the box the clerk went to, and gone as the clerk moves on from there.
        ASSERT_TRUE(next->hasFocus()) << c.box;
        EXPECT_EQ(shown(), c.said) << c.box << ": in the next box";
        focus(other);
        EXPECT_EQ(shown(), QString()) << c.box << ": moved on";
    }
}

// A screen's own watch of a box, installed after the box was made, reads on the box's focus-out the value
// typed: the box takes it first (予約登録 judged the mileage before, with the value the box held before).
TEST_F(EntryControlsTest, AScreensLeaveRuleReadsTheValueTyped)
{
    auto* number = add<ImNumber>();
    number->setRange(0, 99999999);
    auto* time = add<ImTime>();
    QVariant read;
    struct LeaveRule : QObject {
        std::function<void(QObject*)> rule;
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (e->type() == QEvent::FocusOut)
                rule(watched);
            return false;
        }
    } screen;
    screen.rule = [&](QObject* w) { read = w == number ? number->Value() : time->Value(); };
    number->installEventFilter(&screen);
    time->installEventFilter(&screen);
    focus(number);
    QTest::keyClicks(number, QStringLiteral("12345678"));
    leave();
    EXPECT_EQ(read, QVariant(12345678.0)) << "ImNumber";
    focus(time);
    QTest::keyClicks(time, QStringLiteral("1130"));
    leave();
    EXPECT_EQ(read, QVariant(QTime(11, 30))) << "ImTime";
    // Taken once: a refused number is said once.
    focus(number);
    number->selectAll();
    const int beeps = prompter.beeps;
    QTest::keyClicks(number, QStringLiteral("123456789"));
    leave();
    EXPECT_EQ(prompter.beeps, beeps + 1);
    EXPECT_EQ(number->Value(), QVariant(12345678.0));
}

// A box whose edit went on while a message box was in front is left when the focus comes back to its window
// on another control (the program moved it meanwhile): it ends its edit as on leaving. 重量税納付書 opened
// with 「R」 in its empty 提出年月日 for good, and a number or a time typed before the box was never taken.
TEST_F(EntryControlsTest, ABoxLeftWhileAnotherWindowHadTheFocusEndsItsEdit)
{
    auto* date = add<ImDate>();
    auto* number = add<ImNumber>();
    number->setRange(0, 9999999);
    number->setDisplayFormat(QStringLiteral("#,##0"));
    auto* time = add<ImTime>();
    struct Case {
        const char* box;
        QLineEdit* w;
        QString typed, shown;
        std::function<QVariant()> value;
        QVariant expected;
    };
    const Case cases[] = {
        {"ImDate", date, QString(), QString(), [&] { return date->Value(); }, QVariant()},
        {"ImNumber", number, QStringLiteral("63440"), QStringLiteral("63,440"),
         [&] { return number->Value(); }, QVariant(63440.0)},
        {"ImTime", time, QStringLiteral("1130"), QStringLiteral("AM11時30分"), [&] { return time->Value(); },
         QVariant(QTime(11, 30))},
    };
    for (const Case& c : cases) {
        focus(c.w);
        QTest::keyClicks(c.w, c.typed);
        // ImTime has no signal of its own for it.
        std::optional<QSignalSpy> left;
        if (c.w != time)
            left.emplace(c.w, SIGNAL(LostFocus()));
        QWidget box; // the message box in front
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box)) << c.box;
        other->setFocus(Qt::OtherFocusReason); // the screen's rule moves on while the box is up
        box.close();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.box;
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 5000)) << c.box;
        EXPECT_EQ(c.w->text(), c.shown) << c.box;
        EXPECT_EQ(c.value(), c.expected) << c.box;
        if (left) {
            EXPECT_EQ(left->count(), 1) << c.box;
        }
    }
    // Back in the box after the message box, the edit goes on.
    focus(date);
    QTest::keyClicks(date, QStringLiteral("0813"));
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return date->hasFocus(); }, 5000));
    EXPECT_EQ(date->text(), QStringLiteral("R0813"));
}

// The nine characters whose CP932 bytes read back as others (what input methods give for 〜 and −) are
// shown as the file will hold them while they are typed or pasted, with no beep: the screen shows what
// is stored.
TEST_F(EntryControlsTest, TextBoxesShowTheCharacterTheFileWillHold)
{
    const QString typed = QStringLiteral("年末〜年始 A−B ¥1,000 —‖¢£¬‾");
    const QString held = QStringLiteral("年末～年始 A－B ￥1,000 ―∥￠￡￢￣");
    const auto type = [](QWidget* w, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    auto* t = add<ImText>();
    t->setMaxLength(60);
    focus(t);
    type(t, typed);
    EXPECT_EQ(t->text(), held);
    EXPECT_EQ(prompter.beeps, 0) << "ImText";

    auto* line = add<QLineEdit>();
    Cp932Entry_Guard(line);
    focus(line);
    type(line, typed);
    EXPECT_EQ(line->text(), held);
    EXPECT_EQ(prompter.beeps, 0) << "line";

    auto* box = add<QPlainTextEdit>();
    Cp932Entry_Guard(box);
    focus(box);
    type(box, typed);
    box->insertPlainText(QStringLiteral("\n") + typed);
    QApplication::processEvents(); // turned once the edit is through
    EXPECT_EQ(box->toPlainText(), held + u'\n' + held);
    EXPECT_EQ(prompter.beeps, 0);
}

TEST_F(EntryControlsTest, ImTextFormatAppliesToTyping)
{
    auto* t = add<ImText>();
    t->setFormat(QStringLiteral("9A"));
    t->setMaxLength(3);
    focus(t);
    typeText(t, QStringLiteral("3x-0z"));
    EXPECT_EQ(t->text(), QStringLiteral("3X0"));
    EXPECT_EQ(prompter.beeps, 2) << "the dash and the letter past the limit beep";
    EXPECT_TRUE(t->Edited());
    EXPECT_EQ(t->ProgramText(), QString()) << "the text before the typing";
    t->setText(QStringLiteral("abc"));
    EXPECT_EQ(t->text(), QStringLiteral("abc")) << "the program's assignment is not filtered";
    EXPECT_FALSE(t->Edited());
    EXPECT_EQ(t->ProgramText(), QStringLiteral("abc"));
}

TEST_F(EntryControlsTest, ImNumberKeepsItsRangeFormatAndCaption)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 99999);
    n->setDisplayFormat(QStringLiteral("####0"));
    n->setCaption(QStringLiteral("kg"));
    QSignalSpy change(n, &ImNumber::Change);
    n->setValue(1500);
    EXPECT_EQ(n->text(), QStringLiteral("1500"));
    EXPECT_EQ(change.count(), 1);
    n->setValue(QStringLiteral("1500"));
    EXPECT_EQ(change.count(), 1) << "the same value is no change";
    focus(n);
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("100000"));
    leave();
    EXPECT_EQ(n->Value(), QVariant(1500.0)) << "a typed value out of range is refused";
    EXPECT_EQ(prompter.beeps, 1);
    focus(n);
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("980"));
    QTest::keyClick(n, Qt::Key_Return);
    EXPECT_EQ(n->Value(), QVariant(980.0));
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(n->Caption(), QStringLiteral("kg"));
    EXPECT_TRUE(n->captionLabel()->isVisible());
    n->setValue(QVariant());
    n->setDisplayFormat(QStringLiteral("( ###0 )"));
    n->setNullText(QStringLiteral("( - )"));
    leave();
    EXPECT_EQ(n->text(), QStringLiteral("( - )"));
    n->setValue(452);
    EXPECT_EQ(n->text(), QStringLiteral("( 452 )"));
}

// A value outside the range that the program shows (stored by another program: a tread the handheld
// measured over the sheet's limit) stands as it is and is kept when the box is left untouched; only what is
// typed is held to the range.
TEST_F(EntryControlsTest, ImNumberShowsAStoredValueOutsideItsRange)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 30);
    n->setDisplayFormat(QStringLiteral("#0.0"));
    n->setValue(32.5);
    EXPECT_EQ(n->text(), QStringLiteral("32.5"));
    EXPECT_EQ(n->Value(), QVariant(32.5));
    focus(n);
    leave();
    EXPECT_EQ(n->Value(), QVariant(32.5)) << "left untouched";
    EXPECT_EQ(prompter.beeps, 0);
    focus(n);
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("35"));
    leave();
    EXPECT_EQ(n->Value(), QVariant(32.5)) << "a typed value out of range is refused";
    EXPECT_EQ(prompter.beeps, 1);
    focus(n);
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("12.5"));
    leave();
    EXPECT_EQ(n->Value(), QVariant(12.5));
}

// A screen's rules for a field that is left see the value just typed; a message box that takes the
// focus for a while is no leaving.
TEST_F(EntryControlsTest, ImNumberReportsLeavingOnceTheTypedValueIsTaken)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 999.9);
    QList<QVariant> seen;
    QObject::connect(n, &ImNumber::LostFocus, n, [&] { seen << n->Value(); });
    focus(n);
    QTest::keyClicks(n, QStringLiteral("87.3"));
    leave();
    EXPECT_EQ(seen, (QList<QVariant>{QVariant(87.3)}));
    focus(n);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(n, &popup);
    EXPECT_EQ(seen.size(), 1) << "a popup over the field does not leave it";
}

// Letters typed among digits are dropped; the digits stay, whatever stood in the field before.
TEST_F(EntryControlsTest, ImNumberKeepsTheDigitsTypedAmongLetters)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 9999999);
    n->setDisplayFormat(QStringLiteral("######0"));
    for (const QVariant& before : {QVariant(), QVariant(52000.0)}) {
        n->setValue(before);
        focus(n);
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("abc12x"));
        leave();
        EXPECT_EQ(n->Value(), QVariant(12.0)) << before.toString().toStdString();
        EXPECT_EQ(n->text(), QStringLiteral("12"));
    }
}

// A key or a paste a number box cannot take says under it what it takes (the key was dropped without a
// word); a digit it takes puts the note away.
TEST_F(EntryControlsTest, ImNumberSaysWhatItTakesWhenItRefusesAKey)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 999.9);
    n->setFormatAndDecimals(QStringLiteral("##0.0"));
    focus(n);
    n->selectAll();
    QTest::keyClicks(n, QStringLiteral("12a"));
    EXPECT_EQ(n->text(), QStringLiteral("12"));
    ASSERT_TRUE(RefusalNote_Of(n));
    EXPECT_EQ(RefusalNote_Of(n)->text(), QStringLiteral("この欄に入るのは 0.0～999.9 の数です｡"));
    EXPECT_EQ(prompter.beeps, 1);
    QTest::keyClicks(n, QStringLiteral(".4"));
    EXPECT_FALSE(RefusalNote_Of(n)) << "a digit taken puts the note away";
    QTest::keyClicks(n, QStringLiteral("5"));
    EXPECT_EQ(n->text(), QStringLiteral("12.4")) << "one decimal";
    EXPECT_TRUE(RefusalNote_Of(n));
    QApplication::clipboard()->setText(QStringLiteral("見本"));
    n->selectAll();
    QTest::keySequence(n, QKeySequence::Paste);
    EXPECT_EQ(n->text(), QStringLiteral("12.4"));
    EXPECT_EQ(prompter.beeps, 3);
    leave();
    EXPECT_FALSE(RefusalNote_Of(n));
    EXPECT_EQ(n->Value(), QVariant(12.4));
}

// A note said under a box never covers a command button of its window (依頼者TEL's note lay over the intake's
// 印字, 登録 and 中断; a small master's over its dialog's OK and キャンセル): it stands over the box then,
// and under it where nothing is in the way.
TEST_F(EntryControlsTest, ARefusalNoteCoversNoButtonOfItsWindow)
{
    QWidget win;
    win.resize(500, 300);
    auto* low = new QLineEdit(&win);
    low->setGeometry(300, 200, 100, 24);
    auto* button = new QPushButton(QStringLiteral("登録"), &win);
    button->setGeometry(240, 232, 120, 40);
    auto* high = new QLineEdit(&win);
    high->setGeometry(20, 20, 100, 24);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    const QRect buttonAt = button->geometry();
    for (QLineEdit* box : {low, high}) {
        box->setFocus();
        QApplication::processEvents();
        Entry_SayRefused(box,
                         QStringLiteral("電話番号は数字11桁までを「03-1234-5678」のように入れて下さい｡"));
        QLabel* note = RefusalNote_Of(box);
        ASSERT_TRUE(note);
        EXPECT_FALSE(note->geometry().intersects(buttonAt)) << "the note covers the button";
        EXPECT_TRUE(QRect(QPoint(0, 0), win.size()).contains(note->geometry()));
        if (box == high)
            EXPECT_GT(note->y(), box->geometry().bottom()) << "under the box where nothing is in the way";
        else
            EXPECT_LT(note->geometry().bottom(), box->y()) << "over the box";
    }
}

// Full-width digits, signs and points (the input method's full-width mode, a pasted 「７００」) are the same
// number in every kind of number box: taken narrowed, not refused with 「この欄に入るのは 0～99,999
// の数です｡」.
TEST_F(EntryControlsTest, ANumberBoxTakesFullWidthDigitsTypedOrPastedNarrowed)
{
    auto* n = add<ImNumber>();
    n->setRange(-999, 99999);
    n->setFormatAndDecimals(QStringLiteral("##0.0"));
    auto* spin = add<QDoubleSpinBox>();
    spin->setRange(-999, 99999);
    spin->setDecimals(1);
    SpinEntry_SayRefusals(spin);
    for (QWidget* box : {static_cast<QWidget*>(n), static_cast<QWidget*>(spin)}) {
        SCOPED_TRACE(box->metaObject()->className());
        QLineEdit* edit = box == n ? static_cast<QLineEdit*>(n) : spin->findChild<QLineEdit*>();
        focus(box);
        edit->selectAll();
        typeText(box, QStringLiteral("１２００"));
        EXPECT_EQ(edit->text(), QStringLiteral("1200")) << "typed";
        EXPECT_FALSE(RefusalNote_Of(box)) << "refused with a note";
        edit->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("－７．５"));
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(edit->text(), QStringLiteral("-7.5")) << "pasted";
        QApplication::clipboard()->setText(QStringLiteral("７ｋｇ"));
        edit->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(edit->text(), QStringLiteral("-7.5")) << "a letter is still refused";
        EXPECT_TRUE(RefusalNote_Of(box));
        leave();
    }
    EXPECT_EQ(n->Value(), QVariant(-7.5));
    EXPECT_DOUBLE_EQ(spin->value(), -7.5);
}

// A number box that holds no value below nought (a mileage, a weight, a margin) refuses a minus as it is
// typed and says what it takes, typed or pasted: the box's own check let it stand, and the value was then
// turned round or refused only as the box was left.
TEST_F(EntryControlsTest, ABoxThatHoldsNoValueBelowNoughtRefusesAMinusWithAWord)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 9999999);
    auto* spin = add<QDoubleSpinBox>();
    spin->setRange(0, 9999999);
    spin->setDecimals(0);
    SpinEntry_SayRefusals(spin);
    const QString said = QStringLiteral("この欄に入るのは 0～9,999,999 の数です｡");
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    for (QWidget* box : {static_cast<QWidget*>(n), static_cast<QWidget*>(spin)}) {
        SCOPED_TRACE(box->metaObject()->className());
        focus(box);
        QLineEdit* line =
            qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        line->selectAll();
        const QString before = line->text();
        QTest::keyClick(box, Qt::Key_Minus);
        ASSERT_TRUE(RefusalNote_Of(box)) << "the minus is said";
        EXPECT_EQ(RefusalNote_Of(box)->text(), said);
        EXPECT_EQ(line->text(), before);
        line->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        ASSERT_TRUE(RefusalNote_Of(box)) << "a pasted minus is said";
        EXPECT_EQ(line->text(), before);
        leave();
    }
}

// The value a number box shows is taken whole as the box is entered, by Tab, by the program or by a click
// anywhere in it: the first digit typed replaces it (a 0 stayed, and a click left of it put the digit
// before it: 0 became 70).
TEST_F(EntryControlsTest, ImNumberEnteredAnyWayIsReplacedByTheFirstDigitTyped)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 9999);
    struct Case {
        const char* how;
        double before;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"Tab", 0, [&] { focus(n); }},
        {"Tab over a value", 45, [&] { focus(n); }},
        {"the program", 0, [&] { n->setFocus(Qt::OtherFocusReason); }},
        {"a click left of the 0", 0,
         [&] { QTest::mouseClick(n, Qt::LeftButton, {}, QPoint(4, n->height() / 2)); }},
        {"a click on the 0", 0,
         [&] { QTest::mouseClick(n, Qt::LeftButton, {}, QPoint(n->width() - 6, n->height() / 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        leave();
        n->setValue(c.before);
        c.enter();
        QApplication::processEvents();
        ASSERT_TRUE(n->hasFocus());
        QTest::keyClicks(n, QStringLiteral("7"));
        EXPECT_EQ(n->text(), QStringLiteral("7"));
        leave();
        EXPECT_EQ(n->Value(), QVariant(7.0));
    }
    // A drag or a second click still places the caret where the clerk points.
    n->setValue(45);
    focus(n);
    QTest::mouseClick(n, Qt::LeftButton, {}, QPoint(n->width() - 4, n->height() / 2));
    EXPECT_FALSE(n->hasSelectedText());
}

// A field limited to some decimals refuses the keys beyond them, as a whole-number field its point.
TEST_F(EntryControlsTest, ImNumberTakesNoMoreDecimalsThanItAllows)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 9999);
    struct Case {
        int decimals;
        const char* typed;
        double value;
    };
    for (const Case c : {Case{1, "87.35", 87.3}, Case{0, "12.5", 125}, Case{-1, "1.2345", 1.2345}}) {
        n->setInputDecimals(c.decimals);
        focus(n);
        n->selectAll();
        QTest::keyClicks(n, QString::fromUtf8(c.typed));
        leave();
        EXPECT_DOUBLE_EQ(n->Value().toDouble(), c.value) << c.typed;
    }
}

TEST_F(EntryControlsTest, ImNumberCalculatorOpensOnSpaceAndClosesOnEsc)
{
    auto* n = add<ImNumber>();
    n->setRange(0, 9999);
    focus(n);
    QTest::keyClick(n, Qt::Key_Space);
    ASSERT_NE(n->calculator(), nullptr);
    ASSERT_TRUE(n->calculator()->isVisible());
    n->calculator()->setText(QStringLiteral("(1200+300)/2"));
    QTest::keyClick(n->calculator(), Qt::Key_Return);
    EXPECT_FALSE(n->calculator()->isVisible());
    EXPECT_EQ(n->Value(), QVariant(750.0));
    QTest::keyClick(n, Qt::Key_Space);
    n->calculator()->setText(QStringLiteral("1"));
    QTest::keyClick(n->calculator(), Qt::Key_Escape);
    EXPECT_FALSE(n->calculator()->isVisible());
    EXPECT_EQ(n->Value(), QVariant(750.0));
    n->setDropDownEnabled(false);
    QTest::keyClick(n, Qt::Key_Space);
    EXPECT_FALSE(n->calculator()->isVisible());
}

TEST(CalcEvaluate, ReadsArithmeticAndRefusesTheRest)
{
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("2+3*4")), 14.0);
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("-(2+3)*4")), -20.0);
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("１０／４")), 2.5) << "full-width keys count as their narrow form";
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("10/4")), 2.5);
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("1/0")), std::nullopt);
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("2+")), std::nullopt);
    EXPECT_EQ(Calc_Evaluate(QStringLiteral("(2")), std::nullopt);
}

TEST_F(EntryControlsTest, ImTimeShowsTwelveHourClockAndSwitchesWithAAndP)
{
    auto* t = add<ImTime>();
    QSignalSpy change(t, &ImTime::Change);
    t->setValue(QTime(17, 5, 42));
    EXPECT_EQ(t->text(), QStringLiteral("PM05時05分"));
    EXPECT_EQ(t->Value(), QVariant(QTime(17, 5)));
    t->setValue(QDateTime(QDate(2024, 6, 3), QTime(17, 5)));
    EXPECT_EQ(change.count(), 1) << "the same time again is no change";
    focus(t);
    EXPECT_EQ(t->text(), QStringLiteral("17:05"));
    QTest::keyClick(t, Qt::Key_A);
    EXPECT_EQ(t->Value(), QVariant(QTime(5, 5)));
    QTest::keyClick(t, Qt::Key_A);
    EXPECT_EQ(change.count(), 2) << "already morning";
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("0930"));
    QTest::keyClick(t, Qt::Key_P);
    EXPECT_EQ(t->Value(), QVariant(QTime(21, 30)));
    leave();
    EXPECT_EQ(t->text(), QStringLiteral("PM09時30分"));
    EXPECT_EQ(ImTime_Parse(QStringLiteral("25:00")), std::nullopt);
    EXPECT_EQ(ImTime_Format(QTime(0, 7), QStringLiteral("AMPMhh時nn分")), QStringLiteral("AM00時07分"));
}

// Entered by the keys, a time box that shows a time hands it over whole: a time typed replaces it (it ran
// on behind it, "10:001130", and the box silently kept 10:00 on leaving). A text that is no time says so.
TEST_F(EntryControlsTest, ATimeEnteredByTheKeysIsReplacedByWhatIsTypedAndNoTimeIsSaid)
{
    auto* t = add<ImTime>();
    t->setValue(QTime(10, 0));
    focus(t);
    QTest::keyClicks(t, QStringLiteral("1130"));
    leave();
    EXPECT_EQ(t->Value(), QVariant(QTime(11, 30)));
    EXPECT_TRUE(prompter.statuses.isEmpty());
    focus(t);
    QTest::keyClick(t, Qt::Key_End);
    QTest::keyClicks(t, QStringLiteral("99"));
    leave();
    EXPECT_EQ(t->Value(), QVariant(QTime(11, 30))) << "the time before stays";
    ASSERT_FALSE(prompter.statuses.isEmpty()) << "and the clerk is told";
    EXPECT_EQ(prompter.statuses.last().text,
              QStringLiteral("「11:3099」は時刻になっていません｡時刻は元のままです｡"));
    EXPECT_GE(prompter.beeps, 1);
    t->setValue(QTime(10, 0));
    t->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(t->hasSelectedText()) << "a click keeps its caret";
}

TEST_F(EntryControlsTest, LvChoiceCheckBoxAndOptionGroup)
{
    auto* check = add<LvChoice>();
    check->setContents(QStringLiteral("1;使用する"));
    QSignalSpy checkChange(check, &LvChoice::Change);
    EXPECT_EQ(check->Value(), QStringLiteral("0"));
    check->setValue(QStringLiteral("1"));
    EXPECT_EQ(check->Value(), QStringLiteral("1"));
    check->setValue(QStringLiteral("1"));
    EXPECT_EQ(checkChange.count(), 1);
    QTest::mouseClick(check->button(0), Qt::LeftButton);
    EXPECT_EQ(check->Value(), QStringLiteral("0"));
    EXPECT_EQ(checkChange.count(), 2);

    auto* group = add<LvChoice>();
    group->setContents(QStringLiteral("0;L\r\n1;kw"));
    QSignalSpy groupChange(group, &LvChoice::Change);
    EXPECT_EQ(group->ListIndex(), -1);
    EXPECT_EQ(group->Value(), QString());
    group->setValue(QStringLiteral("1"));
    EXPECT_EQ(group->ListIndex(), 1);
    EXPECT_EQ(groupChange.count(), 1);
    group->button(0)->click();
    EXPECT_EQ(group->Value(), QStringLiteral("0"));
    EXPECT_EQ(groupChange.count(), 2) << "one change for two buttons that toggle";
    group->setEnabled(false);
    EXPECT_EQ(group->Value(), QStringLiteral("0")) << "a disabled control keeps its value";
    group->setListIndex(-1);
    EXPECT_EQ(group->ListIndex(), -1);
    EXPECT_EQ(groupChange.count(), 3);
}

TEST_F(EntryControlsTest, CSComboBoxChangeAndTagCode)
{
    auto* combo = add<CSComboBox>();
    combo->addItems(
        {QStringLiteral("平成17年規制"), QStringLiteral("適用年度不明"), QStringLiteral("相対値規制")});
    combo->setCurrentIndex(-1);
    QSignalSpy change(combo, &CSComboBox::Change);
    combo->setText(QStringLiteral("相対値規制"));
    EXPECT_EQ(change.count(), 1);
    combo->setText(QStringLiteral("相対値規制"));
    EXPECT_EQ(change.count(), 1);
    combo->setTag(QStringLiteral("17:99:98:"));
    EXPECT_EQ(Combo_TagCode(*combo), QStringLiteral("98"));
    combo->setCurrentIndex(0);
    EXPECT_EQ(Combo_TagCode(*combo), QStringLiteral("17"));
    combo->setTag(QStringLiteral("17:"));
    combo->setCurrentIndex(2);
    EXPECT_EQ(Combo_TagCode(*combo), QString()) << "no code for that item";
}

TEST_F(EntryControlsTest, CSComboBoxColumnsShowTheVisibleTextAndKeepTheCode)
{
    auto* combo = add<CSComboBox>();
    combo->setColumnWidths({0, 0, 20});
    combo->addEntries(
        {QStringLiteral("0;1;1ヶ月"), QStringLiteral("1;12;12ヶ月"), QStringLiteral("7;0;該当ﾅｼ")});
    combo->setCurrentIndex(-1);
    QSignalSpy change(combo, &CSComboBox::Change);
    EXPECT_EQ(combo->codeValue(), QString()) << "no entry chosen";

    combo->setText(QStringLiteral("1"));
    EXPECT_EQ(combo->currentIndex(), 1) << "a code chooses its entry";
    EXPECT_EQ(combo->Text(), QStringLiteral("12ヶ月")) << "only the visible column shows";
    EXPECT_EQ(combo->codeValue(), QStringLiteral("1"));
    EXPECT_EQ(combo->value(1), QStringLiteral("12"));
    EXPECT_EQ(combo->entry(1), QStringLiteral("1;12;12ヶ月"));
    EXPECT_EQ(change.count(), 1);

    combo->setText(QStringLiteral("該当ﾅｼ"));
    EXPECT_EQ(combo->codeValue(), QStringLiteral("7")) << "the shown text chooses its entry too";
    combo->setCodeValue(QStringLiteral("9"));
    EXPECT_EQ(combo->currentIndex(), -1) << "an unknown code chooses nothing";
    EXPECT_EQ(combo->value(2), QString());

    // Two visible columns: the box shows the first, the list both; a plain item is one column.
    auto* insurers = add<CSComboBox>();
    insurers->setColumnWidths({16, 20});
    insurers->addEntry(QStringLiteral("あおば損害保険;あおば損害保険株式会社"));
    insurers->addItem(QStringLiteral("平文"));
    insurers->setCurrentIndex(0);
    EXPECT_EQ(insurers->Text(), QStringLiteral("あおば損害保険"));
    EXPECT_EQ(insurers->value(1), QStringLiteral("あおば損害保険株式会社"));
    insurers->setCurrentIndex(1);
    EXPECT_EQ(insurers->codeValue(), QStringLiteral("平文"));
    EXPECT_EQ(insurers->value(1), QString());
}

TEST_F(EntryControlsTest, CSComboBoxOpensOnEntryOnlyWhenEmpty)
{
    auto* combo = add<CSComboBox>();
    combo->addEntries({QStringLiteral("0;本土"), QStringLiteral("1;離島")});
    combo->setColumnWidths({0, 10});
    combo->setCurrentIndex(-1);
    combo->setOpenOnEntry(true);
    combo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    combo->setCodeValue(QStringLiteral("1"));
    focus(other);
    focus(combo);
    EXPECT_FALSE(combo->view()->isVisible()) << "a box with a text stays closed";
}

TEST_F(EntryControlsTest, CSComboBoxEnteredByAClickLeavesTheOpeningToTheClick)
{
    // Entered by a click, the focus does not open the list: the click opens it, and opening it
    // twice closed it again before the mouse could choose.
    auto* clicked = add<CSComboBox>();
    clicked->addEntries({QStringLiteral("0;本土"), QStringLiteral("1;離島")});
    clicked->setColumnWidths({0, 10});
    clicked->setCurrentIndex(-1);
    clicked->setOpenOnEntry(true);
    focus(other);
    clicked->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(clicked->view()->isVisible());
    EXPECT_TRUE(clicked->hasFocus());
}

TEST_F(EntryControlsTest, FormHelpers)
{
    auto* n = add<ImNumber>();
    n->setObjectName(QStringLiteral("ImNumber1"));
    n->setRange(0, 999);
    ImNumber_SetValue(*n, QStringLiteral("120kg"));
    EXPECT_EQ(n->Value(), QVariant(120.0));
    ImNumber_SetValue(*n, QStringLiteral("1000"));
    EXPECT_EQ(n->Value(), QVariant(0.0)) << "above the maximum";
    ImNumber_SetValue(*n, QString());
    EXPECT_EQ(n->Value(), QVariant(0.0));

    // A value shown as known is the value itself, to the last of its digits; beyond the box it is 0, and
    // the value that stands for "not known" shows empty and is kept for storing.
    auto* km = add<ImNumber>();
    km->setRange(0, 9999999);
    const struct {
        double value;
        std::optional<double> unknown;
        QVariant shown;
        double stored;
    } known[] = {
        {1234567, std::nullopt, QVariant(1234567.0), 1234567},
        {9999999, std::nullopt, QVariant(9999999.0), 9999999},
        {999999, std::nullopt, QVariant(999999.0), 999999},
        {12345678, std::nullopt, QVariant(0.0), 0},
        {9999999, 9999999.0, QVariant(), 9999999},
        {120, 9999999.0, QVariant(120.0), 120},
    };
    for (const auto& c : known) {
        ImNumber_ShowKnown(*km, c.value, c.unknown);
        EXPECT_EQ(km->Value(), c.shown) << c.value;
        EXPECT_EQ(ImNumber_StoredValue(*km), c.stored) << c.value;
    }

    auto* t = add<ImText>();
    t->setObjectName(QStringLiteral("imText12"));
    Ctl_SetColors(t, 0xFFF4FF, 0x000000);
    EXPECT_EQ(Ctl_BackColor(t), 0xFFF4FFu);
    EXPECT_EQ(t->palette().color(QPalette::Base), QColor(255, 244, 255));
    t->setEnabled(false);
    Ctl_SetColors(t, 0xE0E0E0, 0x000000);
    EXPECT_EQ(Ctl_BackColor(t), 0xFFF4FFu) << "a disabled control keeps its colours";

    Form_LockDropDowns(&window, {true, false, true});
    EXPECT_FALSE(n->DropDownEnabled());
    EXPECT_TRUE(t->DropDownEnabled());
}

} // namespace
} // namespace lm
