/*
 * Shows the eight test items of one job as coloured checkboxes and books the ticked ones on a
 * line. The constructor only builds the widgets; the job is read in Form_Activate, which showEvent
 * queues once the screen is shown and which fills the shared state s_. The click handlers work on
 * the checkboxes and that state, and the booking button packs both into a snapshot for
 * ApointFlow_Book, whose outcome is then applied to the screen. A job that cannot be read, or that
 * yields no items, closes the screen again.
 */
#include "line/ui/ApointForm.h"

#include "base/config_paths.h"
#include "base/run_state.h"
#include "controls/LvChoice.h"
#include "line/apoint_book.h"
#include "line/apoint_flow.h"
#include "line/line_reserve.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::line
{

namespace
{

const settings::SysIniSettings& apointSys()
{
    return settings::sysIni();
}

// Unmeasured gives an empty style sheet, which also takes away a colour set earlier.
QString styleOf(ItemColour c)
{
    switch (c) {
    case ItemColour::Passed:
        return QStringLiteral("background:#00ff00;color:black;");
    case ItemColour::Caution:
        return QStringLiteral("background:#ffff00;color:black;");
    case ItemColour::Failed:
        return QStringLiteral("background:#ff0000;color:white;");
    case ItemColour::Unmeasured:
        break;
    }
    return QString();
}

// Closes the screen with the window the main window gave it.
void closeScreen(QWidget* screen)
{
    // The cast gives null when the screen has no parent or is not hosted in an MDI window, and the
    // screen then closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}
} // namespace

ApointForm::ApointForm(ApointPorts ports) : Screen(ScreenId::ApointForm), ports_(std::move(ports))
{
    auto* top = new QVBoxLayout(this);
    auto* carFrame = new QGroupBox(QStringLiteral("【 車両登録番号 】"), this);
    carLabel_ = new QLabel(carFrame);
    (new QHBoxLayout(carFrame))->addWidget(carLabel_);
    orderFrame_ = new QGroupBox(QStringLiteral("【 受注番号 】"), this);
    orderLabel_ = new QLabel(orderFrame_);
    (new QHBoxLayout(orderFrame_))->addWidget(orderLabel_);
    auto* head = new QHBoxLayout;
    head->addWidget(carFrame);
    head->addWidget(orderFrame_);
    top->addLayout(head);
    itemFrame_ = new QGroupBox(this);
    itemFrame_->setToolTip(QStringLiteral("単独で検査する検査項目にチェックを入れてください。(複数選択可)"));
    auto* grid = new QGridLayout(itemFrame_);
    for (int i = 0; i < 8; ++i) {
        SSCheck1_[size_t(i)] =
            new QCheckBox(QString::fromUtf8(Apoint_Items()[size_t(i)].caption), itemFrame_);
        SSCheck1_[size_t(i)]->setObjectName(QStringLiteral("SSCheck1_%1").arg(i));
        SSCheck1_[size_t(i)]->setAutoFillBackground(true);
        // Items stay disabled until Form_Activate knows which of them the job offers.
        SSCheck1_[size_t(i)]->setEnabled(false);
        // Fills two columns of four from top to bottom: item 5 lands in row 1 of column 1.
        grid->addWidget(SSCheck1_[size_t(i)], i % 4, i / 4);
        // QCheckBox emits clicked for a user's click but not for setChecked, so ticks set by
        // Form_Activate or the selection buttons do not pull the coupled item along.
        connect(SSCheck1_[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck1_Click(i); });
    }
    top->addWidget(itemFrame_);
    const char* captions[6] = {" 予約", " 中断", "全て選択", "全て解除", "不合格のみ", "未計測のみ"};
    const char* tips[6] = {"【検査項目】で選ばれた項目の検査予約を行ないます。",
                           "単独検査予約処理を中断します。",
                           "全ての検査項目にﾁｪｯｸﾏｰｸを付けます｡",
                           "全ての検査項目のﾁｪｯｸﾏｰｸを外します｡",
                           "不合格の検査項目だけにﾁｪｯｸﾏｰｸを付けます｡",
                           ""};
    auto* select = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        if (*tips[i])
            b->setToolTip(QString::fromUtf8(tips[i]));
        SSCommand1_[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        // The four selection buttons go in the row under the items; buttons 0 and 1 are added to
        // the bottom row further down.
        if (i >= 2)
            select->addWidget(b);
    }
    top->addLayout(select);
    LvChoice1_ = new LvChoice(this);
    LvChoice1_->setContents(QStringLiteral("0;検査ライン①\r\n1;検査ライン②"));
    LvChoice1_->setToolTip(QStringLiteral("どちらの検査ラインへ予約するか選択して下さい"));
    connect(LvChoice1_, &LvChoice::Change, this, &ApointForm::LvChoice1_Change);
    top->addWidget(LvChoice1_);
    note_ = new QLabel(QStringLiteral("前輪ﾌﾞﾚｰｷと後輪ﾌﾞﾚｰｷは主ﾌﾞﾚｰｷだけの計測となります｡"), this);
    top->addWidget(note_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(SSCommand1_[0]);
    bottom->addWidget(SSCommand1_[1]);
    top->addLayout(bottom);
    const QString pictures[2] = {QStringLiteral("通信.gif"), QStringLiteral("中断.gif")};
    for (int i = 0; i < 2; ++i) {
        const QString file = cfgpath::join(settings::paths().BmpDir, pictures[i]);
        SSCommand1_[size_t(i)]->setIcon(QIcon(QPixmap(file))); // none when the picture is missing
    }
}

// Arms the first activation again, so the next show reads the job afresh.
void ApointForm::Form_Load()
{
    LvChoice1_->setVisible(apointSys().LineDouble != 0);
    firstActivation_ = true;
}

void ApointForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Waits until the event loop runs again, so the screen is up before the job is read, which may
    // close it. With this as context the call is dropped if the screen is destroyed first, and the
    // visibility test covers one hidden in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void ApointForm::Form_Activate()
{
    // Showing the screen again must not read the job anew, as that would overwrite the user's
    // ticks.
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    runState().WorkAbort = false;
    coupling_ = false;
    if (const std::optional<LineJob> read = ApointFlow_ReadJob(s_.carId)) {
        s_.job = *read;
        setWindowTitle(Apoint_Caption(s_.openMode));
        s_.retest = Apoint_IsRetest(s_.openMode);
        // Modes 2 and 3 are the retests of 0 and 1, so the remainder gives the inspection kind:
        // mode 3 is kind 1.
        s_.kind = s_.openMode % 2;
        const settings::MesIniSettings& mes = settings::MesIni_Fresh(0);
        s_.wheelbase = Reserve_Wheelbase(s_.job.model, mes);
        carLabel_->setText(s_.carId);
        orderLabel_->setText(s_.job.index.受注番号);
        orderFrame_->setTitle(QStringLiteral("【 ") + apointSys().OrderNoTitleLong() + QStringLiteral(" 】"));
        orderFrame_->setVisible(apointSys().OrderNoDigits() != 0);
        const bool own = apointSys().OwnCriteriaJudge() == 1;
        itemFrame_->setTitle(Apoint_ItemsTitle(own));
        if (const QString ownNote = Apoint_OwnNote(own); !ownNote.isEmpty())
            note_->setText(note_->text() + u'\n' + ownNote);
        const std::optional<ApointItems> opening = ApointFlow_Items(s_.job, mes, s_.kind, s_.retest, own);
        if (!opening) {
            closeScreen(this);
            return;
        }
        const ApointItems& items = *opening;
        s_.offered = items.offered;
        s_.colours = items.colours;
        for (int i = 0; i < 8; ++i) {
            SSCheck1_[size_t(i)]->setEnabled(s_.offered[size_t(i)]);
            // Only offered items get a colour; the others stay plain and disabled.
            if (s_.offered[size_t(i)])
                paintItem(i);
            if (items.ticked[size_t(i)])
                SSCheck1_[size_t(i)]->setChecked(true);
        }
        // Must come before the line is preset below, because LvChoice1_Change checks a choice
        // against s_.usable.
        if (apointSys().LineDouble == 1)
            s_.usable = Reserve_UsableLines(s_.job.model);
        for (const QString& line : Apoint_FirstLine(apointSys().LineDouble, s_.usable))
            LvChoice1_->setValue(line);
        SSCommand1_[0]->setFocus();
    } else {
        closeScreen(this);
    }
}

void ApointForm::paintItem(int index)
{
    SSCheck1_[size_t(index)]->setStyleSheet(styleOf(s_.colours[size_t(index)]));
}

// Keeps two coupled items equal, ticking or clearing the partner with the clicked one; a negative
// partner index means the item stands alone. coupling_ turns away a call that arrives while the
// partner is being set.
void ApointForm::SSCheck1_Click(int index)
{
    const int coupled = Apoint_CoupledItem(index);
    if (coupling_ || coupled < 0)
        return;
    coupling_ = true;
    SSCheck1_[size_t(coupled)]->setChecked(SSCheck1_[size_t(index)]->isChecked());
    coupling_ = false;
}

// A refused line is replaced at once by the value Apoint_LineChange returns, so the control does
// not keep a line that cannot be used.
void ApointForm::LvChoice1_Change()
{
    const LineChoice choice = Apoint_LineChange(LvChoice1_->Value(), s_.usable);
    if (choice.refused)
        LvChoice1_->setValue(choice.value);
}

void ApointForm::SSCommand1_Click(int index)
{
    if (index == 0) {
        book();
        return;
    }
    if (index == 1) {
        closeScreen(this);
        return;
    }
    const std::optional<Selection> s = Apoint_SelectionOf(index);
    if (!s)
        return;
    // The selection goes by the colour of the last verdict and replaces the earlier ticks. Items
    // not offered are left alone, as their checkboxes are disabled and the user could not undo a
    // tick.
    for (int i = 0; i < 8; ++i)
        if (s_.offered[size_t(i)])
            SSCheck1_[size_t(i)]->setChecked(Apoint_Select(*s, s_.colours[size_t(i)]));
    SSCommand1_[0]->setFocus();
}

// Takes the ticks and the line from the widgets at the moment of the call, and the rest from s_.
ApointScreen ApointForm::screen() const
{
    ApointScreen a;
    a.offered = s_.offered;
    for (int i = 0; i < 8; ++i)
        a.ticked[size_t(i)] = SSCheck1_[size_t(i)]->isChecked();
    a.lineChoice = LvChoice1_->Value();
    a.kind = s_.kind;
    a.retest = s_.retest;
    return a;
}

// The flow works on copies of the screen and job, so it needs no access to the widgets; what it
// decides comes back as an outcome for applyOutcome.
void ApointForm::book()
{
    ApointSnapshot snap;
    snap.screen = screen();
    snap.job = s_.job;
    snap.carId = s_.carId;
    snap.wheelbase = s_.wheelbase;
    applyOutcome(ApointFlow_Book(snap, ports_));
}

void ApointForm::closeByOutcome()
{
    closeScreen(this);
}

} // namespace lm::line
