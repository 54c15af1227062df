/*
 * Builds the report screen and passes its events to the snapshot functions. Most events go through
 * run, which applies a rule to s_ and then has apply write the snapshot back to the widgets; the
 * command buttons do the same by hand because printing also yields an outcome that may close the
 * screen. Count boxes write their value straight into s_.grid, and the totals follow when a box
 * loses the focus. Three flags hold events back: firstActivate until the deferred part of
 * Form_Load has run, applying_ while apply sets widgets, and closing_ once the screen is on its
 * way out.
 */
#include "certificate/report/ui/HtkReportForm.h"

#include "base/files.h"
#include "certificate/report/report_print.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::certificate
{

namespace
{

const QColor kFieldBack(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The grid's columns: the classes and totals of a row (base b) in screen order, and their captions.
struct Column {
    int offset; // b + offset for a class; -1, -2, -3 for the row's 普通 小計, 小型 小計, 合計
    const char16_t* caption;
};
// The order here is the order on the screen, while the offsets are the field indexes; class 10
// therefore stands before class 4.
constexpr Column kColumns[] = {
    {0, u"貨物"}, {1, u"乗合"}, {2, u"乗用"},    {3, u"特種"},  {10, u"その他"}, {-1, u"小計"},
    {4, u"貨物"}, {5, u"乗用"}, {6, u"特種"},    {9, u"二輪"},  {11, u"その他"}, {-2, u"小計"},
    {7, u"大特"}, {8, u"軽"},   {12, u"その他"}, {-3, u"合計"},
};
// Rows top to bottom: r and caption (the 計 row between 限定 and 適合標章).
constexpr std::pair<int, const char16_t*> kRows[] = {{0, u"継続"}, {1, u"新規"}, {2, u"構変"},
                                                     {3, u"限定"}, {5, u"計"},   {4, u"適合標章"}};

// Gives the same indexes that Totals_Compute fills. Row 4 with offset 10 is 90, and the 計 row's 普通
// 小計 is 125.
int indexAt(int r, const Column& c)
{
    const int b = r == 5 ? 100 : 20 * r;
    switch (c.offset) {
    case -1:
        return 120 + r;
    case -2:
        return 126 + r;
    case -3:
        return 132 + r;
    default:
        return b + c.offset;
    }
}

void setColours(QWidget* w, const QColor& back, const QColor& fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    w->setPalette(p);
}

} // namespace

HtkReportForm::HtkReportForm() : Screen(ScreenId::HtkReportForm)
{
    setWindowTitle(QStringLiteral("保適交付実績報告書"));
    // The widgets have to exist before wire can connect them.
    build();
    wire();
}

// The child widgets are deleted by the base class, after this class's members are gone. Cutting
// their connections first keeps a late signal, such as a lost focus, from reaching a
// half-destroyed form.
HtkReportForm::~HtkReportForm()
{
    closing_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

QWidget* HtkReportForm::buildGrid()
{
    auto* frame = new QGroupBox;
    auto* g = new QGridLayout(frame);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    auto caption = [g](const QString& text, int row, int column, int rowSpan = 1, int columnSpan = 1) {
        auto* l = new QLabel(text);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        g->addWidget(l, row, column, rowSpan, columnSpan);
    };
    // The heading takes two grid rows: the first twelve columns have a group caption above their
    // own, and the last four, which belong to no group, span both rows.
    caption(QStringLiteral("車種\n件数"), 0, 0, 2, 1);
    caption(QStringLiteral("普通自動車"), 0, 1, 1, 6);
    caption(QStringLiteral("小型自動車"), 0, 7, 1, 6);
    for (int c = 0; c < 16; ++c)
        if (c < 12)
            caption(QString::fromUtf16(kColumns[c].caption), 1, c + 1);
        else
            caption(QString::fromUtf16(kColumns[c].caption), 0, c + 1, 2, 1);
    // Position on the screen is counted apart from r, since the 計 row has r = 5 but stands fifth,
    // before 適合標章 with r = 4.
    int row = 2;
    for (const auto& [r, text] : kRows) {
        caption(QString::fromUtf16(text), row, 0);
        for (int c = 0; c < 16; ++c) {
            const int index = indexAt(r, kColumns[c]);
            auto* box = new ImNumber;
            box->setObjectName(QStringLiteral("ImNumber1_%1").arg(index));
            box->setFixedWidth(isCountIndex(index) ? 44 : 54);
            const bool count = isCountIndex(index);
            box->setDisplayFormat(count ? QStringLiteral("####0") : QStringLiteral("######0"));
            // A count of certificates is never below nought.
            box->setRange(count ? 0 : -9999999, count ? 32767 : 9999999);
            box->setInputDecimals(0);
            // Totals are calculated, so they can neither be typed into nor reached with the focus.
            if (!count) {
                box->setReadOnly(true);
                box->setFocusPolicy(Qt::NoFocus);
            }
            // The box is filed under its field index, not its position. Indexes in the gaps, such
            // as 13 to 19, get no box, and loops over the array have to allow for null.
            ImNumber1[size_t(index)] = box;
            g->addWidget(box, row, c + 1);
        }
        ++row;
    }
    return frame;
}

void HtkReportForm::build()
{
    auto* top = new QVBoxLayout(this);
    Label1_0 = new QLabel(QStringLiteral("保適交付実績報告書"));
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setAlignment(Qt::AlignCenter);
    QFont f = Label1_0->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    Label1_0->setFont(f);
    top->addWidget(Label1_0);
    top->addWidget(buildGrid());

    // The panels stand in reading order, not in index order: first day, last day, month count and,
    // at the far right, the issue date.
    auto* period = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        SSPanel1[size_t(i)] = new QLabel;
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        SSPanel1[size_t(i)]->setMinimumWidth(i == 3 ? 70 : 170);
        SSPanel1[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    period->addWidget(SSPanel1[0]);
    period->addWidget(new QLabel(QStringLiteral("から")));
    period->addWidget(SSPanel1[1]);
    period->addWidget(new QLabel(QStringLiteral("まで")));
    period->addWidget(SSPanel1[3]);
    period->addWidget(new QLabel(QStringLiteral("の実績です。")));
    period->addStretch(1);
    period->addWidget(new QLabel(QStringLiteral("発行日")));
    period->addWidget(SSPanel1[2]);
    top->addLayout(period);

    auto* bottom = new QHBoxLayout;
    SSFrame2 = new QGroupBox(QStringLiteral("表示モード設定"));
    SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
    auto* modes = new QGridLayout(SSFrame2);
    const char16_t* captions[] = {u"1ヶ月", u"3ヶ月", u"6ヶ月", u"12ヶ月", u"任意 ⇒"};
    for (int i = 0; i < 5; ++i) {
        LvCheck1[size_t(i)] = new LvChoice;
        LvCheck1[size_t(i)]->setObjectName(QStringLiteral("LvCheck1_%1").arg(i));
        LvCheck1[size_t(i)]->setContents(QStringLiteral("1;") + QString::fromUtf16(captions[i]));
        modes->addWidget(LvCheck1[size_t(i)], i < 4 ? 0 : 1, i < 4 ? i : 0);
    }
    CSComboBox1 = new CSComboBox;
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    QStringList tags;
    // The entry for n months has list index n - 1; Period_ListChoice relies on this when it adds
    // one.
    for (int n = 1; n <= 12; ++n) {
        CSComboBox1->addItem(QStringLiteral("%1ヶ月").arg(n));
        tags << QStringLiteral("%1;%1ヶ月").arg(n);
    }
    CSComboBox1->setTag(tags.join(u':'));
    modes->addWidget(CSComboBox1, 1, 1, 1, 2);
    const char16_t* shifts[] = {u"前の期間", u"次の期間", u"1ヶ月－シフト", u"1ヶ月＋シフト"};
    for (int i = 0; i < 4; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(QString::fromUtf16(shifts[i]));
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        modes->addWidget(SSCommand2[size_t(i)], i < 2 ? 0 : 1, 4 + i % 2);
    }
    bottom->addWidget(SSFrame2);
    bottom->addStretch(1);
    const struct {
        const char16_t* caption;
        const char16_t* tip;
        const char16_t* picture;
    } buttons[] = {
        {u"印字", u"保適交付実績報告書の印字を行ないます。", u"印刷.gif"},
        {u" 中断", u"保適交付実績報告書処理を中断します。", u"中断.gif"},
        {u" クリア", u"", u"削除.gif"},
        {u" 登録", u"保適交付実績データを登録します。", u"登録.gif"},
        {u"", u"", u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"},
    };
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = new QPushButton(QString::fromUtf16(buttons[i].caption));
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(buttons[i].tip));
        // Only the picture's name is kept here; Form_Load turns it into an icon once it has the
        // picture folder.
        b->setProperty("picture", QString::fromUtf16(buttons[i].picture));
        b->setMinimumHeight(40);
        SSCommand1[size_t(i)] = b;
    }
    // From left to right: reset, preview, print, register, close.
    for (int i : {2, 4, 0, 3, 1})
        bottom->addWidget(SSCommand1[size_t(i)]);
    top->addLayout(bottom);
}

// Every connection names this form as its context, so the destructor's disconnect covers them all.
// The loop variables are captured by value because the handlers run long after the loops have
// ended.
void HtkReportForm::wire()
{
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 5; ++i) {
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(SSCommand1[size_t(i)]);
        connect(LvCheck1[size_t(i)], &LvChoice::Change, this,
                [this, i] { run([i](ReportSnapshot& s) { Period_Option(s, i); }); });
    }
    for (int i = 0; i < 4; ++i) {
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        focusColour->watch(SSCommand2[size_t(i)]);
    }
    // activated comes only from a choice by the user, so the setCurrentIndex in apply does not
    // start a new load.
    connect(CSComboBox1, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { run([index](ReportSnapshot& s) { Period_ListChoice(s, index); }); });
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (ImNumber* box = ImNumber1[i]) {
            // The filter sees focus and key events before the box does, which the colours and the
            // moves between fields depend on.
            box->installEventFilter(this);
            // A count box hands the count it took into the snapshot; the totals are the rules'.
            if (isCountIndex(int(i)))
                connect(box, &ImNumber::Change, this,
                        [this, box, i] { s_.grid[i] = int32_t(box->Value().toDouble()); });
            // Totals are renewed on leaving a box rather than at each change, and run then shows
            // them.
            connect(box, &ImNumber::LostFocus, this,
                    [this] { run([](ReportSnapshot& s) { Totals_Compute(s.grid); }); });
        }
}

void HtkReportForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    for (QPushButton* b : SSCommand1)
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, b->property("picture").toString()))));
    // The rest waits until the event loop is running again. Until Report_Open has cleared
    // firstActivate, run and the command buttons do nothing.
    QTimer::singleShot(0, this, [this] {
        // The screen may have been closed before the timer's turn came.
        if (closing_)
            return;
        // Override cursors are stacked, so one restore would only uncover the cursor below; the
        // loop takes off all of them.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        preview_ = std::make_unique<Preview>();
        if (QWidget* w = window())
            preview_->setMainWindowSize(w->width() * 15, w->height() * 15);
        connect(preview_.get(), &Preview::PrevBtnClick, this, &HtkReportForm::Preview_PrevBtnClick);
        // Called directly, because run refuses every rule while firstActivate is still set. apply
        // follows so that the widgets show the loaded month before the window is fitted and
        // placed.
        Report_Open(s_, env::now().date());
        apply();
        fitWindow();
        placeInArea(4);
    });
}

