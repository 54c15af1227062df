/*
 * Loads the state of one inspection stage into s_, shows it on a panel of labels and, where
 * offered, lets single values be corrected and the stage registered. showEvent queues
 * Form_Activate, whose first run opens s_, and bind copies s_.view to the widgets. Corrections go
 * the other way: a double click or the number box changes s_ through the Result_ functions, then
 * bind shows the new view. prepare has to come before Form_Load, because the load takes the
 * vehicle id from open_, and Form_Unload reads open_ again to find the screen to go back to.
 */
#include "measure/ui/ResultForm.h"
#include "base/text_helpers.h"
#include "controls/cp932_entry.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/code_field.h"
#include "measure/result_stdtext.h"
#include "measure/ui/SokkeyForm.h"
#include "platform/vb/vb.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace lm::measure
{

namespace
{
// Multiplying by this turns pixels into twips for the code list, dividing by it turns stored twips
// into pixels.
constexpr int kResultTw = print::kTwipsPerPixel;
const QString kHint = QStringLiteral("計測値にマウスのカーソルを合わせると合否基準が表示されます｡");

// Asked for at each use and not kept in a member, so the form holds no settings of its own that
// could grow old.
const settings::MesIniSettings& resultMes()
{
    return settings::MesIni_Fresh(0);
}
} // namespace

// The answer comes in two steps: CodeField_Select tells whether an entry was chosen, and the entry
// itself is then read from codeSelection(). Read it before another list is opened. A list left
// without a choice gives nullopt.
std::optional<Choice> ResultForm::askChoice(int label, const QString& kind, const QString& title,
                                            int preselect)
{
    // The list opens a little left of the label and below it, in twips of the screen.
    const QPoint form = frameGeometry().topLeft();
    // The label's position counts from its parent and the form's from the screen, so the two are
    // added before the offsets: form x 100 and label x 40 give 140 * kResultTw - 1530.
    const QPoint at = panel_->Label1(label)->pos();
    const int left = (form.x() + at.x()) * kResultTw - 1530;
    const int top = form.y() * kResultTw + 2190 + at.y() * kResultTw;
    if (!CodeField_Select(host().codeLists, left, top, title, kind, preselect, nullptr))
        return std::nullopt;
    return Choice{codeSelection().SelName, codeSelection().SelText2};
}

ResultForm::ResultForm(BoardSelectionPorts board) : Screen(ScreenId::ResultForm), board_(std::move(board))
{
    setWindowTitle(QStringLiteral("検査機器等による検査"));
    setMinimumSize(1000, 650);
    resize(1000, 650);
    const char* frames[3] = {"【 車両登録番号 】", "", "検査区分"};
    const QRect frameRects[3] = {{8, 4, 240, 52}, {256, 4, 170, 52}, {434, 4, 120, 52}};
    for (int i = 0; i < 3; ++i) {
        SSFrame1_[size_t(i)] = new QGroupBox(QString::fromUtf8(frames[i]), this);
        SSFrame1_[size_t(i)]->setGeometry(frameRects[i]);
    }
    const int boxLeft[4] = {20, 100, 150, 176}, boxWidth[4] = {60, 40, 22, 50};
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(SSFrame1_[0]);
        e->setObjectName(QStringLiteral("imText1_%1").arg(i));
        e->setReadOnly(true);
        e->setGeometry(boxLeft[i], 20, boxWidth[i], 24);
        e->installEventFilter(this);
        imText1_[size_t(i)] = e;
    }
    for (int i = 0; i < 2; ++i) {
        // The indices cross: panel 0, the stage caption, sits in frame 2, and panel 1, the order
        // number, in frame 1.
        SSPanel1_[size_t(i)] = new QLabel(SSFrame1_[size_t(i == 0 ? 2 : 1)]);
        SSPanel1_[size_t(i)]->setGeometry(8, 20, i == 0 ? 104 : 154, 24);
        SSPanel1_[size_t(i)]->setAlignment(Qt::AlignCenter);
        SSPanel1_[size_t(i)]->setFrameShape(QFrame::Panel);
    }
    Picture2_ = new QLabel(this);
    Picture2_->setGeometry(562, 10, 260, 44);
    Picture2_->setFrameShape(QFrame::Box);
    Label2_ = new QLabel(Picture2_);
    Label2_->setGeometry(6, 8, 248, 28);
    panel_ = new ResultPanel(this, {8, 62}, {716, 530});
    connect(panel_, &ResultPanel::hovered, this, &ResultForm::Label1_MouseMove);
    connect(panel_, &ResultPanel::doubleClicked, this, &ResultForm::Label1_DblClick);
    connect(panel_, &ResultPanel::pictureHovered, this, &ResultForm::Picture_MouseMove);
    imText0_ = new QPlainTextEdit(this);
    imText0_->setReadOnly(true);
    imText0_->setGeometry(28, 442, 420, 76);
    imText0_->hide();
    // The font follows the number of lines. Text with two line breaks splits into three parts, so
    // the size for 3 is taken; empty text still counts as one line.
    PlainEntry_AfterEdit(this, imText0_, [this] {
        QFont f = imText0_->font();
        f.setPointSize(Result_RoadTestPointSize(int(imText0_->toPlainText().split(u'\n').size())));
        imText0_->setFont(f);
    });
    // A plain text edit gets its mouse events on the viewport, so a filter on the edit itself
    // would not see them.
    imText0_->viewport()->installEventFilter(this);
    imText2_ = new QPlainTextEdit(this);
    imText2_->setReadOnly(true);
    imText2_->setGeometry(8, 530, 700, 104);
    // Starts as a child of Picture1; showNumberBox moves it to the picture that holds the edited
    // label.
    ImNumber1_ = new ImNumber(panel_->Picture1());
    ImNumber1_->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1_->hide();
    ImNumber1_->installEventFilter(this);
    const char* captions[2] = {" 登録", " 終了"};
    const char* tips[2] = {"検査データを登録します。", "検査結果表示を終了します。"};
    const char* pictures[2] = {"登録.gif", "終了.gif"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setGeometry(896, 540 + 50 * i, 94, 40);
        const QString file = cfgpath::join(settings::paths().BmpDir, QString::fromUtf8(pictures[i]));
        b->setIcon(QIcon(QPixmap(file))); // none when the picture is missing
        // The index is captured by value, so each button keeps its own: 0 registers, 1 closes.
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        SSCommand1_[size_t(i)] = b;
    }
}

