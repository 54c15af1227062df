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
#include <QFile>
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
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}
} // namespace

ApointForm::ApointForm() : Screen(ScreenId::ApointForm)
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
        SSCheck1_[size_t(i)]->setEnabled(false);
        grid->addWidget(SSCheck1_[size_t(i)], i % 4, i / 4);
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
        if (QFile::exists(file))
            SSCommand1_[size_t(i)]->setIcon(QIcon(file));
    }
}

void ApointForm::Form_Load()
{
    LvChoice1_->setVisible(apointSys().LineDouble != 0);
    carId_ = runState().CurCarId;
    firstActivation_ = true;
}

void ApointForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void ApointForm::Form_Activate()
{
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    runState().WorkAbort = false;
    coupling_ = false;
    if (const std::optional<LineJob> read = ApointFlow_ReadJob(carId_)) {
        job_ = *read;
        const int formMode = runState().FormMode[0];
        setWindowTitle(Apoint_Caption(formMode));
        retest_ = Apoint_IsRetest(formMode);
        kind_ = formMode % 2;
        runState().FormMode[0] = kind_;
        const settings::MesIniSettings& mes = settings::MesIni_Fresh(0);
        wheelbase_ = Reserve_Wheelbase(job_.model, mes);
        carLabel_->setText(carId_);
        orderLabel_->setText(job_.index.受注番号);
        orderFrame_->setTitle(QStringLiteral("【 ") + apointSys().OrderNoTitleLong() + QStringLiteral(" 】"));
        orderFrame_->setVisible(apointSys().OrderNoDigits() != 0);
        const bool own = apointSys().OwnCriteriaJudge() == 1;
        itemFrame_->setTitle(Apoint_ItemsTitle(own));
        if (const QString ownNote = Apoint_OwnNote(own); !ownNote.isEmpty())
            note_->setText(note_->text() + u'\n' + ownNote);
        const std::optional<ApointItems> opening = ApointFlow_Items(job_, mes, kind_, retest_, own);
        if (!opening) {
            closeScreen(this);
            return;
        }
        const ApointItems& items = *opening;
        offered_ = items.offered;
        colours_ = items.colours;
        for (int i = 0; i < 8; ++i) {
            SSCheck1_[size_t(i)]->setEnabled(offered_[size_t(i)]);
            if (offered_[size_t(i)])
                paintItem(i);
            if (items.ticked[size_t(i)])
                SSCheck1_[size_t(i)]->setChecked(true);
        }
        if (apointSys().LineDouble == 1)
            usable_ = Reserve_UsableLines(job_.model);
        for (const QString& line : Apoint_FirstLine(apointSys().LineDouble, usable_))
            LvChoice1_->setValue(line);
        SSCommand1_[0]->setFocus();
    } else {
        closeScreen(this);
    }
}

void ApointForm::paintItem(int index)
{
    SSCheck1_[size_t(index)]->setStyleSheet(styleOf(colours_[size_t(index)]));
}

void ApointForm::SSCheck1_Click(int index)
{
    const int coupled = Apoint_CoupledItem(index);
    if (coupling_ || coupled < 0)
        return;
    coupling_ = true;
    SSCheck1_[size_t(coupled)]->setChecked(SSCheck1_[size_t(index)]->isChecked());
    coupling_ = false;
}

void ApointForm::LvChoice1_Change()
{
    const LineChoice choice = Apoint_LineChange(LvChoice1_->Value(), usable_);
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
    for (int i = 0; i < 8; ++i)
        if (offered_[size_t(i)])
            SSCheck1_[size_t(i)]->setChecked(Apoint_Select(*s, colours_[size_t(i)]));
    SSCommand1_[0]->setFocus();
}

ApointScreen ApointForm::screen() const
{
    ApointScreen a;
    a.offered = offered_;
    for (int i = 0; i < 8; ++i)
        a.ticked[size_t(i)] = SSCheck1_[size_t(i)]->isChecked();
    a.lineChoice = LvChoice1_->Value();
    a.kind = kind_;
    a.retest = retest_;
    return a;
}

void ApointForm::book()
{
    ApointSnapshot snap;
    snap.screen = screen();
    snap.job = job_;
    snap.carId = carId_;
    snap.wheelbase = wheelbase_;
    if (ApointFlow_Book(snap, ApointPorts_Line()).close)
        closeScreen(this);
}

void ApointForm::Form_Unload(int& cancel)
{
    (void)cancel;
    runState().FormMode[0] = 0;
}

} // namespace lm::line
