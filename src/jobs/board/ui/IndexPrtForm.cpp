/*
 * Builds the form that chooses and prints the process list, and pages through its preview. Clicks
 * on the option buttons are noted in `snap_.ListChoice`, whose three slots hold the kind (0-1),
 * the scope (2-3) and the order (4-7). Print and preview both pack these with the date box into a
 * `ProcessListChoice` and hand it to `IndexPrt_Print`; the paging buttons then redraw from the
 * same `snap_`. `Form_Load` has to run before any print, as it creates the preview and sets the
 * starting choice.
 */
#include "jobs/board/ui/IndexPrtForm.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "jobs/board/index_print.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "settings/paths.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lm::jobs
{

IndexPrtForm::IndexPrtForm() : Screen(ScreenId::IndexPrtForm)
{
    setWindowTitle(QStringLiteral("工程情報リスト印字"));
    setFixedSize(6360 / 15, 6780 / 15);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("【印字する車両の選択】"), this);
    auto* inner = new QVBoxLayout(frame);
    const char16_t* captions[8] = {u"継続検査車両",   u"中古新規車両", u"全車両",   u"完成予定日指定車両",
                                   u"車両登録番号順", u"完成予定日順", u"受付日順", u"受付店舗順"};
    auto* kindBox = new QGroupBox(QStringLiteral("継続／中古新規の指定"), frame);
    auto* scopeBox = new QGroupBox(frame);
    auto* orderBox = new QGroupBox(QStringLiteral("【印字順序】"), this);
    // Radio buttons exclude each other only within one parent, so the three boxes give three
    // independent choices: 0-1, 2-3 and 4-7.
    QGroupBox* boxes[8] = {kindBox, kindBox, scopeBox, scopeBox, orderBox, orderBox, orderBox, orderBox};
    for (QGroupBox* b : {kindBox, scopeBox, orderBox})
        new QVBoxLayout(b);
    for (int i = 0; i < 8; ++i) {
        auto* o = new QRadioButton(QString::fromUtf16(captions[i]), boxes[i]);
        o->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        boxes[i]->layout()->addWidget(o);
        // `clicked` comes from the user's action and not from `setChecked`, so code that checks an
        // option itself must also update `ListChoice`.
        connect(o, &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
        o->installEventFilter(this);
        SSOption1[size_t(i)] = o;
    }
    // The day form of every date box; Enter in it takes the typed date first (the control's own Enter
    // work), then goes on to the chosen order.
    imDate1 = new ImDate(scopeBox);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    connect(imDate1, &QLineEdit::returnPressed, this, [this] {
        if (QWidget* target = enterFocusTarget(imDate1))
            target->setFocus();
    });
    scopeBox->layout()->addWidget(imDate1);
    inner->addWidget(kindBox);
    inner->addWidget(scopeBox);
    layout->addWidget(frame);
    layout->addWidget(orderBox);
    const char16_t* buttons[3] = {u" 印字", u" 中断", u"プレビュー"};
    const char16_t* tips[3] = {u"工程情報リストの印字を行ないます。", u"工程情報リスト印字処理を中断します。",
                               u"工程情報リスト印刷プレビュー"};
    auto* row = new QHBoxLayout;
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(buttons[i]), this);
        b->setToolTip(QString::fromUtf16(tips[i]));
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        SSCommand1[size_t(i)] = b;
        focusColour->watch(b);
        row->addWidget(b);
    }
    layout->addLayout(row);
}

IndexPrtForm::~IndexPrtForm() = default;

void IndexPrtForm::Form_Load()
{
    const char16_t* pictures[3] = {u"印刷.gif", u"中断.gif", u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"};
    for (int i = 0; i < 3; ++i) {
        const QString file = Picture_Path(settings::paths().BmpDir, QString::fromUtf16(pictures[i]));
        // Without a picture file the button keeps its caption alone.
        if (!file.isEmpty())
            SSCommand1[size_t(i)]->setIcon(QIcon(file));
    }
    runState().WorkAbort = false;
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &IndexPrtForm::Preview_PrevBtnClick);
    SSOption1[0]->setChecked(true);
    SSOption1[2]->setChecked(true);
    SSOption1[4]->setChecked(true);
    // Run for its side effects: the date box is disabled and option 5 enabled, matching scope 2.
    SSOption1_Click(2);
    // Fills all three slots, since checking options 0 and 4 above ran no click handler.
    snap_.ListChoice = {0, 2, 4};
}

void IndexPrtForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview exists only once `Form_Load` has run.
    if (preview_)
        preview_->Close();
}

void IndexPrtForm::SSOption1_Click(int index)
{
    if (index <= 1) {
        snap_.ListChoice[0] = index;
    } else if (index == 2) {
        snap_.ListChoice[1] = 2;
        imDate1->setEnabled(false);
        SSOption1[5]->setEnabled(true);
    } else if (index == 3) {
        snap_.ListChoice[1] = 3;
        imDate1->setEnabled(true);
        // Scope 3 rules out order 5. If 5 was chosen, the order moves to 4 before 5 is disabled,
        // so {0, 2, 5} becomes {0, 3, 4} and no disabled option stays selected.
        if (snap_.ListChoice[2] == 5) {
            SSOption1[4]->setChecked(true);
            snap_.ListChoice[2] = 4;
        }
        SSOption1[5]->setEnabled(false);
        // Each click on option 3 sets today again, replacing a day typed earlier.
        imDate1->setValue(env::now().date());
    } else {
        snap_.ListChoice[2] = index;
    }
}

// Enter walks kind, scope, order, print button, with the date box between scope and order when
// option 3 has the focus. Each step lands on the checked option of the next group, or on its first
// if none is checked. Null means the form has no target for that control.
QWidget* IndexPrtForm::enterFocusTarget(const QObject* from) const
{
    auto selectedOf = [this](int first, int last) -> QWidget* {
        for (int i = first; i <= last; ++i)
            if (SSOption1[size_t(i)]->isChecked())
                return SSOption1[size_t(i)];
        return SSOption1[size_t(first)];
    };
    if (from == SSOption1[0] || from == SSOption1[1])
        return selectedOf(2, 3);
    if (from == SSOption1[2])
        return selectedOf(4, 7);
    if (from == SSOption1[3])
        return imDate1;
    for (int i = 4; i <= 7; ++i)
        if (from == SSOption1[size_t(i)])
            return SSCommand1[0];
    if (from == imDate1)
        return selectedOf(4, 7);
    return nullptr;
}

bool IndexPrtForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QWidget* target = enterFocusTarget(watched)) {
                target->setFocus();
                // Swallows the key so that the option button doesn't handle it as well; without a
                // target it goes on to the base class.
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

ProcessListChoice IndexPrtForm::choice() const
{
    ProcessListChoice c;
    c.kind = snap_.ListChoice[0];
    c.scope = snap_.ListChoice[1];
    c.order = snap_.ListChoice[2];
    // Read whatever the scope, so a date can be present with scope 2 too; `scope` tells which case
    // applies. An invalid date gives an empty text.
    c.date = imDate1->Value().toDate();
    // The list's sheet prints the chosen day in its own form.
    c.dateText = c.date.isValid() ? c.date.toString(QStringLiteral("yyyy年MM月dd日")) : QString();
    return c;
}

void IndexPrtForm::SSCommand1_Click(int index)
{
    if (index == 1) {
        Screen_Close(this);
        return;
    }
    IndexPrtPorts ports;
    ports.show = [this] {
        preview_->PreviewType = 2;
        preview_->setFormWidth(15300);
        preview_->setFormHeight(10350);
        preview_->setZoom(90);
    };
    // The preview stays owned by the form; the ports only borrow it for this call.
    ports.device = preview_.get();
    applyOutcome(IndexPrt_Print(snap_, choice(), index == 2, ports));
}

// Buttons 0 and 1 page back and forward, within 1 to `pageCount`: with three pages, forward on
// page 2 shows page 3, and a further press matches no branch and changes nothing. The old page is
// cleared before the new one is drawn.
void IndexPrtForm::Preview_PrevBtnClick(int btnNo)
{
    ProcessList& list = snap_.list;
    if (btnNo == 0 && list.page > 1) {
        --list.page;
        preview_->Cls();
        applyOutcome(IndexPrt_Page(snap_, *preview_));
    } else if (btnNo == 1 && list.page < list.pageCount) {
        ++list.page;
        preview_->Cls();
        applyOutcome(IndexPrt_Page(snap_, *preview_));
    } else if (btnNo == 2 || btnNo == 3) {
        preview_->Close();
        // Prints through the normal print button path, so the choice is read afresh from the form
        // and not taken from the previewed list.
        if (btnNo == 3)
            SSCommand1_Click(0);
    }
}

} // namespace lm::jobs