// Setting firstActivate_ here makes the next activation open the job afresh instead of only
// placing the focus.
void ResultForm::Form_Load()
{
    SSCommand1_[0]->setVisible(!runState().ProductMode);
    s_.SavedCarId = open_.vehicle.id;
    firstActivate_ = true;
    imText2_->setPlainText(kHint);
}

// The activation waits for the event loop, so it runs after the show event is done. A form hidden
// again in the meantime is not activated.
void ResultForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

// Inside the MDI area the sub window has to be closed, as closing only the form would not go
// through its frame. Standing alone, the form closes itself.
void ResultForm::closeScreen()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Fills the screen on the first run after a load. The steps build on each other: Result_Open fills
// s_, Result_Show works out the view from it, and bind shows that view. A true from applyOutcome
// ends the filling at that point.
void ResultForm::Form_Activate()
{
    if (!firstActivate_) {
        SSCommand1_[size_t(Result_FocusButton(SSCommand1_[0]->isVisible()))]->setFocus();
        return;
    }
    firstActivate_ = false;
    runState().WorkAbort = false;
    const auto& sys = settings::sysIni();
    SSFrame1_[1]->setTitle(QStringLiteral("【 ") + sys.OrderNoTitleLong() + QStringLiteral(" 】"));
    // An order number of zero digits means the number is not in use, so its frame is hidden.
    SSFrame1_[1]->setVisible(sys.OrderNoDigits() != 0);
    const CarIdBoxes boxes = Result_CarIdBoxes(board_.plate().value_or(QString()), s_.SavedCarId);
    for (int i = 0; i < 4; ++i)
        imText1_[size_t(i)]->setText(boxes.text[size_t(i)]);
    imText1_[0]->move(boxes.officeLeft / kResultTw, imText1_[0]->y());
    imText1_[1]->move(boxes.classLeft / kResultTw, imText1_[1]->y());
    const ResultOptions opt = ResultOptions_Current();
    if (applyOutcome(Result_Open(s_, s_.SavedCarId, resultMes())))
        return;
    SSPanel1_[0]->setText(Result_PhaseCaption(s_.InspPhase));
    SSPanel1_[1]->setText(s_.index.受注番号);
    Picture2_->setVisible(s_.BodyClass != 1);
    if (applyOutcome(Result_Show(s_, resultMes(), opt)))
        return;
    panel_->show(s_);
    bind();
    SSCommand1_[size_t(Result_FocusButton(SSCommand1_[0]->isVisible()))]->setFocus();
}