// Leaves cancel as it was, so this form does not refuse the closing. closing_ is set first, so
// that events raised by hiding the form and closing the preview find the handlers shut.
void HtkReportForm::Form_Unload(int& cancel)
{
    (void)cancel;
    closing_ = true;
    Report_Sweep(settings::paths().HotekiReportDir);
    hide();
    if (preview_)
        preview_->Close();
    for (LvChoice* c : LvCheck1)
        c->Release();
}

// The one way in for events that only change the snapshot. The applying_ test stops a loop: apply
// sets the option buttons, and a Change raised by that would otherwise load the period again and
// call apply once more.
template <class Rule> void HtkReportForm::run(Rule rule)
{
    if (closing_ || applying_ || s_.firstActivate)
        return;
    rule(s_);
    apply();
}

// Shows the whole snapshot, whatever part of it has changed, so a rule need not report what it
// touched. The focus requests in it are carried out once and then cleared.
void HtkReportForm::apply()
{
    applying_ = true;
    for (int i = 0; i < kReportGridSize; ++i) {
        ImNumber* box = ImNumber1[size_t(i)];
        if (!box)
            continue;
        const bool count = isCountIndex(i);
        if (count) {
            // Sums of several months may pass a stored count's 16 bits: the fields take them whole.
            const double limit = s_.editable ? 32767 : 9999999;
            // The range is set before the value: a sum of 40000 would not fit the limit of 32767
            // left over from single-month mode.
            box->setRange(0, limit);
            box->setReadOnly(!s_.editable);
            box->setDropDownEnabled(s_.editable);
            box->setFocusPolicy(s_.editable ? Qt::StrongFocus : Qt::NoFocus);
            // The box with the focus keeps the colours the event filter gave it.
            if (!box->hasFocus())
                setColours(box, kFieldBack, kWhite);
        }
        // A box that already shows the right number is left alone. An empty box converts to 0 and
        // would pass as equal to a count of 0, so the null test makes it show the zero.
        if (box->Value().toDouble() != s_.grid[size_t(i)] || box->Value().isNull())
            box->setValue(s_.grid[size_t(i)]);
    }
    Label1_0->setText(s_.title);
    for (int i = 0; i < 4; ++i)
        SSPanel1[size_t(i)]->setText(s_.panel[size_t(i)]);
    // Exactly the chosen option gets "1", which also releases the one chosen before.
    for (int i = 0; i < 5; ++i)
        LvCheck1[size_t(i)]->setValue(i == s_.option ? QStringLiteral("1") : QStringLiteral("0"));
    LvCheck1[4]->setTag(s_.optionTag[4]);
    CSComboBox1->setEnabled(s_.comboEnabled);
    CSComboBox1->setCurrentIndex(s_.comboIndex);
    QPalette p = CSComboBox1->palette();
    p.setColor(QPalette::Base, s_.comboEnabled ? kWhite : QColor(192, 192, 192));
    CSComboBox1->setPalette(p);
    SSCommand1[2]->setEnabled(s_.clearEnabled);
    SSCommand1[3]->setEnabled(s_.registerEnabled);
    // Lowered before the focus moves below, because a count box that loses the focus through them
    // has to get through run to renew the totals.
    applying_ = false;
    if (s_.comboDropDown) {
        // Cleared before setFocus: a box losing the focus can lead back into apply, which would
        // otherwise ask for the list a second time.
        s_.comboDropDown = false;
        CSComboBox1->setFocus();
        // The list opens on the event loop's next turn, after the event now being handled is
        // finished; by then the form may be closing, hence the test.
        QTimer::singleShot(0, CSComboBox1, [this] {
            if (!closing_)
                CSComboBox1->showPopup();
        });
    }
    if (s_.printFocus) {
        s_.printFocus = false;
        SSCommand1[0]->setFocus();
    }
}