// The one way from s_.view to the labels; call it after each change of the state, or the screen
// keeps showing the old view.
void ResultForm::bind()
{
    const ResultView& v = s_.view;
    panel_->bind(v);
    Label2_->setText(v.Label2[1].caption);
    imText0_->setVisible(v.imText0.visible);
    if (v.imText0.visible) {
        // The stored text breaks lines with CR LF, while the edit counts and shows lines by LF
        // alone.
        imText0_->setPlainText(QString(v.imText0.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        imText0_->raise();
    } else {
        imText0_->lower();
    }
}

void ResultForm::Label1_MouseMove(int index)
{
    // Filled by position, so the order of these values has to match the fields of StdTextInput.
    const StdTextInput in{s_.vehicle,         s_.kensa,     s_.model,
                          s_.judged.beamMode, s_.BodyClass, s_.judged.exhaustStdIndex,
                          s_.NoisePeriod,     s_.NoiseClass};
    // With no text for the label, the one shown last stays.
    if (const auto text = Result_StdText(s_.view, index, in, s_.items, kHint, resultMes()))
        imText2_->setPlainText(QString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ResultForm::Picture_MouseMove()
{
    imText2_->setPlainText(kHint);
}

// Serves three kinds of widget: the road test text explains where it is entered, the vehicle boxes
// pass their focus on, and the number box takes Enter. Only Enter is swallowed; the other events
// go on to the base class.
bool ResultForm::eventFilter(QObject* watched, QEvent* event)
{
    // The vehicle boxes get this filter in the constructor before imText0_ exists, so the pointer
    // is checked first.
    if (imText0_ && watched == imText0_->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
        imText2_->setPlainText(QStringLiteral("｢走行テスト等の方法と結果｣は測定キー処理の") +
                               QStringLiteral("走行テスト内容ページで入力できます｡") +
                               QStringLiteral("\r\n") +
                               QStringLiteral("この画面上で入力する事はできません｡"));
    // The read-only boxes give the focus to the end button. The move is queued so that it does not
    // happen in the middle of the focus change that caused it.
    for (QLineEdit* e : imText1_)
        if (watched == e && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, SSCommand1_[1], [this] { SSCommand1_[1]->setFocus(); });
    if (watched == ImNumber1_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ImNumber1_Enter();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void ResultForm::Label1_DblClick(int index, Qt::KeyboardModifiers modifiers)
{
    // isVisibleTo asks whether the button itself is shown within the form, whatever the state of
    // the form's own window.
    if (!Result_EditOffered(SSCommand1_[0]->isVisibleTo(this), runState().ProductMode,
                            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier),
                            index))
        return;
    const ScreenOutcome<ResultControl> outcome = Result_LabelEdit(
        s_, index,
        [this](int label, const QString& kind, const QString& title, int preselect) {
            return askChoice(label, kind, title, preselect);
        },
        resultMes(), ResultOptions_Current());
    // EditLabel tells how the edit goes on. If it names this label, a number is still to be typed
    // and the box opens; otherwise the edit is over and the view is shown.
    if (s_.EditLabel == index)
        showNumberBox();
    else
        bind();
    // Applied last, when the screen already shows the state the outcome belongs to.
    applyOutcome(outcome);
}

// The correction's number box over the label the state's EditLabel names, with the label's value.
void ResultForm::showNumberBox()
{
    const int index = s_.EditLabel;
    const QString format = s_.items[size_t(index)].NumFormat;
    const EditPlace place = Result_EditPlace(index, panel_->Label1(index)->geometry());
    // The geometry set below counts from the new parent, so the parent comes first. setParent also
    // hides a widget, which is why show() is needed again at the end.
    ImNumber1_->setParent(place.onReadings ? panel_->Picture3() : panel_->Picture1());
    QFont f = ImNumber1_->font();
    f.setPointSize(place.pointSize);
    ImNumber1_->setFont(f);
    ImNumber1_->setGeometry(place.geometry);
    ImNumber1_->setDisplayFormat(format);
    ImNumber1_->setRange(0, Format_MaxValue(format));
    // A caption that holds no number starts the box at 0.
    ImNumber1_->setValue(Caption_Number(s_.view.cap(index)).value_or(0.0));
    ImNumber1_->show();
    ImNumber1_->raise();
}

void ResultForm::ImNumber1_Enter()
{
    // A negative EditLabel means no label is being corrected, so Enter has nothing to commit.
    if (s_.EditLabel < 0)
        return;
    const QVariant value = ImNumber1_->Value();
    // An empty box is passed as nullopt, which keeps it apart from a typed 0.
    const std::optional<QVariant> typed = value.isNull() ? std::nullopt : std::optional<QVariant>(value);
    const QVariant back = Result_CommitNumber(
        s_, s_.EditLabel, typed,
        [this](int label, const QString& kind, const QString& title, int preselect) {
            return askChoice(label, kind, title, preselect);
        },
        resultMes(), ResultOptions_Current());
    ImNumber1_->setValue(back);
    ImNumber1_->hide();
    ImNumber1_->setValue(0);
    bind();
}

// Both buttons first clear the marks and show the result. Index 1 then closes without registering;
// index 0 collects from the cleared state and registers that.
void ResultForm::SSCommand1_Click(int index)
{
    const ResultOptions opt = ResultOptions_Current();
    Result_ClearMarks(s_, opt);
    bind();
    if (index == 1) {
        closeScreen();
        return;
    }
    const Collected c = Result_Collect(s_, resultMes(), opt);
    applyOutcome(Result_Register(s_, c));
}

// Goes back to the screen that opened this one, if there is one. The target is taken before open_
// is emptied, since it is worked out from open_.
void ResultForm::Form_Unload(int& cancel)
{
    (void)cancel;
    hide();
    const std::optional<ScreenId> restored = Result_ScreenRestored(open_);
    if (!restored)
        return;
    open_ = {};
    // Back to the screen that opened this one, instead of the menus.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            for (QMdiSubWindow* w : area->subWindowList())
                if (w->widget() && w->widget()->objectName() == ScreenId_Name(*restored))
                    w->showNormal();
}

// With no screen to go back to, the base class handles the close. Otherwise Form_Unload is called
// from here and the base handler is skipped; the event is accepted, so the close goes through.
void ResultForm::closeEvent(QCloseEvent* event)
{
    if (!Result_ScreenRestored(open_)) {
        Screen::closeEvent(event);
        return;
    }
    int cancel = 0;
    Form_Unload(cancel);
    event->accept();
}

} // namespace lm::measure