void HtkReportForm::closeByOutcome()
{
    if (closing_)
        return;
    // Set at once, so that no further event is taken, while the closing itself waits for the event
    // loop and the handler now running can return first.
    closing_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

// Does not use run, since printing returns an outcome. The index is the button's number from
// build, not its place from left to right.
void HtkReportForm::SSCommand1_Click(int index)
{
    if (closing_ || s_.firstActivate)
        return;
    // A typed count reaches the grid at each change but the totals only when the box loses the
    // focus, so they are brought up to date before anything is printed or registered.
    Totals_Compute(s_.grid);
    ScreenOutcome<> end;
    switch (index) {
    case 0:
        end = printOnPaper();
        break;
    case 1:
        end = ScreenOutcome<>::close();
        break;
    case 2:
        // apply is passed in so that the emptied grid is on the screen while the second question
        // is up.
        Report_Clear(s_, [this] { apply(); });
        break;
    case 3:
        Report_Register(s_);
        break;
    case 4:
        // The preview is created in the deferred part of Form_Load and is null before that.
        if (!preview_)
            break;
        preview_->PreviewType = 1;
        preview_->setFormWidth(15300);
        preview_->setFormHeight(9660);
        preview_->setZoom(90);
        end = ReportPreview_Outcome(Report_PreviewPrint(s_, *preview_));
        break;
    default:
        break;
    }
    // The widgets are matched to the snapshot first; the outcome comes last because it may start
    // the closing.
    apply();
    applyOutcome(end);
}

ScreenOutcome<> HtkReportForm::printOnPaper()
{
    return ReportPaper_Outcome(Report_PaperPrint(s_));
}

void HtkReportForm::SSCommand2_Click(int index)
{
    run([index](ReportSnapshot& s) { Period_Move(s, index); });
}

// Any button reported here closes the preview; number 3 then goes on to the paper print, with the
// same outcome as 印字. The closing_ test matters because Form_Unload closes the preview too.
void HtkReportForm::Preview_PrevBtnClick(int BtnNo)
{
    if (closing_)
        return;
    if (preview_)
        preview_->Close();
    if (BtnNo == 3) {
        const ScreenOutcome<> end = printOnPaper();
        apply();
        applyOutcome(end);
    }
}

int HtkReportForm::fieldIndex(QObject* w) const
{
    for (int i = 0; i < kReportGridSize; ++i)
        if (ImNumber1[size_t(i)] == w)
            return i;
    return -1;
}

// Handles colours and moves for the grid's boxes. Events of other objects, and all events once the
// form is closing, go straight to the base class.
bool HtkReportForm::eventFilter(QObject* watched, QEvent* event)
{
    const int index = fieldIndex(watched);
    if (index < 0 || closing_)
        return Screen::eventFilter(watched, event);
    ImNumber* box = ImNumber1[size_t(index)];
    switch (event->type()) {
    case QEvent::FocusIn:
        // With several months shown the boxes cannot be edited, so a focused one keeps the colours
        // of a resting field.
        if (s_.editable && isCountIndex(index))
            setColours(box, kWhite, kBlack);
        break;
    case QEvent::FocusOut:
        if (isCountIndex(index))
            setColours(box, kFieldBack, kWhite);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        int next = -1;
        // Enter follows the screen order, Up and Down change the row within a class, and Left and
        // Right have a target only at the corner fields.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            next = Report_EnterNext(index);
        else if (key == Qt::Key_Up)
            next = Report_ArrowMove(index, ArrowKey::Up);
        else if (key == Qt::Key_Down)
            next = Report_ArrowMove(index, ArrowKey::Down);
        else if (key == Qt::Key_Left)
            next = Report_ArrowMove(index, ArrowKey::Left);
        else if (key == Qt::Key_Right)
            next = Report_ArrowMove(index, ArrowKey::Right);
        else
            break;
        if (next >= 0) {
            // Moving the focus also makes the box being left renew the totals. Returning true
            // keeps the key from the old box.
            ImNumber1[size_t(next)]->setFocus();
            return true;
        }
        // Count fields have a target for each of these keys, so this concerns the totals, which
        // swallow them. Left and Right without a target pass on to the box.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        break;
    }
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::certificate
